// The meeting window manager's side of the docked side panel: showing and
// hiding the panel and widening or narrowing the window around it.
#include <algorithm>
#include <cmath>

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/sidepanel/VMSidePanelDraggingView.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"

namespace {

// How far the window may have moved or resized since the panel showed and
// still count as untouched, so that hiding gives back the exact old frame.
constexpr float kSidePanelFrameTolerance = 10;
// The strip where a drag of the panel's edge starts: 20 wide, from 10 left
// of the panel's left edge, over its full height.
constexpr double kSidePanelEdgeSlop = 10;

// Position and size must each be within the tolerance, limit included: a window shifted by 10
// still matches, one shifted by 11 does not, even if its size is unchanged.
bool isNearFrame(const ui::Rect& a, const ui::Rect& b)
{
    auto near = [](double p, double q) { return std::fabs(static_cast<float>(p) - static_cast<float>(q)) <= kSidePanelFrameTolerance; };
    return near(a.origin.x, b.origin.x) && near(a.origin.y, b.origin.y) && near(a.size.width, b.size.width)
        && near(a.size.height, b.size.height);
}

} // namespace

void VMMainUIMgr::showSidePanel()
{
    // A repeated show must not reach the resize below. It would widen the window again and
    // overwrite the saved old frame with an already widened one.
    if (m_isSidePanelShow)
        return;
    m_isSidePanelShow = true;
    if (m_sidePanelMgr)
        m_sidePanelMgr->showSidePanelView();
    resetWindowFrameWhenSidePanelShowOrHide();
}

void VMMainUIMgr::hideSidePanel()
{
    // A repeated hide would find the window already narrowed and could take the panel's width off
    // a second time.
    if (!m_isSidePanelShow)
        return;
    if (m_sidePanelMgr)
        m_sidePanelMgr->hideSidePanelView();
    m_isSidePanelShow = false;
    resetWindowFrameWhenSidePanelShowOrHide();
}

void VMMainUIMgr::resetWindowFrameWhenSidePanelShowOrHide()
{
    if (isFullScreen() || !m_confWindow)
        return;
    // The panel was already open on entering full screen, so the window keeps its frame and only
    // its content is laid out again.
    if (m_sidePanelMgr && m_sidePanelMgr->isOpenedWhenEnterFullScreen()) {
        if (m_mainViewController)
            m_mainViewController->relayoutUI();
        return;
    }
    const ui::Rect old = m_confWindow->frame();
    ui::Rect frame = old;
    auto screen = m_confWindow->screen();
    const ui::Rect visible = screen ? screen->visibleFrame() : ui::Rect();
    const float width = m_sidePanelMgr ? m_sidePanelMgr->getSidePanelWidth() : 0;
    if (shouldShowSidePanel()) {
        m_windowFrameBeforeChangeSidePanel = old;
        // Panel and window together do not fit, so the window fills the visible width. With a
        // visible width of 1440 from x 0, a 1200 window and a 400 panel would need 1600, so the
        // frame becomes x 0, width 1440.
        if (width + frame.size.width > visible.size.width) {
            frame.origin.x = visible.origin.x;
            frame.size.width = visible.size.width;
        } else {
            frame.size.width += width;
            // Widening happens to the right, and any part past the screen edge is taken back by
            // moving left. A 900 window at x 300 with a 400 panel on a 1440 screen ends at 1600,
            // so x drops by 160 to 140.
            const double overshoot = frame.origin.x + frame.size.width - (visible.origin.x + visible.size.width);
            if (overshoot > 0)
                frame.origin.x -= overshoot;
        }
        m_windowFrameAfterChangeSidePanel = frame;
    } else if (isNearFrame(frame, m_windowFrameAfterChangeSidePanel)) {
        frame = m_windowFrameBeforeChangeSidePanel;
    } else {
        frame.size.width -= width;
    }
    m_confWindow->setFrame(frame, true);
    // An unchanged frame, such as a window that already filled the visible width, brings no resize
    // of its own, so the UI manager is told directly.
    if (frame == old)
        if (auto uiMgr = managers::uiMgr())
            uiMgr->windowDidResize(m_confWindow);
    if (m_mainViewController)
        m_mainViewController->relayoutUI();
}

