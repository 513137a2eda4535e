/*
 * Toggles the meeting window's full screen on a double-click and, for the control window, records
 * the user's choice.
 */
#include "meetingwindow/screens/MeetingScreenDoubleClick.h"

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Event.h"

void toggleMeetingFullScreenOnDoubleClick(const ui::Event& event, const ui::WindowRef& window)
{
    // Only a count of exactly two acts, so a third quick click does not toggle back.
    if (event.clickCount() != 2)
        return;
    auto main = managers::mainUIMgr();
    // Read before the toggle, so its negation is the state the user asked for.
    const bool wasFullScreen = main && main->isFullScreen();
    auto meetingWindow = std::dynamic_pointer_cast<VPConfMainWindow>(window);
    if (!meetingWindow)
        return;
    meetingWindow->toggleMeetingFullScreen();
    if (!meetingWindow->isControlWindow())
        return;
    if (auto preferences = managers::userMeetingPreferences())
        preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFullScreen);
}
