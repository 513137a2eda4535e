#include "chatlists/hud/VPHUDWindow.h"

#include "core/VPPTUtilHelper.h"
#include "ui/Color.h"

std::shared_ptr<VPHUDWindow> VPHUDWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VPHUDWindow>(new VPHUDWindow(contentRect));
}

VPHUDWindow::VPHUDWindow(const ui::Rect& contentRect)
    : ui::Panel(contentRect, ui::WindowStyle::NonactivatingPanel)
{
    setOpaque(false);
    setBackgroundColor(ui::Color::clearColor());
    setAlphaValue(1.0);
    setMovable(false);
    setLevel(VPPTUtilHelper::sharedHelper()->getPopUpWindowLevel());
}
