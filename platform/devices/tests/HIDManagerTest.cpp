/*
 * Checks which devices a HID manager selects and when it tells its client about them. A table
 * first tries the matching rules on a bare description, with no manager object. The fixture then
 * puts a keyboard and a headset on a fake backend and sets a filter for the headset's vendor; its
 * callbacks write the paths of matched and removed devices into two lists. Announcements need an
 * open manager and a turn of the run loop, so tests open, change the backend, pump and compare the
 * lists.
 */
#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "devices/HIDManager.h"
#include "devices/test/FakeHIDBackend.h"

namespace devices {
namespace {

using test::FakeHIDBackend;

// The device that the fixture's vendor filter must leave out: its vendor is 1133, and the filter
// asks for 2830.
HIDDeviceDescription keyboard()
{
    HIDDeviceDescription description;
    description.path = "/dev/hidraw-keyboard";
    description.vendorID = 1133;
    description.productID = 0xC31C;
    description.product = "Keyboard";
    description.usagePairs = { { kHIDPageGenericDesktop, 0x06 } };
    return description;
}

// All keys of a dictionary must hold at once, so an empty one matches everything and an unknown
// key matches nothing. Values are compared with their type: the text "2830" does not match the
// number 2830. A usage page and usage must come from the same collection; the consumer page with
// the headset usage fails although the device has each of them in some collection.
TEST(HIDMatchingTest, DictionariesMatchPropertiesAndUsagePairs)
{
    auto headset = FakeHIDBackend::headset("/dev/hidraw0", 2830, 0x2475, "Headset One");
    struct Case {
        const char* what;
        base::Dictionary matching;
        bool matches;
    } cases[] = {
        { "empty dictionary", {}, true },
        { "vendor", { { kHIDVendorIDKey, 2830 } }, true },
        { "other vendor", { { kHIDVendorIDKey, 1133 } }, false },
        { "vendor and product", { { kHIDVendorIDKey, 2830 }, { kHIDProductIDKey, 0x2475 } }, true },
        { "vendor and other product", { { kHIDVendorIDKey, 2830 }, { kHIDProductIDKey, 0x0420 } }, false },
        { "vendor as text", { { kHIDVendorIDKey, "2830" } }, false },
        { "primary usage", { { kHIDPrimaryUsagePageKey, kHIDPageTelephony }, { kHIDPrimaryUsageKey, kHIDUsageTelephonyHeadset } }, true },
        { "second collection as device usage", { { kHIDDeviceUsagePageKey, kHIDPageConsumer }, { kHIDDeviceUsageKey, 0x01 } }, true },
        { "page of one collection, usage of another", { { kHIDDeviceUsagePageKey, kHIDPageConsumer }, { kHIDDeviceUsageKey, kHIDUsageTelephonyHeadset } }, false },
        { "phone usage", { { kHIDDeviceUsagePageKey, kHIDPageTelephony }, { kHIDDeviceUsageKey, kHIDUsageTelephonyPhone } }, false },
        { "product name", { { kHIDProductKey, "Headset One" } }, true },
        { "property the device lacks", { { kHIDManufacturerKey, "Acme" } }, false },
        { "unknown key", { { "Colour", "blue" } }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HIDManager::deviceMatches(headset, c.matching), c.matches) << c.what;
}

class HIDManagerTest : public base::test::PlatformTest {
protected:
    // Leaves the manager scheduled but not open, with both devices already plugged in. Tests that
    // expect announcements call open() themselves; copyDevices() works without it.
    void SetUp() override
    {
        PlatformTest::SetUp();
        HIDBackend::setBackendForTesting(m_backend);
        m_manager = HIDManager::create();
        m_backend->plug(keyboard());
        m_backend->plug(FakeHIDBackend::headset("/dev/hidraw-headset1", 2830, 0x2475, "Headset One"));
        m_manager->setDeviceMatching(base::Dictionary { { kHIDVendorIDKey, 2830 } });
        // Only the path is stored, so the lists do not keep device objects alive.
        m_manager->registerDeviceMatchingCallback([this](IOReturn, const HIDDeviceRef& device) { m_matched.push_back(device->description().path); });
        m_manager->registerDeviceRemovalCallback([this](IOReturn, const HIDDeviceRef& device) { m_removed.push_back(device->description().path); });
        m_manager->scheduleWithRunLoop(base::RunLoop::main(), base::kDefaultRunLoopMode);
    }

    std::shared_ptr<FakeHIDBackend> m_backend { std::make_shared<FakeHIDBackend>() };
    HIDManagerRef m_manager;
    std::vector<std::string> m_matched;
    std::vector<std::string> m_removed;
};

TEST_F(HIDManagerTest, CopyDevicesKeepsOneObjectPerDevice)
{
    auto first = m_manager->copyDevices();
    auto second = m_manager->copyDevices();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->description().path, "/dev/hidraw-headset1");
    // Compares the references, not the descriptions: asking twice must give the same object.
    EXPECT_EQ(first[0], second[0]);

    // Without a filter the keyboard shows up beside the headset.
    m_manager->setDeviceMatching(std::nullopt);
    EXPECT_EQ(m_manager->copyDevices().size(), 2u);
    // The dictionaries of an array are alternatives. The first matches the keyboard and no device
    // has vendor 9, so one device is left.
    m_manager->setDeviceMatchingMultiple(base::Array { base::Dictionary { { kHIDVendorIDKey, 1133 } }, base::Dictionary { { kHIDVendorIDKey, 9 } } });
    auto keyboards = m_manager->copyDevices();
    ASSERT_EQ(keyboards.size(), 1u);
    EXPECT_EQ(keyboards[0]->description().path, "/dev/hidraw-keyboard");
}

TEST_F(HIDManagerTest, OpeningAnnouncesPresentDevicesThenArrivalsAndRemovals)
{
    ASSERT_EQ(m_manager->open(), kIOReturnSuccess);
    EXPECT_TRUE(m_matched.empty()) << "announced inside open()";
    runLoop().runPending();
    EXPECT_EQ(m_matched, (std::vector<std::string> { "/dev/hidraw-headset1" }));

    // Four changes are handled in one pump. The second headset has another product number but the
    // right vendor, so it is announced; vendor 5310 is not. Unplugging the keyboard is not
    // reported because it never matched, which leaves the first headset as the only removal.
    m_backend->plug(FakeHIDBackend::headset("/dev/hidraw-headset2", 2830, 0x0420, "Headset Two"));
    m_backend->plug(FakeHIDBackend::headset("/dev/hidraw-other", 5310, 0x0001, "Other"));
    m_backend->unplug("/dev/hidraw-keyboard");
    m_backend->unplug("/dev/hidraw-headset1");
    runLoop().runPending();

    EXPECT_EQ(m_matched, (std::vector<std::string> { "/dev/hidraw-headset1", "/dev/hidraw-headset2" }));
    EXPECT_EQ(m_removed, (std::vector<std::string> { "/dev/hidraw-headset1" }));
}

TEST_F(HIDManagerTest, ClosedManagerReportsNothing)
{
    ASSERT_EQ(m_manager->open(), kIOReturnSuccess);
    // Closed before the run loop has run, so the announcement that open() prepared for the present
    // headset must be dropped as well as that of the headset plugged in later.
    EXPECT_EQ(m_manager->close(), kIOReturnSuccess);
    EXPECT_EQ(m_manager->close(), kIOReturnNotOpen);
    m_backend->plug(FakeHIDBackend::headset("/dev/hidraw-headset2", 2830, 0x0420, "Headset Two"));
    runLoop().runPending();
    EXPECT_TRUE(m_matched.empty());
}

} // namespace
} // namespace devices
