#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/test/PlatformTest.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Geometry.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ui::test {

// What findView looks for besides the class: an identifier and a title (a
// button's or a box's), each only when given.
struct ViewMatch {
    std::optional<std::string> identifier;
    std::optional<std::string> title;

    static ViewMatch titled(std::string title) { return { std::nullopt, std::move(title) }; }
};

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

    // A click on a view as the user makes it: mouse down and up at the centre
    // of the view's visible part, in its window's coordinates, sent through
    // the application. The window's hit-testing picks the view that gets it,
    // so a hidden view, a view covered by another or a disabled control does
    // not act on it; a window that is not key only comes forward, as on the
    // platform. A view in no window is a test failure.
    void clickView(const ViewRef& view, int clickCount = 1);

    // The first view of a window's content tree that is a T and matches, in
    // depth-first order (a view before its subviews, subviews back to front),
    // hidden or not; null when there is none.
    template <class T = View>
    static std::shared_ptr<T> findView(const WindowRef& window, const ViewMatch& match = {})
    {
        auto found = findViewWhere(window, [&match](const View& view) {
            return dynamic_cast<const T*>(&view) && matches(view, match);
        });
        return std::dynamic_pointer_cast<T>(found);
    }
    template <class T = View>
    static std::shared_ptr<T> findView(const WindowRef& window, std::string_view identifier)
    {
        return findView<T>(window, ViewMatch { std::string(identifier), std::nullopt });
    }

private:
    static ViewRef findViewWhere(const WindowRef& window, const std::function<bool(const View&)>& accept);
    static bool matches(const View& view, const ViewMatch& match);
};

} // namespace ui::test
