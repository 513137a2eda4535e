#pragma once

#include <memory>

#include "ui/SplitView.h"
#include "ui/TrackingArea.h"

class VMSplitView;
using VMSplitViewRef = std::shared_ptr<VMSplitView>;

// The split view that shows a received share and the videos side by side:
// a 6-point divider whose grip shows with the toolbar, or, while annotating
// or controlling the share, only while the mouse is over the divider.
class VMSplitView : public ui::SplitView {
public:
    static constexpr double kDividerThickness = 6.0;

    static VMSplitViewRef create(const ui::Rect& frame);

    double dividerThickness() const override { return kDividerThickness; }
    bool hover() const { return m_hover; }
    void drawDividerInRect(const ui::Rect& rect) override;
    void mouseMoved(const ui::Event& event) override;
    void updateTrackingAreas() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;

    // Whether the mouse at `x` (in this view) is over the divider strip: from
    // 0.1 left of the first pane's right edge to 10 right of it.
    bool isOverDivider(double x) const;

protected:
    using ui::SplitView::SplitView;

private:
    void createTrackingArea();
    void destroyTrackingArea();
    bool isHoverOnlyMode() const;
    void drawGrip(const ui::Rect& rect) const;

    bool m_hover { false };
    ui::TrackingAreaRef m_trackingArea;
};
