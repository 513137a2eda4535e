#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// The image button of the floating video window's bar, with normal, pressed
// and hover images.
//
// Not built yet: it is the shared button as it stands; its own backgrounds
// and margins (initControlButton) do nothing here.
class VMFloatingControlButton : public VMButton {
public:
    static std::shared_ptr<VMFloatingControlButton> create(const ui::Rect& frame)
    {
        return std::shared_ptr<VMFloatingControlButton>(new VMFloatingControlButton(frame));
    }
    virtual void initControlButton() { }

protected:
    using VMButton::VMButton;
};
