/*
 * Checks HID devices against a fake backend, so no hardware is needed. The usual path is
 * openHeadset(), which finds the plugged headset through a manager, opens it, registers a callback
 * and schedules it on the main run loop. Input goes in through sendInputReport() and waits until
 * the run loop is pumped; the callback then copies it into m_reports. Tests therefore send, pump
 * with runPending() and only then look. Output and feature reports go the other way and are read
 * back from the backend. The last test leaves the device layer out and checks the fake's own
 * waiting call.
 */
#include <thread>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "devices/HIDManager.h"
#include "devices/test/FakeHIDBackend.h"

namespace devices {
namespace {

using test::FakeHIDBackend;

constexpr const char* kHeadsetPath = "/dev/hidraw-headset";
constexpr uint32_t kVendor = 2830;
constexpr uint32_t kProduct = 0x2475;

// One call of the input callback. The bytes are copied so that a test can compare them after the
// callback has returned.
struct Report {
    IOReturn result;
    uint32_t reportID;
    std::vector<uint8_t> bytes;
};

class HIDDeviceTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // HIDManager::create() takes no backend argument, so the fake has to be installed before a
        // test makes a manager.
        HIDBackend::setBackendForTesting(m_backend);
        m_backend->plug(FakeHIDBackend::headset(kHeadsetPath, kVendor, kProduct, "Headset 2475"));
    }

    // Returns a device that is open and scheduled, or null after a recorded failure if the manager
    // finds none. The manager is kept in m_manager so that a test can go on using it or choose
    // when to drop it. bufferSize limits what the callback sees of a report: with 2, a report of
    // three bytes arrives as two.
    HIDDeviceRef openHeadset(size_t bufferSize = 4096)
    {
        m_manager = HIDManager::create();
        m_manager->setDeviceMatching(base::Dictionary { { kHIDVendorIDKey, kVendor } });
        auto devices = m_manager->copyDevices();
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a device, hence EXPECT followed by a separate check for an empty list.
        EXPECT_EQ(devices.size(), 1u);
        if (devices.empty())
            return nullptr;
        auto device = devices.front();
        EXPECT_EQ(device->open(), kIOReturnSuccess);
        device->registerInputReportCallback(bufferSize, [this](IOReturn result, HIDReportType, uint32_t id, const uint8_t* bytes, size_t length) {
            m_reports.push_back({ result, id, std::vector<uint8_t>(bytes, bytes + length) });
        });
        device->scheduleWithRunLoop(base::RunLoop::main(), base::kDefaultRunLoopMode);
        return device;
    }

    // Shared with the code under test through SetUp(), so a test can plug, unplug and send on the
    // same instance that the manager uses.
    std::shared_ptr<FakeHIDBackend> m_backend { std::make_shared<FakeHIDBackend>() };
    HIDManagerRef m_manager;
    std::vector<Report> m_reports;
};

TEST_F(HIDDeviceTest, MuteButtonReportReachesTheCallbackOnTheRunLoop)
{
    auto device = openHeadset();
    // The first byte is the report ID. It is passed to the callback as the number 2 and also stays
    // at the front of the bytes, so all three bytes are expected below.
    ASSERT_TRUE(m_backend->sendInputReport(kHeadsetPath, { 0x02, 0x07, 0x00 }));
    EXPECT_TRUE(m_reports.empty()) << "delivered before the run loop ran";

    runLoop().runPending();

    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].result, kIOReturnSuccess);
    EXPECT_EQ(m_reports[0].reportID, 2u);
    EXPECT_EQ(m_reports[0].bytes, (std::vector<uint8_t> { 0x02, 0x07, 0x00 }));
}

TEST_F(HIDDeviceTest, ReportsWaitForTheScheduledModeAndAreCutToTheBuffer)
{
    auto device = openHeadset(2);
    m_backend->sendInputReport(kHeadsetPath, { 0x08, 0x01, 0x55 });

    // The device is scheduled in the default mode only. Pumping another mode must neither deliver
    // the report nor lose it: the next call delivers it, cut from three bytes to the two that the
    // buffer holds.
    runLoop().runPending(base::kModalPanelRunLoopMode);
    EXPECT_TRUE(m_reports.empty());
    runLoop().runPending();

    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].bytes, (std::vector<uint8_t> { 0x08, 0x01 }));
}

