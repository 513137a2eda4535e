#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

// The bridge to the partner softphone: it is told the meeting's status, the user's audio and video state and the results of its commands.
//
// Not built yet: only what the pre-meeting sink asks of it, doing nothing.
class VMCorvaneInteractionMgr : public base::Object {
public:
    static std::shared_ptr<VMCorvaneInteractionMgr> create() { return std::shared_ptr<VMCorvaneInteractionMgr>(new VMCorvaneInteractionMgr()); }
    static VMCorvaneInteractionMgr* sharedVMCorvaneMgr();
    // Puts `instance` in the shared one's place (null brings the default
    // back), so that a test can watch what is asked of it.
    static void setSharedForTesting(std::shared_ptr<VMCorvaneInteractionMgr> instance);

    virtual void meetingStatusChanged(const std::string& /*meetingNumber*/, bool /*inMeeting*/) { }
    virtual void reportUserStateToCorvane(const std::string& /*state*/, const std::string& /*userID*/) { }
    virtual void reportMeetingCmdRetToCorvane(const std::string& /*result*/) { }

protected:
    VMCorvaneInteractionMgr() = default;
};
