/*
 * Lets the user move, resize and dock the floating video window by hand. A press stores the
 * pointer's offset from the window's top-left corner, each drag event places that corner again
 * from the offset, and the release runs the move and screen checks that were held back meanwhile.
 * m_isDragging holds them back while the button is down, and m_hasDragged tells a real move from a
 * plain click. The resizing half turns a proposed rectangle into one with a 16:9 video, bounded by
 * the small and large base sizes.
 */
#include "core/MeetingManagers.h"
#include "video/floating/VPFloatVideoPListWindow.h"

#include <cmath>

#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "video/floating/VMFloatingSingleDragView.h"
#include "video/floating/VMFloatingUserListWindowHelper.h"
#include "video/floating/VMFloatingVideoWindowBar.h"
#include "video/VPFloatVideoPanel.h"

namespace {

// Whole points, halves away from zero, as single-precision arithmetic rounds them.
double roundFloatingWindowPoints(double value) { return static_cast<double>(std::lround(static_cast<float>(value))); }

} // namespace

// ---- Dragging the body ----------------------------------------------------------------------------

ui::Point VPFloatVideoPListWindow::pointerOnScreen(const ui::Event& event) const
{
    // The event's location is relative to the window, which itself moves during a drag; adding the
    // frame's origin gives a screen position that can be compared from one event to the next.
    const ui::Point inWindow = event.locationInWindow();
    return { frame().origin.x + inWindow.x, frame().origin.y + inWindow.y };
}

void VPFloatVideoPListWindow::mouseDown(const ui::Event& event)
{
    if (m_displayingMode == kVMFloatingVideoDisplayingList && m_listWindowHelper)
        m_listWindowHelper->mouseDown(event);
    const ui::Point pointer = pointerOnScreen(event);
    // With the pointer at (500, 700) and the corner at (450, 720) the offset is (50, -20); a drag
    // to (520, 690) then puts the corner at (470, 710).
    m_relativePoint = { pointer.x - topLeft().x, pointer.y - topLeft().y };
    m_prevWindowScreen = screen();
    m_isDragging = true;
}

void VPFloatVideoPListWindow::mouseDragged(const ui::Event& event)
{
    if (!m_isDragging)
        return;
    const ui::Point pointer = pointerOnScreen(event);
    m_hasDragged = true;
    setFrameTopLeftPoint({ pointer.x - m_relativePoint.x, pointer.y - m_relativePoint.y });
}

void VPFloatVideoPListWindow::mouseUp(const ui::Event& event)
{
    if (m_displayingMode == kVMFloatingVideoDisplayingList && m_listWindowHelper)
        m_listWindowHelper->mouseUp(event);
    // Cleared before endDragging, because both handlers called there return at once while it is
    // set.
    m_isDragging = false;
    endDragging();
}

void VPFloatVideoPListWindow::endDragging()
{
    if (m_hasDragged) {
        p_windowDidMove();
        p_windowDidChangeScreen();
    }
    // Cleared only now, since p_windowDidMove tests it.
    m_hasDragged = false;
}

// A window the user moved keeps its place: no corner is given back. A strip
// released near a screen edge docks there.
void VPFloatVideoPListWindow::p_windowDidMove()
{
    if (m_isDragging || !m_hasDragged)
        return;
    if (m_displayingMode == kVMFloatingVideoDisplayingList && m_listWindowHelper)
        m_listWindowHelper->windowDidMove();
    m_isNeedRecoverWindowLocation = false;
}

void VPFloatVideoPListWindow::p_windowDidChangeScreen()
{
    if (m_isDragging)
        return;
    auto now = screen();
    // The old screen is held weakly: once it is gone, lock() gives null, and a live screen counts
    // as a change.
    if (now == m_prevWindowScreen.lock())
        return;
    m_prevWindowScreen = now;
    auto strip = plistView();
    if (m_displayingMode != kVMFloatingVideoDisplayingList || !strip)
        return;
    strip->resetFrameForFloating();
    // The mode is already the list, so this only refits the window to the strip.
    resetDisplayingMode(kVMFloatingVideoDisplayingList);
}

void VPFloatVideoPListWindow::windowDidResize(ui::Window& /*window*/)
{
    askRecordingLayout();
    if (m_isDragging)
        m_hasDragged = true;
}

// ---- Resizing with the grip -------------------------------------------------------------------------

void VPFloatVideoPListWindow::drag2Frame(const ui::Rect& rect) { setFrame(calcDragRectFromRect(rect), true); }

// The video below the bar keeps 16:9 inside its 4-point border; the top
// edge stays where it is. The whole new height is taken off the old top, so
// that the first drag does not lift the window by the bar's height.
ui::Rect VPFloatVideoPListWindow::calcDragRectFromRect(const ui::Rect& rect) const
{
    const double oldTop = frame().origin.y + frame().size.height;
    double video = rect.size.height - kBarHeight;
    // A height of 180 inside the border asks for a width of 320 plus the border. If the proposed
    // width is larger, it wins and the height is worked out from it instead.
    double width = roundFloatingWindowPoints((video - kVideoBorder) * 16 / 9 + kVideoBorder);
    if (rect.size.width > width) {
        video = roundFloatingWindowPoints((rect.size.width - kVideoBorder) * 9 / 16 + kVideoBorder);
        width = rect.size.width;
    }
    const double height = video + kBarHeight;
    return constrainDragRectFromRect({ rect.origin.x, oldTop - height, width, height });
}

ui::Rect VPFloatVideoPListWindow::constrainDragRectFromRect(const ui::Rect& rect) const
{
    const auto video = static_cast<int64_t>(rect.size.width - kVideoBorder);
    // Exactly 240 or 640 takes neither fixed size below, but still has its values cut to whole
    // points.
    if (video > 240 && video < 640)
        return rect;
    // Taken before the size is replaced, so that a clamped window hangs from the same top edge.
    const double top = rect.origin.y + rect.size.height;
    ui::Size size { std::trunc(rect.size.width), rect.size.height };
    if (video < 240)
        size = getBaseViewSizeSmall();
    else if (video > 640)
        size = getBaseViewSizeLarge();
    return { std::trunc(rect.origin.x), std::trunc(top - size.height), size.width, std::trunc(size.height) };
}

void VPFloatVideoPListWindow::stopDragging()
{
    if (m_draggingView)
        m_draggingView->setNeedsDisplay(true);
}

bool VPFloatVideoPListWindow::isInDragging() const { return m_draggingView && m_draggingView->isInDragging(); }

void VPFloatVideoPListWindow::showDraggingArea(bool show)
{
    if (m_draggingView)
        m_draggingView->showDraggingArea(show);
}

// ---- Docking the strip --------------------------------------------------------------------------------

void VPFloatVideoPListWindow::dockUserListWindow(const ui::Rect& rect)
{
    // Ends the body drag even if docking is then refused; later drag events are ignored until the
    // next press.
    m_isDragging = false;
    auto main = managers::mainUIMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool floating = (main && main->isFullScreen()) || (helper && helper->isSendingSharing());
    if (!floating || m_displayingMode != kVMFloatingVideoDisplayingList)
        return;
    updateVideoLayoutStyleByFrame(rect);
    setFrame(rect, true);
    if (m_windowBar)
        m_windowBar->updateButtons();
}
