/*
 * Tests a length-limiting formatter twice: through a text field, where a refused edit must leave
 * the text unchanged, and by calling its check directly.
 */
#include "VCommonUI/VPMaxLengthFormatter.h"

#include <gtest/gtest.h>

#include "ui/TextField.h"
#include "ui/test/UITest.h"

namespace {

class VPMaxLengthFormatterTest : public ui::test::UITest { };

TEST_F(VPMaxLengthFormatterTest, RefusesAnEditPastTheMaximumAndKeepsTheText)
{
    auto window = makeWindow();
    auto field = ui::TextField::create({ 10, 10, 200, 22 });
    window->contentView()->addSubview(field);
    field->setFormatter(VPMaxLengthFormatter::create(64));
    // One short of the limit, so the next two inserts land on either side of it.
    field->setStringValue(std::string(63, 'a'));

    field->insertText("b");
    EXPECT_EQ(field->stringValue().size(), 64u) << "64 characters are allowed";
    field->insertText("c");
    EXPECT_EQ(field->stringValue(), std::string(63, 'a') + "b") << "the 65th is refused";
    field->insertText("\xC3\xA9\xC3\xA9"); // two characters, four bytes
    EXPECT_EQ(field->stringValue().size(), 64u);
    field->deleteBackward();
    EXPECT_EQ(field->stringValue().size(), 63u) << "shortening is always allowed";
    // 63 characters plus one makes 64, which fits, though the text is then 65 bytes long.
    field->insertText("\xC3\xA9");
    EXPECT_EQ(field->stringValue(), std::string(63, 'a') + "\xC3\xA9") << "lengths count characters, not bytes";
}

TEST_F(VPMaxLengthFormatterTest, ZeroMeansNoLimit)
{
    auto formatter = VPMaxLengthFormatter::create();
    std::string proposed;
    EXPECT_TRUE(formatter->isPartialStringValid(std::string(1000, 'x'), proposed));
    // The new limit applies to the same formatter from the next check on.
    formatter->setMaxLength(3);
    EXPECT_TRUE(formatter->isPartialStringValid("abc", proposed));
    EXPECT_FALSE(formatter->isPartialStringValid("abcd", proposed));
    // A refusal suggests no shortened replacement text.
    EXPECT_TRUE(proposed.empty());
}

} // namespace
