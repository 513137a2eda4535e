#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

class VPAudioSettingSinkProtocol;

// Plays the test sound on the chosen speaker over and over until the user
// stops it, and resets the output meter when a sound ends or the test stops.
class VPSpeakerSettingTestHelper : public base::Object {
public:
    static constexpr uint32_t kNoHandle = 0xFFFFFFFFu;

    static std::shared_ptr<VPSpeakerSettingTestHelper> create(std::weak_ptr<VPAudioSettingSinkProtocol> sink);

    void onTest(const std::optional<std::string>& speakerId);
    bool isInTesting() const { return m_isInTesting; }
    void endTesting() { stopTest(); }
    // A sound ended (value 1) under `handle`.
    void onAudioChanged(uint32_t value, uint32_t handle);
    void cleanup();
    void startTest();
    void stopTest();
    void reset();
    // A speaker volume of exactly 0 is raised to 30 % so that the test can be heard.
    static void resetSpkVolume();

    const std::optional<std::string>& speakerID() const { return m_speakerID; }
    uint32_t ringHandle() const { return m_ringHandle; }

private:
    VPSpeakerSettingTestHelper() = default;
    void startPlayingSound();
    void stopPlayingSound();

    std::weak_ptr<VPAudioSettingSinkProtocol> m_sink;
    bool m_isInTesting { false };
    uint32_t m_ringHandle { kNoHandle };
    std::optional<std::string> m_speakerID;
};
