#pragma once

#include "VCommonUI/VMButton.h"

class VMIMImageButton;
using VMIMImageButtonRef = std::shared_ptr<VMIMImageButton>;

// An image-only button (a drop-down arrow, a close cross): one image for each
// state, no title, no background.
class VMIMImageButton : public VMButton {
public:
    static VMIMImageButtonRef create(const ui::Rect& frame = {});
    // The normal, hover and pressed images in one call (null leaves a state
    // with the normal image).
    void setImages(ui::ImageRef normal, ui::ImageRef hover, ui::ImageRef pressed);

protected:
    explicit VMIMImageButton(const ui::Rect& frame);
};
