/*
 * Creates the borderless transfer window through a factory that returns it already owned by a
 * shared_ptr, as the constructor is protected.
 */
#include "chatlists/transfers/VMFileTransmissionWindow.h"

#include "ui/WindowConstants.h"

std::shared_ptr<VMFileTransmissionWindow> VMFileTransmissionWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMFileTransmissionWindow>(new VMFileTransmissionWindow(contentRect));
}

VMFileTransmissionWindow::VMFileTransmissionWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
}
