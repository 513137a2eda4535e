/*
 * Moves a received share's content inside its clip view by three routes: the viewer's drag, a
 * repeating timer while the pointer sits in an edge band, and offsets passed to vmScrollByOffset.
 * All three end in scrollDocumentTo. mouseMoved stores the band under the pointer in
 * m_scrollDirection and starts or stops the timer, whose ticks read that field again. A drag sets
 * m_isDragging, which holds back vmScrollByOffset until mouseUp. The controller is held weakly, so
 * each use copes with its absence.
 */
#include "sharing/viewing/VPConfSharingScrollView.h"

#include <array>
#include <cmath>

#include "VCommonUI/VMWindowAdditions.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

// An edge band in the scroll view's (flipped) coordinates: left, top, width,
// height, as functions of the view's width W and height H.
struct EdgeBand {
    // Each pair is a fixed offset plus a multiple of W or H, so one table serves every view size.
    // With W = 400 the right band starts at -10 + 1 * 400 = 390, and the top band is -20 + 1 * 400
    // = 380 wide.
    int32_t direction;
    double left, leftOfW;
    double top, topOfH;
    double width, widthOfW;
    double height, heightOfH;
};

// Tested in this order; the first band that holds the point wins.
constexpr double kBand = VPConfSharingScrollView::kEdgeBand;
// Corners are 10 by 10 and the edge bands fill the lengths between them, so the bands overlap, and
// the order matters, only when the view is less than 20 points wide or high.
constexpr std::array<EdgeBand, 8> kShareEdgeBands { {
    { ShareScrollTopLeft, 0, 0, 0, 0, kBand, 0, kBand, 0 },
    { ShareScrollTop, kBand, 0, 0, 0, -2 * kBand, 1, kBand, 0 },
    { ShareScrollTopRight, -kBand, 1, 0, 0, kBand, 0, kBand, 0 },
    { ShareScrollRight, -kBand, 1, kBand, 0, kBand, 0, -2 * kBand, 1 },
    { ShareScrollBottomRight, -kBand, 1, -kBand, 1, kBand, 0, kBand, 0 },
    { ShareScrollBottom, kBand, 0, -kBand, 1, -2 * kBand, 1, kBand, 0 },
    { ShareScrollBottomLeft, 0, 0, -kBand, 1, kBand, 0, kBand, 0 },
    { ShareScrollLeft, 0, 0, kBand, 0, kBand, 0, -2 * kBand, 1 },
} };

// One auto-scroll step: how far it moves sideways and up or down.
struct AutoScrollStep {
    // Positive values raise the clip origin, which shows content further right or further down.
    double dx;
    double dy;
};

// At 50 ticks a second a step of 20 gives 1000 points a second sideways, and 12 gives 600 up or
// down. An unlisted direction gives a zero step, which autoScrollToDirection ignores.
AutoScrollStep autoScrollStepOf(int32_t direction)
{
    switch (direction) {
    case ShareScrollTopLeft: return { -20, -12 };
    case ShareScrollTop: return { 0, -12 };
    case ShareScrollTopRight: return { 20, -12 };
    case ShareScrollRight: return { 20, 0 };
    case ShareScrollBottomRight: return { 20, 12 };
    case ShareScrollBottom: return { 0, 12 };
    case ShareScrollBottomLeft: return { -20, 12 };
    case ShareScrollLeft: return { -20, 0 };
    default: return { 0, 0 };
    }
}

} // namespace

std::shared_ptr<VPConfSharingScrollView> VPConfSharingScrollView::create(const ui::Rect& frame)
{
    std::shared_ptr<VPConfSharingScrollView> view(new VPConfSharingScrollView(frame));
    // The scrolling methods use contentView() without a null check, so the clip view has to be in
    // place before the view is handed out.
    view->setContentView(ui::ClipView::create());
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->getSystemVersion() == 12)
        view->setWantsLayer(true);
    return view;
}

VPConfSharingScrollView::VPConfSharingScrollView(const ui::Rect& frame)
    : ui::ScrollView(frame)
{
}

VPConfSharingScrollView::~VPConfSharingScrollView() = default;

// The timer's callback holds a plain `this`, so the timer has to be stopped when the view is
// retired. With the controller reset, the view mode reads as original size from here on.
void VPConfSharingScrollView::cleanUp()
{
    m_shareMgr.reset();
    removeNSScrollViewMirrorViewFromNSWindow(window());
    stopTimer();
    destroyTrackingArea();
}

// ---- Tracking area ----------------------------------------------------------------------------------------------------

void VPConfSharingScrollView::updateTrackingAreas()
{
    ui::ScrollView::updateTrackingAreas();
    if (window())
        createTrackingArea();
    else
        destroyTrackingArea();
}

