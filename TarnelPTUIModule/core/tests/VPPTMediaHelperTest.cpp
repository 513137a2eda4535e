// The media helper passes each device callback on to the ringers, the meeting
// side and the settings window in its order, and re-chooses the
// echo-cancellation mode when devices change.
#include <gtest/gtest.h>

#include <functional>

#include "business/IQorAudioAPI.h"
#include "core/system/VPPTAudioRingHelper.h"
#include "core/system/VPPTAudioRingProtocol.h"
#include "core/VPPTMediaHelper.h"
#include "phone/VPPTSIPRingHelper.h"
#include "qorlib/QorString.h"
#include "sim/SimAudio.h"
#include "core/tests/AudioDeviceTestSupport.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

// Puts recorders in the place of the ringers, the meeting bridge and the settings window, then
// feeds the media helper with device callbacks. All recorders write into one log, so comparing it
// as a whole checks both who was told and in which order. Values sent over the bridge are kept
// separately, and the choice of the echo mode is read from the recorded audio calls.
class RecordingRinger final : public VPPTAudioRingProtocol {
public:
    explicit RecordingRinger(RootLog log) : m_log(std::move(log)) { }
    void startRinging() override { m_log->push_back("startRinging"); }
    void stopRinging() override { m_log->push_back("stopRinging"); }
    void onAudioChanged(uint32_t param, uint32_t handle) override
    {
        m_log->push_back("onAudioChanged " + std::to_string(param) + "," + std::to_string(handle));
    }

private:
    RootLog m_log;
};

// Derives from the real phone ringer because setSipRingHelper() takes that type. The overridden
// methods write to the log instead of ringing, with "phone" in front to tell them from the
// conference ringer's entries.
class RecordingPhoneRinger final : public VPPTSIPRingHelper {
public:
    explicit RecordingPhoneRinger(RootLog log) : m_log(std::move(log)) { }
    void onAudioDeviceStatusChanged(uint32_t param, uint32_t handle) override
    {
        m_log->push_back("phone onAudioDeviceStatusChanged " + std::to_string(param) + "," + std::to_string(handle));
    }
    void cleanUp() override { m_log->push_back("phone cleanUp"); }

private:
    RootLog m_log;
};

class VPPTMediaHelperTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // Installed before the helper is created, so that the recorders are in place for whatever
        // it does from then on.
        devices.install();
        media = VPPTMediaHelper::create();
        media->setRingHelper(std::make_shared<RecordingRinger>(devices.log));
        media->setSipRingHelper(std::make_shared<RecordingPhoneRinger>(devices.log));
    }
    void TearDown() override
    {
        // The helper is released before the recorders it reports to are uninstalled.
        media.reset();
        AudioDevices::uninstall();
        PreMeetingTest::TearDown();
    }
    // Choosing an echo mode ends in one SetAECOption call, so the number of calls stands for the
    // number of choices.
    size_t aecChoices() { return calls().count(&IQorAudioAPI::SetAECOption); }

    AudioDevices devices;
    std::shared_ptr<VPPTMediaHelper> media;
};

TEST_F(VPPTMediaHelperTest, TheSharedHelperRingsWithTheConferenceRingerAndHasAPhoneRinger)
{
    // This is the shared instance with its real ringers, not the fixture's helper, so its ringing
    // reaches the audio API instead of the log.
    VPPTMediaHelper* shared = VPPTMediaHelper::sharedMediaHelper();
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<VPPTAudioRingHelper>(shared->ringHelper()), nullptr);
    EXPECT_NE(shared->sipRingHelper(), nullptr);
    shared->startRinging();
    EXPECT_EQ(calls().count(&IQorAudioAPI::PlaySound), 1u);
    shared->stopRinging();
    EXPECT_EQ(calls().count(&IQorAudioAPI::StopSound), 1u);
}

