/*
 * Makes a shared window from a content rectangle and a style mask.
 */
#include "chatwindows/VMNoneTitleBarWindow.h"

std::shared_ptr<VMNoneTitleBarWindow> VMNoneTitleBarWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VMNoneTitleBarWindow>(new VMNoneTitleBarWindow(contentRect, styleMask));
}
