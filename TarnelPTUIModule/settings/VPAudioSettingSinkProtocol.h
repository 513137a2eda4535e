#pragma once

#include <cstdint>

// What the media helper tells the audio settings: levels, device events and
// volume changes; the test helpers also report through it.
class VPAudioSettingSinkProtocol {
public:
    virtual void onMicLevelChanged(uint32_t level) = 0;
    virtual void onSpeakerLevelChanged(uint32_t level) = 0;
    virtual void onDeviceStatusChanged(int32_t command, uint32_t param, uint32_t handle) = 0;
    virtual void onVolumeChange(uint32_t volume, bool isMic) = 0;
    virtual void cleanUpAudioDevice() { }
    // The microphone test moved to another status.
    virtual void updateMicrophoneTestButton() { }

protected:
    ~VPAudioSettingSinkProtocol() = default;
};
