#include "VCommonUI/VMGradientButton.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMDialogTipView.h"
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
    button->setHighlighted(true);
    EXPECT_EQ(button->displayGradient(), normal) << "no pressed ramp yet";
    button->setPressedGradient(pressed);
    EXPECT_EQ(button->displayGradient(), pressed);
    button->setHighlighted(false);
    EXPECT_EQ(button->displayGradient(), normal);
    EXPECT_EQ(button->gradientAngle(), 90);
}

TEST_F(VMGradientButtonTest, ADialogTipTakesAButtonItMadeAndLaysItOutInTheRow)
{
    auto tip = VMDialogTipView::create(ui::AttributedString("Someone is waiting"));
    auto first = VMGradientButton::create(ui::Rect(0, 0, 120, 24));
    first->setTag(2);
    auto second = VMGradientButton::create(ui::Rect(0, 0, 120, 24));
    second->setTag(1);
    tip->addButton(first);
    tip->addButton(second);
    tip->addButton(nullptr);
    tip->setMinWidth(244);
    tip->updateUI();
    EXPECT_EQ(tip->buttonWithTag(2), first);
    EXPECT_EQ(tip->buttonWithTag(1), second);
    EXPECT_EQ(tip->frame().size.width, 248) << "two buttons of 120 and their gap are wider than the minimum";
    EXPECT_EQ(second->frame().maxX(), 248) << "the last one added sits at the right";
    EXPECT_LT(first->frame().maxX(), second->frame().origin.x);
    second->setHidden(true);
    tip->updateUI();
    EXPECT_EQ(tip->frame().size.width, 244);
    EXPECT_EQ(first->frame().maxX(), 244) << "a hidden button takes no room";
}

} // namespace
