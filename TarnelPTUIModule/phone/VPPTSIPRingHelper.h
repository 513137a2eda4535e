#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

// The tones of the phone's outgoing calls (dial pad, hang-up, calling ring).
//
// Not built yet: only what the media helper asks of it, doing nothing.
class VPPTSIPRingHelper : public base::Object {
public:
    static std::shared_ptr<VPPTSIPRingHelper> create();

    // A sound of the audio layer changed state (parameter 1: it finished).
    virtual void onAudioDeviceStatusChanged(uint32_t /*param*/, uint32_t /*handle*/) { }
    virtual void cleanUp() { }
    // The hang-up tone, once.
    virtual void playOnceHangUpRinging() { }
    // The ring an outgoing call plays while the other side rings.
    virtual void startCallingRing() { }
    virtual void stopCallingRing() { }

protected:
    VPPTSIPRingHelper() = default;
};
