/*
 * Creates the pop-up's panel as a non-activating one and leaves its look and window level to the
 * styling shared with the notice windows.
 */
#include "chatlists/hud/VPHUDWindow.h"

#include "core/VPPTUtilHelper.h"
#include "chatlists/notices/NoticeWindowStyle.h"

std::shared_ptr<VPHUDWindow> VPHUDWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VPHUDWindow>(new VPHUDWindow(contentRect));
}

VPHUDWindow::VPHUDWindow(const ui::Rect& contentRect)
    : ui::Panel(contentRect, ui::WindowStyle::NonactivatingPanel)
{
    chat_notices::styleNoticeWindow(*this, VPPTUtilHelper::sharedHelper()->getPopUpWindowLevel());
}
