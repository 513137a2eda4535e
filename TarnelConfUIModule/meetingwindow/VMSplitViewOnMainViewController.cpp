/*
 * Builds a split view with two panes and acts as its delegate. The split view asks it for the
 * divider's limits and for pane frames when its size changes, and reports finished resizes. Each
 * report first passes the throttle, which may put the calling thread to sleep, and then goes to
 * the main UI manager if the share is shown in the split view. initUI() has to run before the
 * panes or the split view can be used, and cleanUp() detaches the delegate.
 */
#include "meetingwindow/VMSplitViewOnMainViewController.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/window/VMSplitView.h"
#include "ui/Color.h"

namespace {

// The pane widths add up to 1000, not 1005; initUI() finally places the divider at 800, whatever
// adjustSubviews() made of the widths.
constexpr double kInitialSplitWidth = 1005;
constexpr double kInitialHeight = 90;
constexpr double kInitialSharingWidth = 800;
constexpr double kInitialVideoWidth = 200;

// The run loop's clock: the wall clock in programs, the manual clock in tests.
double wallClockSeconds() { return base::RunLoop::main()->clock().wallSeconds(); }

VMBackgroundViewRef makePane(double width)
{
    auto pane = VMBackgroundView::create(ui::Rect(0, 0, width, kInitialHeight));
    pane->setBackgroundColor(ui::Color::blackColor());
    pane->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    return pane;
}

} // namespace

std::shared_ptr<VMSplitViewOnMainViewController> VMSplitViewOnMainViewController::create()
{
    return std::shared_ptr<VMSplitViewOnMainViewController>(new VMSplitViewOnMainViewController());
}

void VMSplitViewOnMainViewController::initUI()
{
    auto split = VMSplitView::create(ui::Rect(0, 0, kInitialSplitWidth, kInitialHeight));
    split->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    split->setVertical(true);
    split->setDividerStyle(ui::SplitViewDividerStyle::Thin);
    m_sharingViewSuperView = makePane(kInitialSharingWidth);
    split->addSubview(m_sharingViewSuperView);
    split->adjustSubviews();
    m_videoViewSuperView = makePane(kInitialVideoWidth);
    split->addSubview(m_videoViewSuperView);
    split->adjustSubviews();
    split->setPosition(kInitialSharingWidth, 0);
    m_minVideoViewWidth = 160;
    m_minSharingViewWidth = 160;
    // Set last, so the adjustments above do not call back into this controller while it is half
    // built.
    split->setDelegate(std::dynamic_pointer_cast<ui::SplitViewDelegate>(shared_from_this()));
    setView(split);
}

std::shared_ptr<VMSplitView> VMSplitViewOnMainViewController::splitView() const
{
    return std::dynamic_pointer_cast<VMSplitView>(view());
}

void VMSplitViewOnMainViewController::cleanUp()
{
    // The delegate goes first, so no resize callback comes in while the panes are being dropped.
    if (auto split = splitView())
        split->setDelegate(nullptr);
    m_sharingViewSuperView = nullptr;
    m_videoViewSuperView = nullptr;
    VPViewController::cleanUp();
}

// Divider limits ------------------------------------------------------------------------------

double VMSplitViewOnMainViewController::constrainMinCoordinate(ui::SplitView&, double, long)
{
    // The left pane starts at 0, so the divider's lowest position equals the share's minimum
    // width. The proposed minimum is ignored.
    return m_minSharingViewWidth;
}

double VMSplitViewOnMainViewController::constrainMaxCoordinate(ui::SplitView& splitView, double, long)
{
    // A split view 1005 wide with a video minimum of 160 stops the divider at 845.
    return splitView.bounds().size.width - m_minVideoViewWidth;
}

double VMSplitViewOnMainViewController::constrainSplitPosition(ui::SplitView&, double proposedPosition, long)
{
    // Keeps the divider on whole points: 412.7 becomes 412.
    return std::floor(static_cast<float>(proposedPosition));
}

