#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"

class VMIMMessageHelper;
class VMPTUIMgr;
class VMSIPCallHelper;
class VPLoginWindowController;

// The pre-meeting module's root object, which creates and owns every
// long-lived manager of the module and starts sign-in once the business
// interfaces are bound.
//
// Not built yet: only the operations the module entry calls are declared.
// initPTLoader creates no instance, so sharedInstance answers null and the
// entry's calls on it do nothing.
class VPLoader : public base::Object {
public:
    // Creates the shared instance when none exists.
    static void initPTLoader();
    // Null before initPTLoader.
    static VPLoader* sharedInstance();
    // Puts `loader` in the shared instance's place (null drops it), so that
    // a test can watch what the module entry asks of the root.
    static void setSharedInstance(std::shared_ptr<VPLoader> loader);

    virtual void initModule() { }
    virtual void cleanUp() { }
    virtual void showPTUI(uint32_t /*flag*/, int32_t /*type*/) { }
    // Whether the user is in a meeting (NO until the root is built).
    virtual bool isInMeeting() { return false; }
    // Whether a join by meeting ID may start now (no call in progress).
    virtual bool canJoinByIDNow() { return false; }
    virtual void showUpdateWindow() { }
    // The sign-in window's controller and the phone-call helper, or nil.
    virtual VPLoginWindowController* loginController() { return nullptr; }
    virtual VMSIPCallHelper* sipCallHelper() { return nullptr; }
    virtual VMIMMessageHelper* imMessageHelper() { return nullptr; }
    virtual VMPTUIMgr* ptUIMgr() { return nullptr; }
    // The feedback window, filled with `text`.
    virtual void showFeedbackWindowWithString(const std::string& /*text*/) { }
    // The privacy notice the user must confirm.
    virtual void ShowPrivacyDialog(const std::string& /*first*/, const std::string& /*second*/) { }
    // The waiting windows shown while the user is promoted to panelist or
    // moves between breakout rooms.
    virtual void showWaitingWindowWithPromote(bool /*promote*/) { }
    virtual void closeWaitingPromoteWindow() { }
    virtual void showBOJoinWaitingWindow() { }
    virtual void showBOLeaveWaitingWindow() { }
    virtual void closeBOWaitingWindow() { }

protected:
    VPLoader() = default;
};
