#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

// The in-meeting module's start-up object: it shows the joining windows,
// creates the central UI manager when the host asks for the meeting UI, and
// tears the UI down at the end of the meeting.
//
// Not built yet: only the operations the module client calls are declared.
// initUILoader creates no instance, so sharedInstance answers null and the
// client's calls on it do nothing.
class VPConfUILoader : public base::Object {
public:
    // Creates the shared instance when none exists.
    static void initUILoader();
    // Releases the shared instance.
    static void uninitUILoader();
    // Null before initUILoader.
    static VPConfUILoader* sharedInstance();
    // Puts `loader` in the shared instance's place (null drops it), so that
    // a test can watch what the module client asks of the loader.
    static void setSharedInstance(std::shared_ptr<VPConfUILoader> loader);

    virtual void createUI() { }

    // What the sink and the leave sequence ask of the loader.
    virtual void showMeetingUI(bool flag) { (void)flag; }
    virtual void showJoinByIDWindow() { }
    virtual void onConfLeaveStarted() { }
    virtual void sendRodeFeedback() { }
    virtual void showLeaveConfConfirmWindow() { }
    virtual void endConfWithoutConfirm() { }
    virtual bool isLeaveConfirmWindowVisible() const { return false; }
    virtual void setMeetingLeaveReason(int32_t reason) { (void)reason; }
    virtual void confirmAppshouldTerminate() { }
    virtual void notifyConferenceEndedEvent() { }

protected:
    VPConfUILoader() = default;
};
