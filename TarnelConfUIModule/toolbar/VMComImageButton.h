#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// The image button of the top bar, the self-view button of the indicator
// strip and the floating video controls: its image centred, or at the left
// with the title beside it when it has a title.
class VMComImageButton : public VMButton {
public:
    static std::shared_ptr<VMComImageButton> create(const ui::Rect& frame = {});

    // Disabled: the normal image, whatever the pointer does. Otherwise the
    // pressed image while pressed, the hover image while hovered (each only
    // when there is one), else the normal image.
    ui::ImageRef getDisplayImage() const override;

    void drawRect(const ui::Rect& dirtyRect) override;
    // The image centred in the bounds.
    void drawRectWithImageOnly() override;
    // The image 5 points from the left, vertically centred, and the title
    // 2 points after it (from the left edge without an image) to the right edge.
    void drawRectWithImageLeft() override;

protected:
    explicit VMComImageButton(const ui::Rect& frame) : VMButton(frame) { }
};
