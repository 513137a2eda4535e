// Microphone, speaker and camera codes become the meeting window's tips and
// the in-meeting module's notifications; the selected devices are named from
// the conference layer's lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorAudioAPI.h"
#include "core/VPDeviceStatusHelper.h"
#include "sim/SimAudio.h"
#include "core/tests/AudioDeviceTestSupport.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

// Feeds status codes to the device helper and checks what comes out on its different routes: tips
// sent over the bridge, entries in a log shared by the recording bridge, headset and phone, and
// posted notifications. Device names come from the simulated microphone and speaker lists, where
// the record marked selected supplies the name put into the tip. A test changes those lists, the
// bridge's answers or the phone's call state first and then calls the helper, which has to pick up
// the change.
QorDeviceInfo_s audioDevice(const char* identifier, const char* name, bool selected)
{
    return { Qor::CStringT<char>(identifier), Qor::CStringT<char>(name), 0, selected ? 1 : 0 };
}

class VPDeviceStatusHelperTest : public PreMeetingTest {
protected:
    void SetUp() override
    {
        PreMeetingTest::SetUp();
        // The recording devices go in before any test calls the helper, so that its messages land
        // in their log, and TearDown takes them out before the base fixture is torn down.
        devices.install();
        confApp().audio().setMics({ audioDevice("built-in", "Built-in Microphone", false), audioDevice("usb-1", "USB Mic", true) });
        confApp().audio().setSpeakers({ audioDevice("out-1", "Speakers", true) });
    }
    void TearDown() override
    {
        AudioDevices::uninstall();
        PreMeetingTest::TearDown();
    }
    // The tips sent to the meeting window: message and type.
    std::vector<std::pair<std::string, int64_t>> tips() const
    {
        std::vector<std::pair<std::string, int64_t>> shown;
        // The bridge records the parameter of every event, and those that aren't dictionaries are
        // passed over, so the result can be shorter than the list of events.
        for (const base::Value& param : devices.bridge->params)
            if (const base::Dictionary* tip = param.dictionary())
                shown.emplace_back((*tip)["Param_ConfPoppingUpTipMessage"].stringValue(),
                                   (*tip)["Param_ConfPoppingUpTipType"].intValue());
        return shown;
    }

    AudioDevices devices;
    std::shared_ptr<VPDeviceStatusHelper> helper = VPDeviceStatusHelper::create();
};

TEST_F(VPDeviceStatusHelperTest, ANewDefaultMicrophoneIsToldToTheMeetingTheHeadsetAndThePhoneInThatOrder)
{
    helper->onMicStatusChanged(1);
    // All three write to one log, which is what makes their order checkable. Comparing the whole
    // log also rules out any further message.
    EXPECT_EQ(*devices.log, (std::vector<std::string> { "bridge 2,2", "updateDefaultMicName USB Mic", "onAudioDeviceUpdated sip" }));
    EXPECT_EQ(tips(), (std::vector<std::pair<std::string, int64_t>> {
                          { "Your default microphone has changed to USB Mic and will now be used.", 1 } }));
}

TEST_F(VPDeviceStatusHelperTest, EachCodeGivesItsTip)
{
    struct Case {
        bool microphone;
        uint32_t code;
        std::string message;
        int64_t type;
        bool phoneTold;
    };
    // The phone is told only for codes 1 and 3, a changed default device or a changed list. The
    // tip's type repeats the code in every row. The microphone's code 1 is left to the test above,
    // which also checks the order.
    const Case cases[] = {
        { true, 0, "Vela can't detect your Microphone. Please check the Microphone setup.", 0, false },
        { true, 2, "Your microphone USB Mic is not working. Please go to Settings to try a different one.", 2, false },
        { true, 3, "DEVICE_LIST_UPDATED", 3, true },
        { true, 7, "Vela can't detect the sound from your Microphone USB Mic.", 7, false },
        { true, 9, VPBundleHelper::localizedString("LN_Mute_Self_Remind_Tip_542"), 9, false },
        { false, 0, "Vela can't detect your Speaker. Please check the Speaker setup.", 0, false },
        { false, 1, "Your default speaker has changed to Speakers and will now be used.", 1, true },
        { false, 2, "Your speaker Speakers is not working. Please go to Settings to try a different one.", 2, false },
        { false, 3, "DEVICE_LIST_UPDATED", 3, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.microphone ? "microphone " : "speaker ") << c.code);
        devices.log->clear();
        // The tips are read from the bridge's parameters and the phone's message from the log, so
        // both have to be emptied for each row.
        devices.bridge->params.clear();
        if (c.microphone)
            helper->onMicStatusChanged(c.code);
        else
            helper->onSpeakerStatusChanged(c.code);
        EXPECT_EQ(tips(), (std::vector<std::pair<std::string, int64_t>> { { c.message, c.type } }));
        EXPECT_EQ(std::count(devices.log->begin(), devices.log->end(), "onAudioDeviceUpdated sip"), c.phoneTold ? 1 : 0);
    }
    // Guards the code 9 row, whose expected text is looked up the same way as the real one. If the
    // lookup merely gave the key back, that row could pass without any real text.
    EXPECT_NE(VPBundleHelper::localizedString("LN_Mute_Self_Remind_Tip_542"), "LN_Mute_Self_Remind_Tip_542");
}

