#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// A button of the floating toolbar: the image 3 points under its top, the
// title in a row just above its bottom. Any button also drags the whole
// toolbar: the status-bar manager follows the press, and the button acts on
// release only when the pointer stayed within 10 points each way.
class VMFitToolbarButton : public VMButton {
public:
    static std::shared_ptr<VMFitToolbarButton> create(const ui::Rect& frame);

    // Tab walks the toolbar's buttons and on into the status bar.
    bool acceptsFirstResponder() override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;
    void drawRectWithImageAbove() override;
    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;

protected:
    explicit VMFitToolbarButton(const ui::Rect& frame) : VMButton(frame) { }
};
