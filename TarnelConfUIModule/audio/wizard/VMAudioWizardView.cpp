// The wizard's life and answers: made with its subviews, started on the
// speaker test, "Yes" and "No" by state, the end of a pass, success and
// failure, and closing with the original-sound option restored.
#include "audio/wizard/VMAudioWizardView.h"

#include "VCommonUI/VMButton.h"
#include "audio/VMAudioMgr.h"
#include "audio/wizard/VMAudiolevelIndicator.h"
#include "business/IQorAudioAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMAudioWizardView> VMAudioWizardView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMAudioWizardView> view(new VMAudioWizardView(frame));
    // The subviews are made here and not in the constructor because initSubViews binds the buttons
    // through self, a shared pointer to this view, which needs the owner created on the line
    // above.
    view->initSubViews();
    return view;
}

VMAudioWizardView::~VMAudioWizardView()
{
    if (auto timer = std::exchange(m_micRecordTimer, nullptr))
        timer->invalidate();
}

// A white card with rounded corners on the transparent panel.
void VMAudioWizardView::drawRect(const ui::Rect& dirtyRect)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(dirtyRect, 10, 10));
}

// Stops what plays without restoring the original-sound option (closing does that).
void VMAudioWizardView::cleanUp()
{
    // The two done states need no stop here, because onNoClicked has ended the ringing, recording
    // or playback before it enters them.
    if (m_testState == kStateMic) {
        stopRecrodingMic();
        stopPlayRecordedMic();
    } else if (m_testState == kStateSpeaker) {
        stopPlayingSound();
    }
    m_ringHandle = kNoHandle;
    // These members are set by initSubViews, which runs once from create. A view that was cleaned
    // up is therefore not meant for another pass: fillPopUp and updateTestTitleString rely on the
    // pop-up being there.
    m_line.reset();
    m_itemPopUpButton.reset();
    m_levelIndicator.reset();
    m_speakerDidTestArray.clear();
    m_micDidTestArray.clear();
    stopTimer();
    for (long tag : { kYesTag, kNoTag })
        if (auto answer = button(tag))
            answer->cleanUp();
}

void VMAudioWizardView::startAudioWizard()
{
    m_isInTesting = true;
    m_testState = kStateSpeaker;
    updateUIForTesting();
    switchToDefaultSpeaker();
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    // Remembers that the option was changeable before it is switched off, so that closeAudioWizard
    // switches it back on only for a wizard that found it on.
    m_isEnableOriginalSoundInput = audio && audio->IsOriginalSoundChangeable() == 1;
    if (m_isEnableOriginalSoundInput)
        audio->SetOriginalSoundChangeable(false);
}

void VMAudioWizardView::closeAudioWizard()
{
    m_isInTesting = false;
    stopRecrodingMic();
    stopPlayRecordedMic();
    stopPlayingSound();
    if (!m_isEnableOriginalSoundInput)
        return;
    if (IQorAudioAPI* audio = VMConfHelper::getAudioApi())
        audio->SetOriginalSoundChangeable(true);
}

void VMAudioWizardView::speakerPlayingFileEndCallback()
{
    // The end of the ringtone is not an answer, so it starts over until a button is pressed. In
    // the idle and done states neither branch runs, so a late report of the end starts no sound.
    if (m_testState == kStateSpeaker) {
        if (m_isPlayingSound)
            stopPlayingSound();
        startPlayingSound();
    } else if (m_testState == kStateMic) {
        stopPlayRecordedMic();
        startRecordingMic();
    }
}

void VMAudioWizardView::resetSpeakers()
{
    // The pass starts over from the device in use; initSpeakers empties the list of tried speakers
    // if there are devices to list.
    stopPlayingSound();
    switchToDefaultSpeaker();
}

void VMAudioWizardView::resetMic()
{
    if (m_testMicStatus == kMicRecording)
        stopRecrodingMic();
    else if (m_testMicStatus == kMicPlaying)
        stopPlayRecordedMic();
    switchToDefaultMic();
}

// ---- The answers ----

void VMAudioWizardView::onYesClicked()
{
    switch (m_testState) {
    case kStateSpeaker:
        stopPlayingSound();
        switchToDefaultMic();
        break;
    case kStateMic:
        testSuccess();
        break;
    // The final page's first button is "Test again". updateUIForTesting goes first to bring back
    // the question and the Yes and No titles; the switch then sets the state and starts the sound.
    // Only the kind of device that just failed is tested again.
    case kStateSpeakerDone:
        updateUIForTesting();
        switchToDefaultSpeaker();
        m_isInTesting = true;
        break;
    case kStateMicDone:
        updateUIForTesting();
        switchToDefaultMic();
        m_isInTesting = true;
        break;
    default:
        break;
    }
}

void VMAudioWizardView::onNoClicked()
{
    // The comparison relies on the order of the state constants: idle, speaker and mic lie below
    // kStateSpeakerDone.
    if (m_testState < kStateSpeakerDone && checkWhetherFinishRunloopTest()) {
        // This must run while m_testState still names the speaker or mic test, because the final
        // page picks its header from it.
        updateUIWhenTestFinish();
        if (m_testState == kStateSpeaker) {
            stopPlayingSound();
            m_testState = kStateSpeakerDone;
        } else if (m_testState == kStateMic) {
            stopRecrodingMic();
            stopPlayRecordedMic();
            m_testState = kStateMicDone;
        }
        return;
    }
    if (m_testState == kStateSpeaker) {
        switchToNextSpeaker();
        updateTestTitleString();
    } else if (m_testState == kStateMic) {
        switchToNextMic();
        updateTestTitleString();
    } else if (m_testState == kStateSpeakerDone || m_testState == kStateMicDone) {
        testFail();
        m_isInTesting = false;
    }
}

// A pass is over when every listed device and "Same as System" were selected once.
bool VMAudioWizardView::checkWhetherFinishRunloopTest() const
{
    if (!VMConfHelper::getAudioApi())
        return true;
    // The size is made signed before the subtraction, so an empty list gives -1 and not a huge
    // number. With two speakers the pass ends at three tried entries, since 3 - 1 = 2.
    if (m_testState == kStateSpeaker)
        return m_speakerCount == static_cast<int32_t>(m_speakerDidTestArray.size()) - 1;
    if (m_testState == kStateMic)
        return m_micCount == static_cast<int32_t>(m_micDidTestArray.size()) - 1;
    return false;
}

void VMAudioWizardView::testSuccess()
{
    auto audio = managers::audioMgr();
    if (!audio)
        return;
    // The wizard closes before the audio window opens; a user who has already joined audio sees
    // only the closing.
    audio->closeAudioWizard();
    if (!audio->isJoinAudio())
        audio->showAudioInfoWithTag(VMAudioMgr::kTabComputerAudio);
}

// The way out is the phone: the Dial In tab, whether the user joined audio or
// not (the tab opens the window for both).
void VMAudioWizardView::testFail()
{
    auto audio = managers::audioMgr();
    if (!audio)
        return;
    audio->closeAudioWizard();
    audio->showAudioInfoWithTag(VMAudioMgr::kTabDialIn);
}
