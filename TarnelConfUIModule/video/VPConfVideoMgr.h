#pragma once

#include <cstdint>

#include "base/Object.h"

// The meeting's video manager, held by the central UI manager.
//
// Not built yet: only what the in-meeting sink asks is declared, doing nothing
// and answering NO; the UI manager holds none, so the calls reach nothing.
class VPConfVideoMgr : public base::Object {
public:
    virtual void updateActiveVideo() { }
    virtual void onConfReady() { }
    virtual void cleanUp() { }
    virtual void unmuteMyVideo() { }
    // Shows or hides the local user's own video.
    virtual void toggleShowOrNotMyVideo() { }
    virtual bool isCameraConnected() const { return false; }
    virtual bool isMyVideoTurnOn() const { return false; }
    // The video shows on a projector: floating video stays hidden.
    virtual bool isProjectMode() const { return false; }
    // The pre-meeting process's id; 0 when not known.
    virtual int32_t ptProcessID() const { return 0; }

protected:
    VPConfVideoMgr() = default;
};
