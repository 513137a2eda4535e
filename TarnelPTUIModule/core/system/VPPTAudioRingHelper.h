#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/Date.h"
#include "base/Object.h"
#include "base/Subscriptions.h"
#include "core/system/VPPTAudioRingProtocol.h"

class IQorAudioAPI;
class IQorConfMgrAPI;
class VMSettingWindowController;

// Rings for an incoming meeting call through the conference layer's audio,
// playing the ring again each time it ends, for up to 60 seconds from the
// start. The end of a sound is reported by the audio layer and picked up by a
// 0.2-second check, so a finished ring plays again within 0.2 s.
class VPPTAudioRingHelper : public base::Object, public VPPTAudioRingProtocol {
public:
    static constexpr uint32_t kNoRingHandle = 0xFFFFFFFFu;
    static constexpr double kRepeatLimitSeconds = 60;

    static std::shared_ptr<VPPTAudioRingHelper> create();
    ~VPPTAudioRingHelper() override;

    void startRinging() override;
    void stopRinging() override;
    // Parameter 1: the sound has finished playing.
    void onAudioChanged(uint32_t param, uint32_t handle) override;
    void cleanUp();

    bool isRingingStarted() const { return m_ringingStarted; }
    bool needRepeatPlaying() const { return m_needRepeatPlaying; }
    uint32_t ringHandle() const { return m_ringHandle; }
    const std::optional<base::Date>& ringingStartingTime() const { return m_ringingStartingTime; }

    static IQorConfMgrAPI* getConfAPI();
    static IQorAudioAPI* getAudioAPI();
    static VMSettingWindowController* getSettingWindowController();

protected:
    VPPTAudioRingHelper() = default;

private:
    void initTimer();
    void ringing();
    void onTimer();
    void reset();

    bool m_ringingStarted { false };
    bool m_needRepeatPlaying { false };
    uint32_t m_ringHandle { kNoRingHandle };
    std::optional<base::Date> m_ringingStartingTime;
    base::Subscriptions m_timer;
};
