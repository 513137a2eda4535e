/*
 * Raises a window to the pop-up level and centres it; without a main screen the level still
 * changes but the origin stays.
 */
#include "mainwindow/small/PopUpPlacement.h"

#include "core/VPPTUtilHelper.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace popup_placement {

void placeOnMainScreen(const ui::WindowRef& window)
{
    if (!window)
        return;
    window->setLevel(VPPTUtilHelper::sharedHelper()->getPopUpWindowLevel());
    const std::shared_ptr<ui::Screen> screen = ui::Screen::mainScreen();
    if (!screen)
        return;
    const ui::Size size = window->frame().size;
    const ui::Size full = screen->frame().size;
    // On a 1440 by 900 screen, a 400 by 300 window gets (520, 300).
    window->setFrameOrigin(ui::Point((full.width - size.width) / 2, (full.height - size.height) / 2));
}

} // namespace popup_placement
