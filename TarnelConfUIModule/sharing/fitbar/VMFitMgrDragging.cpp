// Dragging the floating pair (by the status window, the toolbar window or a
// toolbar button) and an attached status bar along its meeting window. The
// pair docks while its top is nearer the top of the screens than the menu
// bar is high, and floats otherwise; nothing animates during a drag.
#include "sharing/VMFitMgr.h"

#include <cmath>

#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/fitbar/FitGeometry.h"
#include "sharing/hub/ShareHubQueries.h"
#include "ui/Event.h"

using fitgeom::truncated;

namespace {

bool allCornersInside(const ui::Rect& r, const std::vector<ui::Rect>& frames)
{
    for (ui::Point corner : { ui::Point { r.minX(), r.minY() }, ui::Point { r.maxX(), r.minY() }, ui::Point { r.minX(), r.maxY() },
                              ui::Point { r.maxX(), r.maxY() } })
        if (!fitgeom::pointInFrames(corner, frames))
            return false;
    return true;
}

double topGap(const ui::Rect& r, const ui::Rect& bounds) { return std::fabs(r.maxY() - bounds.maxY()); }

} // namespace

void VMFitMgr::windowWillStartDrag()
{
    m_startPoint = ui::Event::mouseLocation();
    m_downPoint = m_startPoint;
}

void VMFitMgr::windowIsDraging()
{
    if (isWindowAnimating() || !m_statusWindow)
        return;
    const ui::Point mouse = ui::Event::mouseLocation();
    ui::Rect fit = getCurentFitRect();
    fit.origin.x += truncated(mouse.x - m_startPoint.x);
    m_startPoint.x = mouse.x;
    if (sharehub::isSending()) {
        fit.origin.y += truncated(mouse.y - m_startPoint.y);
        m_startPoint.y = mouse.y;
    }
    const ui::Rect integrated = getIntegratedScreenRect();
    fit = fitgeom::clampRectInto(fit, integrated);
    const double menu = fitgeom::mainMenuBarHeight();
    bool docked = menu > topGap(fit, integrated);
    if (!allCornersInside(fit, fitgeom::screenFrames())) {
        // A corner hangs over a gap between screens of different sizes.
        const ui::Rect screen = fitgeom::frameOf(getFITScreen());
        fit = fitgeom::clampRectInto(fit, screen);
        docked = docked || menu > topGap(fit, screen);
    }
    if (docked != m_isDocked) {
        m_isDocked = docked;
        refreshAfterDockChange();
    }
    const double statusWidth = m_statusWindow->frame().size.width;
    if (isToolbarShowing() && m_toolbarWindow->frame().size.width > statusWidth)
        fit.origin.x += (m_toolbarWindow->frame().size.width - statusWidth) / 2;
    moveStatusWindowOrigin(fit.origin);
}

void VMFitMgr::windowIsDraging(const ui::WindowRef& statusWindow)
{
    auto parent = statusWindow ? statusWindow->parentWindow() : nullptr;
    if (!parent)
        return;
    const double mouseX = ui::Event::mouseLocation().x;
    ui::Rect frame = statusWindow->frame();
    frame.origin.x += truncated(mouseX - m_startPoint.x);
    m_startPoint.x = mouseX;
    frame = fitgeom::clampRectInto(frame, parent->frame());
    statusWindow->setFrameOrigin(frame.origin);
    auto bar = std::dynamic_pointer_cast<VMFitStatusWindow>(statusWindow);
    if (bar && bar->isNeedAttachShareWnd())
        bar->saveLocation(parent->frame());
}

void VMFitMgr::windowDidEndDagged()
{
    const ui::Point mouse = ui::Event::mouseLocation();
    m_triggerClick = std::fabs(mouse.x - m_downPoint.x) <= kClickSlop && std::fabs(mouse.y - m_downPoint.y) <= kClickSlop;
    if (sharehub::isSending())
        saveWindowPosition();
}