ui::Rect VMSplitViewOnMainViewController::effectiveRectForDrawnRect(ui::SplitView&, const ui::Rect& drawnRect, long) const
{
    ui::Rect rect = drawnRect;
    rect.size.width += kDividerGrabExtra;
    return rect;
}

// Resizing ---------------------------------------------------------------------------------------

// The video pane keeps its share of the width; a window too narrow for both
// minimums splits evenly.
bool VMSplitViewOnMainViewController::resizeSubviewsWithOldSize(ui::SplitView& splitView, ui::Size oldSize)
{
    const ui::Rect bounds = splitView.bounds();
    const float thickness = static_cast<float>(splitView.dividerThickness());
    const ui::Rect video = m_videoViewSuperView ? m_videoViewSuperView->frame() : ui::Rect {};
    const double width = bounds.size.width;
    // The left edge of the video pane. The divider lies just before it, so the share's width is
    // this position less the thickness.
    double position;
    if (width < static_cast<float>(m_minSharingViewWidth + thickness + m_minVideoViewWidth)) {
        // With minimums of 160 and a divider of 1, this applies below 321. A width of 300 gives
        // 150.5, cut to 150 below: the share gets 149 and the videos 150.
        position = (width - thickness) * 0.5 + thickness;
    } else {
        // Adding 1 to both widths avoids a division by zero when the old width is 0. Growing from
        // 1005 to 1206 gives about 1.1998, so a video pane of 204 asks for 244.76; the edge lands
        // at 961 and the pane becomes 245 wide.
        const float ratio = static_cast<float>((width + 1) / (oldSize.width + 1));
        double sharingEdge = std::trunc(width - ratio * video.size.width);
        if (sharingEdge < m_minSharingViewWidth + thickness)
            sharingEdge = m_minSharingViewWidth + thickness;
        position = std::trunc(sharingEdge);
        // This branch has room for both minimums and the divider, so pulling the edge back for the
        // videos still leaves the share its minimum, apart from a fraction cut below.
        if (width - position < m_minVideoViewWidth)
            position = width - m_minVideoViewWidth;
    }
    position = std::trunc(position);
    if (m_videoViewSuperView)
        m_videoViewSuperView->setFrame(ui::Rect(position, video.origin.y, width - position, bounds.size.height));
    if (m_sharingViewSuperView) {
        const ui::Point origin = m_sharingViewSuperView->frame().origin;
        m_sharingViewSuperView->setFrame(ui::Rect(origin, ui::Size(position - thickness, bounds.size.height)));
    }
    return true;
}

void VMSplitViewOnMainViewController::setThrottleClock(Clock clock, Sleep sleep)
{
    // An empty function brings back the default: the run loop's wall clock or a real thread sleep.
    m_clock = std::move(clock);
    m_sleep = std::move(sleep);
}

// Live resizing relays the videos out at most about every 0.12 seconds: a
// callback that comes sooner waits out the rest.
void VMSplitViewOnMainViewController::throttleLiveResize()
{
    const double now = m_clock ? m_clock() : wallClockSeconds();
    if (m_lastResize) {
        const double remaining = kResizeThrottle - (now - *m_lastResize);
        // With the last callback at 10.00 and this one at 10.05, the wait is 0.07 seconds. The
        // upper bound covers a clock set back: a reading of 9.00 would ask for 1.12 seconds and is
        // not waited for.
        if (remaining > 0 && remaining < kResizeThrottle) {
            if (m_sleep)
                m_sleep(remaining);
            else
                std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
        }
    }
    // Read again after the sleep, so the next interval counts from the end of the wait. The
    // relayout that follows counts towards it.
    m_lastResize = m_clock ? m_clock() : wallClockSeconds();
}

void VMSplitViewOnMainViewController::splitViewDidResizeSubviews(ui::SplitView&)
{
    throttleLiveResize();
    auto main = managers::mainUIMgr();
    if (main && main->isShowSharingWithSplitView())
        main->onSplitViewDidResizeSubviews();
}
