#pragma once

#include <memory>

#include "ui/SplitView.h"
#include "ui/View.h"

// The background of the feedback strip: a one-point line along its bottom edge.
class VMFeedbackView : public ui::View {
public:
    static std::shared_ptr<VMFeedbackView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};

// The row of the strip's items side by side: it draws no divider and lets
// none be dragged, so the items only share its width.
class VMPlainSplitView : public ui::SplitView {
public:
    static std::shared_ptr<VMPlainSplitView> create(const ui::Rect& frame);
    void drawDividerInRect(const ui::Rect&) override { }
    void mouseDown(const ui::Event&) override { }
    void mouseDragged(const ui::Event&) override { }
    void mouseUp(const ui::Event&) override { }

protected:
    explicit VMPlainSplitView(const ui::Rect& frame) : ui::SplitView(frame) { }
};
