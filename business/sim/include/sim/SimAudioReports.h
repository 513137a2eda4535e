#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace base {
class Timer;
} // namespace base

namespace sim {

// What the simulated audio engine reports by itself, always later on the main
// run loop: the end of a test sound, the level of the speaker under test and
// of the microphone being captured every tenth of a second, and devices
// coming and going. Nothing is reported until the layer sets the reporters.
class SimAudioReports {
public:
    // Device-status commands and their values, as the engine sends them.
    static constexpr uint32_t kAudioChanged = 0;
    static constexpr uint32_t kMicStatus = 1;
    static constexpr uint32_t kSpeakerStatus = 2;
    static constexpr uint32_t kSoundEnded = 1;
    static constexpr uint32_t kDeviceGone = 0;
    static constexpr uint32_t kDeviceFound = 1;
    static constexpr uint32_t kDeviceListChanged = 3;
    static constexpr double kLevelInterval = 0.1;

    using StatusReport = std::function<void(uint32_t status, uint32_t param, uint32_t handle)>;
    using LevelReport = std::function<void(uint32_t level, bool microphone)>;

    SimAudioReports();
    ~SimAudioReports();
    SimAudioReports(const SimAudioReports&) = delete;
    SimAudioReports& operator=(const SimAudioReports&) = delete;

    void setReporters(StatusReport status, LevelReport level);

    // The test sound plays for `seconds`, its level reported meanwhile; at
    // its end the sound's handle is reported as ended and the level as 0.
    void testSoundStarted(uint32_t handle, double seconds, std::function<uint32_t()> level);
    // Stopping the sound (by its handle) ends it without a report.
    void testSoundStopped(uint32_t handle);
    // The captured microphone's level is reported until the capture stops.
    void captureStarted(std::function<uint32_t()> level);
    void captureStopped();
    // A status of the engine's own, such as a device plugged in or removed.
    void reportStatus(uint32_t status, uint32_t param, uint32_t handle);

    bool isPlayingTestSound() const { return m_soundHandle != 0; }

private:
    void endTestSound(uint32_t handle);
    void reportLevel(uint32_t level, bool microphone);

    StatusReport m_status;
    LevelReport m_level;
    uint32_t m_soundHandle { 0 };
    std::shared_ptr<base::Timer> m_soundEnd;
    std::shared_ptr<base::Timer> m_soundLevel;
    std::shared_ptr<base::Timer> m_captureLevel;
    std::shared_ptr<bool> m_liveness { std::make_shared<bool>(true) };
};

} // namespace sim
