#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "VCommonUI/VMBackgroundView.h"
#include "core/VPViewController.h"
#include "ui/SplitView.h"

class VMSplitView;

// Shows a received share (left pane) and the videos (right pane) side by
// side in the meeting window: neither pane falls under its minimum width, a
// window resize keeps the video pane's share of the width, and live resizing
// relays the videos out at most about every 0.12 seconds.
class VMSplitViewOnMainViewController : public VPViewController, public ui::SplitViewDelegate {
public:
    static constexpr double kResizeThrottle = 0.12;
    // How much wider than the drawn divider its grab area is, into the right pane.
    static constexpr double kDividerGrabExtra = 4;

    static std::shared_ptr<VMSplitViewOnMainViewController> create();

    void initUI();
    void cleanUp() override;

    const VMBackgroundViewRef& sharingViewSuperView() const { return m_sharingViewSuperView; }
    const VMBackgroundViewRef& videoViewSuperView() const { return m_videoViewSuperView; }
    std::shared_ptr<VMSplitView> splitView() const;
    int minSharingViewWidth() const { return m_minSharingViewWidth; }
    void setMinSharingViewWidth(int width) { m_minSharingViewWidth = width; }
    int minVideoViewWidth() const { return m_minVideoViewWidth; }
    void setMinVideoViewWidth(int width) { m_minVideoViewWidth = width; }

    // The split view's questions.
    bool canCollapseSubview(ui::SplitView&, ui::View&) override { return false; }
    bool shouldCollapseSubviewForDoubleClickOnDivider(ui::SplitView&, ui::View&, long /*dividerIndex*/) { return false; }
    double constrainMinCoordinate(ui::SplitView&, double proposedMinimum, long dividerIndex) override;
    double constrainMaxCoordinate(ui::SplitView& splitView, double proposedMaximum, long dividerIndex) override;
    double constrainSplitPosition(ui::SplitView&, double proposedPosition, long dividerIndex) override;
    ui::Rect effectiveRectForDrawnRect(ui::SplitView&, const ui::Rect& drawnRect, long dividerIndex) const;
    bool resizeSubviewsWithOldSize(ui::SplitView& splitView, ui::Size oldSize) override;
    void splitViewDidResizeSubviews(ui::SplitView& splitView) override;

    // The wall clock (seconds) and the sleep of the resize throttle; tests
    // replace them.
    using Clock = std::function<double()>;
    using Sleep = std::function<void(double seconds)>;
    void setThrottleClock(Clock clock, Sleep sleep);

protected:
    VMSplitViewOnMainViewController() = default;

private:
    void throttleLiveResize();

    VMBackgroundViewRef m_sharingViewSuperView;
    VMBackgroundViewRef m_videoViewSuperView;
    int m_minSharingViewWidth { 160 };
    int m_minVideoViewWidth { 160 };
    Clock m_clock;
    Sleep m_sleep;
    std::optional<double> m_lastResize;
};
