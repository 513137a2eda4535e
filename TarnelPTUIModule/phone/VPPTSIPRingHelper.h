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

protected:
    VPPTSIPRingHelper() = default;
};
