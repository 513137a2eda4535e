#pragma once

#include <optional>

#include "VCommonUI/VMButton.h"

// A button that also serves as a handle of its window: dragging it moves the
// window with the pointer, and a press that did not move the window clicks
// the button as usual. Used on borderless windows, which have no title bar.
class VMMouseDownCanMoveWindowButton : public VMButton {
public:
    static std::shared_ptr<VMMouseDownCanMoveWindowButton> create(const ui::Rect& frame = {});

    bool mouseDownCanMoveWindow() const override { return true; }
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;

protected:
    explicit VMMouseDownCanMoveWindowButton(const ui::Rect& frame) : VMButton(frame) { }

private:
    ui::Point screenPoint(const ui::Event& event) const;

    // Where the drag started (screen) and the window's origin then.
    std::optional<ui::Point> m_dragStart;
    ui::Point m_windowOriginAtStart;
    bool m_moved { false };
};
