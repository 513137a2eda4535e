/*
 * Computes where the floating windows may stand, in screen coordinates with y growing upwards. The
 * screen list and menu bar are read anew on each call, so results follow a change of monitors but
 * should not be kept across one. A missing screen or menu gives zero sizes instead of an error.
 */
#include "sharing/fitbar/FitGeometry.h"

#include <cmath>

#include "ui/Application.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace fitgeom {

// The near edge is corrected first and the far edge second, which decides oversized cases. With
// bounds from 0 to 1000, a rectangle at 950 of width 100 moves to 900, while one of width 1200
// ends at -200, its right edge on 1000.
ui::Rect clampRectInto(ui::Rect rect, const ui::Rect& bounds)
{
    if (bounds.origin.x > rect.origin.x)
        rect.origin.x = bounds.origin.x;
    if (rect.origin.x + rect.size.width > bounds.origin.x + bounds.size.width)
        rect.origin.x = bounds.origin.x + bounds.size.width - rect.size.width;
    if (bounds.origin.y > rect.origin.y)
        rect.origin.y = bounds.origin.y;
    if (rect.origin.y + rect.size.height > bounds.origin.y + bounds.size.height)
        rect.origin.y = bounds.origin.y + bounds.size.height - rect.size.height;
    return rect;
}

ui::Rect frameOf(const std::shared_ptr<ui::Screen>& screen) { return screen ? screen->frame() : ui::Rect(); }

double menuBarAllowance(const std::shared_ptr<ui::Screen>& screen)
{
    double height = 0;
    // The condition fills in height before the result is chosen, so the value read is the one just
    // reported.
    return screen && screen->isMenuBarVisible(&height) ? height : 0;
}

double mainMenuBarHeight()
{
    auto* app = ui::Application::sharedApplication();
    auto menu = app ? app->mainMenu() : nullptr;
    return menu ? single(menu->menuBarHeight()) : 0;
}

std::vector<ui::Rect> screenFrames()
{
    std::vector<ui::Rect> frames;
    for (const auto& screen : ui::Screen::screens())
        frames.push_back(screen->frame());
    return frames;
}

bool anyScreenContains(const ui::Rect& rect)
{
    // One frame must hold the whole rectangle; one lying across two adjacent screens gives false.
    for (const auto& frame : screenFrames())
        if (ui::rectContainsRect(frame, rect))
            return true;
    return false;
}

bool pointInFrames(ui::Point point, const std::vector<ui::Rect>& frames)
{
    for (const auto& f : frames)
        if (point.x >= f.minX() && point.x <= f.maxX() && point.y >= f.minY() && point.y <= f.maxY())
            return true;
    return false;
}

double keepToolbarLeftEdgeOn(const ui::Rect& screen, double x, double width, double toolbarWidth)
{
    if (toolbarWidth <= width)
        return x;
    // The toolbar is centred on the status window, so half of its extra width hangs out on each
    // side: 300 over 200 leaves 50 on the left.
    const double overhang = (toolbarWidth - width) / 2;
    if (screen.origin.x > single(x - overhang))
        return std::floor(std::fabs(screen.origin.x + overhang));
    return x;
}

} // namespace fitgeom
