// The audio test wizard, started by the real audio manager: the speaker pass
// through "Same as System" and each device, the final page, the microphone
// recording cycle on the manual clock, the original-sound option held while
// it runs, and the level meter.
#include "AudioMeetingTestSupport.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMMultiLineTextField.h"
#include "audio/VMAudioWizardWindowController.h"
#include "audio/joinaudio/VMAudioTabView.h"
#include "audio/wizard/VMAudioWizardWindow.h"
#include "audio/wizard/VMAudiolevelIndicator.h"
#include "business/IQorConfContext.h"
#include "sim/SimAudio.h"
#include "sim/SimConfContext.h"
#include "ui/GraphicsContext.h"

namespace confui::test {
namespace {

// Fixture with two test speakers, spk-a and spk-b. The wizard does not exist until
// startAudioWizard() is called, so the helpers that go through view() must not be used before
// that.
class AudioWizardTest : public AudioMeetingTest {
protected:
    void SetUp() override
    {
        AudioMeetingTest::SetUp();
        offerTestDevices();
    }
    // Looks the view up anew at each call, because each start of the wizard replaces it; a
    // reference kept over a second start would point to the old view.
    VMAudioWizardView& view() const { return *wizard()->audioWizardView(); }
    std::string text(long tag) const
    {
        auto field = std::dynamic_pointer_cast<VMMultiLineTextField>(view().viewWithTag(tag));
        // A missing tag, or a view of another type, gives an empty string, so a wrong page shows
        // as a failed comparison and not as a crash.
        return field ? field->stringValue() : "";
    }
    std::shared_ptr<VMButton> answer(long tag) const { return std::dynamic_pointer_cast<VMButton>(view().viewWithTag(tag)); }
    // The two buttons stay the same while their meaning follows the page: on the final page "No"
    // is the telephone button and "Yes" is "Test Again".
    void no() { answer(VMAudioWizardView::kNoTag)->performClick(); }
    void yes() { answer(VMAudioWizardView::kYesTag)->performClick(); }
    std::string lastRingtone() { return calls().last(&IQorAudioAPI::PlayTestRingtone).arg<0>().GetString(); }
    // Counts the selections reported through the bridge. The text must match whole, so other
    // events do not add to the number.
    size_t selectionEvents() const { return std::count(bridgeData->events.begin(), bridgeData->events.end(), "3,16,nil"); }
    void offerPhone(bool offered)
    {
        confApp().confContext().answers().set(&IQorConfContext::GetPhoneCallInNumber,
                                              IQorConfContext::QorString(offered ? "+1 555 0100" : ""));
    }
    // To the final page of the speaker pass.
    void exhaustSpeakers()
    {
        // Three refusals for three entries: "Same as System", Speaker A, Speaker B. With another
        // number of test devices this would stop short of the final page. As the start builds a
        // new view, it can be called repeatedly in one test.
        audio()->startAudioWizard();
        no();
        no();
        no();
    }
};

// The real bring-up makes the wizard on first use, in a panel with a close strip.
TEST_F(AudioWizardTest, TheAudioManagerMakesTheWizardOnFirstStart)
{
    EXPECT_EQ(wizard(), nullptr);
    audio()->startAudioWizard();
    ASSERT_NE(wizard(), nullptr);
    EXPECT_TRUE(wizard()->isWindowVisible());
    auto panel = std::dynamic_pointer_cast<VMAudioWizardWindow>(wizard()->window());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->widges(), nullptr);
    // The panel hands out the strip's button as its standard close button, so closing the usual
    // way and clicking in the strip go through one button.
    EXPECT_EQ(panel->standardWindowButton(ui::WindowButton::Close), panel->widges()->closeButton());
    EXPECT_EQ(view().testState(), VMAudioWizardView::kStateSpeaker);
    EXPECT_TRUE(view().isInTesting());
    EXPECT_EQ(view().frame().size, panel->contentView()->bounds().size);

