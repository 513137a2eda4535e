/*
 * Draws the divider between a received share and the videos, and tracks the mouse over it. A
 * tracking area, present only while the view is in a window, delivers mouse moves; these update
 * the hover flag and repaint the strip when it changes. Drawing combines that flag with the
 * toolbar, annotation and remote-control state, which is asked for afresh at each draw.
 */
#include "meetingwindow/window/VMSplitView.h"

#include <algorithm>
#include <cmath>

#include "annotation/VMAnnotationMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

namespace {

// The hover strip is wider than the 6-point divider, which makes it easier to hit: with a first
// pane 500 wide it runs from 499.9 to 510.
constexpr double kHoverLeft = 0.1;
constexpr double kHoverRight = 10;
constexpr double kGripWidth = 1;
constexpr double kGripHeight = 26;
constexpr double kGripSpacing = 3;

void fill(const ui::Rect& rect, const ui::ColorRef& color)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setCompositingOperation(ui::CompositingOperation::SourceOver);
    context->setFillColor(color);
    context->fillRect(rect);
}

// Annotating with its tools open, or controlling the shared screen without a
// toolbar that always shows: then the divider keeps out of the way.
bool annotatingOrControlling()
{
    auto sharing = managers::sharingViewController();
    if (!sharing)
        return false;
    auto annotation = managers::getAnnotationMgrWithShareView(sharing->sharingVideo());
    if (annotation && annotation->isAnnotating() && annotation->isAnnoToolWindowShowing())
        return true;
    // Controlling counts only if the share is received from this sharer, the privilege is held for
    // the same sharer, and the toolbar is not set to show permanently. A missing helper or manager
    // means no.
    auto* helper = VPConfHelper::sharedConfHelper();
    const uint32_t sharer = sharing->getShareViewUserId();
    auto remote = managers::getRemoteControlMgr();
    return helper && helper->isReceivingSharingFromUser(sharer) && remote && remote->amIHasPrivilegeWithShareSourceId(sharer)
        && !helper->isVelaRemoteControlAlwaysShowToolbar();
}

bool toolbarHidden()
{
    // Without a toolbar the answer is no, so the grip is drawn.
    auto toolbar = managers::toolbarController();
    return toolbar && toolbar->isToolbarHidden();
}

} // namespace

VMSplitViewRef VMSplitView::create(const ui::Rect& frame) { return VMSplitViewRef(new VMSplitView(frame)); }

bool VMSplitView::isHoverOnlyMode() const
{
    // Accessibility comes first: where automatic hiding is not allowed, the grip must not depend
    // on hovering, even while annotating.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isAccessibilityNotAllowAutoHidden())
        return false;
    return annotatingOrControlling();
}

void VMSplitView::drawDividerInRect(const ui::Rect& rect)
{
    const auto light = ui::Color::colorWithDeviceWhite(1, 0.4);
    const auto black = ui::Color::colorWithDeviceRed(0, 0, 0, 1);
    if (isHoverOnlyMode()) {
        fill(rect, m_hover ? light : black);
        if (m_hover)
            drawGrip(rect);
        return;
    }
    const bool hidden = toolbarHidden();
    // With the toolbar hidden the divider stays black and without a grip, even under the mouse.
    fill(rect, m_hover && !hidden ? light : black);
    if (!hidden)
        drawGrip(rect);
}

void VMSplitView::drawGrip(const ui::Rect& rect) const
{
    // The 4 is the width of both bars together, 3 of spacing plus 1. On a divider 6 wide and 600
    // high, x is 1 and y is 287, so the bars start at 1 and 4 and leave one point free on either
    // side.
    const double x = rect.origin.x + std::floor(static_cast<float>((rect.size.width - 4) * 0.5));
    const double y = rect.origin.y + std::floor(static_cast<float>((rect.size.height - kGripHeight) * 0.5));
    const auto grip = ui::Color::colorWithDeviceWhite(1, 0.96);
    fill(ui::Rect(x, y, kGripWidth, kGripHeight), grip);
    fill(ui::Rect(x + kGripSpacing, y, kGripWidth, kGripHeight), grip);
}

bool VMSplitView::isOverDivider(double x) const
{
    const double left = subviews().empty() ? 0 : subviews().front()->frame().size.width;
    return x >= left - kHoverLeft && x <= left + kHoverRight;
}

void VMSplitView::mouseMoved(const ui::Event& event)
{
    ui::SplitView::mouseMoved(event);
    auto shown = window();
    if (!shown)
        return;
    const ui::Point location = convertPointFromView(shown->mouseLocationOutsideOfEventStream(), nullptr);
    const bool over = isOverDivider(location.x);
    // Most moves do not cross the edge of the strip, and returning here spares a repaint for each
    // of them.
    if (over == m_hover)
        return;
    m_hover = over;
    const double left = subviews().empty() ? 0 : subviews().front()->frame().size.width;
    setNeedsDisplayInRect(ui::Rect(left, bounds().origin.y, kDividerThickness, bounds().size.height));
}

// Tracking follows the window: an area exists only while the view is in one.
void VMSplitView::updateTrackingAreas()
{
    ui::SplitView::updateTrackingAreas();
    window() ? createTrackingArea() : destroyTrackingArea();
}

// The area is removed while the view still belongs to its old window; viewDidMoveToWindow makes a
// new one if there is a next window.
void VMSplitView::viewWillMoveToWindow(ui::Window*) { destroyTrackingArea(); }

void VMSplitView::viewDidMoveToWindow()
{
    if (window())
        createTrackingArea();
}

void VMSplitView::createTrackingArea()
{
    if (!m_trackingArea) {
        using namespace ui::TrackingOption;
        m_trackingArea = ui::TrackingArea::create(bounds(), MouseMoved | ActiveAlways | InVisibleRect, self<ui::Responder>());
    }
    const auto& areas = trackingAreas();
    // Both updateTrackingAreas and viewDidMoveToWindow come through here, so the area is added
    // only if it is not in the list yet.
    if (std::find(areas.begin(), areas.end(), m_trackingArea) == areas.end())
        addTrackingArea(m_trackingArea);
}

void VMSplitView::destroyTrackingArea()
{
    if (!m_trackingArea)
        return;
    removeTrackingArea(m_trackingArea.get());
    m_trackingArea = nullptr;
}
