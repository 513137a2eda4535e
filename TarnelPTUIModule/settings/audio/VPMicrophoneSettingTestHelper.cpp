/*
 * Runs the microphone test as a cycle of record, play back and idle, moved on by testMicrophone
 * both for a button press and for the timer. A one-second timer counts the ticks of a recording,
 * and that count then limits how long its playback lasts. A level-only request starts a capture
 * without touching the status, the timer or the button. The sink is held weakly and is told to
 * update its button after each step of the cycle and after a reset.
 */
#include "settings/VPMicrophoneSettingTestHelper.h"

#include <string_view>

#include "base/Timer.h"
#include "business/IQorAudioAPI.h"
#include "core/VMPTHelper.h"
#include "settings/VPAudioSettingSinkProtocol.h"
#include "settings/VPSpeakerSettingTestHelper.h"

namespace {

constexpr int32_t kMicTestCaptureLevelOnly = 1;
constexpr int32_t kMicTestCaptureRecord = 0;
// The tick count before the sixth tick, at which a recording ends by itself.
constexpr int32_t kMicTestLongestRecording = 5;

} // namespace

std::shared_ptr<VPMicrophoneSettingTestHelper> VPMicrophoneSettingTestHelper::create(
    std::weak_ptr<VPAudioSettingSinkProtocol> sink)
{
    std::shared_ptr<VPMicrophoneSettingTestHelper> helper(new VPMicrophoneSettingTestHelper());
    helper->m_sink = std::move(sink);
    // The handle is set before the reset, which would otherwise try to stop a sound that was never
    // started. The sink is set by then too, so it is already called during create.
    helper->m_ringHandle = kNoHandle;
    helper->resetTestMic();
    return helper;
}

VPMicrophoneSettingTestHelper::~VPMicrophoneSettingTestHelper()
{
    // The sink may be going too: it is not told from here.
    m_sink.reset();
    resetTestMic();
}

void VPMicrophoneSettingTestHelper::onTest(const std::optional<std::string>& microphoneId, bool levelOnly)
{
    m_microphoneID = microphoneId;
    testMicrophone(levelOnly);
}

void VPMicrophoneSettingTestHelper::testMicrophone(bool levelOnly)
{
    if (levelOnly) {
        startRecordingMic(true);
        return;
    }
    // The timer of the step that ends is stopped before the next step starts its own. The status
    // is read only here, so a press during playback stops it and a press during recording goes on
    // to playback.
    stopTimer();
    switch (m_testMicStatus) {
    case kPlaying:
        stopPlayRecordedMic();
        break;
    case kRecording:
        stopRecrodingMic();
        playRecordedMic();
        break;
    default:
        startRecordingMic(false);
        break;
    }
    testMicStatusChange();
}

void VPMicrophoneSettingTestHelper::cleanUp()
{
    // The reset comes first so that the sink still hears of the return to idle, unlike in the
    // destructor.
    resetTestMic();
    m_sink.reset();
}

void VPMicrophoneSettingTestHelper::onTimer()
{
    // The count is compared before it is raised: ticks one to five compare 0 to 4, and the sixth
    // compares 5 and ends the recording with the count at 6.
    if (m_testMicStatus == kRecording && m_manualTestTime++ >= kMicTestLongestRecording) {
        stopTimer();
        testMicrophone(false);
    }
    // The count is raised before the comparison here, so a recording stopped by hand after 3 ticks
    // is played for 3 ticks. One stopped before its first tick has a count of 0, and its playback
    // ends at the first tick.
    if (m_testMicStatus == kPlaying && ++m_playRecordTime >= m_manualTestTime) {
        stopTimer();
        testMicrophone(false);
    }
}

void VPMicrophoneSettingTestHelper::startRecordingMic(bool levelOnly)
{
    IQorAudioAPI* audio = VMPTHelper::getAudioApi();
    if (audio)
        audio->StopMicTestRecording();
    // Without an audio API or a microphone id the status stays as it was, and any capture has
    // already been stopped.
    if (!audio || !m_microphoneID || m_microphoneID->empty())
        return;
    const Qor::CStringT<char> id { std::string_view(*m_microphoneID) };
    if (levelOnly) {
        audio->StartMicTestRecording(id, kMicTestCaptureLevelOnly);
        return;
    }
    if (!audio->StartMicTestRecording(id, kMicTestCaptureRecord)) {
        m_testMicStatus = kIdle;
        return;
    }
    m_testMicStatus = kRecording;
    m_manualTestTime = 0;
    startStepTimer();
}

void VPMicrophoneSettingTestHelper::stopRecrodingMic()
{
    if (IQorAudioAPI* audio = VMPTHelper::getAudioApi())
        audio->StopMicTestRecording();
}

void VPMicrophoneSettingTestHelper::playRecordedMic()
{
    // The meter follows the microphone again while the recording plays.
    testMicrophone(true);
    // Cleared first, so that a failed start does not leave the handle of an earlier sound to be
    // stopped.
    m_ringHandle = kNoHandle;
    IQorAudioAPI* audio = VMPTHelper::getAudioApi();
    if (!audio || !audio->PlayMicTestRecording(m_ringHandle)) {
        stopPlayRecordedMic();
        return;
    }
    m_testMicStatus = kPlaying;
    m_playRecordTime = 0;
    startStepTimer();
    VPSpeakerSettingTestHelper::resetSpkVolume();
}

void VPMicrophoneSettingTestHelper::stopPlayRecordedMic()
{
    if (m_ringHandle != kNoHandle) {
        if (IQorAudioAPI* audio = VMPTHelper::getAudioApi())
            audio->StopTestSound(m_ringHandle);
        m_ringHandle = kNoHandle;
    }
    // Set even when there was no sound to stop, as playRecordedMic also comes here when playback
    // can not start. The timer is left to the callers.
    m_testMicStatus = kIdle;
}

void VPMicrophoneSettingTestHelper::resetTestMic()
{
    stopRecrodingMic();
    stopPlayRecordedMic();
    stopTimer();
    // The id is forgotten, so the next test needs one from onTest.
    m_microphoneID.reset();
    m_manualTestTime = 0;
    m_playRecordTime = 0;
    m_testMicStatus = kIdle;
    testMicStatusChange();
}

void VPMicrophoneSettingTestHelper::testMicStatusChange()
{
    if (auto sink = m_sink.lock())
        sink->updateMicrophoneTestButton();
}

void VPMicrophoneSettingTestHelper::startStepTimer()
{
    // The timer holds only a weak reference, so a running test does not keep the helper alive.
    std::weak_ptr<VPMicrophoneSettingTestHelper> weak = self<VPMicrophoneSettingTestHelper>();
    m_micTestTimer = base::Timer::scheduled(1.0, true, [weak](base::Timer&) {
        if (auto me = weak.lock())
            me->onTimer();
    });
}

void VPMicrophoneSettingTestHelper::stopTimer()
{
    if (m_micTestTimer)
        m_micTestTimer->invalidate();
    m_micTestTimer = nullptr;
}