TEST_F(VPPTMediaHelperTest, EachDeviceCommandReachesItsListenersInOrder)
{
    struct Case {
        int32_t command;
        uint32_t param;
        std::vector<std::string> expected;
        std::vector<int64_t> bridgeValues; // -1: no value
        size_t aecChoices;
    };
    // Command 0 alone reaches the two ringers, and before anybody else. Commands 1, 2 and 11 tell
    // the meeting first and pass their parameter on as the value, so 1 with parameter 3 gives
    // "bridge 2,24" with 3. Command 8 turns the order round, settings before meeting. Commands 3,
    // 4 and 9 stay with the settings window, and 8 and 9 choose the echo mode once each.
    const Case cases[] = {
        { 0, 1, { "onAudioChanged 1,7", "phone onAudioDeviceStatusChanged 1,7", "bridge 2,23", "onDeviceStatusChanged 0,1,7 settings" }, { -1 }, 0 },
        { 1, 3, { "bridge 2,24", "onDeviceStatusChanged 1,3,7 settings" }, { 3 }, 0 },
        { 2, 2, { "bridge 2,25", "onDeviceStatusChanged 2,2,7 settings" }, { 2 }, 0 },
        { 11, 5, { "bridge 2,28", "onDeviceStatusChanged 11,5,7 settings" }, { 5 }, 0 },
        { 3, 1, { "onDeviceStatusChanged 3,1,7 settings" }, {}, 0 },
        { 4, 0, { "onDeviceStatusChanged 4,0,7 settings" }, {}, 0 },
        { 8, 0, { "onDeviceStatusChanged 8,0,7 settings", "bridge 2,3" }, { -1 }, 1 },
        { 9, 0, { "onDeviceStatusChanged 9,0,7 settings" }, {}, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        devices.log->clear();
        devices.bridge->params.clear();
        // The log and the values start empty in each row, but the audio calls pile up over the
        // rows and are compared by difference.
        const size_t aecBefore = aecChoices();
        media->onDeviceStatusChanged(c.command, c.param, 7);
        EXPECT_EQ(*devices.log, c.expected);
        std::vector<int64_t> values;
        // A null value is written as -1, which keeps "no value" apart from a real 0.
        for (const base::Value& value : devices.bridge->params)
            values.push_back(value.isNull() ? -1 : value.intValue());
        EXPECT_EQ(values, c.bridgeValues);
        EXPECT_EQ(aecChoices() - aecBefore, c.aecChoices);
    }
}

TEST_F(VPPTMediaHelperTest, ADeviceChangeTellsTheMeetingBeforeChoosingTheEchoModeForTheSelectedDevices)
{
    confApp().audio().answers().set(&IQorAudioAPI::GetSelectedMicName, Qor::CStringT<char>("USB Mic"));
    confApp().audio().answers().set(&IQorAudioAPI::GetSelectedSpeakerName, Qor::CStringT<char>("Speakers"));
    // A number that no count here reaches. If the meeting were never told, 99 would remain and the
    // check for 0 would fail.
    size_t aecWhenMeetingTold = 99;
    // Runs in the middle of the callback below and notes how many echo modes had been chosen by
    // then.
    devices.bridge->onEvent = [&] { aecWhenMeetingTold = aecChoices(); };
    media->onDeviceStatusChanged(VPPTMediaHelper::kCommandDeviceChangedRefreshAudio, 0, 0);
    EXPECT_EQ(aecWhenMeetingTold, 0u) << "the meeting hears of the change first";
    ASSERT_EQ(aecChoices(), 1u);
    EXPECT_EQ(calls().count(&IQorAudioAPI::GetSelectedMicName), 1u);
    EXPECT_EQ(calls().count(&IQorAudioAPI::GetSelectedSpeakerName), 1u);
    // No speakerphone known to the device host: its recommendation is 1.
    EXPECT_EQ(calls().last(&IQorAudioAPI::SetAECOption).arg<0>(), 1);
}

TEST_F(VPPTMediaHelperTest, LevelsGoToTheSettingsWindowThenToTheMeeting)
{
    media->onMicLevelChanged(42);
    media->onSpeakerLevelChanged(17);
    media->onVolumeChange(30, true);
    // The volume has no bridge entry, which is why two values and not three are expected
    // afterwards.
    EXPECT_EQ(*devices.log, (std::vector<std::string> { "onMicLevelChanged 42 settings", "bridge 2,26", "onSpeakerLevelChanged 17 settings",
                                                "bridge 2,27", "onVolumeChange 30,1 settings" }));
    ASSERT_EQ(devices.bridge->params.size(), 2u);
    EXPECT_EQ(devices.bridge->params[0].intValue(), 42);
    EXPECT_EQ(devices.bridge->params[1].intValue(), 17);
}

TEST_F(VPPTMediaHelperTest, RingingIsTheRingersAndCleaningUpLetsBothRingersGo)
{
    media->startRinging();
    media->stopRinging();
    media->cleanUp();
    // The phone ringer is told to clean up before it is released, while the conference ringer is
    // released without such a call.
    EXPECT_EQ(*devices.log, (std::vector<std::string> { "startRinging", "stopRinging", "phone cleanUp" }));
    EXPECT_EQ(media->ringHelper(), nullptr);
    EXPECT_EQ(media->sipRingHelper(), nullptr);

    devices.log->clear();
    // The same command gave four entries with ringers present. Without them the two ringer entries
    // drop out, and startRinging() does nothing instead of failing.
    media->onDeviceStatusChanged(VPPTMediaHelper::kCommandSoundChanged, 1, 3);
    media->startRinging();
    EXPECT_EQ(*devices.log, (std::vector<std::string> { "bridge 2,23", "onDeviceStatusChanged 0,1,3 settings" }));
}

} // namespace
} // namespace ptui::test
