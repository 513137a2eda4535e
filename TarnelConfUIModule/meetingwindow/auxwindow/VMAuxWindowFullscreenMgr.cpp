/*
 * Switches the second window in and out of its enlarged state, choosing the system's full screen
 * or zooming by what the window itself allows; a window that allows neither is left as it is.
 */
#include "meetingwindow/auxwindow/VMAuxWindowFullscreenMgr.h"

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"

std::shared_ptr<VMAuxWindowFullscreenMgr> VMAuxWindowFullscreenMgr::create()
{
    return std::shared_ptr<VMAuxWindowFullscreenMgr>(new VMAuxWindowFullscreenMgr());
}

// Maximising changes no full-screen state: the system's full screen tells
// the window's delegate, maximising does not.
void VMAuxWindowFullscreenMgr::toggleFullScreen()
{
    auto owner = managers::uiMgr();
    auto aux = managers::auxUIMgr();
    auto window = aux ? aux->meetingAuxWindow() : nullptr;
    // A request made too early, or with no second window, is dropped and not remembered.
    if (!owner || !owner->isConfReady() || !window)
        return;
    if (window->enableEnterFullScreen())
        window->ui::Window::toggleFullScreen();
    else if (window->isZoomable())
        window->zoom();
}