void VMMainUIMgr::receiveCGEvent(const ui::Event& event)
{
    if (!m_isSidePanelShow || !m_sidePanelMgr || !m_confWindow)
        return;
    auto content = m_confWindow->contentView();
    auto panel = m_sidePanelMgr->getSidePanelView();
    if (!content || !panel)
        return;
    const ui::Point location = content->convertPointFromView(event.locationInWindow(), nullptr);
    ui::Rect strip = panel->frame();
    // With the panel's left edge at 900 the strip runs from 890 to 910.
    strip.origin.x -= kSidePanelEdgeSlop;
    strip.size.width = 2 * kSidePanelEdgeSlop;
    const bool inStrip = ui::rectContainsPoint(strip, location);
    switch (event.type()) {
    case ui::EventType::LeftMouseDown:
        if (inStrip) {
            m_isDragging = true;
            m_prevMouseLoc = location;
            // A separate view laid over the panel follows the mouse; the panel itself keeps its
            // size until the button is released.
            auto dragging = m_sidePanelMgr->getDraggingView();
            dragging->setFrame(panel->frame());
            content->addSubview(dragging);
        }
        break;
    case ui::EventType::MouseMoved:
        // The flag allows one push per entry into the strip and one pop per exit, however many
        // moves arrive, so the cursor stack stays balanced.
        if (inStrip && !m_isCursorPushed) {
            ui::Cursor::resizeLeftRightCursor()->push();
            m_isCursorPushed = true;
        } else if (!inStrip && m_isCursorPushed) {
            ui::Cursor::pop();
            m_isCursorPushed = false;
        }
        break;
    case ui::EventType::LeftMouseDragged:
    case ui::EventType::RightMouseDragged:
    case ui::EventType::OtherMouseDragged:
        // Tests the drag flag and not the strip, since the pointer may leave the strip during a
        // drag.
        if (m_isDragging)
            dragSidePanelEdgeTo(location);
        break;
    case ui::EventType::LeftMouseUp:
        if (m_isDragging)
            endSidePanelDrag();
        break;
    default:
        break;
    }
}

// Moving left widens the panel, and its right edge stays at the content's right edge. From 900 to
// 880 a width of 300 becomes 320, and in a 1200 wide content view x becomes 880. The maximum is
// applied last, so it wins over the minimum. The caller must have checked the panel manager and
// the window.
void VMMainUIMgr::dragSidePanelEdgeTo(ui::Point location)
{
    auto dragging = m_sidePanelMgr->getDraggingView();
    const ui::Rect frame = dragging->frame();
    const float dx = static_cast<float>(m_prevMouseLoc.x - location.x);
    float width = std::ceil(dx + static_cast<float>(frame.size.width));
    width = std::max(width, m_sidePanelMgr->getMinSidePanelWidth());
    width = std::min(width, m_sidePanelMgr->getMaxSidePanelWidth());
    const double contentWidth = m_confWindow->contentView()->frame().size.width;
    dragging->setFrame(ui::Rect(contentWidth - width, frame.origin.y, width, frame.size.height));
    m_prevMouseLoc = location;
}

void VMMainUIMgr::endSidePanelDrag()
{
    m_isDragging = false;
    auto dragging = m_sidePanelMgr->getDraggingView();
    // The panel takes over the dragged frame before the overlay is removed, and the layout runs
    // only after that, so it works with the new width.
    m_sidePanelMgr->getSidePanelView()->setFrame(dragging->frame());
    if (dragging->superview())
        dragging->removeFromSuperview();
    if (auto uiMgr = managers::uiMgr())
        uiMgr->relayoutUI();
    if (auto thumbnails = managers::thumbnailController())
        thumbnails->windowDidMove();
}

// Ends tracking without giving the dragged width to the panel, and pops the cursor only if this
// class pushed it.
void VMMainUIMgr::endSidePanelEdgeTracking()
{
    m_isDragging = false;
    if (m_isCursorPushed)
        ui::Cursor::pop();
    m_isCursorPushed = false;
}
