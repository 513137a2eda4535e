#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"

class IQorAudioAPI;

// The phone's tones, played through the conference layer's audio: the
// dial pad's key tone, the hang-up tone, and the calling tone of an outgoing
// call, which starts again each time it has played to its end until it is
// stopped. Nothing sounds without the conference audio.
class VPPTSIPRingHelper : public base::Object {
public:
    static constexpr uint32_t kNoSoundHandle = 0xFFFFFFFFu;
    // Ring sound type of the calling tone (the incoming-call ring is type 1).
    static constexpr int32_t kCallingRingSoundType = 7;
    // The key tone sounds only above this speaker volume.
    static constexpr float kDialPadMinimumVolume = 0.1f;
    static constexpr const char* kDialPadSoundName = "dtmf_a";
    static constexpr const char* kHangUpSoundName = "Hangup";

    static std::shared_ptr<VPPTSIPRingHelper> create();
    ~VPPTSIPRingHelper() override;

    // Every key of the dial pad gives the same tone.
    virtual void playOnceDialPadRinging();
    virtual void playOnceHangUpRinging();
    virtual void startCallingRing();
    virtual void stopCallingRing();
    // Restarts the calling tone at once (no restart is ever left pending).
    void schedule2PlayCallingRing();
    // A sound of the audio layer changed state (status 1: it finished).
    virtual void onAudioDeviceStatusChanged(uint32_t status, uint32_t handle);
    void reset();
    // Sounds still playing are left to end on their own.
    virtual void cleanUp();

    uint32_t dtmfHandle() const { return m_dtmfHandle; }
    uint32_t callRingHandle() const { return m_callRingHandle; }
    uint32_t hangupRingHandle() const { return m_hangupRingHandle; }
    bool isCallRingPlaying() const { return m_isCallRingPlaying; }

protected:
    VPPTSIPRingHelper() = default;

private:
    static IQorAudioAPI* audioApi();
    // Stops the sound under `handle` (when there is one) and plays the
    // resource `name` once into it, when the speaker is loud enough.
    static void playOnceIfAudible(const char* name, uint32_t& handle);

    uint32_t m_dtmfHandle { kNoSoundHandle };
    uint32_t m_callRingHandle { kNoSoundHandle };
    uint32_t m_hangupRingHandle { kNoSoundHandle };
    bool m_isCallRingPlaying { false };
};
