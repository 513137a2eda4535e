/*
 * Creates the share-select window in the borderless style and hands it over under shared
 * ownership.
 */
#include "sharing/select/VMShareSelectWindow.h"

#include "ui/WindowConstants.h"

std::shared_ptr<VMShareSelectWindow> VMShareSelectWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMShareSelectWindow>(new VMShareSelectWindow(contentRect, ui::WindowStyle::Borderless));
}
