#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "business/IQorAudioAPI.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"
#include "sim/SimAudioReports.h"
#include "sim/ScriptedRecord.h"

namespace sim {

// Audio in the running meeting: how the user joined audio, the microphones
// and speakers with their follow-the-system flags, the microphone's level
// and original sound. Like the engine, it reports by itself (see
// SimAudioReports): a test sound ends after its length, levels come while
// a speaker is tested or a microphone captured, and plugged or removed
// devices are announced.
class SimAudio final : public IQorAudioAPI {
public:
    explicit SimAudio(CallLog& log);

    int32_t GetAudioType() override;
    void SetAECOption(int32_t option) override;
    void StopSound(uint32_t handle) override;
    // Each sound gets the next handle, from 1.
    void PlaySound(const QorString& path, uint32_t& handle, int32_t mode) override;
    int32_t GetMicList(std::vector<QorDeviceInfo_s>& mics) override;
    // The options and volumes a test set (setMicOptions, setVolumes); NO
    // while the devices cannot be read (setDeviceReadsFail).
    bool GetMicAGCOption(int32_t& option) override;
    bool GetMicAECOption(int32_t& option) override;
    bool GetSpeakerVolume(float& volume, int32_t flag) override;
    bool GetMicVolume(float& volume, int32_t flag) override;
    // Each ring gets the next handle; answers 1 (playing) unless a test set an answer.
    int32_t PlayRingSound(const QorString& soundName, uint32_t& handle, int32_t soundType) override;
    int32_t GetSpeakerList(std::vector<QorDeviceInfo_s>& speakers) override;
    int32_t GetMicLevel() override;
    bool IsMicFollowSystem() override;
    bool IsSpeakerFollowSystem() override;
    bool IsOriginalSoundOn() override;
    int SetOriginalSoundOn(bool on) override;
    QorString GetOriginalSoundMicId() override;
    int SetOriginalSoundMicId(const QorString& micId) override;
    // NO unless a test answers YES.
    bool IsMuteAllOn() override;
    void ReleaseSelectedAudioDevice() override;
    // Recorded; the conference reports the new state as the local user's audio status.
    int MuteMyAudio(bool mute) override;
    // The selected devices' names are what a test sets in answers().
    QorString GetSelectedMicName() override;
    QorString GetSelectedSpeakerName() override;
    // Joining or leaving computer audio changes the user's audio type (0 or 2).
    int ConnectComputerAudio(bool connect) override;
    bool IsAutoJoinComputerAudio() override;
    int SetAutoJoinComputerAudio(bool on) override;
    bool IsMuteOnEntry() override;
    int SetMuteOnEntry(bool on) override;
    bool PreferComputerAudio() override;
    bool PreferDialIn() override;
    bool PreferCallMe() override;
    // The status is what a test sets in answers(); the name is the selected device's.
    int32_t GetCurrentSpeakerStatus(QorString& name) override;
    int32_t GetCurrentMicStatus(QorString& name) override;
    bool IsOriginalSoundChangeable() override;
    int32_t GetLocalRecordAudioStatus() override;
    int32_t GetCloudRecordAudioStatus() override;
    int32_t GetSelfMuteResult() override;
    int32_t GetSelfUnmuteResult() override;
    // Selecting marks the device with that id as the one in use (an empty id
    // follows the system's default); answers 1 unless a test set an answer.
    int32_t SelectSpeaker(const QorString& deviceId, const QorString& deviceName, int32_t reason) override;
    int32_t SelectMic(const QorString& deviceId, const QorString& deviceName, int32_t reason) override;
    // Each test sound gets the next handle; answers 1 (playing, recording)
    // unless a test set an answer.
    int32_t PlayTestRingtone(const QorString& speakerId, uint32_t& handle, int32_t mode) override;
    void StopTestSound(uint32_t handle) override;
    void SetMicTestIdle(bool idle) override;
    int32_t StartMicTestRecording(const QorString& micId, int32_t mode) override;
    void StopMicTestRecording() override;
    int32_t PlayMicTestRecording(uint32_t& handle) override;
    void SetOriginalSoundChangeable(bool changeable) override;
    int32_t GetSpeakerCount() override;
    bool IsAudioShareDeviceInstalled() override;
    // Copies the scripted statistics; answers 0 (not filled) until a test scripts them.
    int32_t GetStatisticInfo(void* record, uint32_t size) override;

