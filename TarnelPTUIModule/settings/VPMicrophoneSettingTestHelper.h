#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class VPAudioSettingSinkProtocol;

namespace base {
class Timer;
}

// Captures the chosen microphone for the input meter only, or records it for
// up to six seconds and plays the recording back for as long as it lasted.
class VPMicrophoneSettingTestHelper : public base::Object {
public:
    static constexpr uint32_t kNoHandle = 0xFFFFFFFFu;
    enum Status : int32_t { kIdle = 0, kRecording = 1, kPlaying = 2 };

    static std::shared_ptr<VPMicrophoneSettingTestHelper> create(std::weak_ptr<VPAudioSettingSinkProtocol> sink);
    ~VPMicrophoneSettingTestHelper() override;

    // `levelOnly`: capture for the meter; else one step of the test.
    void onTest(const std::optional<std::string>& microphoneId, bool levelOnly);
    void testMicrophone(bool levelOnly);
    void endTesting() { resetTestMic(); }
    void cleanUp();
    int32_t testMicStatus() const { return m_testMicStatus; }
    const std::optional<std::string>& microphoneID() const { return m_microphoneID; }
    void onTimer();

private:
    VPMicrophoneSettingTestHelper() = default;
    void startRecordingMic(bool levelOnly);
    void stopRecrodingMic();
    void playRecordedMic();
    void stopPlayRecordedMic();
    void resetTestMic();
    void testMicStatusChange();
    void startStepTimer();
    void stopTimer();

    std::weak_ptr<VPAudioSettingSinkProtocol> m_sink;
    uint32_t m_ringHandle { kNoHandle };
    int32_t m_testMicStatus { kIdle };
    std::optional<std::string> m_microphoneID;
    int32_t m_manualTestTime { 0 };
    int32_t m_playRecordTime { 0 };
    std::shared_ptr<base::Timer> m_micTestTimer;
};
