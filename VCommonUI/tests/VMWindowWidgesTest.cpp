/*
 * Checks a strip of close, miniaturize and zoom buttons that a window can carry in its content
 * view. The buttons act on whatever window the strip is in at the time of the click, so the tests
 * add the strip to a window, click, and look at the window's state. Closing goes through the
 * window's delegate, which can refuse it.
 */
#include "VCommonUI/VMWindowWidges.h"

#include <gtest/gtest.h>

#include "ui/Image.h"
#include "ui/Panel.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "ui/WindowDelegate.h"
#include "ui/test/UITest.h"

namespace {

// Answers the close question from a switch and counts the closings, so a refused attempt can be
// told from a completed one.
struct WidgesTestDelegate final : ui::WindowDelegate {
    bool allow { true };
    int closing { 0 };
    bool windowShouldClose(ui::Window&) override { return allow; }
    void windowWillClose(ui::Window&) override { ++closing; }
};

class VMWindowWidgesTest : public ui::test::UITest { };

TEST_F(VMWindowWidgesTest, ThreeButtonsLeftToRight)
{
    auto widges = VMWindowWidges::create({ 4, 270 });
    EXPECT_EQ(widges->frame().origin, (ui::Point { 4, 270 }));
    // Only the order of the buttons is checked, not their exact positions, so spacing can change
    // without breaking the test.
    EXPECT_LT(widges->closeButton()->frame().origin.x, widges->miniaturizeButton()->frame().origin.x);
    EXPECT_LT(widges->miniaturizeButton()->frame().origin.x, widges->zoomButton()->frame().origin.x);
    EXPECT_EQ(widges->closeButton()->superview(), widges);
    EXPECT_EQ(widges->zoomButton()->identifier(), "zoom");
}

// Each button is its image alone (the theme's window icons), with no title.
TEST_F(VMWindowWidgesTest, EachButtonShowsItsImageAndNoTitle)
{
    auto widges = VMWindowWidges::create();
    for (const auto& button : { widges->closeButton(), widges->miniaturizeButton(), widges->zoomButton() }) {
        SCOPED_TRACE(button->identifier());
        EXPECT_EQ(button->title(), "");
        EXPECT_EQ(button->imagePosition(), ui::ImagePosition::ImageOnly);
        ASSERT_TRUE(button->image());
        // A missing image file still gives a non-null placeholder image, so the null check above
        // would not notice missing artwork.
        EXPECT_FALSE(button->image()->isPlaceholder()) << button->image()->name();
    }
    EXPECT_EQ(widges->closeButton()->image()->name(), "widges_close");
}

TEST_F(VMWindowWidgesTest, MinimiseAndZoomActOnTheirWindow)
{
    auto window = makeWindow(ui::Rect(100, 100, 400, 300));
    auto widges = VMWindowWidges::create();
    window->contentView()->addSubview(widges);
    window->makeKeyAndOrderFront();
    widges->miniaturizeButton()->performClick();
    EXPECT_TRUE(window->isMiniaturized());
    // The window is brought back first, so that the frame saved next is that of a normal window
    // and the zoom has something to change.
    window->deminiaturize();
    const ui::Rect before = window->frame();
    widges->zoomButton()->performClick();
    EXPECT_NE(window->frame(), before);
}

// Close asks the window's delegate first, as a title bar's close button does.
TEST_F(VMWindowWidgesTest, CloseAsksTheDelegateThenClosesTheWindow)
{
    // A borderless panel has no title bar, so the strip's button is its one way to be closed by a
    // click.
    auto panel = ui::Panel::create({ 0, 0, 200, 100 }, ui::WindowStyle::Borderless);
    auto delegate = std::make_shared<WidgesTestDelegate>();
    panel->setDelegate(delegate);
    auto widges = VMWindowWidges::create();
    panel->contentView()->addSubview(widges);
    panel->makeKeyAndOrderFront();

    // While the delegate refuses, the click must leave the panel visible.
    delegate->allow = false;
    widges->closeButton()->performClick();
    EXPECT_TRUE(panel->isVisible());
    delegate->allow = true;
    widges->closeButton()->performClick();
    EXPECT_FALSE(panel->isVisible());
    // One and not two: the refused click must not have announced a closing.
    EXPECT_EQ(delegate->closing, 1);

    // A strip that was never added to a window must survive clicks, since its buttons then have
    // nothing to act on.
    auto loose = VMWindowWidges::create();
    loose->closeButton()->performClick();
    loose->zoomButton()->performClick();
    EXPECT_EQ(loose->window(), nullptr) << "a strip in no window does nothing";
}

} // namespace
