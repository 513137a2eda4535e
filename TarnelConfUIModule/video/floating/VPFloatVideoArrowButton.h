#pragma once

#include <memory>

#include "VCommonUI/VPTrackingButton.h"
#include "ui/Gradient.h"

// The previous-page or next-page arrow laid over the first or last tile of
// the floating video window: a dark gradient strip with a chevron.
class VPFloatVideoArrowButton : public VPTrackingButton {
public:
    static std::shared_ptr<VPFloatVideoArrowButton> create(const ui::Rect& frame, bool showInLeftOrTop);

    bool showInLeftOrTop() const { return m_showInLeftOrTop; }
    bool isVerticalVideoLayout() const { return m_isVerticalVideoLayout; }
    void switchVideosLayout(bool vertical);
    void resetFrame(const ui::Rect& frame) { setFrame(frame); }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VPFloatVideoArrowButton(const ui::Rect& frame, bool showInLeftOrTop);

private:
    double gradientAngle() const;
    ui::BezierPathRef chevron() const;

    bool m_showInLeftOrTop { false };
    bool m_isVerticalVideoLayout { false };
    ui::GradientRef m_gradient;
};
