#pragma once

#include <memory>

#include "toolbar/VMComImageButton.h"

// The image button of the floating video window's control bar: grey title,
// white when pressed, a dark rounded background that lightens on hover and
// darkens when pressed, 7-point margins, the image alone.
class VMFloatingControlButton : public VMComImageButton {
public:
    static std::shared_ptr<VMFloatingControlButton> create(const ui::Rect& frame);

    virtual void initControlButton();

protected:
    explicit VMFloatingControlButton(const ui::Rect& frame) : VMComImageButton(frame) { }
};
