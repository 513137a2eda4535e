#pragma once

#include <cstdint>

// What the media helper asks of the incoming-call ringer.
class VPPTAudioRingProtocol {
public:
    virtual ~VPPTAudioRingProtocol() = default;

    virtual void startRinging() = 0;
    virtual void stopRinging() = 0;
    // A sound of the audio layer changed state (parameter 1: it finished).
    virtual void onAudioChanged(uint32_t param, uint32_t handle) = 0;
};
