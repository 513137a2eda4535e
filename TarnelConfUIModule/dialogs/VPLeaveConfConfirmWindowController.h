#pragma once

#include "ui/WindowController.h"

// The one window through which the user leaves a meeting or, as host, ends
// it for everyone.
//
// Not built yet: only what the leave by the conference interface and the UI
// loader ask is declared; no window is made, so sharedLeaveWindow answers null.
class VPLeaveConfConfirmWindowController : public ui::WindowController {
public:
    static VPLeaveConfConfirmWindowController* sharedLeaveWindow();

    void onMeetingUICreated() { }
    void onMeetingUIDestroyed() { }
    void preLeavingMeeting() { }
    void showLeaveConfirm() { }
    void onLeave() { }
    void leaveConfWithoutConfirm() { }
    void endConfWithoutConfirm() { }
    bool canLeaveConferenceNow() const { return false; }
    bool shouldKeepTeleRunningWhenLeaveMeeting() const { return false; }

protected:
    VPLeaveConfConfirmWindowController() = default;
};
