#pragma once

#include <memory>

#include "base/Object.h"

// The in-meeting module's start-up object: it shows the joining windows,
// creates the central UI manager when the host asks for the meeting UI, and
// tears the UI down at the end of the meeting.
//
// Not built yet: only the operations the module client and the meeting
// window call are declared.
// initUILoader creates no instance, so sharedInstance answers null and the
// client's calls on it do nothing.
class VPConfUILoader : public base::Object {
public:
    // Creates the shared instance when none exists.
    static void initUILoader();
    // Null before initUILoader.
    static VPConfUILoader* sharedInstance();
    // Puts `loader` in the shared instance's place (null drops it), so that
    // a test can watch what the module client asks of the loader.
    static void setSharedInstance(std::shared_ptr<VPConfUILoader> loader);

    virtual void createUI() { }
    // The meeting may be left at once, without asking.
    virtual bool canLeaveConferencNow() const { return false; }
    virtual void showLeaveConfConfirmWindow() { }
    virtual void leaveConfWithoutConfirm() { }
    virtual void setLeaveManuallyFlag(bool flag) { (void)flag; }
    virtual void showJoinMeetingLoadingWindow() { }
    virtual void showConnectingUIBeforeMeeting() { }
    virtual void sendRodeFeedback() { }

protected:
    VPConfUILoader() = default;
};
