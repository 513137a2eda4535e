#include <gtest/gtest.h>

#include "devices/HIDReportDescriptor.h"
#include "linux/HidrawFormat.h"

namespace devices {
namespace {

// A telephony headset with a consumer-control collection: hook switch and
// phone mute in input report 2, mute and off-hook lights in output report 2,
// volume keys in input report 3.
const std::vector<uint8_t> kHeadsetDescriptor {
    0x05, 0x0B, 0x09, 0x05, 0xA1, 0x01,             // Telephony / Headset, application
    0x85, 0x02, 0x15, 0x00, 0x25, 0x01, 0x75, 0x01, // report 2, 1-bit fields
    0x95, 0x01, 0x09, 0x20, 0x81, 0x02,             // hook switch
    0x09, 0x2F, 0x81, 0x06,                         // phone mute
    0x95, 0x06, 0x81, 0x01,                         // padding
    0xA1, 0x02, 0x05, 0x08, 0x09, 0x09, 0x09, 0x17, // logical collection: LEDs mute, off-hook
    0x95, 0x02, 0x91, 0x02, 0x95, 0x06, 0x91, 0x01, 0xC0,
    0xC0,
    0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01,             // Consumer / Consumer Control, application
    0x85, 0x03, 0x09, 0xE9, 0x09, 0xEA, 0x75, 0x01, 0x95, 0x02, 0x81, 0x02,
    0x95, 0x0E, 0x81, 0x01,                         // padding to 16 bits
    0xC0,
};

TEST(HIDReportDescriptorTest, SummarizesCollectionsIdsAndInputSize)
{
    auto summary = summarizeReportDescriptor(kHeadsetDescriptor);
    EXPECT_EQ(summary.applicationCollections, (std::vector<HIDUsagePair> { { 0x0B, 0x05 }, { 0x0C, 0x01 } }));
    EXPECT_TRUE(summary.usesReportIDs);
    EXPECT_EQ(summary.maxInputReportSize, 3u); // report 3: id byte + 16 bits
}

TEST(HIDReportDescriptorTest, ExtendedUsageAndNoReportIds)
{
    // Usage given with its page in the high half; a long item is skipped.
    const std::vector<uint8_t> descriptor { 0x0B, 0x01, 0x00, 0x0B, 0x00, 0xA1, 0x01, 0xFE, 0x02, 0x10, 0xAA, 0xBB,
                                            0x75, 0x08, 0x95, 0x05, 0x81, 0x02, 0xC0 };
    auto summary = summarizeReportDescriptor(descriptor);
    EXPECT_EQ(summary.applicationCollections, (std::vector<HIDUsagePair> { { 0x0B, 0x01 } }));
    EXPECT_FALSE(summary.usesReportIDs);
    EXPECT_EQ(summary.maxInputReportSize, 5u);
}

TEST(HIDReportDescriptorTest, MalformedDescriptionsEndTheWalkWithoutHarm)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t collections;
    } cases[] = {
        { "empty", {}, 0 },
        { "item cut short", { 0x05, 0x0B, 0x09, 0x05, 0xA1, 0x01, 0x27, 0xFF }, 1 },
        { "long item cut short", { 0x05, 0x0B, 0x09, 0x05, 0xA1, 0x01, 0xFE, 0x40, 0x00, 0x01 }, 1 },
        { "long item header cut short", { 0xFE, 0x01 }, 0 },
        { "collection without usage", { 0xA1, 0x01, 0xC0 }, 0 },
        { "end collection without collection", { 0xC0, 0xC0, 0x05, 0x0B, 0x09, 0x01, 0xA1, 0x01 }, 1 },
        { "pop without push", { 0xB4, 0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01 }, 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(summarizeReportDescriptor(c.bytes).applicationCollections.size(), c.collections) << c.what;
}

TEST(HidrawFormatTest, ParsesHidIds)
{
    EXPECT_EQ(parseHidId("0003:00000B0E:00002475"), (HidId { 3, 0x0B0E, 0x2475 }));
    EXPECT_EQ(parseHidId("0005:0000046D:0000B01A"), (HidId { 5, 0x046D, 0xB01A }));
    for (const char* bad : { "", "0003", "0003:00000B0E", "0003:zz:0001", "0003:00000B0E:", "0003:000000000B0E:0001", "0003:0B0E:0001:7" })
        EXPECT_FALSE(parseHidId(bad).has_value()) << bad;
    EXPECT_EQ(transportName(3), "USB");
    EXPECT_EQ(transportName(0x77), "");
}

TEST(HidrawFormatTest, WrittenReportsStartWithTheirId)
{
    const uint8_t withId[] = { 0x02, 0x03, 0x00 };
    const uint8_t withoutId[] = { 0x03, 0x00 };
    EXPECT_EQ(hidrawReportBuffer(2, withId, 3), (std::vector<uint8_t> { 0x02, 0x03, 0x00 }));
    EXPECT_EQ(hidrawReportBuffer(2, withoutId, 2), (std::vector<uint8_t> { 0x02, 0x03, 0x00 }));
    EXPECT_EQ(hidrawReportBuffer(0, withoutId, 2), (std::vector<uint8_t> { 0x00, 0x03, 0x00 }));
    EXPECT_EQ(hidrawReportBuffer(9, nullptr, 0), (std::vector<uint8_t> { 0x09 }));
}

} // namespace
} // namespace devices
