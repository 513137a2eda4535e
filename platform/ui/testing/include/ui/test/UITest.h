#pragma once

#include <memory>
#include <string>

#include "base/test/PlatformTest.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Geometry.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace ui::test {

// The fixture of window-system tests: on top of the fresh platform state, a
// fresh application (active, no windows, no menu, no monitors, no modal
// script) and the screens of a fresh system (one 1440x900 screen with a
// 25-point menu bar). Helpers make windows and send them events as the user
// would, through the application (so monitors and key equivalents apply).
class UITest : public base::test::PlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Application& app() { return *Application::sharedApplication(); }

    // Two monitors: the default one with the menu bar, and a 1920x1080 one
    // at scale 2 to its left (negative x origin), bottom edges aligned.
    void useTwoScreens();
    static inline const Rect kSecondScreenFrame { -1920, 0, 1920, 1080 };

    static constexpr uint32_t kStandardStyle
        = WindowStyle::Titled | WindowStyle::Closable | WindowStyle::Miniaturizable | WindowStyle::Resizable;
    // A window of the standard style, not yet on screen.
    static WindowRef makeWindow(const Rect& contentRect = Rect(100, 100, 400, 300), uint32_t styleMask = kStandardStyle);

    // Events at a point of a window's base coordinates.
    EventRef sendMouse(const WindowRef& window, EventType type, Point location, int clickCount = 1,
                       ModifierFlags flags = 0);
    // Mouse down and up at one point.
    void click(const WindowRef& window, Point location, int clickCount = 1);
    EventRef sendKey(const WindowRef& window, uint16_t keyCode, std::string characters, ModifierFlags flags = 0,
                     EventType type = EventType::KeyDown);
    EventRef sendScroll(const WindowRef& window, Point location, double deltaX, double deltaY);
};

} // namespace ui::test
