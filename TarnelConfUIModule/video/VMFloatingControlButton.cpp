/*
 * Makes the button in two steps: the protected constructor takes the frame, then
 * initControlButton() runs on the finished object.
 */
#include "video/VMFloatingControlButton.h"

std::shared_ptr<VMFloatingControlButton> VMFloatingControlButton::create(const ui::Rect& frame)
{
    std::shared_ptr<VMFloatingControlButton> button(new VMFloatingControlButton(frame));
    button->initControlButton();
    return button;
}

void VMFloatingControlButton::initControlButton() { }