    // A second start builds a new view.
    const VMAudioWizardView* first = &view();
    audio()->startAudioWizard();
    EXPECT_NE(&view(), first);
    // Had the old view stayed in the panel, there would be three.
    EXPECT_EQ(panel->contentView()->subviews().size(), 2u) << "the new view and the close strip";
}

// Two speakers, the speaker following the system: "Same as System", then
// each device, and the third "No" ends the pass.
TEST_F(AudioWizardTest, TheSpeakerPassTriesEveryEntryOnceThenShowsTheFinalPage)
{
    audio()->startAudioWizard();
    EXPECT_EQ(view().itemPopUpButton()->itemTitles(), (std::vector<std::string> { "Same as System", "Speaker A", "Speaker B" }));
    EXPECT_EQ(view().currentSpeakerNumber(), 0);
    EXPECT_EQ(calls().last(&IQorAudioAPI::SelectSpeaker).arg<0>(), IQorAudioAPI::QorString(""));
    EXPECT_TRUE(view().isPlayingSound());
    EXPECT_EQ(text(VMAudioWizardView::kHeaderTag), "Testing speaker...");

    no();
    EXPECT_EQ(lastRingtone(), "spk-a");
    EXPECT_EQ(view().currentSpeakerNumber(), 1);
    // The system entry counts as a speaker, so two devices make 3, and the number shown is the
    // index plus one: index 1 reads as speaker 2.
    EXPECT_EQ(text(VMAudioWizardView::kHeaderTag), "You have 3 speakers, now testing speaker 2");
    EXPECT_EQ(text(VMAudioWizardView::kDeviceLabelTag), "Speaker 2");
    no();
    EXPECT_EQ(lastRingtone(), "spk-b");
    // The system entry is noted by its title, the devices by their identifiers. This list is what
    // "No" goes by when it skips entries.
    EXPECT_EQ(view().speakerDidTestArray(), (std::vector<std::string> { "Same as System", "spk-a", "spk-b" }));
    // One selection from the start itself and one from each of the two refusals.
    EXPECT_EQ(selectionEvents(), 3u) << "each selection is told to the pre-meeting module";

    // Both counts are taken before the last "No", so the checks below measure that one click.
    const size_t stops = calls().count(&IQorAudioAPI::StopTestSound);
    const size_t rings = calls().count(&IQorAudioAPI::PlayTestRingtone);
    no();
    EXPECT_EQ(view().testState(), VMAudioWizardView::kStateSpeakerDone);
    EXPECT_EQ(text(VMAudioWizardView::kHeaderTag), "You have tried all the speakers");
    EXPECT_FALSE(view().isPlayingSound());
    EXPECT_EQ(calls().count(&IQorAudioAPI::StopTestSound), stops + 1) << "the last ringtone is stopped";
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlayTestRingtone), rings) << "and no other rings";
    EXPECT_FALSE(view().itemPopUpButton()->isEnabled());
    EXPECT_EQ(answer(VMAudioWizardView::kYesTag)->accessibilityValue(), "Test Again");
}

// An entry already tried is skipped by "No" without playing; a refused
// device is not noted and is offered again.
TEST_F(AudioWizardTest, TriedEntriesAreSkippedAndRefusedOnesOfferedAgain)
{
    audio()->startAudioWizard();
    // A direct choice counts as a try just as the pass does: after this the system entry and spk-a
    // are both noted.
    view().changeSpeakerByDeviceID(std::string("spk-a"), std::string("Speaker A"));
    EXPECT_EQ(view().currentSpeakerNumber(), 1);
    const size_t rings = calls().count(&IQorAudioAPI::PlayTestRingtone);
    // No identifier and no name means the system entry, which rings again although it was tried: a
    // direct choice is not subject to the skipping. From there "No" passes over spk-a at index 1
    // and stops at spk-b, index 2.
    view().changeSpeakerByDeviceID(std::nullopt, std::nullopt);
    no();
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlayTestRingtone), rings + 2) << "spk-a skipped: the system's, then spk-b";
    EXPECT_EQ(lastRingtone(), "spk-b");

    // An answer of 0 is a refusal. The index then stays at 2, where spk-b was chosen, and does not
    // move to 1 for spk-a.
    confApp().audio().answers().set(&IQorAudioAPI::SelectSpeaker, 0);
    view().changeSpeakerByDeviceID(std::string("spk-a"), std::string("Speaker A"));
    EXPECT_FALSE(view().isPlayingSound());
    EXPECT_EQ(view().currentSpeakerNumber(), 2) << "the selection stays";
}

