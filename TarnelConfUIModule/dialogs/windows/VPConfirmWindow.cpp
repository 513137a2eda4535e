/*
 * Passes the rectangle and style mask unchanged to the inherited panel constructor.
 */
#include "dialogs/windows/VPConfirmWindow.h"

std::shared_ptr<VPConfirmWindow> VPConfirmWindow::create(const ui::Rect& contentRect, uint32_t styleMask)
{
    return std::shared_ptr<VPConfirmWindow>(new VPConfirmWindow(contentRect, styleMask));
}
