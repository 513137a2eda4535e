// The wizard's sounds: the ringtone on the speaker under test, and the
// microphone cycle (record until the voice pauses or six seconds passed,
// play the recording back, record again) paced by a one-second timer.
#include "audio/wizard/VMAudioWizardView.h"

#include "audio/wizard/VMAudiolevelIndicator.h"
#include "business/IQorAudioAPI.h"
#include "core/VMConfHelper.h"

#include <utility>

namespace {

// A recording stops at this tick of the timer even while the user talks on.
constexpr int32_t kMaxRecordingTicks = 6;
// One tick a second, so kMaxRecordingTicks and the tick counters read directly as seconds.
constexpr double kMicTimerInterval = 1.0;

IQorAudioAPI::QorString soundDeviceId(const std::optional<std::string>& id) { return IQorAudioAPI::QorString(id.value_or("")); }

} // namespace

void VMAudioWizardView::startPlayingSound()
{
    if (m_isPlayingSound)
        stopPlayingSound();
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    const std::optional<std::string> speaker = getSelectSpeakDeviceId();
    if (!audio || !speaker || speaker->empty())
        return;
    m_isPlayingSound = audio->PlayTestRingtone(soundDeviceId(speaker), m_ringHandle, 0) == 1;
}

void VMAudioWizardView::stopPlayingSound()
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!audio)
        return;
    if (m_ringHandle != kNoHandle) {
        audio->StopTestSound(m_ringHandle);
        m_ringHandle = kNoHandle;
    }
    m_isPlayingSound = false;
    if (m_levelIndicator)
        m_levelIndicator->setDoubleValue(0);
}

void VMAudioWizardView::startRecordingMic()
{
    // A timer left from a replay would count toward the new recording before anyone speaks.
    stopTimer();
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    const std::optional<std::string> mic = getSelectedMicId();
    if (!audio || !mic || mic->empty())
        return;
    audio->SetMicTestIdle(false);
    if (audio->StartMicTestRecording(soundDeviceId(mic), 0) != 1) {
        m_testMicStatus = kMicIdle;
        return;
    }
    m_testMicStatus = kMicRecording;
    m_testMicTime = 0;
    // No timer starts here: reports of silence equal this zero and micHasVoice ignores them, so
    // the recording waits for the first voice without a time limit.
    m_hasVoice = 0;
}

// The first voice starts the timer; the pause after it plays the recording back.
void VMAudioWizardView::micHasVoice(int32_t level)
{
    // Only changes count: with the reports 0, 0, 3, 3, 0 the first 3 starts the timer, the second
    // does nothing, and the last 0 ends the recording and starts the replay.
    if (level == m_hasVoice)
        return;
    m_hasVoice = level;
    if (!m_micRecordTimer)
        startTimer();
    if (level == 0 && m_micRecordTimer) {
        stopRecrodingMic();
        playRecordedMic();
    }
}

void VMAudioWizardView::onTimer()
{
    if (m_testMicStatus == kMicRecording && ++m_testMicTime >= kMaxRecordingTicks) {
        stopRecrodingMic();
        playRecordedMic();
    }
    // After a pause at 3 counted ticks the replay timer runs until its fourth. At the six-tick
    // limit playRecordedMic has just zeroed m_playTime, so this same tick already counts as 1 and
    // the new timer stops at its sixth, when m_playTime is 7.
    if (m_testMicStatus == kMicPlaying && ++m_playTime > m_testMicTime)
        stopTimer();
}

void VMAudioWizardView::stopRecrodingMic()
{
    stopTimer();
    m_testMicStatus = kMicIdle;
    if (IQorAudioAPI* audio = VMConfHelper::getAudioApi()) {
        audio->StopMicTestRecording();
        audio->SetMicTestIdle(true);
    }
}

void VMAudioWizardView::playRecordedMic()
{
    stopTimer();
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!audio)
        return;
    m_ringHandle = kNoHandle;
    if (audio->PlayMicTestRecording(m_ringHandle) == 0) {
        m_testMicStatus = kMicIdle;
        stopPlayRecordedMic();
        return;
    }
    m_testMicStatus = kMicPlaying;
    m_playTime = 0;
    startTimer();
}

void VMAudioWizardView::stopPlayRecordedMic()
{
    m_testMicStatus = kMicIdle;
    stopTimer();
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    // The speaker ringtone uses m_ringHandle too, so this stops whichever sound holds it.
    if (audio && m_ringHandle != kNoHandle) {
        audio->StopTestSound(m_ringHandle);
        m_ringHandle = kNoHandle;
    }
}

// Overwrites m_micRecordTimer without invalidating an earlier timer, so callers first make sure
// there is none: micHasVoice checks for null, playRecordedMic calls stopTimer.
void VMAudioWizardView::startTimer()
{
    // The view holds the timer, so a strong capture in its callback would keep the view alive in a
    // cycle.
    std::weak_ptr<VMAudioWizardView> weak = self<VMAudioWizardView>();
    m_micRecordTimer = base::Timer::scheduled(kMicTimerInterval, true, [weak](base::Timer&) {
        if (auto view = weak.lock())
            view->onTimer();
    });
}

void VMAudioWizardView::stopTimer()
{
    // The member is emptied as well, because micHasVoice takes a null timer to mean that no voice
    // was heard yet; a second call does nothing.
    if (auto timer = std::exchange(m_micRecordTimer, nullptr))
        timer->invalidate();
}

// ---- Levels ----

void VMAudioWizardView::resetVolumLevel(int32_t level)
{
    if (m_levelIndicator)
        m_levelIndicator->setDoubleValue(level);
}

// During the replay the meter shows no input.
void VMAudioWizardView::resetMicLevel(int32_t level)
{
    if (m_levelIndicator)
        m_levelIndicator->setDoubleValue(m_testMicStatus == kMicPlaying ? 0 : level);
}
