#pragma once

#include <memory>

#include "VCommonUI/VMTrackingView.h"

class VMConfMinimalVideoMgr;

// The background of the minimal panel in compact mode, a dark rounded strip
// that tells its sink (the minimal-mode manager) when the pointer comes or
// goes, so that the mini toolbar switches between buttons and the speaker.
class VMConfMiniComapctTrackingView : public VMTrackingView {
public:
    static std::shared_ptr<VMConfMiniComapctTrackingView> create(const ui::Rect& frame,
                                                                 const std::shared_ptr<VMConfMinimalVideoMgr>& sink);

    void setHovered(bool hovered) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    bool mouseDownCanMoveWindow() const override { return true; }
    void cleanup() { m_sink.reset(); }

protected:
    explicit VMConfMiniComapctTrackingView(const ui::Rect& frame) : VMTrackingView(frame) { }

private:
    std::weak_ptr<VMConfMinimalVideoMgr> m_sink;
};
