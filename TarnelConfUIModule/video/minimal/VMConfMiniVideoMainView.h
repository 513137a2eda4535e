#pragma once

#include <memory>

#include "ui/View.h"

class VMConfMinimalVideoMgr;

// The minimal panel's content view (origin at the bottom left): a dark
// background outside compact mode, nothing in it (the panel is see-through
// there); dragging anywhere moves the panel, never above the main screen.
class VMConfMiniVideoMainView : public ui::View {
public:
    static std::shared_ptr<VMConfMiniVideoMainView> create(const ui::Rect& frame);

    // The manager whose compact mode decides the background.
    void setSink(const std::shared_ptr<VMConfMinimalVideoMgr>& sink) { m_sink = sink; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    bool mouseDownCanMoveWindow() const override { return true; }
    void cleanup() { }

protected:
    explicit VMConfMiniVideoMainView(const ui::Rect& frame) : ui::View(frame) { }

private:
    bool isCompact() const;

    ui::Point m_initialLocation;
    std::weak_ptr<VMConfMinimalVideoMgr> m_sink;
};
