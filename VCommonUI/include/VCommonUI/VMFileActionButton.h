#pragma once

#include <memory>

#include "VCommonUI/VMIMImageButton.h"

class VMFileActionButton;
using VMFileActionButtonRef = std::shared_ptr<VMFileActionButton>;

// A small button shown over a picture or a file in a chat ("Share", more):
// an image for each state and, when it shows its title, the title right of
// the image. It starts with no title and the image alone. Whoever places it
// over a picture says whether the pointer is over it (setEntered), since the
// picture under it takes the hover. Its images are set as an image
// button's are (normal, hover, pressed).
class VMFileActionButton : public VMIMImageButton {
public:
    static VMFileActionButtonRef create(const ui::Rect& frame = {});

    bool shouldShowTitle() const { return imagePosition() == ui::ImagePosition::ImageLeft; }
    void setShouldShowTitle(bool flag);
    bool entered() const { return hovered(); }
    void setEntered(bool entered) { setHovered(entered); }

protected:
    explicit VMFileActionButton(const ui::Rect& frame);
};
