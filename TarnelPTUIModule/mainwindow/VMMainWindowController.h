#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"

// The signed-in main window's controller.
//
// Not built yet: only what the sink asks of it, doing nothing.
class VPLoginWindowController;

class VMMainWindowController : public base::Object {
public:
    // Signs the user out (as the window's own Sign Out does).
    virtual void signout() { }
    virtual void switchAccount() { }
    virtual void onStartVideoMeeting() { }
    virtual void onStartNoVideoMeeting() { }
    virtual void onSchedule() { }
    // The pages the navigator's buttons show.
    virtual void navigateToMeeting() { }
    virtual void navigateToMeetingList() { }
    virtual void navigateToSIPCalls() { }
    virtual void navigateToBuddies() { }
    virtual void navigateToChats() { }
    // Sharing straight to a room system, run in the main window's own panel.
    virtual void onDirectShare() { }
    virtual void presentToRoomStatusUpdate(int /*status*/) { }
    // The main window once it is loaded, else nil.
    virtual ui::WindowRef window() { return nullptr; }
    // What the sign-in window's controller asks of it.
    virtual void initUI() { }
    virtual void showWindow() { }
    virtual void cleanUp() { }
    // The sign-in window's controller (not retained).
    virtual void setLoginWindowController(const std::weak_ptr<VPLoginWindowController>& /*controller*/) { }

protected:
    VMMainWindowController() = default;
};
