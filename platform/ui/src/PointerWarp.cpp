#include "ui/PointerWarp.h"

#include "EventMonitors.h"
#include "ui/Application.h"
#include "ui/Screen.h"

namespace ui {

void PointerWarp::warpMouseCursorPosition(Point global)
{
    Application* app = Application::sharedApplication();
    if (!app)
        return;
    EventMonitors& monitors = app->eventMonitors();
    monitors.pointerWarps.push_back(global);
    // The global space hangs from the top of the screen with the menu bar.
    const auto screens = Screen::screens();
    const double height = screens.empty() ? 0 : screens.front()->frame().size.height;
    monitors.mouseLocation = Point(global.x, height - global.y);
}

std::vector<Point> PointerWarp::warps()
{
    Application* app = Application::sharedApplication();
    return app ? app->eventMonitors().pointerWarps : std::vector<Point> {};
}

} // namespace ui
