#pragma once

#include <memory>

#include "VCommonUI/VPTrackingButton.h"
#include "ui/Image.h"

class VPFloatVideoPanel;

// The previous-page or next-page arrow at one end of the thumbnail strip in
// the meeting window: one of four bundle pictures by the list's direction and
// whether it is pressed.
class VPFloatVideoArrow : public VPTrackingButton {
public:
    static std::shared_ptr<VPFloatVideoArrow> create(const ui::Rect& frame, bool showInLeftOrTop);
    ~VPFloatVideoArrow() override;

    bool showInLeftOrTop() const { return m_showInLeftOrTop; }
    std::shared_ptr<VPFloatVideoPanel> videoPanel() const { return m_videoPanel.lock(); }
    void setVideoPanel(const std::shared_ptr<VPFloatVideoPanel>& panel) { m_videoPanel = panel; }
    bool isVerticalVideoLayout() const { return m_isVerticalVideoLayout; }

    void switchVideosLayout(bool vertical);
    void resetFrame(const ui::Rect& frame) { setFrame(frame); }
    void cleanUp() override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    VPFloatVideoArrow(const ui::Rect& frame, bool showInLeftOrTop);

private:
    void initImageResource();

    bool m_showInLeftOrTop { false };
    std::weak_ptr<VPFloatVideoPanel> m_videoPanel;
    ui::ImageRef m_normalLeftImage;
    ui::ImageRef m_hoverLeftImage;
    ui::ImageRef m_normalTopImage;
    ui::ImageRef m_hoverTopImage;
    bool m_isVerticalVideoLayout { false };
};
