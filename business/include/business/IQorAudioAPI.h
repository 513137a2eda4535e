#pragma once

#include <cstdint>
#include <vector>

#include "business/QorConfRecords.h"
#include "qorlib/QorString.h"

// Audio in the running meeting: how the user joined audio, the devices and
// their levels, and original sound. Implemented by the business layer; never
// deleted through this interface.
class IQorAudioAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    // How the user joined audio: 0 computer audio, 1 telephone, 2 none.
    virtual int32_t GetAudioType() = 0;                             // 2
    // Joins (true) or leaves (false) the meeting's audio by computer.
    virtual int ConnectComputerAudio(bool connect) = 0;              // 3
    // Computer audio is joined on its own when a meeting starts.
    virtual bool IsAutoJoinComputerAudio() = 0;                     // 4
    virtual int SetAutoJoinComputerAudio(bool on) = 0;              // 5
    // Participants are muted as they enter (the host's option).
    virtual bool IsMuteOnEntry() = 0;                               // 6
    virtual int SetMuteOnEntry(bool on) = 0;                        // 7
    // The way the user prefers to join audio.
    virtual bool PreferComputerAudio() = 0;                         // 8
    virtual bool PreferDialIn() = 0;                                // 9
    virtual bool PreferCallMe() = 0;                                // 10
    // The speaker (microphone) in use: its name, and a status code (0: fine).
    virtual int32_t GetCurrentSpeakerStatus(QorString& name) = 0;   // 11
    virtual int32_t GetCurrentMicStatus(QorString& name) = 0;       // 12
    // The original-sound option may be switched in this meeting.
    virtual bool IsOriginalSoundChangeable() = 0;                   // 13
    // Whether local (cloud) recording gets the audio; codes the recording reads.
    virtual int32_t GetLocalRecordAudioStatus() = 0;                // 14
    virtual int32_t GetCloudRecordAudioStatus() = 0;                // 15
    // The echo-cancellation mode for the selected devices.
    virtual void SetAECOption(int32_t option) = 0;                  // 16
    // Selects a speaker (microphone) for the meeting; an empty id follows the
    // system's default device. Non-zero (1 for a microphone) when selected.
    virtual int32_t SelectSpeaker(const QorString& deviceId, const QorString& deviceName, int32_t reason) = 0; // 17
    virtual int32_t SelectMic(const QorString& deviceId, const QorString& deviceName, int32_t reason) = 0; // 18
    // The audio test: plays the ringtone on a speaker (1 = playing; the handle
    // is written); its end is reported as audio event 23.
    virtual int32_t PlayTestRingtone(const QorString& speakerId, uint32_t& handle, int32_t mode) = 0; // 19
    virtual void StopTestSound(uint32_t handle) = 0;               // 20
    // The microphone test: idle (true) around a recording; records from a
    // microphone (1 = recording) and plays the recording back (non-zero = playing).
    virtual void SetMicTestIdle(bool idle) = 0;                     // 21
    virtual int32_t StartMicTestRecording(const QorString& micId, int32_t mode) = 0; // 22
    virtual void StopMicTestRecording() = 0;                        // 23
    virtual int32_t PlayMicTestRecording(uint32_t& handle) = 0;     // 24
    // Lets the original-sound option be switched (true) or holds it while a test runs.
    virtual void SetOriginalSoundChangeable(bool changeable) = 0;   // 25
    // The number of speakers.
    virtual int32_t GetSpeakerCount() = 0;                          // 26
    // The virtual device that carries the computer's sound into a share is in place.
    virtual bool IsAudioShareDeviceInstalled() = 0;                 // 27
    // Fills the media statistics record (`size` bytes, see MediaStatisticRecord.h);
    // answers 1 when it was filled.
    virtual int32_t GetStatisticInfo(void* record, uint32_t size) = 0; // 28
    // The microphone's automatic gain control and echo cancellation (1: on);
    // NO when they could not be read.
    virtual bool GetMicAGCOption(int32_t& option) = 0;              // 29
    virtual bool GetMicAECOption(int32_t& option) = 0;              // 30
    // The selected speaker's (microphone's) volume, 0 to 255; `flag` 1 reads
    // the device afresh. NO when it could not be read.
    virtual bool GetSpeakerVolume(float& volume, int32_t flag) = 0; // 31
    virtual bool GetMicVolume(float& volume, int32_t flag) = 0;     // 32
    // Plays a named ring sound of a type and fills in its handle; 1 when it plays.
    virtual int32_t PlayRingSound(const QorString& soundName, uint32_t& handle, int32_t soundType) = 0; // 33
    virtual int Reserved_34() { return 0; }                         // 34
    virtual int Reserved_35() { return 0; }                         // 35
    virtual int Reserved_36() { return 0; }                         // 36
    virtual int Reserved_37() { return 0; }                         // 37
    virtual int Reserved_38() { return 0; }                         // 38
    // Stops the sound `PlaySound` started under that handle.
    virtual void StopSound(uint32_t handle) = 0;                    // 39
    // Plays a sound (an empty path plays the incoming-call ring) and fills
    // in its handle; the end is reported as device command 0, parameter 1.
    virtual void PlaySound(const QorString& path, uint32_t& handle, int32_t mode) = 0; // 40
    virtual int Reserved_41() { return 0; }                         // 41
    // The microphones; answers their number.
    virtual int32_t GetMicList(std::vector<QorDeviceInfo_s>& mics) = 0; // 42
    // The speakers; answers their number.
    virtual int32_t GetSpeakerList(std::vector<QorDeviceInfo_s>& speakers) = 0; // 43
    virtual int Reserved_44() { return 0; }                         // 44
    virtual int Reserved_45() { return 0; }                         // 45
    virtual int Reserved_46() { return 0; }                         // 46
    virtual int Reserved_47() { return 0; }                         // 47
    virtual int Reserved_48() { return 0; }                         // 48
    virtual int Reserved_49() { return 0; }                         // 49
    virtual int Reserved_50() { return 0; }                         // 50
    virtual int Reserved_51() { return 0; }                         // 51
    virtual int Reserved_52() { return 0; }                         // 52
    virtual int Reserved_53() { return 0; }                         // 53
    virtual int Reserved_54() { return 0; }                         // 54
    virtual int Reserved_55() { return 0; }                         // 55
    virtual int Reserved_56() { return 0; }                         // 56
    virtual int Reserved_57() { return 0; }                         // 57
    virtual int Reserved_58() { return 0; }                         // 58
    virtual int Reserved_59() { return 0; }                         // 59
    virtual int Reserved_60() { return 0; }                         // 60
    virtual int Reserved_61() { return 0; }                         // 61
    virtual int Reserved_62() { return 0; }                         // 62
    virtual int Reserved_63() { return 0; }                         // 63
    virtual int Reserved_64() { return 0; }                         // 64
    virtual int Reserved_65() { return 0; }                         // 65
    // Lets the selected microphone and speaker go (no meeting and no ring
    // needs them any more).
    virtual void ReleaseSelectedAudioDevice() = 0;                  // 66
    virtual int Reserved_67() { return 0; }                         // 67
    virtual int Reserved_68() { return 0; }                         // 68
    virtual int Reserved_69() { return 0; }                         // 69
    // Mutes (true) or unmutes (false) the local user's audio.
    virtual int MuteMyAudio(bool mute) = 0;                         // 70
    // What the last MuteMyAudio(true) (false) came to; 1 closes the host's ask-to-unmute alert.
    virtual int32_t GetSelfMuteResult() = 0;                        // 71
    virtual int32_t GetSelfUnmuteResult() = 0;                      // 72
    virtual int Reserved_73() { return 0; }                         // 73
    virtual int Reserved_74() { return 0; }                         // 74
    virtual int Reserved_75() { return 0; }                         // 75
    virtual int Reserved_76() { return 0; }                         // 76
    virtual int Reserved_77() { return 0; }                         // 77
    virtual int Reserved_78() { return 0; }                         // 78
    virtual int Reserved_79() { return 0; }                         // 79
    virtual int Reserved_80() { return 0; }                         // 80
    virtual int Reserved_81() { return 0; }                         // 81
    virtual int Reserved_82() { return 0; }                         // 82
    // The names of the microphone and the speaker in use.
    virtual QorString GetSelectedMicName() = 0;                     // 83
    virtual QorString GetSelectedSpeakerName() = 0;                 // 84
    // The microphone's input level now (0: silent).
    virtual int32_t GetMicLevel() = 0;                              // 85
    // The microphone in use follows the system's default one.
    virtual bool IsMicFollowSystem() = 0;                           // 86
    virtual bool IsSpeakerFollowSystem() = 0;                       // 87
    // Original sound: the microphone's sound is sent without processing.
    virtual bool IsOriginalSoundOn() = 0;                           // 88
    virtual int SetOriginalSoundOn(bool on) = 0;                    // 89
    // The microphone that always uses original sound; empty for none.
    virtual QorString GetOriginalSoundMicId() = 0;                  // 90
    virtual int SetOriginalSoundMicId(const QorString& micId) = 0;  // 91
    // Whether everyone is muted by the host now.
    virtual bool IsMuteAllOn() = 0;                                 // 92
    // Sets the selected microphone's (speaker's) volume, 0 to 255.
    virtual void SetMicVolume(const float& volume) = 0;             // 93
    virtual void SetSpeakerVolume(const float& volume) = 0;         // 94
    // Switches the microphone's automatic gain control; `reason` is 1 for the user's choice.
    virtual void SetMicAGCOption(bool on, int32_t reason) = 0;      // 95
    // No join-audio prompt in meetings that use another provider's audio.
    virtual bool IsNotShowAudioDialogFor3rdAudio() = 0;             // 96
    virtual void SetNotShowAudioDialogFor3rdAudio(bool on) = 0;     // 97
    // Stereo audio (1: on); the second setter is the one used on sign-out.
    virtual int32_t GetStereoOption() = 0;                          // 98
    virtual void SetStereoOption(bool on) = 0;                      // 99
    virtual void SetStereoOptionOnLogout(bool on) = 0;              // 100
    // Push-to-talk: holding the space key unmutes while muted.
    virtual void SetPushToTalk(bool on) = 0;                        // 101
    // The option of using the microphone's original sound in meetings (1: offered).
    virtual int32_t GetOriginalSoundOption() = 0;                   // 102
    virtual void SetOriginalSoundOption(bool on) = 0;               // 103

protected:
    IQorAudioAPI() = default;
    IQorAudioAPI(const IQorAudioAPI&) = default;
    IQorAudioAPI& operator=(const IQorAudioAPI&) = default;
    ~IQorAudioAPI() = default;
};