TEST_F(HIDDeviceTest, UnscheduledOrClosedDeviceDeliversNothing)
{
    auto device = openHeadset();
    device->unscheduleFromRunLoop();
    // Sent while the device is open but not scheduled, so pumping the run loop has nowhere to
    // deliver it.
    m_backend->sendInputReport(kHeadsetPath, { 0x02, 0x07, 0x00 });
    runLoop().runPending();
    EXPECT_TRUE(m_reports.empty());

    device->scheduleWithRunLoop(base::RunLoop::main(), base::kDefaultRunLoopMode);
    m_backend->sendInputReport(kHeadsetPath, { 0x02, 0x07, 0x00 });
    // Here the report was sent while the device was scheduled, and close() comes before the loop
    // runs. A delivery that is already pending has to be dropped too.
    device->close();
    runLoop().runPending();
    EXPECT_TRUE(m_reports.empty());
    // With the device closed the backend has no open node to send to, and says so by returning
    // false.
    EXPECT_FALSE(m_backend->sendInputReport(kHeadsetPath, { 0x02, 0x07, 0x00 }));
}

TEST_F(HIDDeviceTest, OutputAndFeatureReportsAreWrittenFromAnyThread)
{
    auto device = openHeadset();
    const uint8_t mute[] = { 0x02, 0x03, 0x00 };
    const uint8_t ring[] = { 0x02, 0x04, 0x00 };
    EXPECT_EQ(device->setReport(HIDReportType::Output, 2, mute, sizeof mute), kIOReturnSuccess);
    std::thread writer([&] { EXPECT_EQ(device->setReport(HIDReportType::Feature, 2, ring, sizeof ring), kIOReturnSuccess); });
    // Joining before the check makes the list complete and its order certain: the output report
    // from this thread, then the feature report from the other.
    writer.join();

    using Written = FakeHIDBackend::WrittenReport;
    EXPECT_EQ(m_backend->writtenReports(kHeadsetPath),
              (std::vector<Written> { { HIDReportType::Output, 2, { 0x02, 0x03, 0x00 } }, { HIDReportType::Feature, 2, { 0x02, 0x04, 0x00 } } }));
}

TEST_F(HIDDeviceTest, FeatureReportIsReadBack)
{
    auto device = openHeadset();
    m_backend->setFeatureReport(kHeadsetPath, 5, { 0x05, 0x11, 0x22 });
    uint8_t buffer[8] = {};
    // Goes in as the capacity, 8, and comes back as the length of the report, 3. The last call
    // then passes a null buffer with that nonzero length and must be refused.
    size_t length = sizeof buffer;
    ASSERT_EQ(device->getReport(HIDReportType::Feature, 5, buffer, length), kIOReturnSuccess);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + length), (std::vector<uint8_t> { 0x05, 0x11, 0x22 }));
    EXPECT_EQ(device->getReport(HIDReportType::Feature, 5, nullptr, length), kIOReturnBadArgument);
}

TEST_F(HIDDeviceTest, UnpluggingDeliversTheRemovalOnceAndClosesTheDevice)
{
    auto device = openHeadset();
    int deviceRemovals = 0;
    std::vector<HIDDeviceRef> managerRemovals;
    device->registerRemovalCallback([&](IOReturn result) {
        EXPECT_EQ(result, kIOReturnSuccess);
        ++deviceRemovals;
    });
    m_manager->registerDeviceRemovalCallback([&](IOReturn, const HIDDeviceRef& gone) { managerRemovals.push_back(gone); });
    m_manager->scheduleWithRunLoop(base::RunLoop::main(), base::kDefaultRunLoopMode);
    ASSERT_EQ(m_manager->open(), kIOReturnSuccess);
    // Runs what opening the manager has queued for the headset already present, so that what
    // follows comes from the unplugging.
    runLoop().runPending();

    m_backend->unplug(kHeadsetPath);
    runLoop().runPending();

    EXPECT_EQ(deviceRemovals, 1);
    ASSERT_EQ(managerRemovals.size(), 1u);
    EXPECT_EQ(managerRemovals[0], device);
    EXPECT_FALSE(device->isOpen());
    EXPECT_TRUE(device->isRemoved());
    const uint8_t report[] = { 0x02, 0x00, 0x00 };
    // Removal also closes the device, so writing fails as on any closed device, while opening it
    // again gives a different error because the hardware is gone.
    EXPECT_EQ(device->setReport(HIDReportType::Output, 2, report, sizeof report), kIOReturnNotOpen);
    EXPECT_EQ(device->open(), kIOReturnNoDevice);
}