TEST_F(AudioWizardTest, TheFinalPageOffersTheTestAgainAndThePhone)
{
    // The case without telephone audio comes last on purpose: it leaves the second button hidden,
    // and the steps after the loop show that it comes back.
    for (bool phone : { true, false }) {
        SCOPED_TRACE(phone ? "with dial-in" : "without telephone audio");
        offerPhone(phone);
        exhaustSpeakers();
        // Looked up inside the loop, because exhaustSpeakers() has just put a new view in the
        // panel.
        auto again = answer(VMAudioWizardView::kYesTag);
        auto byPhone = answer(VMAudioWizardView::kNoTag);
        EXPECT_EQ(again->title(), "Test Again");
        EXPECT_EQ(byPhone->isHidden(), !phone);
        if (!phone) {
            // With its neighbour hidden the remaining button is centred alone, rounded down to a
            // whole point.
            EXPECT_EQ(again->frame().origin.x, std::floor((view().bounds().size.width - again->frame().size.width) / 2));
        } else {
            EXPECT_EQ(byPhone->frame().origin.x, again->frame().origin.x + again->frame().size.width + 20) << "a 20-point gap";
        }
    }
    yes();
    EXPECT_EQ(view().testState(), VMAudioWizardView::kStateSpeaker);
    EXPECT_TRUE(view().isInTesting());
    EXPECT_FALSE(answer(VMAudioWizardView::kNoTag)->isHidden()) << "testing again brings \"No\" back";
    EXPECT_EQ(answer(VMAudioWizardView::kNoTag)->title(), "No");
}

// Joined or not, the phone opens the join-audio window on Dial In.
TEST_F(AudioWizardTest, ThePhoneButtonOpensDialInJoinedOrNot)
{
    offerPhone(true);
    for (int32_t type : { 2, 0 }) {
        SCOPED_TRACE(type);
        setAudio(type, false);
        exhaustSpeakers();
        // The fourth "No" falls on the final page, where the button stands for the telephone.
        no();
        EXPECT_FALSE(wizard()->isWindowVisible());
        EXPECT_FALSE(view().isInTesting());
        EXPECT_TRUE(audio()->isAudioInfoWindowVisible());
        EXPECT_EQ(controller().tabView()->getSelectedTabTag(), VMAudioMgr::kTabDialIn);
        // Closed again so that the second round proves that the button opens the window, and not
        // that it was still open.
        audio()->closeAudioInfoWindow();
    }
}

TEST_F(AudioWizardTest, HearingTheReplayEndsTheWizardOnComputerAudioWhenNotJoined)
{
    audio()->startAudioWizard();
    // Hearing the ringtone moves the wizard on to the microphone, and recording begins at once
    // without another click.
    yes();
    EXPECT_EQ(view().testState(), VMAudioWizardView::kStateMic);
    EXPECT_EQ(text(VMAudioWizardView::kQuestionTag), "Speak and pause, do you hear a replay?");
    EXPECT_EQ(view().testMicStatus(), VMAudioWizardView::kMicRecording);
    yes();
    EXPECT_FALSE(wizard()->isWindowVisible());
    EXPECT_EQ(controller().tabView()->getSelectedTabTag(), VMAudioMgr::kTabComputerAudio);
}

// The first voice starts the one-second timer; the recording stops at its
// sixth tick even while the user talks on, and the replay follows.
TEST_F(AudioWizardTest, ARecordingStopsAtTheSixthTickAndIsPlayedBack)
{
    audio()->startAudioWizard();
    yes();
    // Entering the microphone page started the recording but not its time limit; that begins with
    // the first voice.
    view().micHasVoice(1);
    ASSERT_NE(view().micRecordTimer(), nullptr);
    // Five ticks of the one-second timer, one short of the limit, so the recording must still be
    // going on.
    advance(5.0);
    EXPECT_EQ(view().testMicStatus(), VMAudioWizardView::kMicRecording);
    EXPECT_EQ(calls().count(&IQorAudioAPI::StopMicTestRecording), 0u);
    // Shows that the level gets through while recording. The same call during the replay below
    // must leave the meter at 0.
    view().resetMicLevel(7);
    EXPECT_EQ(view().levelIndicator()->doubleValue(), 7);
    advance(1.0);
    EXPECT_EQ(calls().count(&IQorAudioAPI::StopMicTestRecording), 1u);
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlayMicTestRecording), 1u);
    EXPECT_EQ(view().testMicStatus(), VMAudioWizardView::kMicPlaying);
    view().resetMicLevel(7);
    EXPECT_EQ(view().levelIndicator()->doubleValue(), 0) << "no input level during the replay";

    // The replay's end starts a new recording.
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(2, 23, base::Value());
    EXPECT_EQ(view().testMicStatus(), VMAudioWizardView::kMicRecording);
    // The first start came with the microphone page, the second with the end of the replay.
    EXPECT_EQ(calls().count(&IQorAudioAPI::StartMicTestRecording), 2u);

    // A pause after the voice plays back at once.
    view().micHasVoice(1);
    // No time passes between the two calls, so the replay here comes from the pause and not from
    // the timer.
    view().micHasVoice(0);
    EXPECT_EQ(view().testMicStatus(), VMAudioWizardView::kMicPlaying);
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlayMicTestRecording), 2u);
}

