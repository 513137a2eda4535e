/*
 * Checks a text field that takes only input fitting a pattern of digit places and literal
 * characters. One test types character by character and compares what is kept, the other inserts
 * several characters at once.
 */
#include "VCommonUI/VMFormatTextField.h"

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace {

class VMFormatTextFieldTest : public ui::test::UITest {
protected:
    static void type(ui::TextField& field, const std::string& text)
    {
        for (char c : text)
            field.insertText(std::string(1, c));
    }
};

TEST_F(VMFormatTextFieldTest, TypingKeepsToTheFormat)
{
    // In "12a3b45678" the letters are refused one by one and 7 and 8 come after the sixth place.
    // In "123" the 3 meets the dash's place, and no dash is put in for the user.
    const struct {
        const char* name;
        const char* format;
        const char* characters;
        const char* typed;
        const char* kept;
    } cases[] = {
        { "six digits", "######", "0123456789", "12a3b45678", "123456" },
        { "a literal dash", "##-##", "0123456789", "12-34", "12-34" },
        { "a wrong literal", "##-##", "0123456789", "123", "12" },
        { "no format", "", "", "any text", "any text" },
        { "several bytes", "###", "abc", "a\xC3\xA9" "b", "ab" },
    };
    for (const auto& c : cases) {
        auto field = VMFormatTextField::create(ui::Rect(0, 0, 100, 22));
        field->setFormat(c.format, c.characters);
        type(*field, c.typed);
        EXPECT_EQ(field->stringValue(), c.kept) << c.name;
    }
}

TEST_F(VMFormatTextFieldTest, PastedTextThatDoesNotFitIsRefusedWhole)
{
    auto field = VMFormatTextField::create();
    field->setFormat("######", "0123456789");
    // Both characters of "5x" are lost, though the 5 alone would fit.
    field->insertText("1234");
    field->insertText("5x");
    EXPECT_EQ(field->stringValue(), "1234") << "the text stays as it was";
    EXPECT_TRUE(field->fitsFormat("12345"));
    EXPECT_FALSE(field->fitsFormat("1234567"));
}

} // namespace
