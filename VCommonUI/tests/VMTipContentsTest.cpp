// The contents tips carry: the dialog tip, the accessibility notice and the
// block view.
#include <gtest/gtest.h>

#include "VCommonUI/VMAccessibilityTipView.h"
#include "VCommonUI/VMBlockView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMDialogTipView.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

class VMTipContentsTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        // The expected sizes below are exact numbers, so they hold only while text is measured
        // with the fixed metric and not with real glyph widths.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    // The fixed metric at 13 points: 6.5 a character, lines 15.6 high.
    static ui::AttributedString text13(const std::string& text)
    {
        ui::TextAttributes attributes;
        attributes.font = ui::Font::systemFontOfSize(13);
        return ui::AttributedString(text, attributes);
    }
};

TEST_F(VMTipContentsTest, ADialogTipWrapsAtItsMinimumWidthAndRightAlignsItsButtons)
{
    // Seventy-one characters at 6.5 points make 461.5, too wide for one line of 244 but within the
    // 488 that two lines offer.
    auto tip = VMDialogTipView::create(text13(std::string(60, 'a') + " " + std::string(10, 'b')));
    tip->setMinWidth(244);
    auto admit = tip->addButtonWithTitle("Admit", 1);
    auto see = tip->addButtonWithTitle("See waiting room", 2);
    // The text, the minimum width and the buttons are all given before this call, which lays them
    // out together. The frames are read only afterwards.
    tip->updateUI();

    EXPECT_DOUBLE_EQ(tip->frame().size.width, 244);
    EXPECT_DOUBLE_EQ(tip->textField()->frame().size.height, 32) << "two lines of 15.6, rounded up";
    EXPECT_DOUBLE_EQ(see->frame().maxX(), 244) << "the last button on the right";
    // The row is filled from the right: the button added last touches the edge at 244 and the
    // earlier one ends one gap before it.
    EXPECT_DOUBLE_EQ(admit->frame().maxX(), see->frame().origin.x - VMDialogTipView::kButtonGap);
    EXPECT_DOUBLE_EQ(see->frame().origin.y, 32 + VMDialogTipView::kTextButtonGap);
    // 32 for the text, 8 for the gap and 24 for the button row, 64 in all. The buttons start at
    // 40, right after the text and the gap.
    EXPECT_DOUBLE_EQ(tip->frame().size.height, 32 + 8 + 24);
    EXPECT_EQ(tip->buttonWithTag(1), admit);
    // A tag that no button carries gives null instead of some default button.
    EXPECT_EQ(tip->buttonWithTag(3), nullptr);

    admit->setHidden(true);
    tip->updateUI();
    EXPECT_DOUBLE_EQ(see->frame().maxX(), 244) << "a hidden button takes no room";
}

TEST_F(VMTipContentsTest, ADialogTipWithoutMinimumIsOneLineWide)
{
    auto tip = VMDialogTipView::create(text13("Hello"));
    tip->updateUI();
    EXPECT_EQ(tip->frame().size, ui::Size(33, 16)); // 32.5 and 15.6, rounded up
}

TEST_F(VMTipContentsTest, AnAccessibilityTipFitsItsConstraintAndClosesThroughItsButton)
{
    // An empty text makes no view at all, so callers must check the result before they use it.
    EXPECT_EQ(VMAccessibilityTipView::create("", std::nullopt, ui::Rect(0, 0, 300, 50)), nullptr);

    const std::string notice = "The host has opened Breakout Rooms. Please wait to be assigned.";
    auto tip = VMAccessibilityTipView::create(notice, std::nullopt, ui::Rect(0, 0, 200, 50));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->accessibilityLabel(), notice);
    EXPECT_LE(tip->frame().size.width, 200);
    // More than 31.2 points of height cannot be a single line, so the notice was wrapped and not
    // cut off at 200.
    EXPECT_GT(tip->frame().size.height, 2 * 15.6) << "wrapped within the constraint";
    EXPECT_FALSE(tip->showsCloseButton());

    int closes = 0;
    tip->setCloseAction([&] { ++closes; });
    // The button is switched on after the text was laid out, and the view must still stay within
    // its 200 points with the button in it.
    tip->setShowCloseButton(true);
    EXPECT_LE(tip->frame().size.width, 200);
    // The click is sent as an event, so the view has to be in a window that is on screen before
    // its button can receive it.
    auto window = makeWindow(ui::Rect(100, 100, 400, 300));
    window->contentView()->addSubview(tip);
    window->makeKeyAndOrderFront();
    clickView(tip->closeButton());
    EXPECT_EQ(closes, 1);
}

TEST_F(VMTipContentsTest, ABlockViewDrawsThroughItsBlock)
{
    auto view = VMBlockView::create(ui::Rect(0, 0, 150, 150));
    ui::GraphicsContext context;
    // Without a block the view must draw nothing, and the empty list of operations proves it.
    view->displayInContext(context);
    EXPECT_TRUE(context.operationsOf(view.get()).empty());

    ui::Rect seen;
    // The block runs during the display call, so the captured local is filled by the time it is
    // compared. It gets the view's own bounds and draws into the current context, which is how the
    // rectangle ends up recorded under this view.
    view->setDrawingBlock([&](ui::View&, const ui::Rect& bounds) {
        seen = bounds;
        ui::GraphicsContext::current()->fillRect(bounds);
    });
    view->displayInContext(context);
    EXPECT_EQ(seen, ui::Rect(0, 0, 150, 150));
    EXPECT_EQ(context.operationsOf(view.get()).size(), 1u);
}

} // namespace