    // The volumes are kept (0 to 255) and read back by the getters.
    void SetMicVolume(const float& volume) override;
    void SetSpeakerVolume(const float& volume) override;
    // Kept as the option the getter reads (1 or 0).
    void SetMicAGCOption(bool on, int32_t reason) override;
    bool IsNotShowAudioDialogFor3rdAudio() override;
    void SetNotShowAudioDialogFor3rdAudio(bool on) override;
    int32_t GetStereoOption() override;
    void SetStereoOption(bool on) override;
    void SetStereoOptionOnLogout(bool on) override;
    void SetPushToTalk(bool on) override;
    int32_t GetOriginalSoundOption() override;
    void SetOriginalSoundOption(bool on) override;

    Answers& answers() { return m_answers; }
    bool pushToTalk() const { return m_pushToTalk; }
    void setStereoOption(bool on) { m_stereo = on; }

    void setAudioType(int32_t type) { m_audioType = type; }
    void setMics(std::vector<QorDeviceInfo_s> mics) { m_mics = std::move(mics); }
    void setSpeakers(std::vector<QorDeviceInfo_s> speakers) { m_speakers = std::move(speakers); }
    void setMicLevel(int32_t level) { m_micLevel = level; }
    void setMicOptions(int32_t agc, int32_t aec) { m_micAGC = agc; m_micAEC = aec; }
    void setVolumes(float speaker, float mic) { m_speakerVolume = speaker; m_micVolume = mic; }
    void setDeviceReadsFail(bool fail) { m_deviceReadsFail = fail; }
    void setMicFollowSystem(bool follow) { m_micFollowSystem = follow; }
    void setSpeakerFollowSystem(bool follow) { m_speakerFollowSystem = follow; }
    bool originalSoundOn() const { return m_originalSoundOn; }
    const QorString& originalSoundMicId() const { return m_originalSoundMicId; }
    bool autoJoinComputerAudio() const { return m_autoJoinComputerAudio; }
    void setMuteOnEntryState(bool on) { m_muteOnEntry = on; }
    void setStatisticRecord(std::vector<uint8_t> bytes, int32_t result = 1) { m_statistics = { std::move(bytes), result }; }
    // The handles of the sounds and rings playing: from their start until
    // stopped or finished (SimBusinessLayer::raiseSoundFinished).
    const std::set<uint32_t>& playingSounds() const { return m_playingSounds; }
    // The sound ended by itself; false when it was not playing.
    bool finishSound(uint32_t handle) { return m_playingSounds.erase(handle) != 0; }

    SimAudioReports& reports() { return m_reports; }
    void setTestSoundLength(double seconds) { m_testSoundSeconds = seconds; }
    // The level reported while the speaker test plays (0 to 100).
    void setSpeakerTestLevel(uint32_t level) { m_speakerTestLevel = level; }
    // The level reported while the microphone test captures, in place of the
    // microphone's level (setMicLevel), which the meeting shows as well.
    void setMicTestLevel(std::optional<uint32_t> level) { m_micTestLevel = level; }
    // A device plugged in joins its list and is announced as found.
    void plugDevice(bool microphone, QorDeviceInfo_s device);
    // A removed device leaves its list (the first one left takes over when it
    // was in use) and is announced: the list changed, or no device is left.
    // NO when no device has that id.
    bool unplugDevice(bool microphone, const QorString& deviceId);

private:
    Recorder m_recorder;
    Answers m_answers;
    int32_t m_audioType { 2 };
    uint32_t m_lastSoundHandle { 0 };
    std::set<uint32_t> m_playingSounds;
    std::vector<QorDeviceInfo_s> m_mics;
    std::vector<QorDeviceInfo_s> m_speakers;
    int32_t m_micLevel { 0 };
    std::optional<uint32_t> m_micTestLevel;
    int32_t m_micAGC { 0 };
    int32_t m_micAEC { 0 };
    float m_speakerVolume { 0 };
    float m_micVolume { 0 };
    bool m_deviceReadsFail { false };
    bool m_micFollowSystem { false };
    bool m_speakerFollowSystem { false };
    bool m_originalSoundOn { false };
    QorString m_originalSoundMicId;
    bool m_autoJoinComputerAudio { false };
    bool m_muteOnEntry { false };
    ScriptedRecord m_statistics;
    bool m_notShowAudioDialog { false };
    bool m_stereo { false };
    bool m_pushToTalk { false };
    bool m_originalSoundOption { false };
    double m_testSoundSeconds { 3.0 };
    uint32_t m_speakerTestLevel { 40 };
    SimAudioReports m_reports;
};

} // namespace sim