TEST_F(VPDeviceStatusHelperTest, UnknownCodesAndMissingDevicesRightAfterAnAudioRestartShowNothing)
{
    // Code 9 has a tip for the microphone but none for the speaker, so the two sets of codes can't
    // be merged.
    helper->onSpeakerStatusChanged(9);
    helper->onMicStatusChanged(8);
    EXPECT_TRUE(devices.log->empty());

    // This is the meeting side's answer to the question whether core audio was just restarted.
    // While it is true, code 0 is held back for both kinds of device, but code 2 still gives its
    // tip.
    devices.bridge->answers[{ 2, 30 }] = true;
    EXPECT_TRUE(helper->isCoreAudioJustKilled());
    helper->onMicStatusChanged(0);
    helper->onSpeakerStatusChanged(0);
    EXPECT_TRUE(devices.log->empty());
    helper->onMicStatusChanged(2);
    EXPECT_EQ(tips().size(), 1u) << "only the missing-device reports wait for the restart";

    // With the meeting's target gone there is nobody to ask, and that has to count as no restart.
    VMUIInterfaceBridge::sharedBridge()->setVmpMTData(nullptr);
    EXPECT_FALSE(helper->isCoreAudioJustKilled()) << "no meeting side";
}

TEST_F(VPDeviceStatusHelperTest, TheSelectedRecordNamesTheDevice)
{
    // The selected record is placed second, so a helper that simply took the first one would
    // answer "Speakers".
    confApp().audio().setSpeakers({ audioDevice("out-1", "Speakers", false), audioDevice("out-2", "Headphones", true) });
    EXPECT_EQ(helper->getDefaultSpeakerName(), "Headphones");
    EXPECT_EQ(helper->getSelectedSpeakerDeviceID(), "out-2");
    EXPECT_EQ(helper->getDefaultMicrophoneName(), "USB Mic");
    EXPECT_EQ(helper->getSelectedMicrophoneDeviceID(), "usb-1");

    confApp().audio().setMics({ audioDevice("a", "A", false) });
    EXPECT_EQ(helper->getDefaultMicrophoneName(), std::nullopt) << "none selected";
    // The search stops at the first selected record even when its texts are empty; it doesn't go
    // on to "B". Empty texts come back as no value, for the name and the identifier alike.
    confApp().audio().setMics({ audioDevice("", "", true), audioDevice("b", "B", true) });
    EXPECT_EQ(helper->getDefaultMicrophoneName(), std::nullopt) << "the first selected record has no name";
    EXPECT_EQ(helper->getSelectedMicrophoneDeviceID(), std::nullopt);

    helper->onMicStatusChanged(2);
    // A missing name becomes empty text inside the sentence, which leaves the two spaces after
    // "microphone". The tip is still sent.
    EXPECT_EQ(tips().back().first, "Your microphone  is not working. Please go to Settings to try a different one.");
}

TEST_F(VPDeviceStatusHelperTest, TheSelectedDeviceIsReleasedAtOnceOrWhenThePhoneCallEnds)
{
    helper->cleanupSelectedAudioDevice();
    EXPECT_EQ(calls().count(&IQorAudioAPI::ReleaseSelectedAudioDevice), 1u);

    // During a phone call the release is put off: the count stays at one from the first call, and
    // the phone is asked to do the cleanup when the call ends.
    devices.sip().inCall = true;
    helper->cleanupSelectedAudioDevice();
    EXPECT_EQ(calls().count(&IQorAudioAPI::ReleaseSelectedAudioDevice), 1u);
    EXPECT_EQ(*devices.log, (std::vector<std::string> { "setIsNeedCleanupAudioWhenCallEnd 1 sip" }));
}

TEST_F(VPDeviceStatusHelperTest, CameraAndSettingChangesReachTheMeetingAsNotifications)
{
    base::test::NotificationRecorder camera({ "Noti_Device_cam" });
    helper->onCameraStatusChanged(4);
    ASSERT_EQ(camera.count(), 1u) << "posted at once";
    EXPECT_EQ(camera.notifications()[0].userInfo(), (base::Dictionary { { "Param_Device_Info_Ret", int32_t(4) } }));

    base::test::NotificationRecorder settings({ "Noti_SettingsChangedForConference" });
    // A change without a value must post nothing. Of these two calls only the second leads to a
    // notification, hence the count of one.
    helper->notifyConferenceDeviceChanged(1, std::nullopt);
    helper->notifyConferenceDeviceChanged(1, "usb-1");
    // Pending run loop work is carried out before counting here, whereas the camera's notification
    // is checked straight after the call.
    runLoop().runPending();
    ASSERT_EQ(settings.count(), 1u);
    EXPECT_EQ(settings.notifications()[0].userInfo(),
              (base::Dictionary { { "Param_SettingsChangedForConferenceType", int32_t(1) },
                                  { "Param_SettingsChangedForConferenceValue", "usb-1" } }));
}

} // namespace
} // namespace ptui::test
