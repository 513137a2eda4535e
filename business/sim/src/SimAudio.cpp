/*
 * Simulates the audio part of a meeting: device lists, volumes, switches, sounds and device tests.
 * Interface calls are logged and then answered from a field, from an answer set in m_answers, or
 * from a default of success. Device selection works on the isSelected flags in m_mics and
 * m_speakers, which the list, name and unplug code share. Sounds draw their handles from one
 * counter, while test sounds, microphone capture and device changes are passed on to m_reports.
 * Plugging and unplugging come from the test side and aren't logged.
 */
#include "sim/SimAudio.h"

#include <algorithm>

namespace sim {

namespace {

// What the audio answers from its own state.
const OwnAnswers& simAudioOwnAnswers()
{
    // SelectMic, SelectSpeaker and the play calls that return a result are left out on purpose of
    // this table's rule: they look for a set answer through answerOr. An operation moved to a
    // field of its own needs an entry here, or its set answer would have no effect.
    static const OwnAnswers table("audio", {
        answeredByField<&IQorAudioAPI::GetAudioType>("setAudioType(...)"),
        answeredByField<&IQorAudioAPI::GetMicList>("setMics(...)"),
        answeredByField<&IQorAudioAPI::GetSpeakerList>("setSpeakers(...)"),
        answeredByField<&IQorAudioAPI::GetMicLevel>("setMicLevel(...)"),
        answeredByField<&IQorAudioAPI::GetMicAGCOption>("setMicOptions(...)"),
        answeredByField<&IQorAudioAPI::GetMicAECOption>("setMicOptions(...)"),
        answeredByField<&IQorAudioAPI::GetSpeakerVolume>("setVolumes(...)"),
        answeredByField<&IQorAudioAPI::GetMicVolume>("setVolumes(...)"),
        answeredByField<&IQorAudioAPI::IsMicFollowSystem>("setMicFollowSystem(...)"),
        answeredByField<&IQorAudioAPI::IsSpeakerFollowSystem>("setSpeakerFollowSystem(...)"),
        answeredByField<&IQorAudioAPI::IsOriginalSoundOn>("SetOriginalSoundOn(...)"),
        answeredByField<&IQorAudioAPI::GetOriginalSoundMicId>("SetOriginalSoundMicId(...)"),
        answeredByCall<&IQorAudioAPI::SetOriginalSoundOn>(),
        answeredByCall<&IQorAudioAPI::SetOriginalSoundMicId>(),
        answeredByField<&IQorAudioAPI::IsAutoJoinComputerAudio>("SetAutoJoinComputerAudio(...)"),
        answeredByField<&IQorAudioAPI::IsMuteOnEntry>("setMuteOnEntryState(...)"),
        answeredByCall<&IQorAudioAPI::ConnectComputerAudio>(),
        answeredByCall<&IQorAudioAPI::SetAutoJoinComputerAudio>(),
        answeredByCall<&IQorAudioAPI::SetMuteOnEntry>(),
        answeredByField<&IQorAudioAPI::GetSpeakerCount>("setSpeakers(...)"),
        answeredByField<&IQorAudioAPI::GetStatisticInfo>("setStatisticRecord(...)"),
        answeredByCall<&IQorAudioAPI::SetMicVolume>(),
        answeredByCall<&IQorAudioAPI::SetSpeakerVolume>(),
        answeredByCall<&IQorAudioAPI::SetMicAGCOption>(),
        answeredByField<&IQorAudioAPI::IsNotShowAudioDialogFor3rdAudio>("SetNotShowAudioDialogFor3rdAudio(...)"),
        answeredByCall<&IQorAudioAPI::SetNotShowAudioDialogFor3rdAudio>(),
        answeredByField<&IQorAudioAPI::GetStereoOption>("SetStereoOption(...)"),
        answeredByCall<&IQorAudioAPI::SetStereoOption>(),
        answeredByCall<&IQorAudioAPI::SetStereoOptionOnLogout>(),
        answeredByCall<&IQorAudioAPI::SetPushToTalk>(),
        answeredByField<&IQorAudioAPI::GetOriginalSoundOption>("SetOriginalSoundOption(...)"),
        answeredByCall<&IQorAudioAPI::SetOriginalSoundOption>(),
    });
    return table;
}

// The name of the device in use among `devices`; empty when none is.
Qor::CStringT<char> selectedName(const std::vector<QorDeviceInfo_s>& devices)
{
    // The first selected device wins; selectDevice keeps at most one selected as long as the ids
    // in the list differ.
    for (const QorDeviceInfo_s& device : devices)
        if (device.isSelected)
            return device.deviceName;
    return {};
}

// Marks the device with that id as the one in use; an empty id follows the
// system's default device, which here is the first of the list.
void selectDevice(std::vector<QorDeviceInfo_s>& devices, bool& followSystem, const Qor::CStringT<char>& deviceId)
{
    // With devices a and b, choosing "b" gives the flags 0, 1 and turns following off; an empty id
    // gives 1, 0 and turns it on. An id that isn't in the list clears every flag, and selectedName
    // is then empty.
    followSystem = deviceId.IsEmpty();
    for (size_t i = 0; i < devices.size(); ++i)
        devices[i].isSelected = (followSystem ? i == 0 : devices[i].deviceId == deviceId) ? 1 : 0;
}

// A null pointer means no answer was set, which keeps a set answer of 0 apart from none: with a
// fallback of 1, a set 0 returns 0. It writes no log line, so callers log first.
template <auto Op>
int32_t answerOr(Answers& answers, int32_t fallback)
{
    const int32_t* set = answers.answerSet(Op);
    return set ? *set : fallback;
}

} // namespace

SimAudio::SimAudio(CallLog& log)
    : m_recorder(log)
    , m_answers(simAudioOwnAnswers())
{
}

int32_t SimAudio::GetAudioType()
{
    m_recorder.log<&IQorAudioAPI::GetAudioType>();
    return m_audioType;
}

// Only logged; m_micAEC, which GetMicAECOption reads, isn't changed.
void SimAudio::SetAECOption(int32_t option) { m_recorder.log<&IQorAudioAPI::SetAECOption>(option); }

// Keeps no mute state: GetSelfMuteResult and GetSelfUnmuteResult have answers of their own and
// don't follow this call.
int SimAudio::MuteMyAudio(bool mute) { return logAndAnswer<&IQorAudioAPI::MuteMyAudio>(m_recorder, m_answers, mute); }

void SimAudio::StopSound(uint32_t handle)
{
    m_recorder.log<&IQorAudioAPI::StopSound>(handle);
    // A handle that isn't playing, or was stopped before, is simply ignored.
    m_playingSounds.erase(handle);
}

void SimAudio::PlaySound(const QorString& path, uint32_t& handle, int32_t mode)
{
    // All four play calls advance this one counter, so a handle identifies a sound whichever call
    // started it. If the last handle was 4, this sound gets 5.
    handle = ++m_lastSoundHandle;
    // The handle is an output and isn't among the logged arguments.
    m_recorder.log<&IQorAudioAPI::PlaySound>(path, mode);
    m_playingSounds.insert(handle);
}

int32_t SimAudio::GetMicList(std::vector<QorDeviceInfo_s>& mics)
{
    m_recorder.log<&IQorAudioAPI::GetMicList>();
    // The caller's vector is replaced by a copy, so changing it doesn't affect the simulated
    // devices.
    mics = m_mics;
    return static_cast<int32_t>(mics.size());
}

int32_t SimAudio::GetSpeakerList(std::vector<QorDeviceInfo_s>& speakers)
{
    m_recorder.log<&IQorAudioAPI::GetSpeakerList>();
    speakers = m_speakers;
    return static_cast<int32_t>(speakers.size());
}

// A value read from the devices: written to `out` unless the reads fail.
template <class T>
bool readDevice(bool fail, T value, T& out)
{
    // On failure `out` keeps the caller's value. The volume, AGC and AEC getters share one failure
    // flag, so they fail together, and each has already logged its call by then.
    if (fail)
        return false;
    out = value;
    return true;
}

bool SimAudio::GetMicAGCOption(int32_t& option)
{
    m_recorder.log<&IQorAudioAPI::GetMicAGCOption>();
    return readDevice(m_deviceReadsFail, m_micAGC, option);
}

bool SimAudio::GetMicAECOption(int32_t& option)
{
    m_recorder.log<&IQorAudioAPI::GetMicAECOption>();
    return readDevice(m_deviceReadsFail, m_micAEC, option);
}

// `flag` is logged but doesn't change which volume is returned.
bool SimAudio::GetSpeakerVolume(float& volume, int32_t flag)
{
    m_recorder.log<&IQorAudioAPI::GetSpeakerVolume>(flag);
    return readDevice(m_deviceReadsFail, m_speakerVolume, volume);
}

bool SimAudio::GetMicVolume(float& volume, int32_t flag)
{
    m_recorder.log<&IQorAudioAPI::GetMicVolume>(flag);
    return readDevice(m_deviceReadsFail, m_micVolume, volume);
}

int32_t SimAudio::PlayRingSound(const QorString& soundName, uint32_t& handle, int32_t soundType)
{
    // The handle is given out before the result is known, so a refused ring still uses up a number
    // and the caller gets a handle that was never playing.
    handle = ++m_lastSoundHandle;
    m_recorder.log<&IQorAudioAPI::PlayRingSound>(soundName, soundType);
    const int32_t result = answerOr<&IQorAudioAPI::PlayRingSound>(m_answers, 1);
    // Only a result of exactly 1 counts as started; any other set answer is returned without
    // adding the sound.
    if (result == 1)
        m_playingSounds.insert(handle);
    return result;
}

int32_t SimAudio::GetMicLevel()
{
    m_recorder.log<&IQorAudioAPI::GetMicLevel>();
    return m_micLevel;
}

bool SimAudio::IsMicFollowSystem()
{
    m_recorder.log<&IQorAudioAPI::IsMicFollowSystem>();
    return m_micFollowSystem;
}

bool SimAudio::IsSpeakerFollowSystem()
{
    m_recorder.log<&IQorAudioAPI::IsSpeakerFollowSystem>();
    return m_speakerFollowSystem;
}

bool SimAudio::IsOriginalSoundOn()
{
    m_recorder.log<&IQorAudioAPI::IsOriginalSoundOn>();
    return m_originalSoundOn;
}

int SimAudio::SetOriginalSoundOn(bool on)
{
    m_recorder.log<&IQorAudioAPI::SetOriginalSoundOn>(on);
    // Separate from m_originalSoundOption, which has its own setter and getter.
    m_originalSoundOn = on;
    return 0;
}

SimAudio::QorString SimAudio::GetOriginalSoundMicId()
{
    m_recorder.log<&IQorAudioAPI::GetOriginalSoundMicId>();
    return m_originalSoundMicId;
}

int SimAudio::SetOriginalSoundMicId(const QorString& micId)
{
    m_recorder.log<&IQorAudioAPI::SetOriginalSoundMicId>(micId);
    m_originalSoundMicId = micId;
    return 0;
}

void SimAudio::ReleaseSelectedAudioDevice() { m_recorder.log<&IQorAudioAPI::ReleaseSelectedAudioDevice>(); }

SimAudio::QorString SimAudio::GetSelectedMicName()
{
    // The name comes from m_answers, not from the isSelected flags, so SelectMic doesn't change
    // it. GetCurrentMicStatus is the call whose name follows the list.
    return logAndAnswer<&IQorAudioAPI::GetSelectedMicName>(m_recorder, m_answers);
}

SimAudio::QorString SimAudio::GetSelectedSpeakerName()
{
    return logAndAnswer<&IQorAudioAPI::GetSelectedSpeakerName>(m_recorder, m_answers);
}

int SimAudio::ConnectComputerAudio(bool connect)
{
    m_recorder.log<&IQorAudioAPI::ConnectComputerAudio>(connect);
    // GetAudioType returns this value next: 0 after connecting, 2 after disconnecting.
    m_audioType = connect ? 0 : 2;
    return 0;
}

bool SimAudio::IsAutoJoinComputerAudio()
{
    m_recorder.log<&IQorAudioAPI::IsAutoJoinComputerAudio>();
    return m_autoJoinComputerAudio;
}

int SimAudio::SetAutoJoinComputerAudio(bool on)
{
    m_recorder.log<&IQorAudioAPI::SetAutoJoinComputerAudio>(on);
    // Only stores the preference; m_audioType stays as it is until ConnectComputerAudio is called.
    m_autoJoinComputerAudio = on;
    return 0;
}

bool SimAudio::IsMuteOnEntry()
{
    m_recorder.log<&IQorAudioAPI::IsMuteOnEntry>();
    return m_muteOnEntry;
}

int SimAudio::SetMuteOnEntry(bool on)
{
    m_recorder.log<&IQorAudioAPI::SetMuteOnEntry>(on);
    m_muteOnEntry = on;
    return 0;
}

// The three preferences are answered independently, and nothing here keeps them from being true
// together.
bool SimAudio::PreferComputerAudio() { return logAndAnswer<&IQorAudioAPI::PreferComputerAudio>(m_recorder, m_answers); }
bool SimAudio::PreferDialIn() { return logAndAnswer<&IQorAudioAPI::PreferDialIn>(m_recorder, m_answers); }
bool SimAudio::PreferCallMe() { return logAndAnswer<&IQorAudioAPI::PreferCallMe>(m_recorder, m_answers); }

int32_t SimAudio::GetCurrentSpeakerStatus(QorString& name)
{
    // The name follows the selected device while the status is a set answer, so the two can be
    // scripted to disagree. With no speaker selected the name is empty.
    name = selectedName(m_speakers);
    return logAndAnswer<&IQorAudioAPI::GetCurrentSpeakerStatus>(m_recorder, m_answers);
}

int32_t SimAudio::GetCurrentMicStatus(QorString& name)
{
    name = selectedName(m_mics);
    return logAndAnswer<&IQorAudioAPI::GetCurrentMicStatus>(m_recorder, m_answers);
}

bool SimAudio::IsOriginalSoundChangeable()
{
    return logAndAnswer<&IQorAudioAPI::IsOriginalSoundChangeable>(m_recorder, m_answers);
}

int32_t SimAudio::GetLocalRecordAudioStatus()
{
    return logAndAnswer<&IQorAudioAPI::GetLocalRecordAudioStatus>(m_recorder, m_answers);
}

int32_t SimAudio::GetCloudRecordAudioStatus()
{
    return logAndAnswer<&IQorAudioAPI::GetCloudRecordAudioStatus>(m_recorder, m_answers);
}

// Answered apart from GetSelfUnmuteResult, so a test can let one fail and the other succeed.
int32_t SimAudio::GetSelfMuteResult() { return logAndAnswer<&IQorAudioAPI::GetSelfMuteResult>(m_recorder, m_answers); }
int32_t SimAudio::GetSelfUnmuteResult() { return logAndAnswer<&IQorAudioAPI::GetSelfUnmuteResult>(m_recorder, m_answers); }

int32_t SimAudio::SelectSpeaker(const QorString& deviceId, const QorString& deviceName, int32_t reason)
{
    m_recorder.log<&IQorAudioAPI::SelectSpeaker>(deviceId, deviceName, reason);
    const int32_t answer = answerOr<&IQorAudioAPI::SelectSpeaker>(m_answers, 1);
    // Any non-zero answer switches the speaker, while SelectMic needs exactly 1: with a set answer
    // of 2 the speaker changes and the microphone doesn't. The device is matched by id; name and
    // reason are only logged.
    if (answer != 0)
        selectDevice(m_speakers, m_speakerFollowSystem, deviceId);
    return answer;
}

int32_t SimAudio::SelectMic(const QorString& deviceId, const QorString& deviceName, int32_t reason)
{
    m_recorder.log<&IQorAudioAPI::SelectMic>(deviceId, deviceName, reason);
    const int32_t answer = answerOr<&IQorAudioAPI::SelectMic>(m_answers, 1);
    // On any other answer both the selected microphone and m_micFollowSystem stay as they were.
    if (answer == 1)
        selectDevice(m_mics, m_micFollowSystem, deviceId);
    return answer;
}

int32_t SimAudio::PlayTestRingtone(const QorString& speakerId, uint32_t& handle, int32_t mode)
{
    handle = ++m_lastSoundHandle;
    m_recorder.log<&IQorAudioAPI::PlayTestRingtone>(speakerId, mode);
    const int32_t result = answerOr<&IQorAudioAPI::PlayTestRingtone>(m_answers, 1);
    // Test sounds are tracked by m_reports instead of m_playingSounds, so StopTestSound ends them,
    // not StopSound. The level is read from the field each time the function runs, so a change
    // made during the test shows; it captures `this`, so it must not run after this object is
    // gone.
    if (result == 1)
        m_reports.testSoundStarted(handle, m_testSoundSeconds, [this] { return m_speakerTestLevel; });
    return result;
}

void SimAudio::StopTestSound(uint32_t handle)
{
    m_recorder.log<&IQorAudioAPI::StopTestSound>(handle);
    // Takes the handle given out by PlayTestRingtone.
    m_reports.testSoundStopped(handle);
}

void SimAudio::SetMicTestIdle(bool idle) { m_recorder.log<&IQorAudioAPI::SetMicTestIdle>(idle); }

int32_t SimAudio::StartMicTestRecording(const QorString& micId, int32_t mode)
{
    m_recorder.log<&IQorAudioAPI::StartMicTestRecording>(micId, mode);
    const int32_t result = answerOr<&IQorAudioAPI::StartMicTestRecording>(m_answers, 1);
    // An explicit test level wins; without one the microphone level is used. Negative levels are
    // raised to 0 before the cast, since -1 would otherwise become 4294967295.
    if (result == 1)
        m_reports.captureStarted([this] { return m_micTestLevel.value_or(static_cast<uint32_t>(std::max(m_micLevel, 0))); });
    return result;
}

void SimAudio::StopMicTestRecording()
{
    m_recorder.log<&IQorAudioAPI::StopMicTestRecording>();
    // Runs whether or not a capture was started, so a stop after a refused start is passed on as
    // well.
    m_reports.captureStopped();
}

void SimAudio::plugDevice(bool microphone, QorDeviceInfo_s device)
{
    auto& devices = microphone ? m_mics : m_speakers;
    // A new device never arrives selected, even if the caller marked it so or the list was empty;
    // SelectMic or SelectSpeaker has to choose it.
    device.isSelected = 0;
    devices.push_back(std::move(device));
    // Reported after the list has grown, so code that reacts by reading the list finds the new
    // device.
    m_reports.reportStatus(microphone ? SimAudioReports::kMicStatus : SimAudioReports::kSpeakerStatus, SimAudioReports::kDeviceFound, 0);
}

bool SimAudio::unplugDevice(bool microphone, const QorString& deviceId)
{
    auto& devices = microphone ? m_mics : m_speakers;
    const auto found = std::find_if(devices.begin(), devices.end(), [&](const QorDeviceInfo_s& device) { return device.deviceId == deviceId; });
    // An empty id is refused because it means the system default in selectDevice, not a device.
    // Nothing is removed or reported in either case.
    if (deviceId.IsEmpty() || found == devices.end())
        return false;
    // Has to be read before the erase, which invalidates `found`.
    const bool wasSelected = found->isSelected != 0;
    devices.erase(found);
    // If the device in use goes, the first one left takes over: from a, b, c with b selected,
    // removing b selects a. Removing an unselected device leaves the selection alone, and the
    // follow-system flag doesn't change in either case.
    if (wasSelected && !devices.empty())
        devices.front().isSelected = 1;
    // The gone status is kept for the last device; while others remain, the list is reported as
    // changed.
    const uint32_t value = devices.empty() ? SimAudioReports::kDeviceGone : SimAudioReports::kDeviceListChanged;
    m_reports.reportStatus(microphone ? SimAudioReports::kMicStatus : SimAudioReports::kSpeakerStatus, value, 0);
    return true;
}

int32_t SimAudio::PlayMicTestRecording(uint32_t& handle)
{
    // This handle is entered neither in m_playingSounds nor in m_reports, so the playback isn't
    // tracked as running.
    handle = ++m_lastSoundHandle;
    m_recorder.log<&IQorAudioAPI::PlayMicTestRecording>();
    return answerOr<&IQorAudioAPI::PlayMicTestRecording>(m_answers, 1);
}

void SimAudio::SetOriginalSoundChangeable(bool changeable)
{
    // Only logged: IsOriginalSoundChangeable keeps giving the answer from m_answers.
    m_recorder.log<&IQorAudioAPI::SetOriginalSoundChangeable>(changeable);
}

int32_t SimAudio::GetSpeakerCount()
{
    m_recorder.log<&IQorAudioAPI::GetSpeakerCount>();
    // Counted from the same list GetSpeakerList copies, so the two agree, also after plugging and
    // unplugging.
    return static_cast<int32_t>(m_speakers.size());
}

bool SimAudio::IsAudioShareDeviceInstalled()
{
    return logAndAnswer<&IQorAudioAPI::IsAudioShareDeviceInstalled>(m_recorder, m_answers);
}

int32_t SimAudio::GetStatisticInfo(void* record, uint32_t size)
{
    m_recorder.log<&IQorAudioAPI::GetStatisticInfo>(record, size);
    // The scripted result decides whether anything is copied: on 0 the caller's record stays as it
    // was.
    return m_statistics.fill(record, size);
}

void SimAudio::SetMicVolume(const float& volume)
{
    m_recorder.log<&IQorAudioAPI::SetMicVolume>(volume);
    // Stored as given, without limiting the range, and also while device reads fail; GetMicVolume
    // shows it once reads work again.
    m_micVolume = volume;
}

void SimAudio::SetSpeakerVolume(const float& volume)
{
    m_recorder.log<&IQorAudioAPI::SetSpeakerVolume>(volume);
    m_speakerVolume = volume;
}

void SimAudio::SetMicAGCOption(bool on, int32_t reason)
{
    m_recorder.log<&IQorAudioAPI::SetMicAGCOption>(on, reason);
    // Kept as 1 or 0 because GetMicAGCOption hands out an integer; the reason is only logged.
    m_micAGC = on ? 1 : 0;
}

bool SimAudio::IsNotShowAudioDialogFor3rdAudio()
{
    m_recorder.log<&IQorAudioAPI::IsNotShowAudioDialogFor3rdAudio>();
    return m_notShowAudioDialog;
}

void SimAudio::SetNotShowAudioDialogFor3rdAudio(bool on)
{
    m_recorder.log<&IQorAudioAPI::SetNotShowAudioDialogFor3rdAudio>(on);
    m_notShowAudioDialog = on;
}

int32_t SimAudio::GetStereoOption()
{
    m_recorder.log<&IQorAudioAPI::GetStereoOption>();
    return m_stereo ? 1 : 0;
}

void SimAudio::SetStereoOption(bool on)
{
    m_recorder.log<&IQorAudioAPI::SetStereoOption>(on);
    m_stereo = on;
}

void SimAudio::SetStereoOptionOnLogout(bool on)
{
    m_recorder.log<&IQorAudioAPI::SetStereoOptionOnLogout>(on);
    // Writes the same field as SetStereoOption and takes effect at once, so GetStereoOption
    // changes without any logout.
    m_stereo = on;
}

void SimAudio::SetPushToTalk(bool on)
{
    m_recorder.log<&IQorAudioAPI::SetPushToTalk>(on);
    m_pushToTalk = on;
}

int32_t SimAudio::GetOriginalSoundOption()
{
    m_recorder.log<&IQorAudioAPI::GetOriginalSoundOption>();
    // Follows only SetOriginalSoundOption; SetOriginalSoundOn doesn't affect it.
    return m_originalSoundOption ? 1 : 0;
}

void SimAudio::SetOriginalSoundOption(bool on)
{
    m_recorder.log<&IQorAudioAPI::SetOriginalSoundOption>(on);
    m_originalSoundOption = on;
}

// Comes from m_answers and isn't derived from m_muteOnEntry, so SetMuteOnEntry doesn't change it.
bool SimAudio::IsMuteAllOn() { return logAndAnswer<&IQorAudioAPI::IsMuteAllOn>(m_recorder, m_answers); }

} // namespace sim
