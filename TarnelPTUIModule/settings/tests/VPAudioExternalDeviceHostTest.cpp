/*
 * Checks the headset bridge end to end against a fake HID backend, with no real hardware. The
 * fixture installs the backend and plugs in one scripted speakerphone. The tests then go through
 * the helper that the settings object hands out, and look at what reached the device and what came
 * back. One test pins the built-in device table, the other follows the device from being opened by
 * microphone name to being closed again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "devices/HIDBackend.h"
#include "devices/test/FakeHIDBackend.h"
#include "settings/VPAudioExternalDeviceHelper.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "sim/SimPTApp.h"

namespace ptui::test {
namespace {

using Bytes = std::vector<uint8_t>;

// The headset bridge on the device host the client makes, driving a scripted
// Jabra speakerphone whose product has a built-in report description.
class VPAudioExternalDeviceHostTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        // The host opens devices only once it is given a target.
        devices::HIDBackend::setBackendForTesting(m_hid);
        // Plugging in makes the device available but does not open it; the test opens it by naming
        // a matching microphone.
        m_hid->plug(devices::test::FakeHIDBackend::headset(kPath, 2830, 0x2475, "Jabra SPEAK 810"));
    }
    VPAudioExternalDeviceHelper& headset() { return *settings().audioExternalDeviceHelper(); }
    std::vector<Bytes> written(size_t count)
    {
        // Waits for the reports before copying them. Callers take front() or back() of the result,
        // so count should be at least 1.
        EXPECT_TRUE(m_hid->waitForWrittenReports(kPath, count));
        std::vector<Bytes> reports;
        for (const auto& report : m_hid->writtenReports(kPath))
            reports.push_back(report.bytes);
        return reports;
    }

    static constexpr const char* kPath = "/dev/hidraw-speak810";
    std::shared_ptr<devices::test::FakeHIDBackend> m_hid { std::make_shared<devices::test::FakeHIDBackend>() };
};

TEST_F(VPAudioExternalDeviceHostTest, TheBuiltInTableListsTheSupportedSpeakerphones)
{
    const auto& devices = headset().deviceDictionary();
    ASSERT_EQ(devices.size(), 16u);
    EXPECT_EQ(devices.front(), std::make_pair(std::string("Revolabs"), std::string("27E348E34651450BACF17103E68154C4")));
    EXPECT_EQ(devices[12], std::make_pair(std::string("Jabra SPEAK 810"), std::string("27E348E34651450BACF17103E68154C6")));
}

TEST_F(VPAudioExternalDeviceHostTest, TheSpeakerphoneInUseFollowsTheMeetingAndItsMuteButtonMutesTheMeeting)
{
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, 2u);
    // The system's microphone name carries the plugged product name, "Jabra SPEAK 810", in
    // parentheses.
    headset().updateDefaultMicName("Echo Cancelling Speakerphone (Jabra SPEAK 810)");
    ASSERT_TRUE(m_hid->isOpen(kPath)) << "the client's device host opened the speakerphone";
    EXPECT_TRUE(headset().isUsingExternalDevice());
    EXPECT_EQ(written(1).front(), (Bytes { 0x02, 0x01, 0x00 }));

    headset().setDeviceCallState(1);
    EXPECT_EQ(written(2).back(), (Bytes { 0x02, 0x01, 0x00 })) << "off-hook light";
    // The recorder has to exist before the button report is sent, or the notification would go
    // uncounted.
    base::test::NotificationRecorder recorder({ "Noti_Logitech_Mic_Status_Changed" });
    m_hid->sendInputReport(kPath, { 0x02, 0x04, 0x00 });
    // Pending run loop work is run first, so the handling of the report is done before the count
    // is read.
    runLoop().runPending();
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_TRUE(headset().isDeviceMicMuted());

    headset().updateDefaultMicName("Built-in Microphone");
    EXPECT_FALSE(m_hid->isOpen(kPath)) << "another microphone: the speakerphone is let go";
}

} // namespace
} // namespace ptui::test
