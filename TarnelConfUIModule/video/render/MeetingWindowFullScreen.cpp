/*
 * Picks the full-screen route by window: the meeting window's own, the auxiliary manager's, or the
 * plain window toggle.
 */
#include "video/render/MeetingWindowFullScreen.h"

#include "core/MeetingManagers.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Window.h"

void toggleMeetingWindowFullScreen(const ui::WindowRef& window)
{
    if (!window)
        return;
    if (auto meetingWindow = std::dynamic_pointer_cast<VPConfMainWindow>(window)) {
        meetingWindow->toggleMeetingFullScreen();
        return;
    }
    // Compares identity, so another auxiliary-looking window falls through to the plain toggle.
    if (auto aux = managers::auxUIMgr(); aux && aux->auxWindow() == window) {
        aux->toggleFullScreen();
        return;
    }
    window->toggleFullScreen();
}
