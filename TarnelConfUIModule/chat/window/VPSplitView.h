#pragma once

#include <memory>

#include "ui/SplitView.h"
#include "ui/TrackingArea.h"

// The chat's split between the messages and the input: at least 100 points
// high, with a divider that shows only while the pointer is over the view
// (white, so invisible, otherwise).
class VPSplitView : public ui::SplitView {
public:
    static constexpr double kMinimumHeight = 100;

    static std::shared_ptr<VPSplitView> create(const ui::Rect& frame = {});
    ~VPSplitView() override;

    bool hovered() const { return m_hovered; }
    const ui::TrackingAreaRef& trackingArea() const { return m_trackingArea; }

    void setFrame(const ui::Rect& frame) override;
    void drawDividerInRect(const ui::Rect& rect) override;

    // One area over the bounds less a point on every side, made once.
    void createTrackingArea();
    void destroyTrackingArea();
    void updateTrackingAreas() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

protected:
    explicit VPSplitView(const ui::Rect& frame) : ui::SplitView(frame) { }

private:
    bool m_hovered { false };
    ui::TrackingAreaRef m_trackingArea;
};
