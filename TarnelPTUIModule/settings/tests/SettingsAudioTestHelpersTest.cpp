/*
 * Clicks the audio tab's two test buttons and checks the helpers' state, the button titles, the
 * meters and the calls that reach the simulated audio API. The fixture installs one microphone and
 * one speaker before it opens tab 1, so device IDs in the expected calls are known. Time passes
 * only through advance(), which makes recording ticks, sound ends and posted work happen at chosen
 * points. Device events come either directly through onDeviceStatusChanged or from the simulated
 * engine itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/RunLoop.h"
#include "business/IQorAudioAPI.h"
#include "settings/VPMicrophoneSettingTestHelper.h"
#include "settings/VPSpeakerSettingTestHelper.h"
#include "settings/audio/SettingsAudioTab.h"
#include "settings/audio/VMSettingsSpeakerIndicator.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimConfApp.h"

namespace ptui::test {
namespace {

using TestHelpersQor = IQorAudioAPI::QorString;

// The Settings window's own test helpers, driven through the audio tab's buttons.
class SettingsAudioTestHelpersTest : public SettingWindowTest {
protected:
    // Devices and volumes go in before open(1), so the tab finds them when it first fills its
    // menus.
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        confApp().audio().setMics({ settingsAudioDevice("mic-1", "Mic", true) });
        confApp().audio().setSpeakers({ settingsAudioDevice("spk-1", "Speaker One", true) });
        confApp().audio().setVolumes(100, 100);
        open(1);
    }
    const AudioTabOutlets& o() { return settings().audioTab()->outlets(); }
    int32_t micStatus() { return settings().microphoneTestHelper()->testMicStatus(); }
    VPSpeakerSettingTestHelper& speaker() { return *settings().speakerTestHelper(); }
};

// One click is enough for a full run, because the recording stops by itself and moves on to
// playback.
TEST_F(SettingsAudioTestHelpersTest, ARecordingRunsSixTicksThenPlaysBackForFive)
{
    o().microphoneTest->performClick();
    EXPECT_EQ(calls().last(&IQorAudioAPI::StartMicTestRecording).arguments, std::tuple(TestHelpersQor("mic-1"), 0));
    std::vector<int32_t> statuses;
    // The status is sampled before each advance, so the first sample belongs to second 0. Seconds
    // 0 to 5 read 1 (recording), 6 to 10 read 2 (playing) and 11 reads 0 (idle).
    for (int tick = 1; tick <= 12; ++tick) {
        statuses.push_back(micStatus());
        advance(1);
    }
    EXPECT_EQ(statuses, (std::vector<int32_t> { 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0 }));
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlayMicTestRecording), 1u);
    EXPECT_EQ(o().microphoneTest->title(), "Test Mic");
}

// The second press ends the recording and starts playback. No tick was recorded here, yet playback
// still lasts one tick instead of none.
TEST_F(SettingsAudioTestHelpersTest, TwoPressesWithinTheFirstSecondPlayBackForOneTick)
{
    o().microphoneTest->performClick();
    o().microphoneTest->performClick();
    EXPECT_EQ(micStatus(), 2);
    EXPECT_EQ(o().microphoneTest->title(), "Playing");
    // The meter follows the microphone again while the recording plays.
    EXPECT_EQ(calls().last(&IQorAudioAPI::StartMicTestRecording).arguments, std::tuple(TestHelpersQor("mic-1"), 1));
    advance(1);
    EXPECT_EQ(micStatus(), 0);
    EXPECT_EQ(calls().count(&IQorAudioAPI::StopTestSound), 1u);
}

// Covers both places where the engine can refuse: the start of the recording and the start of its
// playback. Either refusal must bring the status back to 0 and not leave it halfway.
TEST_F(SettingsAudioTestHelpersTest, FailedStartsLeaveTheMicrophoneTestIdle)
{
    confApp().audio().answers().set(&IQorAudioAPI::StartMicTestRecording, 0);
    o().microphoneTest->performClick();
    EXPECT_EQ(micStatus(), 0);
    // Recording is allowed again so that the second round gets as far as playback, which is then
    // the step that fails.
    confApp().audio().answers().set(&IQorAudioAPI::StartMicTestRecording, 1);
    confApp().audio().answers().set(&IQorAudioAPI::PlayMicTestRecording, 0);
    o().microphoneTest->performClick();
    o().microphoneTest->performClick();
    EXPECT_EQ(micStatus(), 0);
    EXPECT_EQ(o().microphoneTest->title(), "Test Mic");
}

TEST_F(SettingsAudioTestHelpersTest, ASilentSpeakerIsRaisedToThirtyPercentWhenATestStarts)
{
    struct Case {
        float volume;
        size_t writes;
    };
    // Only a volume of exactly 0 counts as silent. At 1 the user's level is left alone and nothing
    // is written.
    for (const Case& c : { Case { 0, 1 }, Case { 1, 0 } }) {
        confApp().audio().setVolumes(c.volume, 100);
        const size_t before = calls().count(&IQorAudioAPI::SetSpeakerVolume);
        o().speakerTest->performClick();
        EXPECT_EQ(calls().count(&IQorAudioAPI::SetSpeakerVolume) - before, c.writes) << c.volume;
        if (c.writes) {
            // Volumes run up to 255 here, so thirty percent is 0.3 * 255 = 76.5.
            EXPECT_EQ(calls().last(&IQorAudioAPI::SetSpeakerVolume).arguments, std::tuple(76.5f));
        }
        // Stops the test again. Otherwise the next case's click would end a running test instead
        // of starting one.
        o().speakerTest->performClick();
    }
}

TEST_F(SettingsAudioTestHelpersTest, TheTestSoundRepeatsOnlyWhenItsOwnSoundEnds)
{
    o().speakerTest->performClick();
    ASSERT_TRUE(speaker().isInTesting());
    EXPECT_EQ(o().speakerTest->title(), "Stop");
    EXPECT_EQ(calls().last(&IQorAudioAPI::PlayTestRingtone).arguments, std::tuple(TestHelpersQor("spk-1"), 0));
    const uint32_t handle = speaker().ringHandle();
    // 40 is a marker: it stays as long as no event resets the meter.
    o().speakerIndeicator->setDoubleValue(40);
    struct Case {
        uint32_t value;
        uint32_t handle;
    };
    // The first case has the right event value but a foreign handle, the second the right handle
    // but another value. Both must match before the sound counts as ended.
    for (const Case& c : { Case { 1, handle + 100 }, Case { 2, handle } }) {
        settings().onDeviceStatusChanged(0, c.value, c.handle);
        advance(0);
        EXPECT_EQ(calls().count(&IQorAudioAPI::PlayTestRingtone), 1u) << c.value;
        EXPECT_DOUBLE_EQ(o().speakerIndeicator->doubleValue(), 40) << c.value;
    }
    // The end of its own sound resets the meter and plays it again, from the
    // main loop also while a modal panel runs.
    settings().onDeviceStatusChanged(0, 1, handle);
    EXPECT_DOUBLE_EQ(o().speakerIndeicator->doubleValue(), 0);
    // The replay is only queued by the callback, so the count is still 1 until the run loop runs.
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlayTestRingtone), 1u);
    base::RunLoop::main()->runPending(base::kModalPanelRunLoopMode);
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlayTestRingtone), 2u);
    EXPECT_TRUE(speaker().isInTesting());

    o().speakerTest->performClick();
    EXPECT_FALSE(speaker().isInTesting());
    EXPECT_EQ(o().speakerTest->title(), "Test Speaker");
}

// The simulated engine reports by itself through the device sink the module
// registered with the conference service: levels
// while testing, the end of the test sound, a device plugged in.
TEST_F(SettingsAudioTestHelpersTest, TheEnginesOwnReportsDriveTheTabThroughTheModulesSink)
{
    o().speakerTest->performClick();
    advance(0.35);
    EXPECT_DOUBLE_EQ(o().speakerIndeicator->doubleValue(), 40);
    // Now 3.35 seconds into the test, past the end of the first sound.
    advance(3);
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlayTestRingtone), 2u) << "the ended sound plays again while testing";
    o().speakerTest->performClick();

    confApp().audio().setMicLevel(63);
    o().microphoneTest->performClick();
    ASSERT_EQ(micStatus(), VPMicrophoneSettingTestHelper::kRecording);
    advance(0.25);
    EXPECT_DOUBLE_EQ(o().microphoneIndeicator->doubleValue(), 63);

    // The menu is compared with its own earlier count, so its other entries do not matter.
    const long items = o().microphoneDevices->numberOfItems();
    confApp().audio().plugDevice(true, settingsAudioDevice("mic-2", "Headset Mic"));
    advance(0);
    EXPECT_EQ(o().microphoneDevices->numberOfItems(), items + 1);
}

TEST_F(SettingsAudioTestHelpersTest, TheBalloonsArrowPointsAtTheButtonThenAtTheMenu)
{
    VMSettingsSpeakerIndicator& balloon = *o().speakerTestIndicator;
    const double width = balloon.bounds().size.width;
    EXPECT_DOUBLE_EQ(balloon.arrowX(), 8 + 55);
    EXPECT_EQ(balloon.currentString(), "Click Test Speaker to make sure you can hear others");
    // Starting the test changes both the hint and the arrow's target, and stopping it restores the
    // arrow.
    o().speakerTest->performClick();
    EXPECT_DOUBLE_EQ(balloon.arrowX(), std::trunc(width - 8 - 35));
    EXPECT_EQ(balloon.currentString(), "If you can not hear the test sound, select a different speaker");
    // The balloon sits under the button, as tall as its text needs.
    const double h = balloon.getStringHeight();
    EXPECT_DOUBLE_EQ(balloon.frame().size.height, h + 20);
    // The gap below the button depends on the text height. A text 34 high gives a balloon 54 high
    // whose origin is 34 + 12 = 46 below the button's; one 17 high sits 17 + 15 = 32 below it.
    EXPECT_DOUBLE_EQ(balloon.frame().origin.y, o().speakerTest->frame().origin.y - h - (h > 20 ? 12 : 15));
    o().speakerTest->performClick();
    EXPECT_DOUBLE_EQ(balloon.arrowX(), 8 + 55);
}

TEST_F(SettingsAudioTestHelpersTest, LeavingTheTabEndsBothTests)
{
    o().speakerTest->performClick();
    o().microphoneTest->performClick();
    EXPECT_FALSE(speaker().isInTesting()) << "the microphone test stops the speaker test";
    ASSERT_EQ(micStatus(), 1);
    // Only the microphone test is still running here, since its start already ended the speaker
    // test. Opening tab 0 must stop it and clear the remembered microphone.
    open(0);
    EXPECT_EQ(micStatus(), 0);
    EXPECT_EQ(settings().microphoneTestHelper()->microphoneID(), std::nullopt);
}

} // namespace
} // namespace ptui::test
