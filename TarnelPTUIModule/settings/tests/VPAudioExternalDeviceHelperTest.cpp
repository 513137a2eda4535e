/*
 * Checks the bridge between a headset and the Settings window in both directions. The name of the
 * microphone in use is matched against a table of supported devices to choose the plugin the
 * device host targets; mute and call states then go out to the device, and its button presses come
 * back as meeting events or notifications. A recording host logs what is sent and lets the tests
 * press buttons, and time moves on when a test calls advance, which shows what is deferred to the
 * main loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorAudioAPI.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "ptui/test/RecordingDeviceHost.h"
#include "settings/VPAudioExternalDeviceHelper.h"
#include "settings/audio/SettingsAudioTab.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimConfApp.h"
#include "sim/SimPTApp.h"

namespace ptui::test {
namespace {

// The Settings window's own headset bridge, made at module start on a
// recording device host that supports two headsets.
class VPAudioExternalDeviceHelperTest : public SettingWindowTest {
protected:
    // The host has to be in place before the module starts, because the window's bridge is made
    // then and reads this table. The order counts: "Speak" stands before "Speak 510", and both fit
    // a microphone named "Speak 510 USB".
    void beforeStartUp() override
    {
        host = RecordingDeviceHost::install({ { "Headset X", "pid-1" }, { "Speak", "pid-speak" },
                                              { "Speak 510", "pid-510" } });
    }
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        target = std::make_shared<RecordingBridgeTarget>();
        VMUIInterfaceBridge::sharedBridge()->setVmpMTData(target);
    }
    VPAudioExternalDeviceHelper& headset() { return *settings().audioExternalDeviceHelper(); }
    // The bridge learns whether a meeting is running from the call status: 2 stands for in a
    // meeting here and 0 for none.
    void setInMeeting(bool in) { ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, in ? 2u : 0u); }
    // The device's buttons, as the device host reports them.
    void press(int32_t action) { host->callback->OnCallControl(action, nullptr); }
    // The host is handed the address of a parameter, which ends with this call. The byte must be
    // read before the callback returns, so work put off to the main loop needs a copy.
    void deviceMute(unsigned char muted) { host->callback->OnStateChanged(VVState_MicMute, &muted); }

    std::shared_ptr<RecordingDeviceHost::Log> host;
    std::shared_ptr<RecordingBridgeTarget> target;
};

TEST_F(VPAudioExternalDeviceHelperTest, TheBridgeIsMadeWithTheWindowAndPublishedOnTheSharedBridge)
{
    ASSERT_TRUE(settings().audioExternalDeviceHelper());
    EXPECT_EQ(VMUIInterfaceBridge::sharedBridge()->vmPExternalDeviceHelper(), settings().audioExternalDeviceHelper());
    EXPECT_EQ(host->syncs, 1);
    ASSERT_EQ(headset().deviceDictionary().size(), 3u);
    EXPECT_EQ(headset().deviceDictionary().front(), std::make_pair(std::string("Headset X"), std::string("pid-1")));
    EXPECT_FALSE(headset().isUsingExternalDevice());
}

TEST_F(VPAudioExternalDeviceHelperTest, TheMicrophoneInUseChoosesTheFirstSupportedNameInTableOrder)
{
    struct Case {
        const char* microphone;
        const char* plugin;
        bool using_;
    };
    // A table name matches when the microphone's name contains it, whatever the case, and the
    // first match in table order wins over a longer one. "Speak 510 USB" therefore gets
    // "pid-speak" and not "pid-510", and a name without a match targets an empty plugin id.
    const Case cases[] = {
        { "usb HEADSET x pro", "pid-1", true },
        { "Built-in Microphone", "", false },
        { "Speak 510 USB", "pid-speak", true },
        { "", "", false },
    };
    open(1);
    for (const Case& c : cases) {
        // Through the audio tab: the microphone in use goes to the bridge as the menu is built.
        confApp().audio().setMics({ settingsAudioDevice("m", c.microphone, true) });
        settings().audioTab()->initMicrophones();
        if (*c.microphone == '\0')
            headset().updateDefaultMicName(c.microphone);
        ASSERT_FALSE(host->targets.empty()) << c.microphone;
        EXPECT_EQ(host->targets.back(), c.plugin) << c.microphone;
        EXPECT_EQ(headset().isUsingExternalDevice(), c.using_) << c.microphone;
    }
}

TEST_F(VPAudioExternalDeviceHelperTest, OnlyASelectAnswerOfOneWithANameRetargetsTheHeadset)
{
    confApp().audio().setMics({ settingsAudioDevice("a", "Headset X", true), settingsAudioDevice("b", "Other", false) });
    open(1);
    struct Case {
        int32_t answer;
        std::optional<std::string> name;
        size_t retargets;
    };
    // The device change counts when SelectMic answers 1 and a name is given; the first three rows
    // each break one of these conditions. The last row retargets to an empty id because "Other" is
    // not in the table.
    const Case cases[] = { { 0, "Other", 0 }, { 2, "Other", 0 }, { 1, std::nullopt, 0 }, { 1, "Other", 1 } };
    for (const Case& c : cases) {
        confApp().audio().answers().set(&IQorAudioAPI::SelectMic, c.answer);
        // Building the audio tab has already set targets, so the growth is compared and not the
        // total.
        const size_t before = host->targets.size();
        settings().audioTab()->onChangeMicByDeviceId(std::string("b"), c.name);
        EXPECT_EQ(host->targets.size() - before, c.retargets) << c.answer;
    }
    EXPECT_EQ(host->targets.back(), "");
}

TEST_F(VPAudioExternalDeviceHelperTest, TheMuteStateIsSentOnlyWhenTheDeviceDiffers)
{
    headset().updateDefaultMicName("Headset X");
    host->deviceMuted = 1;
    host->sent.clear();
    headset().setDeviceMicMuted(true);
    EXPECT_TRUE(host->sent.empty());
    headset().setDeviceMicMuted(false);
    EXPECT_EQ(host->sent, (std::vector<std::pair<int32_t, unsigned char>> { { VVState_MicMute, 0 } }));
    // The recording host logs the unmute but leaves its deviceMuted value at 1, so the bridge
    // reads the state from the device and does not remember what it sent. A device that cannot be
    // read counts as not muted.
    EXPECT_TRUE(headset().isDeviceMicMuted());
    host->readable = false;
    EXPECT_FALSE(headset().isDeviceMicMuted());
    headset().setDeviceCallState(2);
    EXPECT_EQ(host->sent.back(), std::make_pair(int32_t { VVState_CallState }, static_cast<unsigned char>(2)));
}

TEST_F(VPAudioExternalDeviceHelperTest, HangingUpInAMeetingLeavesItThenRestoresTheCallLight)
{
    headset().updateDefaultMicName("Headset X");
    setInMeeting(true);
    host->sent.clear();
    press(1);
    ASSERT_EQ(target->events.size(), 1u);
    EXPECT_EQ(target->events.front().type, 3);
    EXPECT_EQ(target->events.front().subType, 9);
    // The meeting event is delivered at once, but the call light waits for the main loop, so
    // nothing has been sent until time advances.
    EXPECT_TRUE(host->sent.empty());
    advance(0.001);
    EXPECT_EQ(host->sent, (std::vector<std::pair<int32_t, unsigned char>> { { VVState_CallState, 1 } }));

    // Outside a meeting a hang-up and a pick-up do nothing.
    setInMeeting(false);
    host->sent.clear();
    press(1);
    press(0);
    advance(0.001);
    EXPECT_EQ(target->events.size(), 1u);
    EXPECT_TRUE(host->sent.empty());
}

TEST_F(VPAudioExternalDeviceHelperTest, TheMuteButtonMutesTheMeetingOnlyDuringOne)
{
    headset().updateDefaultMicName("Headset X");
    base::test::NotificationRecorder recorder({ "Noti_Logitech_Mic_Status_Changed" });
    deviceMute(1);
    EXPECT_EQ(recorder.count(), 0u) << "no meeting";
    setInMeeting(true);
    deviceMute(1);
    deviceMute(0);
    ASSERT_EQ(recorder.count(), 2u);
    const auto first = recorder.notifications().front();
    EXPECT_EQ(first.userInfo()->find("param")->stringValue(), "Microphone");
    EXPECT_EQ(first.userInfo()->find("param2")->intValue(), 1);
    EXPECT_EQ(recorder.last()->userInfo()->find("param2")->intValue(), 0);
    // The null data checks that a call state change is passed over without reading its value.
    host->callback->OnStateChanged(VVState_CallState, nullptr);
    EXPECT_EQ(recorder.count(), 2u);
}

TEST_F(VPAudioExternalDeviceHelperTest, AButtonPressedOnAWorkerThreadActsOnTheMainLoop)
{
    headset().updateDefaultMicName("Headset X");
    setInMeeting(true);
    base::test::NotificationRecorder recorder({ "Noti_Logitech_Mic_Status_Changed" });
    std::thread worker([this] { deviceMute(1); });
    // After the join the callback has returned, so the count of 0 shows the press was queued and
    // not handled on the worker; advancing by 0 is enough to run it.
    worker.join();
    EXPECT_EQ(recorder.count(), 0u);
    advance(0);
    EXPECT_EQ(recorder.count(), 1u);
}

// The real device host, for a plugin id of no device family: no control.
TEST_F(VPAudioExternalDeviceHelperTest, WithTheRealHostAndNoDeviceFamilyNothingIsSentAndReadsAnswerNo)
{
    // The null host brings back the real one while the table is still the test's own. A matched
    // name alone makes the device count as in use, even when its plugin id gives no device to
    // control, so the calls below must cope with that.
    vvhost::setDeviceHostForTesting(nullptr, { { "Headset X", "pid-1" } });
    auto helper = VPAudioExternalDeviceHelper::create();
    helper->updateDefaultMicName("Headset X");
    EXPECT_TRUE(helper->isUsingExternalDevice()) << "a supported name matched";
    EXPECT_FALSE(helper->isDeviceMicMuted());
    helper->setDeviceMicMuted(true);
    helper->setDeviceCallState(1);
    helper->cleanup();
    // Cleaning up leaves no device id at all, which differs from the empty id of a microphone
    // without a match.
    EXPECT_EQ(helper->externalDeviceID(), std::nullopt);
    EXPECT_TRUE(helper->deviceDictionary().empty());
}

// A hostile table: a record whose name is no UTF-8 text is skipped.
TEST_F(VPAudioExternalDeviceHelperTest, ATableRecordThatIsNoTextIsSkipped)
{
    // The byte 0xFF cannot occur in UTF-8. The new table is read by a second bridge made below, as
    // the window's own was made from the fixture's table.
    RecordingDeviceHost::install({ { std::string("\xff\xfe", 2), "pid-bad" }, { "Good", "pid-good" } });
    auto helper = VPAudioExternalDeviceHelper::create();
    ASSERT_EQ(helper->deviceDictionary().size(), 1u);
    EXPECT_EQ(helper->deviceDictionary().front().first, "Good");
    helper->cleanup();
}

} // namespace
} // namespace ptui::test