// Pairs with viewWillMoveToWindow, which drops the area on the way out; here it is built afresh
// for the window the view has arrived in.
void VPConfSharingScrollView::viewDidMoveToWindow()
{
    if (window())
        createTrackingArea();
    else
        destroyTrackingArea();
}

void VPConfSharingScrollView::viewWillMoveToWindow(ui::Window* /*newWindow*/) { destroyTrackingArea(); }

// Can be called repeatedly: an existing area object is reused, and it is added only if the view's
// list does not already hold it. That also puts it back should the list have lost it.
void VPConfSharingScrollView::createTrackingArea()
{
    if (!m_trackingArea) {
        constexpr uint32_t options = ui::TrackingOption::MouseMoved | ui::TrackingOption::ActiveAlways | ui::TrackingOption::InVisibleRect;
        m_trackingArea = ui::TrackingArea::create(bounds(), options, std::static_pointer_cast<ui::Responder>(shared_from_this()));
    }
    for (const auto& area : trackingAreas())
        if (area == m_trackingArea)
            return;
    addTrackingArea(m_trackingArea);
}

void VPConfSharingScrollView::destroyTrackingArea()
{
    if (!m_trackingArea)
        return;
    removeTrackingArea(m_trackingArea.get());
    // Clearing the reference makes the next createTrackingArea build a new area.
    m_trackingArea = nullptr;
}

// ---- Clicks and drags -------------------------------------------------------------------------------------------------

ui::Point VPConfSharingScrollView::locationInView(const ui::Event& event) const
{
    // The null source view stands for window coordinates. The result is in this flipped view's
    // terms, with y growing downwards, as the edge bands expect.
    return convertPointFromView(event.locationInWindow(), nullptr);
}

// Without a controller the mode counts as original size, so neither dragging nor edge scrolling is
// held back by the mode.
int32_t VPConfSharingScrollView::controllerViewMode() const
{
    auto controller = shareMgr();
    return controller ? controller->getReceivedShareMode() : ShareViewModeOriginalSize;
}

void VPConfSharingScrollView::mouseDown(const ui::Event& event)
{
    // The parent gets the event ahead of the early return below, so it sees clicks even when the
    // content fits and there is nothing to scroll.
    if (auto parent = superview())
        parent->mouseDown(event);
    if (!needScrollView())
        return;
    const ui::Point location = locationInView(event);
    // This is the anchor from which the first mouseDragged measures.
    if (ui::rectContainsPoint(bounds(), location))
        m_lastDraggingLocation = location;
}

void VPConfSharingScrollView::mouseUp(const ui::Event& /*event*/) { m_isDragging = false; }

// A step is applied once the pointer moved 10 points (along x plus along y)
// from where the last step left it.
void VPConfSharingScrollView::mouseDragged(const ui::Event& event)
{
    if (!shouldDrag() || controllerViewMode() == ShareViewModeFitToWindow)
        return;
    const ui::Point current = locationInView(event);
    const ui::Point point = calcScrollPoint(m_lastDraggingLocation, current);
    // Moving 6 right and 3 down makes 9 and does nothing yet, but the anchor stays put, so small
    // moves add up: at 6 and 5 the sum is 11 and the whole distance is scrolled at once.
    const double moved = std::fabs(current.x - m_lastDraggingLocation.x) + std::fabs(current.y - m_lastDraggingLocation.y);
    if (moved < kDragFilter)
        return;
    m_isDragging = true;
    scrollDocumentTo(point);
    m_lastDraggingLocation = current;
    if (auto controller = shareMgr())
        controller->showMouseFollowingbyAutoScrollingMenuTip();
}

// One axis larger than the scroll view is enough. Without a document there is nothing to scroll.
bool VPConfSharingScrollView::needScrollView() const
{
    auto document = documentView();
    if (!document)
        return false;
    return document->frame().size.width > frame().size.width || document->frame().size.height > frame().size.height;
}

// Dragging is refused only when the viewer holds the remote control privilege for the shown user's
// share. If the controller or the remote control manager is missing, dragging is allowed.
bool VPConfSharingScrollView::shouldDrag() const
{
    auto controller = shareMgr();
    auto remote = managers::getRemoteControlMgr();
    return !(controller && remote && remote->amIHasPrivilegeWithShareSourceId(controller->getShareViewUserId()));
}

