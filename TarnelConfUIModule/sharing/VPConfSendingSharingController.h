#pragma once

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

protected:
    VPConfSendingSharingController() = default;
};
