// The view category's pointer location.
#include "VCommonUI/VMViewLocation.h"

#include <gtest/gtest.h>

#include "ui/Event.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

using VMViewLocationTest = ui::test::UITest;

TEST_F(VMViewLocationTest, ThePointerIsGivenInTheViewsOwnCoordinates)
{
    // The window sits away from the screen's origin, so an answer given in screen coordinates
    // would not match.
    auto window = makeWindow(ui::Rect(100, 100, 300, 200));
    auto view = ui::View::create(ui::Rect(40, 30, 100, 50));
    window->contentView()->addSubview(view);
    window->makeKeyAndOrderFront();

    // The view's origin is subtracted from the window point: 50 - 40 = 10 and 45 - 30 = 15.
    sendMouse(window, ui::EventType::MouseMoved, { 50, 45 });
    EXPECT_EQ(VMViewLocation::locationInView(*view), (ui::Point { 10, 15 }));
    // Here 10 - 40 = -30 and 10 - 30 = -20; the result is not clamped to the bounds.
    sendMouse(window, ui::EventType::MouseMoved, { 10, 10 });
    EXPECT_EQ(VMViewLocation::locationInView(*view), (ui::Point { -30, -20 })) << "outside the view too";

    auto loose = ui::View::create(ui::Rect(5, 5, 10, 10));
    EXPECT_EQ(VMViewLocation::locationInView(*loose), ui::Event::mouseLocation()) << "no window: the screen point";
}

} // namespace
