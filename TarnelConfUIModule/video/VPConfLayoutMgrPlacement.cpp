// Where windows are placed on the screens, and views found on the screen.
#include <algorithm>

#include "video/VPConfLayoutMgr.h"
#include "video/layout/VPConfLayoutSources.h"

using namespace layoutsources;

namespace {
// The audio wizard opens this far right of the base's left edge and this
// far above the meeting toolbar.
constexpr double kWizardFromLeft = 4;
constexpr double kWizardAboveToolbar = 10;

// The rectangle to place against and the screen to keep inside: a visible
// base window and its screen, else the base screen, else the main screen.
// The screen's full frame counts: the menu bar and the Dock are not avoided.
struct Base {
    ui::Rect rect;
    ui::Rect screen;
};

Base baseFor(const ui::WindowRef& baseWindow, const std::shared_ptr<ui::Screen>& baseScreen)
{
    if (baseWindow && baseWindow->isVisible())
        return { baseWindow->frame(), frameOf(baseWindow->screen()) };
    ui::Rect screen = frameOf(baseScreen ? baseScreen : ui::Screen::mainScreen());
    return { screen, screen };
}

// The point moved inside the screen. The left edge is applied after the
// right one and the top after the bottom, so a window larger than the
// screen is aligned with its left and top edges.
ui::Point keptInside(ui::Point p, ui::Size size, const ui::Rect& screen)
{
    if (rightEdge(screen) < p.x + size.width)
        p.x = rightEdge(screen) - size.width;
    p.x = std::max(screen.origin.x, p.x);
    p.y = std::max(screen.origin.y, p.y);
    double screenTop = screen.origin.y + screen.size.height;
    if (screenTop < p.y + size.height)
        p.y = screenTop - size.height;
    return p;
}
} // namespace

ui::Point VPConfLayoutMgr::calcWindowPoint(const WindowRef& window, const WindowRef& baseWindow,
                                           const std::shared_ptr<ui::Screen>& baseScreen) const
{
    ui::Size size = frameOf(window).size;
    Base base = baseFor(baseWindow, baseScreen);
    ui::Point centred { base.rect.origin.x + (base.rect.size.width - size.width) / 2,
                        base.rect.origin.y + (base.rect.size.height - size.height) / 2 };
    return keptInside(centred, size, base.screen);
}

ui::Rect VPConfLayoutMgr::calcWindowRect(const WindowRef& window, const WindowRef& baseWindow,
                                         const std::shared_ptr<ui::Screen>& baseScreen) const
{
    return { calcWindowPoint(window, baseWindow, baseScreen), frameOf(window).size };
}

ui::Point VPConfLayoutMgr::calcAudioWizardWindowPoint(const WindowRef& window, const WindowRef& baseWindow,
                                                      const std::shared_ptr<ui::Screen>& baseScreen) const
{
    Base base = baseFor(baseWindow, baseScreen);
    ui::Point corner { base.rect.origin.x + kWizardFromLeft,
                       base.rect.origin.y + getToolBarViewHeight() + kWizardAboveToolbar };
    return keptInside(corner, frameOf(window).size, base.screen);
}

ui::Rect VPConfLayoutMgr::getRectInScreenForView(const ui::View* view) const
{
    auto window = view ? view->window() : nullptr;
    if (!window)
        return {};
    return window->convertRectToScreen(view->convertRectToView(view->bounds(), nullptr));
}
