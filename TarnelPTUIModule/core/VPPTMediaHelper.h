#pragma once

#include <cstdint>
#include <memory>

#include "base/Object.h"

class VMSettingWindowController;
class VPPTAudioRingProtocol;
class VPPTSIPRingHelper;

// The pre-meeting side's share of the computer's audio: it rings for incoming
// meeting calls, passes the conference layer's device callbacks on to the
// settings window, the phone's ringer and the in-meeting module, and chooses
// the echo-cancellation mode for the selected devices.
class VPPTMediaHelper : public base::Object {
public:
    // Device status commands.
    static constexpr int32_t kCommandSoundChanged = 0;
    static constexpr int32_t kCommandMicrophone = 1;
    static constexpr int32_t kCommandSpeaker = 2;
    static constexpr int32_t kCommandCamera = 3;
    static constexpr int32_t kCommandDeviceChangedRefreshAudio = 8;
    static constexpr int32_t kCommandDeviceChanged = 9;
    static constexpr int32_t kCommandFurtherValue = 11;

    // Made with a new incoming-call ringer and a new phone ringer.
    static std::shared_ptr<VPPTMediaHelper> create();
    static VPPTMediaHelper* sharedMediaHelper();
    // Puts `instance` in the shared one's place (null brings the default
    // back), so that a test can watch what is asked of it.
    static void setSharedForTesting(std::shared_ptr<VPPTMediaHelper> instance);
    ~VPPTMediaHelper() override;

    const std::shared_ptr<VPPTAudioRingProtocol>& ringHelper() const { return m_ringHelper; }
    void setRingHelper(std::shared_ptr<VPPTAudioRingProtocol> helper) { m_ringHelper = std::move(helper); }
    const std::shared_ptr<VPPTSIPRingHelper>& sipRingHelper() const { return m_sipRingHelper; }
    void setSipRingHelper(std::shared_ptr<VPPTSIPRingHelper> helper) { m_sipRingHelper = std::move(helper); }

    virtual void startRinging();
    virtual void stopRinging();
    virtual void onDeviceStatusChanged(int32_t command, uint32_t param, uint32_t handle);
    virtual void onMicLevelChanged(uint32_t level);
    virtual void onSpeakerLevelChanged(uint32_t level);
    virtual void onVolumeChange(uint32_t volume, bool isMic);
    // Asks the device host which echo-cancellation mode suits the selected
    // microphone and speaker, and sets it.
    void updateAECMode();
    void onAudioChanged(uint32_t /*param*/, uint32_t /*handle*/) { }
    void cleanUpAudioDevice() { }
    void cleanUp();

protected:
    VPPTMediaHelper() = default;

private:
    static VMSettingWindowController* audioSettingSink();
    // The bridge events of the fan-out before the settings window is told.
    void tellMeetingBeforeSettings(int32_t command, uint32_t param, uint32_t handle);

    std::shared_ptr<VPPTAudioRingProtocol> m_ringHelper;
    std::shared_ptr<VPPTSIPRingHelper> m_sipRingHelper;
};
