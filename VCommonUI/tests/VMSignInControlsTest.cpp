// The sign-in window's controls: the web sign-in button's width, the
// coloured-title button's hover look, and closing every blocking alert.
#include <gtest/gtest.h>

#include "VCommonUI/VMBlockAlert.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMColorfulTitleButton.h"
#include "VCommonUI/VMPTLoginStyleButton.h"
#include "VCommonUI/VPAlert.h"
#include "ui/Event.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

class VMSignInControlsTest : public ui::test::UITest { };

TEST_F(VMSignInControlsTest, TheWebButtonNeedsItsIconStripItsTitleAndTheirMargins)
{
    auto button = VMPTLoginStyleButton::create(ui::Rect(0, 0, 180, 40));
    button->setTitle("Login with Google");
    // The width without a strip is measured first, so the title's own width, which depends on the
    // font, drops out of the next comparison.
    const double bare = button->preferedWidth();
    button->setIconBackgroundWidth(30);
    EXPECT_DOUBLE_EQ(button->preferedWidth(), bare + 30);
    button->setTitle("Login with Google, a much longer title");
    EXPECT_GT(button->preferedWidth(), bare + 30);
    button->setTitle("");
    // An empty title takes no width, but its two margins stay, so the result is the strip of 30
    // plus both margins.
    EXPECT_DOUBLE_EQ(button->preferedWidth(), 30 + 2 * VMPTLoginStyleButton::kTitleMargin);
    // A negative width is stored as 0, so it cannot make the button narrower than its title needs.
    button->setIconBackgroundWidth(-5);
    EXPECT_DOUBLE_EQ(button->iconBackgroundWidth(), 0);
}

TEST_F(VMSignInControlsTest, TheColouredTitleButtonHighlightsOnlyWhileEnteredAndTracking)
{
    auto button = VMColorfulTitleButton::create(ui::Rect(0, 0, 60, 20));
    const auto highlight = VMColor::colorWithRGBString("DCDCDC");
    const auto stroke = VMColor::colorWithRGBString("AAAAAA");
    button->setHighlightBackgroundColor(highlight);
    button->setStrokeColor(stroke);
    auto entered = ui::Event::enterExitEvent(ui::EventType::MouseEntered, ui::Point(5, 5), 0, nullptr);
    // An enter event that arrives before tracking is on is ignored and not remembered, which is
    // why it is sent again below.
    button->mouseEntered(*entered);
    EXPECT_FALSE(button->entered()) << "not tracking yet";
    button->setMouseTracking(true);
    button->mouseEntered(*entered);
    EXPECT_TRUE(button->entered());
    EXPECT_EQ(button->getDisplayBgColor(), highlight);
    EXPECT_EQ(button->getDisplayBorderColor(), stroke);
    // Clearing the entered state is enough to drop the highlight, even while tracking stays on.
    button->setEntered(false);
    EXPECT_NE(button->getDisplayBgColor(), highlight);
}

TEST_F(VMSignInControlsTest, ForceClosingClosesEveryShownBlockingAlertOnce)
{
    auto first = VMBlockAlert::create();
    auto second = VMBlockAlert::create();
    first->alert().setAlertContent("first");
    second->alert().setAlertContent("second");
    first->show();
    second->show();
    // Showing an alert that is already shown must not list it twice: three calls leave two alerts.
    first->show();
    EXPECT_EQ(VMBlockAlert::shownAlerts().size(), 2u);
    EXPECT_TRUE(first->isVisible());
    VMBlockAlert::forceCloseAllAlerts();
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(VMBlockAlert::shownAlerts().empty());
    // With nothing shown, a second forced closing must find an empty list and leave it empty.
    VMBlockAlert::forceCloseAllAlerts();
    EXPECT_TRUE(VMBlockAlert::shownAlerts().empty());
}

} // namespace