// The content follows the pointer, within the document's limits.
ui::Point VPConfSharingScrollView::calcScrollPoint(ui::Point last, ui::Point current) const
{
    // The origin moves against the pointer: with the visible origin at x = 100, a move from 50 to
    // 62.7 truncates to 12 and gives 88. For a document 1000 wide with 400 visible, x is held
    // between 0 and 600.
    const ui::Rect visible = contentView()->visibleRect();
    auto document = documentView();
    const ui::Size documentSize = document ? document->frame().size : ui::Size {};
    const double dx = std::trunc(current.x - last.x);
    const double dy = std::trunc(current.y - last.y);
    double x = visible.origin.x - dx;
    double y = visible.origin.y - dy;
    const double maxX = std::trunc(documentSize.width - visible.size.width);
    const double maxY = std::trunc(documentSize.height - visible.size.height);
    x = x < 0 ? 0 : std::min(x, maxX);
    y = y < 0 ? 0 : std::min(y, maxY);
    return { x, y };
}

void VPConfSharingScrollView::scrollDocumentTo(ui::Point point)
{
    if (auto document = documentView())
        document->scrollPoint(point);
}

void VPConfSharingScrollView::vmScrollByOffset(ui::Size offset)
{
    if (m_isDragging)
        return;
    // The offset is relative to the current clip origin: from (100, 50), an offset of (30, -10)
    // asks for (130, 40).
    const ui::Point origin = contentView()->bounds().origin;
    scrollDocumentTo({ origin.x + offset.width, origin.y + offset.height });
}

// ---- Edge auto-scroll ----------------------------------------------------------------------------------------------------

int32_t VPConfSharingScrollView::getScrollDirectionWithMouseLocation(ui::Point p) const
{
    // In a 400 by 300 view, (200, 295) lies in the bottom band, which spans x 10 to 390 and y 290
    // to 300. Far edges are excluded, so (390, 5) belongs to the top-right corner and not to the
    // top band.
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    for (const auto& band : kShareEdgeBands) {
        const double left = band.left + band.leftOfW * w;
        const double top = band.top + band.topOfH * h;
        const double width = band.width + band.widthOfW * w;
        const double height = band.height + band.heightOfH * h;
        if (p.x >= left && p.x < left + width && p.y >= top && p.y < top + height)
            return band.direction;
    }
    return ShareScrollNone;
}

void VPConfSharingScrollView::mouseMoved(const ui::Event& event)
{
    ui::ScrollView::mouseMoved(event);
    // Stored before the timer starts, because startTimer fires at once and that first step already
    // reads it.
    m_scrollDirection = getScrollDirectionWithMouseLocation(locationInView(event));
    if (m_scrollDirection == ShareScrollNone) {
        stopTimer();
        return;
    }
    auto controller = shareMgr();
    if (controllerViewMode() == ShareViewModeFitToWindow || (controller && !controller->shouldAutoScrollByMouseOnEdge()))
        return;
    startTimer();
}

void VPConfSharingScrollView::startTimer()
{
    // A running timer is kept, otherwise each mouse move inside a band would fire an extra
    // immediate step and speed up the scroll.
    if (m_timer && m_timer->isValid())
        return;
    // The extra run loop modes keep the steps coming while a modal panel is up or events are being
    // tracked.
    m_timer = m_subscriptions.timer(kAutoScrollInterval, true, [this](base::Timer&) { onTimer(); },
                                    { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode });
    // The first step runs at once; it may stop the timer, so it is held here.
    auto timer = m_timer;
    timer->fire();
}

void VPConfSharingScrollView::stopTimer()
{
    if (m_timer && m_timer->isValid())
        m_timer->invalidate();
    m_timer = nullptr;
}

// The direction is read at each tick and not captured, so sliding from one band into the next
// turns the running scroll without a restart.
void VPConfSharingScrollView::onTimer() { autoScrollToDirection(m_scrollDirection); }

// A step stops the timer once the content cannot move further its way (a
// diagonal step keeps going while either coordinate can still move).
void VPConfSharingScrollView::autoScrollToDirection(int32_t direction)
{
    const AutoScrollStep step = autoScrollStepOf(direction);
    auto document = documentView();
    if ((step.dx == 0 && step.dy == 0) || !document)
        return;
    const ui::Point o = contentView()->bounds().origin;
    const ui::Rect v = documentVisibleRect();
    const ui::Rect b = document->bounds();
    const ui::Rect d = document->frame();
    // A document 900 high at y = 0 in a clip 300 high gives a limit of 600 for the origin's y.
    const float bottomLimit = static_cast<float>(d.origin.y + d.size.height - contentView()->bounds().size.height);
    // An axis without a step counts as done, so a plain left scroll ends on x alone. To the right,
    // a document 1000 wide with 400 visible is done at x = 600.
    const bool xDone = step.dx == 0 || (step.dx < 0 ? o.x <= 0 : v.origin.x >= b.size.width - v.size.width);
    const bool yDone = step.dy == 0 || (step.dy < 0 ? o.y <= 0 : o.y >= bottomLimit);
    if (xDone && yDone) {
        stopTimer();
        return;
    }
    scrollDocumentTo({ o.x + step.dx, o.y + step.dy });
}
