/*
 * Checks how a popover that holds only text sizes itself: the label wraps at a widest width, and
 * the content view is the label plus its margins. The tests reach the label as the content view's
 * single subview and compare frames, not drawn text.
 */
#include "VCommonUI/VMPopoverContent.h"

#include <gtest/gtest.h>

#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace {

class VMPopoverContentTest : public ui::test::UITest { };

TEST_F(VMPopoverContentTest, ALongTextWrapsAtTheWidestWidthWithinTheMargins)
{
    const std::string text = "Share a camera that is attached to your computer, such as a document camera, "
                             "without sharing your screen.";
    auto popover = VMPopoverContent::initWithContent(text, ui::TextAlignment::Left, 10, 10, 240);
    ASSERT_NE(popover, nullptr);
    auto content = popover->contentView();
    ASSERT_EQ(content->subviews().size(), 1u);
    auto label = std::dynamic_pointer_cast<ui::TextField>(content->subviews().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->stringValue(), text);
    EXPECT_EQ(label->alignment(), ui::TextAlignment::Left);
    EXPECT_EQ(label->frame().origin, (ui::Point { 10, 10 }));
    // The 240 limits the label and not the popover, which may be 260 wide once a margin of 10 is
    // added on both sides.
    EXPECT_LE(label->frame().size.width, 240);
    EXPECT_GT(label->frame().size.height, 20) << "the text takes more than one line";
    EXPECT_EQ(popover->contentSize(), (ui::Size { label->frame().size.width + 20, label->frame().size.height + 20 }));
}

TEST_F(VMPopoverContentTest, AShortTextKeepsItsOwnWidth)
{
    auto popover = VMPopoverContent::initWithContent("Help", ui::TextAlignment::Left, 10, 10, 240);
    auto label = popover->contentView()->subviews().front();
    // The widest width is a limit and not a fixed size, so a short word stays far below 240.
    EXPECT_LT(label->frame().size.width, 100);
    EXPECT_GT(label->frame().size.width, 0);
}

} // namespace
