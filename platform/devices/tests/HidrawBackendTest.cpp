/*
 * Runs the Linux hidraw backend against the real system instead of a fake. Enumeration is compared
 * with the kernel's list in sysfs, and a manager is opened, closed and destroyed on top of it.
 * Failures to open are provoked with files in the temporary directory, and a FIFO in place of a
 * device node carries a report out and back through the run loop. None of this needs a HID device
 * to be attached.
 */
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <string>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "devices/HIDManager.h"
#include "linux/HidrawBackend.h"
#include "RealTimeTest.h"

namespace devices {
namespace {

// Takes away this thread's power to ignore file permissions (root has it),
// so that a permission check can fail as it does for an ordinary user.
bool dropPermissionOverridesOnThisThread()
{
    // A process ID of 0 means the calling thread. Version 3 of the interface spreads the
    // capabilities over two 32-bit words, hence the array of two below.
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // Capability n is bit n % 32 of word n / 32: CAP_DAC_OVERRIDE, number 1, is bit 1 of the first
    // word. Only the effective set is reduced, which is the one the kernel consults in permission
    // checks.
    for (int capability : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER })
        data[capability / 32].effective &= ~(1u << (capability % 32));
    return syscall(SYS_capset, &header, data) == 0;
}

HIDDeviceDescription nodeAt(std::string path, bool usesReportIDs = false)
{
    HIDDeviceDescription node;
    node.path = std::move(path);
    node.usesReportIDs = usesReportIDs;
    return node;
}

class HidrawBackendTest : public test::RealTimeTest {
protected:
    HidrawBackend m_backend;
};

// The kernel's own list of hidraw nodes, read straight from sysfs: empty on a
// machine (or container) without HID devices.
std::set<std::string> hidrawNodesInSysfs()
{
    std::set<std::string> nodes;
    std::error_code error;
    // With the error code argument a missing directory gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/hidraw", error))
        nodes.insert("/dev/" + entry.path().filename().string());
    return nodes;
}

TEST_F(HidrawBackendTest, EnumeratesExactlyTheNodesTheKernelLists)
{
    std::set<std::string> enumerated;
    for (const auto& device : m_backend.enumerate())
        enumerated.insert(device.path);
    EXPECT_EQ(enumerated, hidrawNodesInSysfs());
}

TEST_F(HidrawBackendTest, ManagerWatchesArrivalsAndStopsCleanly)
{
    HIDBackend::setBackendForTesting(std::make_shared<HidrawBackend>());
    auto manager = HIDManager::create();
    size_t matched = 0;
    // No matching is set, so each device present is counted; on a machine without any, both sides
    // of the comparison below are zero.
    manager->registerDeviceMatchingCallback([&](IOReturn, const HIDDeviceRef&) { ++matched; });
    manager->scheduleWithRunLoop(base::RunLoop::main(), base::kDefaultRunLoopMode);
    ASSERT_EQ(manager->open(), kIOReturnSuccess);
    runLoop().runPending();
    EXPECT_EQ(matched, m_backend.enumerate().size());
    EXPECT_EQ(manager->close(), kIOReturnSuccess);
    ASSERT_EQ(manager->open(), kIOReturnSuccess);
    // Destroyed while open: the manager has to end its watch without a call to close().
    manager.reset();
}

TEST_F(HidrawBackendTest, UnreadableNodeIsReportedAsNotPermitted)
{
    HIDDeviceDescription node = nodeAt((tempDir() / "hidraw7").string());
    // Mode 0 applies to later opens only; the call that creates the file still gets its
    // descriptor.
    int fd = ::open(node.path.c_str(), O_CREAT | O_WRONLY, 0);
    ASSERT_GE(fd, 0);
    ::close(fd);

    // Starts as success, so the test cannot pass if the open is never tried.
    IOReturn result = kIOReturnSuccess;
    bool dropped = true;
    // Linux keeps capabilities per thread, so the loss ends with this thread and later tests keep
    // their rights. An ordinary user has nothing to drop and goes straight to the open.
    std::thread opener([&] {
        dropped = getuid() != 0 || dropPermissionOverridesOnThisThread();
        std::unique_ptr<HIDConnection> connection;
        if (dropped)
            result = m_backend.open(node, {}, connection);
    });
    opener.join();
    if (!dropped)
        GTEST_SKIP() << "cannot give up the permission overrides of root here";

    EXPECT_EQ(result, kIOReturnNotPermitted);
    EXPECT_TRUE(log().contains("Permission denied")) << "the refusal is logged";
}

TEST_F(HidrawBackendTest, MissingNodeIsReportedAsNoDevice)
{
    auto device = HIDDevice::create(nodeAt((tempDir() / "hidraw-gone").string()), std::make_shared<HidrawBackend>());
    EXPECT_EQ(device->open(), kIOReturnNoDevice);
    EXPECT_FALSE(device->isOpen());
}

// A FIFO stands in for the node: what is written as an output report comes
// back through the reader thread as an input report.
TEST_F(HidrawBackendTest, ReaderThreadDeliversReportsOnTheRunLoop)
{
    std::string path = (tempDir() / "hidraw-loop").string();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // The flag says that reports begin with their ID, which is how the leading 0x02 comes back as
    // report ID 2.
    auto device = HIDDevice::create(nodeAt(path, true), std::make_shared<HidrawBackend>());
    ASSERT_EQ(device->open(), kIOReturnSuccess);
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> reports;
    device->registerInputReportCallback(64, [&](IOReturn, HIDReportType, uint32_t id, const uint8_t* bytes, size_t length) {
        reports.emplace_back(id, std::vector<uint8_t>(bytes, bytes + length));
    });
    device->scheduleWithRunLoop(base::RunLoop::main(), base::kDefaultRunLoopMode);

    const uint8_t mute[] = { 0x02, 0x03, 0x00 };
    ASSERT_EQ(device->setReport(HIDReportType::Output, 2, mute, sizeof mute), kIOReturnSuccess);

    // The report comes from another thread at an unknown moment, so a single pump could be too
    // early; the loop runs until it is there.
    ASSERT_TRUE(runUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports[0].first, 2u);
    EXPECT_EQ(reports[0].second, (std::vector<uint8_t> { 0x02, 0x03, 0x00 }));
    EXPECT_EQ(device->close(), kIOReturnSuccess);
}

} // namespace
} // namespace devices
