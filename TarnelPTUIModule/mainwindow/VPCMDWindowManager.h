#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class VPCMDWindowModel;

// One ringing incoming-call window.
//
// Not built yet: only what the main window asks of it, doing nothing.
class VPCMDWindowController : public base::Object {
public:
    // Whether closing the window tells the business layer (declines).
    virtual void setShouldSendNotification(bool /*send*/) { }
    virtual void closeAndRemoveWindow() { }

protected:
    VPCMDWindowController() = default;
};

// The incoming meeting-call windows: one ringing window per meeting.
//
// Not built yet: only what the main window asks of it, doing nothing.
class VPCMDWindowManager : public base::Object {
public:
    virtual void incomeaVideoCall(const std::shared_ptr<VPCMDWindowModel>& /*model*/) { }
    virtual VPCMDWindowController* getWindowControllerWithMeetingNumber(int64_t /*meetingNumber*/) { return nullptr; }
    virtual void declineControllerWithMeetingNumber(int64_t /*meetingNumber*/) { }
    virtual void resetManager() { }
    virtual void cleanUp() { }

protected:
    VPCMDWindowManager() = default;
};
