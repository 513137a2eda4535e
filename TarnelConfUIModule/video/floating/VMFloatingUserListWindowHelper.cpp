/*
 * Works out where a floating list window belongs and has the thumbnail controller put it there. A
 * completed move picks an edge, computes the docked frame, clamps it to the screen and passes it
 * on, while flags record the layout and block re-entry. Correcting a proposed frame is a separate
 * path that only returns a rectangle. Rectangles are in screen coordinates with y pointing up, and
 * the window is held weakly, so without it nothing docks.
 */
#include "video/floating/VMFloatingUserListWindowHelper.h"

#include <algorithm>
#include <array>

#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Screen.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/floating/VPFloatVideoPListWindow.h"

namespace {

using ListDockingType = VMFloatingUserListWindowHelper::DockingType;

// Side docking goes with the vertical layout. This one test picks the layout flag, the window size
// and the axis that gets the 50-point margin, which keeps the three in agreement.
bool isSideDocking(ListDockingType type)
{
    return type == VMFloatingUserListWindowHelper::kVMDockingTypeLeft
        || type == VMFloatingUserListWindowHelper::kVMDockingTypeRight;
}

double listRectTop(const ui::Rect& rect) { return rect.origin.y + rect.size.height; }
double listRectRight(const ui::Rect& rect) { return rect.origin.x + rect.size.width; }

// Moves one coordinate so that [origin, origin + length] lies within
// [low, high]: first up to the low edge, then down so that the far edge stays
// inside (a span longer than the range ends at its far edge).
double clampListSpan(double origin, double length, double low, double high)
{
    // In a range of 0 to 1000, a span of 300 at 900 moves to 700 and one at -40 moves to 0. A span
    // of 1200 ends up at -200, because the far edge is applied last.
    origin = std::max(origin, low);
    return std::min(origin, high - length);
}

} // namespace

std::shared_ptr<VMFloatingUserListWindowHelper> VMFloatingUserListWindowHelper::create(
    const std::shared_ptr<VPFloatVideoPListWindow>& window)
{
    std::shared_ptr<VMFloatingUserListWindowHelper> helper(new VMFloatingUserListWindowHelper());
    helper->m_myWindow = window;
    return helper;
}

void VMFloatingUserListWindowHelper::cleanup()
{
    m_myWindow.reset();
    m_isDocking = false;
    m_windowEverDocked = false;
    m_isVerticalLayout = false;
    m_isDragging = false;
}

int32_t VMFloatingUserListWindowHelper::getVideoUserListCustomizedType() const
{
    // The layout flag is false both before the first docking and after a horizontal one, so this
    // test has to come first.
    if (!m_windowEverDocked)
        return 0;
    return m_isVerticalLayout ? 2 : 1;
}

void VMFloatingUserListWindowHelper::windowDidMove()
{
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
    dockUserListWindow(checkIfNeedDockingType());
}

// The side whose 50-point band the window reaches deepest into; ties go to
// left, then right, top and bottom.
VMFloatingUserListWindowHelper::DockingType VMFloatingUserListWindowHelper::checkIfNeedDockingType() const
{
    auto window = m_myWindow.lock();
    if (!window)
        return kVMDockingTypeNone;
    // The margins are distances to a rectangle 50 points inside the screen, negative once the
    // window reaches into the band. On a 1440 x 900 screen at the origin, a window at (30, 400,
    // 300, 200) gives left -20, right 1060, top 250 and bottom 350, so it docks left.
    const ui::Rect inner = ui::rectInset(getDraggingScreenFrame(), kDockingMargin, kDockingMargin);
    const ui::Rect frame = window->frame();
    const std::array<std::pair<int, DockingType>, 4> margins { {
        { static_cast<int>(frame.origin.x - inner.origin.x), kVMDockingTypeLeft },
        { static_cast<int>(listRectRight(inner) - listRectRight(frame)), kVMDockingTypeRight },
        { static_cast<int>(listRectTop(inner) - listRectTop(frame)), kVMDockingTypeTop },
        { static_cast<int>(frame.origin.y - inner.origin.y), kVMDockingTypeBottom },
    } };
    // min_element returns the first of equal values, so the order of the array decides ties. The
    // casts cut towards zero: with that screen, x = 49.5 gives 0 and does not dock, while x = 49
    // gives -1 and does.
    const auto smallest = std::min_element(margins.begin(), margins.end(),
                                           [](const auto& a, const auto& b) { return a.first < b.first; });
    return smallest->first >= 0 ? kVMDockingTypeNone : smallest->second;
}

