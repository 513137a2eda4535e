#pragma once

#include <cstdint>

#include "base/Object.h"

// The controller of the share the local user sends.
//
// Not built yet: what the meeting styles and the Meeting menu ask of it is
// declared and does nothing; the UI manager hands out none.
class VPConfSendingSharingController : public base::Object {
public:
    virtual void onSharingStopped() { }
    virtual void stopSharing() { }
    virtual void pauseShare() { }
    virtual void resumeShare() { }
    virtual void resetShareVelaWindowStatus() { }

    // Where the second window may go (second window manager).
    virtual bool isShareDesktop() const { return false; }

    // What the meeting touch bar's share button starts and compares with.
    virtual void enableVideoShare(bool /*videoShare*/, bool /*audioShare*/) { }
    virtual void startShareWithWindowID(uint32_t /*windowId*/, uint32_t /*screenId*/, int32_t /*sharingType*/, bool /*isRestartAnnotaiton*/) { }
    virtual uint32_t sharedWindowId() const { return 0; }
    virtual uint32_t sharedDisplayId() const { return 0; }
    virtual int32_t sharingType() const { return 0; }

protected:
    VPConfSendingSharingController() = default;
};
