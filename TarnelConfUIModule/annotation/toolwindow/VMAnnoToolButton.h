#pragma once

#include <memory>

#include "VCommonUI/VMImageBackgroundButton.h"

// A button of the annotation tool window. Every press, drag and release on
// it also goes to its window, which moves itself with the drag, and the
// action fires only when the window judges the press a click. The close
// button draws its image scaled to its height; a tool button draws its
// image at the top and its title underneath.
class VMAnnoToolButton : public VMImageBackgroundButton {
public:
    static constexpr double kTopMargin = 2;

    static std::shared_ptr<VMAnnoToolButton> create(const ui::Rect& frame = {});

    void mouseDown(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;

    // The pressed image while pressed, else the hover image while the pointer
    // is over it, else the normal image, scaled to the button's height.
    void drawRectWithImageOnly() override;
    // The state's image at its size 2 points below the top edge, the title in
    // a 17-point row under it (2 points below the top without an image).
    void drawRectWithImageAbove() override;

protected:
    explicit VMAnnoToolButton(const ui::Rect& frame) : VMImageBackgroundButton(frame) { }
};