TEST_F(HIDDeviceTest, ReplugGivesAFreshDeviceThatOpensAgain)
{
    // This reference lives to the end of the test, so the device found after replugging cannot
    // merely have reused the old one's address when the two are compared.
    auto device = openHeadset();
    m_backend->unplug(kHeadsetPath);
    runLoop().runPending();
    m_backend->plug(FakeHIDBackend::headset(kHeadsetPath, kVendor, kProduct, "Headset 2475"));

    auto again = m_manager->copyDevices();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0], device);
    EXPECT_EQ(again[0]->open(), kIOReturnSuccess);
    EXPECT_TRUE(m_backend->isOpen(kHeadsetPath));
    // Two opens succeeded on this path, but the first ended with the unplugging, so one is left.
    EXPECT_EQ(m_backend->openCount(kHeadsetPath), 1);
}

TEST_F(HIDDeviceTest, OpenFailureIsReportedAndLeavesTheDeviceClosed)
{
    m_backend->setOpenResult(kHeadsetPath, kIOReturnNotPermitted);
    auto manager = HIDManager::create();
    auto devices = manager->copyDevices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0]->open(), kIOReturnNotPermitted);
    EXPECT_FALSE(devices[0]->isOpen());
    const uint8_t report[] = { 0x02 };
    // After a failed open a write answers "not open"; it does not repeat the error that open()
    // gave.
    EXPECT_EQ(devices[0]->setReport(HIDReportType::Output, 2, report, 1), kIOReturnNotOpen);
}

TEST_F(HIDDeviceTest, PropertiesAnswerTheKnownKeys)
{
    auto device = openHeadset();
    EXPECT_EQ(device->getProperty(kHIDVendorIDKey), base::Value(kVendor));
    EXPECT_EQ(device->getProperty(kHIDProductIDKey), base::Value(kProduct));
    EXPECT_EQ(device->getProperty(kHIDProductKey), base::Value("Headset 2475"));
    EXPECT_EQ(device->getProperty(kHIDPrimaryUsagePageKey), base::Value(kHIDPageTelephony));
    EXPECT_EQ(device->getProperty(kHIDPrimaryUsageKey), base::Value(kHIDUsageTelephonyHeadset));
    // A known key whose value the headset does not supply gives null, just as an unknown key does.
    EXPECT_TRUE(device->getProperty(kHIDManufacturerKey).isNull());
    EXPECT_TRUE(device->getProperty("NoSuchKey").isNull());
    EXPECT_TRUE(device->conformsTo(kHIDPageTelephony, kHIDUsageTelephonyHeadset));
    // Not only the primary usage counts: the headset has a second collection for consumer
    // controls. The page alone is not enough, though, as the phone usage on the next line shows.
    EXPECT_TRUE(device->conformsTo(kHIDPageConsumer, 0x01));
    EXPECT_FALSE(device->conformsTo(kHIDPageTelephony, kHIDUsageTelephonyPhone));
}

TEST_F(HIDDeviceTest, DeviceGoneBeforeItsReportIsDeliveredIsNotTouched)
{
    auto device = openHeadset();
    m_backend->sendInputReport(kHeadsetPath, { 0x02, 0x07, 0x00 });
    // The test's reference and the manager both go while the report is still queued, so the
    // pending delivery must cope with a device that no longer exists.
    device.reset();
    m_manager.reset();
    runLoop().runPending();
    EXPECT_TRUE(m_reports.empty());
}

} // namespace
} // namespace devices

namespace devices {
namespace {

TEST(FakeHIDBackendTest, AWaitForReportsEndsWhenAnotherThreadHasWrittenThemAndTimesOutOtherwise)
{
    auto backend = std::make_shared<test::FakeHIDBackend>();
    backend->plug(test::FakeHIDBackend::headset("/dev/hidraw-wait", 2830, 0x2475, "Headset"));
    std::unique_ptr<HIDConnection> connection;
    ASSERT_EQ(backend->open(backend->enumerate().front(), {}, connection), kIOReturnSuccess);
    std::thread writer([&] {
        const uint8_t report[] = { 0x02, 0x04, 0x00 };
        connection->setReport(HIDReportType::Output, 2, report, sizeof report);
        connection->setReport(HIDReportType::Output, 2, report, sizeof report);
    });
    // EXPECT rather than ASSERT: returning here would destroy a thread that has not been joined,
    // which ends the whole process.
    EXPECT_TRUE(backend->waitForWrittenReports("/dev/hidraw-wait", 2));
    writer.join();
    // Two reports were written and the writer has finished, so a third cannot come and the wait
    // must run out after 0.01 seconds. A path that was never plugged in ends the same way.
    EXPECT_FALSE(backend->waitForWrittenReports("/dev/hidraw-wait", 3, 0.01));
    EXPECT_FALSE(backend->waitForWrittenReports("/dev/hidraw-none", 1, 0.01));
}

} // namespace
} // namespace devices
