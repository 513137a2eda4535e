#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/BackgroundQueue.h"
#include "base/test/PlatformTest.h"
#include "devices/AudioBackend.h"
#include "devices/HIDBackend.h"
#include "devices/test/FakeAudioBackend.h"
#include "devices/test/FakeHIDBackend.h"
#include "phone/VVHostExports.h"
#include "phone/vvhost/CThreadedHidControl.h"
#include "phone/vvhost/CVVHostHidImp.h"

namespace ptui::test {

inline constexpr const char* kPluginC4 = "27E348E34651450BACF17103E68154C4";
inline constexpr const char* kPluginC5 = "27E348E34651450BACF17103E68154C5";
inline constexpr const char* kPluginC6 = "27E348E34651450BACF17103E68154C6";
inline constexpr const char* kPluginC7 = "27E348E34651450BACF17103E68154C7";
inline constexpr const char* kPluginC8 = "27E348E34651450BACF17103E68154C8";
inline constexpr const char* kPluginC9 = "27E348E34651450BACF17103E68154C9";
inline constexpr const char* kPluginCA = "27E348E34651450BACF17103E68154CA";

using Bytes = std::vector<uint8_t>;

// What the device host tells its caller, in order: "mute", "unmute",
// "pickup", "hangup". A test may act from inside a callback.
class RecordingHostCallback final : public IVVHostCallback {
public:
    void OnCallControl(int action, void* value) override
    {
        events.push_back(action == 0 ? "pickup" : action == 1 ? "hangup" : "action?");
        nullValues = nullValues && value == nullptr;
        if (onEvent)
            onEvent(events.back());
    }
    void OnStateChanged(VVState state, const void* value) override
    {
        if (state == VVState_MicMute && value)
            events.push_back(*static_cast<const unsigned char*>(value) ? "mute" : "unmute");
        if (onEvent)
            onEvent(events.back());
    }

    std::vector<std::string> events;
    bool nullValues { true };
    std::function<void(const std::string&)> onEvent;
};

// The device host as the client makes it, over scripted HID and audio
// devices: plug a headset, press its buttons, read the reports it was sent.
class DeviceHostTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        devices::HIDBackend::setBackendForTesting(m_hid);
        devices::AudioBackend::setBackendForTesting(m_audio);
        m_host = CreateVVHost(&m_callback);
        ASSERT_NE(m_host, nullptr);
    }
    void TearDown() override
    {
        DestroyVVHost(m_host);
        base::dispatch::waitForBackgroundWork();
        PlatformTest::TearDown();
    }

    VV::CVVHostHidImp& host() { return *static_cast<VV::CVVHostHidImp*>(m_host); }

    std::string plug(uint32_t vendor, uint32_t product, bool telephony = true)
    {
        const std::string path = "/dev/hidraw-" + std::to_string(vendor) + "-" + std::to_string(product) + "-" + std::to_string(m_plugged++);
        auto description = devices::test::FakeHIDBackend::headset(path, vendor, product, "Headset");
        if (!telephony)
            description.usagePairs = { { devices::kHIDPageConsumer, 0x01 } };
        m_hid->plug(description);
        return path;
    }
    void unplug(const std::string& path)
    {
        m_hid->unplug(path);
        runLoop().runPending();
    }
    void press(const std::string& path, Bytes report)
    {
        EXPECT_TRUE(m_hid->sendInputReport(path, std::move(report))) << "the device is open";
        runLoop().runPending();
    }
    // Call states are sent on the control's writer thread: send() returns
    // once it has sent them and set the call state after them.
    void send(VVState state, unsigned char value)
    {
        m_host->SendState(state, &value);
        if (auto* threaded = dynamic_cast<VV::CThreadedHidControl*>(host().control())) {
            EXPECT_TRUE(threaded->waitUntilIdle(20000));
        }
    }
    // The output reports written to the device so far, waiting for `count`
    // of them first (writer threads send the call-state reports).
    std::vector<Bytes> written(const std::string& path, size_t count = 0)
    {
        if (count) {
            EXPECT_TRUE(m_hid->waitForWrittenReports(path, count)) << "waited for " << count << " reports";
        }
        std::vector<Bytes> reports;
        for (const auto& report : m_hid->writtenReports(path)) {
            if (report.type == devices::HIDReportType::Output)
                reports.push_back(report.bytes);
        }
        return reports;
    }
    std::vector<Bytes> writtenAfter(const std::string& path, size_t skip, size_t count)
    {
        auto all = written(path, skip + count);
        return std::vector<Bytes>(all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end());
    }

    std::shared_ptr<devices::test::FakeHIDBackend> m_hid { std::make_shared<devices::test::FakeHIDBackend>() };
    std::shared_ptr<devices::test::FakeAudioBackend> m_audio { std::make_shared<devices::test::FakeAudioBackend>() };
    RecordingHostCallback m_callback;
    IVVHost* m_host { nullptr };
    int m_plugged { 0 };
};

} // namespace ptui::test