void VMFloatingUserListWindowHelper::dockUserListWindow(DockingType type)
{
    auto window = m_myWindow.lock();
    // A windowDidMove set off while the docking itself moves the window ends here instead of
    // starting a second docking.
    if (type == kVMDockingTypeNone || m_isDocking || !window)
        return;
    m_isDocking = true;
    m_windowEverDocked = true;
    // The flags are set before the controller is called, so code that reads them during the
    // docking sees the new layout.
    m_isVerticalLayout = isSideDocking(type);
    const ui::Rect docked = constrainWindowInCurScreen(calcDockingWindowFrame(window->frame(), type), type);
    if (auto thumbnails = managers::thumbnailController())
        thumbnails->dockUserListWindow(docked);
    m_isDocking = false;
}

// Changes the size about the top edge before moving to the docked side. A frame of (30, 400, 300,
// 200) docked left at a size of 160 x 500 has its top at 600, so it becomes (0, 100, 160, 500) on
// a screen at the origin.
ui::Rect VMFloatingUserListWindowHelper::calcDockingWindowFrame(const ui::Rect& frame, DockingType type) const
{
    const ui::Rect screen = getDraggingScreenFrame();
    const ui::Size size = getSize4Docking(type);
    ui::Rect docked { frame.origin, size };
    // The top edge stays for the sides; the top and bottom keep x.
    docked.origin.y = listRectTop(frame) - size.height;
    switch (type) {
    case kVMDockingTypeLeft:
        docked.origin.x = screen.origin.x;
        break;
    case kVMDockingTypeRight:
        docked.origin.x = listRectRight(screen) - size.width;
        break;
    case kVMDockingTypeTop:
        docked.origin.y = listRectTop(screen) - size.height;
        break;
    case kVMDockingTypeBottom:
        docked.origin.y = screen.origin.y;
        break;
    default:
        return frame;
    }
    return docked;
}

ui::Rect VMFloatingUserListWindowHelper::constrainWindowInCurScreen(const ui::Rect& frame, DockingType type) const
{
    const ui::Rect screen = getDraggingScreenFrame();
    ui::Rect rect = frame;
    rect.origin.x = clampListSpan(rect.origin.x, rect.size.width, screen.origin.x, listRectRight(screen));
    rect.origin.y = clampListSpan(rect.origin.y, rect.size.height, screen.origin.y, listRectTop(screen));
    // The stricter clamp runs only along the docked edge; on the other axis it would push the
    // window 50 points away from that edge. Docked left on a 900-point-high screen, a height of
    // 500 at y = 380 passes the first clamp and then moves to 350.
    if (isSideDocking(type))
        rect.origin.y = clampListSpan(rect.origin.y, rect.size.height, screen.origin.y + kDockingMargin,
                                  listRectTop(screen) - kDockingMargin);
    else if (type != kVMDockingTypeNone)
        rect.origin.x = clampListSpan(rect.origin.x, rect.size.width, screen.origin.x + kDockingMargin,
                                  listRectRight(screen) - kDockingMargin);
    return rect;
}

ui::Rect VMFloatingUserListWindowHelper::correctWindowFrame(const ui::Rect& frame, bool isVertical) const
{
    // While the mouse is held, the frame passes through unchanged so that the correction does not
    // work against the user's drag.
    if (m_isDragging)
        return frame;
    const ui::Rect screen = getDraggingScreenFrame();
    const ui::Rect band = isVertical ? ui::rectInset(screen, 0, kDockingMargin) : ui::rectInset(screen, kDockingMargin, 0);
    if (ui::rectContainsRect(band, frame))
        return frame;
    ui::Rect rect = frame;
    rect.origin.x = clampListSpan(rect.origin.x, rect.size.width, band.origin.x, listRectRight(band));
    rect.origin.y = clampListSpan(rect.origin.y, rect.size.height, band.origin.y, listRectTop(band));
    return rect;
}

ui::Size VMFloatingUserListWindowHelper::getSize4Docking(DockingType type) const
{
    auto window = m_myWindow.lock();
    return window ? window->getPListViewSize(isSideDocking(type)) : ui::Size {};
}

ui::Rect VMFloatingUserListWindowHelper::getDraggingScreenFrame() const
{
    auto window = m_myWindow.lock();
    auto screen = window ? window->screen() : nullptr;
    // An empty screen frame counts as no screen and leads to the main window's screen. If that is
    // missing too, callers get an empty rectangle.
    if (const ui::Rect frame = screen ? screen->frame() : ui::Rect {}; frame != ui::Rect {})
        return frame;
    auto main = managers::mainUIMgr();
    auto mainScreen = main ? main->getWindowScreen() : nullptr;
    return mainScreen ? mainScreen->frame() : ui::Rect {};
}
