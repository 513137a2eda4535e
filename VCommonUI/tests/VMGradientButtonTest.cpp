/*
 * Checks which gradient or plain colour a button shows in each state, the order in which it
 * paints, and how a dialog tip lays out such buttons. The first test asks the button directly for
 * its gradient while the highlight changes. The second records the drawing operations in a
 * graphics context and compares their kinds, stops and colours. The last gives two buttons to a
 * tip and reads their frames, which are current only after updateUI.
 */
#include "VCommonUI/VMGradientButton.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMDialogTipView.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace {

class VMGradientButtonTest : public ui::test::UITest { };

TEST_F(VMGradientButtonTest, ThePressedStateShowsItsOwnRampAndFallsBackToTheNormalOne)
{
    auto button = VMGradientButton::create(ui::Rect(0, 0, 120, 24));
    auto normal = ui::Gradient::create(ui::Color::whiteColor(), ui::Color::grayColor());
    auto pressed = ui::Gradient::create(ui::Color::grayColor(), ui::Color::grayColor());
    EXPECT_EQ(button->displayGradient(), nullptr);
    button->setNormalGradient(normal);
    EXPECT_EQ(button->displayGradient(), normal);
    // The highlight stays on while the pressed gradient is set, so the answer must change with no
    // new press.
    button->setHighlighted(true);
    EXPECT_EQ(button->displayGradient(), normal) << "no pressed ramp yet";
    button->setPressedGradient(pressed);
    EXPECT_EQ(button->displayGradient(), pressed);
    button->setHighlighted(false);
    EXPECT_EQ(button->displayGradient(), normal);
    EXPECT_EQ(button->gradientAngle(), 90);
}

// The ramp, then the border over it; a disabled button shows its plain
// disabled background instead of the ramp.
TEST_F(VMGradientButtonTest, TheBorderIsDrawnOverTheRampAndADisabledButtonShowsItsPlainBackground)
{
    using Kind = ui::DrawOperation::Kind;
    auto button = VMGradientButton::create(ui::Rect(0, 0, 240, 36));
    auto ramp = ui::Gradient::create(ui::Color::whiteColor(), 0.02, ui::Color::grayColor(), 0.98);
    const auto border = ui::Color::redColor();
    const auto disabled = ui::Color::grayColor();
    button->setNormalGradient(ramp);
    button->setBorderColor(border);
    button->setBorderWidth(1);
    button->setCornerRadius(3);
    // Blue is a colour that neither case may show: the enabled button has no plain fill, and the
    // disabled one fills with grey.
    button->setBackgroundColor(ui::Color::blueColor());
    button->setDisableBackgroundColor(disabled);
    struct Case {
        bool enabled;
        std::vector<Kind> kinds;
        ui::ColorRef fill;
    };
    // Save and Clip confine the ramp, and Restore drops the clip before the stroke, so the border
    // is not cut by it. The null fill is not compared in the enabled case.
    for (const Case& c : { Case { true, { Kind::Save, Kind::Clip, Kind::Gradient, Kind::Restore, Kind::StrokePath }, nullptr },
                           Case { false, { Kind::FillPath, Kind::StrokePath }, disabled } }) {
        button->setEnabled(c.enabled);
        // A new context for each case starts its list of operations at index 0.
        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        button->drawBackground();
        // The fixed indexes below rely on this exact list, so a mismatch ends the test before they
        // are read.
        ASSERT_EQ(context.kinds(), c.kinds) << "enabled " << c.enabled;
        if (c.enabled) {
            EXPECT_EQ(context.operations()[2].locations, (std::vector<double> { 0.02, 0.98 }));
            EXPECT_EQ(context.operations()[2].colors, ramp->colors());
        } else {
            EXPECT_EQ(context.operations()[0].color, c.fill);
        }
        EXPECT_EQ(context.operations().back().color, border) << "the border keeps its colour";
    }
    // The loop ended with the disabled case, so the button is still disabled here.
    EXPECT_EQ(button->getDisplayBgColor(), disabled);
    button->setEnabled(true);
    EXPECT_EQ(button->getDisplayBgColor(), nullptr) << "no plain colour under the ramp";
}

TEST_F(VMGradientButtonTest, ADialogTipTakesAButtonItMadeAndLaysItOutInTheRow)
{
    auto tip = VMDialogTipView::create(ui::AttributedString("Someone is waiting"));
    auto first = VMGradientButton::create(ui::Rect(0, 0, 120, 24));
    // The tags run against the order of adding, so a lookup by position would return the wrong
    // button.
    first->setTag(2);
    auto second = VMGradientButton::create(ui::Rect(0, 0, 120, 24));
    second->setTag(1);
    tip->addButton(first);
    tip->addButton(second);
    // A null button must leave no trace: the width below has room for two buttons and one gap.
    tip->addButton(nullptr);
    tip->setMinWidth(244);
    tip->updateUI();
    EXPECT_EQ(tip->buttonWithTag(2), first);
    EXPECT_EQ(tip->buttonWithTag(1), second);
    // 120 + 8 + 120 = 248, which exceeds the minimum of 244.
    EXPECT_EQ(tip->frame().size.width, 248) << "two buttons of 120 and their gap are wider than the minimum";
    EXPECT_EQ(second->frame().maxX(), 248) << "the last one added sits at the right";
    EXPECT_LT(first->frame().maxX(), second->frame().origin.x);
    // One button of 120 is narrower than 244, so the minimum applies again, and the first button
    // moves to the right edge.
    second->setHidden(true);
    tip->updateUI();
    EXPECT_EQ(tip->frame().size.width, 244);
    EXPECT_EQ(first->frame().maxX(), 244) << "a hidden button takes no room";
}

} // namespace