TEST_F(AudioWizardTest, TheOriginalSoundOptionIsHeldWhileTheWizardRuns)
{
    for (bool changeable : { true, false }) {
        SCOPED_TRACE(changeable);
        // Emptied for each round so that the counts below cover one run of the wizard.
        calls().clear();
        // Has to be answered before the start, which is when the wizard decides whether to hold
        // the option. If it was not changeable, the wizard must leave it alone at both ends.
        confApp().audio().answers().set(&IQorAudioAPI::IsOriginalSoundChangeable, changeable);
        audio()->startAudioWizard();
        const auto held = calls().calls(&IQorAudioAPI::SetOriginalSoundChangeable);
        ASSERT_EQ(held.size(), changeable ? 1u : 0u);
        if (changeable) {
            EXPECT_FALSE(held[0].arg<0>());
        }
        // Escape closes the panel through its close button.
        wizard()->window()->cancelOperation();
        EXPECT_FALSE(wizard()->isWindowVisible());
        const auto given = calls().calls(&IQorAudioAPI::SetOriginalSoundChangeable);
        // The calls add up since the round began: the first holds the option with false, the
        // second, on closing, gives it back with true.
        ASSERT_EQ(given.size(), changeable ? 2u : 0u);
        if (changeable) {
            EXPECT_TRUE(given[1].arg<0>());
        }
        EXPECT_FALSE(view().isInTesting());
    }
}

TEST_F(AudioWizardTest, TheMeterLightsASegmentPerLevelStep)
{
    auto meter = VMAudiolevelIndicator::create({ 0, 0, 260, 20 });
    meter->setMaxValue(10);
    struct Case {
        double value;
        int lit;
    };
    // The lit number is value / 10 * 15, rounded down: 10 gives 15, 4 gives 6, and 1 gives 1.5 and
    // so lights 1.
    for (const Case& c : { Case { 10, 15 }, Case { 1, 1 }, Case { 0, 0 }, Case { 4, 6 } }) {
        meter->setDoubleValue(c.value);
        EXPECT_EQ(meter->litSegments(), c.lit) << c.value;
        ui::GraphicsContext context;
        meter->displayInContext(context);
        auto drawn = context.operationsOf(meter.get());
        // Unlit segments are drawn too, with a lower alpha, so the number drawn stays 15 and
        // brightness alone tells the level.
        ASSERT_EQ(drawn.size(), 15u);
        int bright = 0;
        for (const auto& segment : drawn)
            bright += segment.color->alphaComponent() == 1.0 ? 1 : 0;
        EXPECT_EQ(bright, c.lit) << c.value;
        // 15 segments and the 14 gaps between them make 29 equal parts. 260 / 29 rounds down to 8,
        // so the second segment starts two parts in, at 16.
        EXPECT_EQ(drawn[1].rect.origin.x, 2 * std::floor(260.0 / 29));
    }
}

// Without the audio interface nothing plays and "No" ends the pass at once.
TEST_F(AudioWizardTest, WithoutTheAudioInterfaceThePassEndsAtOnce)
{
    audio()->startAudioWizard();
    // Taken away after the start, so one ringtone has already been asked for; the count of 1 at
    // the end is that one.
    confApp().setPartAvailable(sim::ConfPart::Audio, false);
    const size_t audioCalls = calls().size();
    no();
    EXPECT_EQ(view().testState(), VMAudioWizardView::kStateSpeakerDone);
    // Late callbacks for the speaker and the microphone may still arrive when the interface has
    // gone; they must do no harm on the final page.
    view().speakerPlayingFileEndCallback();
    view().micHasVoice(0);
    // On the final page this is "Test Again", which returns to the speaker state even though
    // nothing can ring.
    yes();
    EXPECT_EQ(view().testState(), VMAudioWizardView::kStateSpeaker);
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlayTestRingtone), 1u) << "only the ring before the interface went";
    EXPECT_EQ(calls().count(&IQorAudioAPI::StopTestSound), 0u);
    EXPECT_GT(calls().size(), audioCalls) << "the conference was asked for its audio interface";
}

} // namespace
} // namespace confui::test
