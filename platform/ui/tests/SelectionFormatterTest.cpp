// A formatter that sees the selection: the field offers it the text and caret
// before and after each edit, takes the text it rewrites, and keeps its text
// when it refuses.
#include "ui/SelectionFormatter.h"

#include <gtest/gtest.h>

#include "ui/TextField.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// Drops dots and puts the caret before the last character kept; refuses text
// longer than four characters; remembers what it was shown.
class DotDropper final : public SelectionFormatter {
public:
    bool isPartialStringValidProposedSelectedRange(std::string& partial, base::Range& selection,
                                                   const std::string& original,
                                                   base::Range originalSelection) const override
    {
        seen.push_back(original + "|" + std::to_string(originalSelection.location) + ","
                       + std::to_string(originalSelection.length) + "|" + partial + "|"
                       + std::to_string(selection.location));
        if (partial.size() > 4)
            return false;
        std::erase(partial, '.');
        selection = { partial.empty() ? 0 : partial.size() - 1, 0 };
        return true;
    }
    mutable std::vector<std::string> seen;
};

class SelectionFormatterTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow();
        field = TextField::create({ 20, 20, 200, 22 });
        field->setFormatter(formatter);
        window->contentView()->addSubview(field);
        window->makeKeyAndOrderFront();
    }
    WindowRef window;
    TextFieldRef field;
    std::shared_ptr<DotDropper> formatter = std::make_shared<DotDropper>();
};

TEST_F(SelectionFormatterTest, TheFieldOffersTextAndCaretAndTakesTheRewrittenText)
{
    field->setStringValue("x");
    window->makeFirstResponder(field); // the whole text is selected
    field->insertText("a.b");
    field->insertText(".c");
    EXPECT_EQ(field->stringValue(), "abc");
    EXPECT_EQ(formatter->seen, (std::vector<std::string> { "x|0,1|a.b|3", "ab|2,0|ab.c|4" }));
}

TEST_F(SelectionFormatterTest, ARefusedEditKeepsTheText)
{
    window->makeFirstResponder(field);
    field->insertText("ab");
    field->insertText("cde");
    EXPECT_EQ(field->stringValue(), "ab");
}

TEST_F(SelectionFormatterTest, ThePlainCheckOffersTheRewrittenText)
{
    std::string proposed;
    EXPECT_TRUE(formatter->isPartialStringValid("ab", proposed));
    EXPECT_EQ(proposed, "");
    EXPECT_FALSE(formatter->isPartialStringValid("a.b", proposed));
    EXPECT_EQ(proposed, "ab");
    EXPECT_FALSE(formatter->isPartialStringValid("abcde", proposed));
    EXPECT_EQ(proposed, "");
}

} // namespace
} // namespace ui
