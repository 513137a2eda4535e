/*
 * Checks how a HID report description is turned into a report id and a bit mask for each button
 * and light, and how these are then used to judge input reports and fill output reports. Some
 * tests look up built-in descriptions by vendor and product through Init, while others pass
 * hand-made bytes to InitWithDescription to reach the edge cases. Layouts are compared as text, so
 * a mismatch shows all the ids and masks at once. Output reports pass through a helper that turns
 * a refusal into an empty byte list.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "phone/vvhost/CHidreportAnalyzer.h"
#include "phone/vvhost/HidReportDescriptions.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Pairs of report id and mask. The table rows fill them by position, so the order of the members
// must not change. A pair of 0 and 0 means that the description has no such control, as with the
// hold light in several rows.
struct Layout {
    uint8_t muteInID;
    // A mask applies to the data after the report id: 0x10 is the fifth bit of the first data
    // byte.
    uint32_t muteInMask;
    uint8_t hookID;
    uint32_t hookMask;
    uint8_t muteIndID;
    uint32_t muteIndMask;
    // May equal muteIndID. Both lights then travel in one report, and writing one of them also
    // decides the state of the other.
    uint8_t offHookID;
    uint32_t offHookMask;
    uint8_t ringID;
    uint32_t ringMask;
    uint8_t holdID;
    uint32_t holdMask;
};

struct DescriptionCase {
    uint32_t vendor;
    uint32_t product;
    // The expected length of the description itself. It catches a table that was cut or extended
    // even where the layout still comes out right.
    uint16_t bytes;
    Layout layout;
};

// The layouts the general control relies on, one row per built-in description.
const DescriptionCase kDescriptionCases[] = {
    { 1151, 0xC022, 180, { 8, 1, 8, 2, 9, 1, 23, 1, 24, 1, 32, 1 } },
    { 1151, 0xC019, 441, { 8, 1, 8, 2, 9, 1, 23, 1, 24, 1, 32, 1 } },
    { 1151, 0xC035, 180, { 8, 1, 8, 2, 9, 1, 23, 1, 24, 1, 32, 1 } },
    { 1151, 0x0139, 123, { 1, 2, 1, 1, 4, 1, 5, 1, 2, 1, 0, 0 } },
    { 1151, 0xC034, 180, { 8, 1, 8, 2, 9, 1, 23, 1, 24, 1, 32, 1 } },
    { 1151, 0xC03A, 184, { 8, 1, 8, 2, 9, 1, 23, 1, 24, 1, 32, 1 } },
    { 1151, 0xAC01, 132, { 2, 2, 2, 1, 9, 1, 23, 1, 24, 1, 32, 1 } },
    { 1151, 0xC058, 184, { 8, 1, 8, 2, 9, 1, 23, 1, 24, 1, 32, 1 } },
    { 1151, 0x0415, 123, { 1, 2, 1, 1, 4, 1, 5, 1, 2, 1, 0, 0 } },
    { 1151, 0x02F7, 107, { 1, 2, 1, 1, 3, 1, 4, 1, 1, 1, 5, 1 } },
    { 1151, 0xAB01, 132, { 2, 2, 2, 1, 9, 1, 23, 1, 24, 1, 32, 1 } },
    { 1133, 0x0A56, 124, { 8, 1, 8, 2, 23, 2, 23, 1, 23, 8, 0, 0 } },
    { 1133, 0x0857, 210, { 8, 0x10, 8, 1, 9, 1, 23, 1, 24, 1, 32, 1 } },
    { 2830, 0x1016, 103, { 2, 0x10, 2, 1, 2, 4, 2, 1, 2, 8, 2, 0x10 } },
    { 2830, 0x2475, 153, { 2, 4, 2, 1, 2, 2, 2, 1, 2, 4, 2, 8 } },
    { 2830, 0x0420, 140, { 3, 0x10, 3, 1, 3, 4, 3, 1, 3, 8, 3, 0x10 } },
    { 9588, 0x0901, 106, { 2, 1, 2, 2, 3, 1, 4, 1, 5, 1, 0, 0 } },
    { 9588, 0x0961, 161, { 2, 1, 2, 2, 3, 1, 4, 1, 5, 1, 0, 0 } },
    { 2397, 0x1234, 104, { 2, 2, 2, 1, 4, 1, 5, 1, 3, 1, 6, 1 } },
};

hiddeviceinfo infoFor(uint32_t vendor)
{
    // Lengths include the id byte, so 2 leaves one byte of data and 3 leaves two. Input and output
    // reports get the same length.
    const uint8_t length = vendor == 2830 ? 3 : 2;
    return { length, length, vendor };
}

// Writes each pair as "id:mask " in the order of Layout; the first row gives "8:1 8:2 9:1 23:1
// 24:1 32:1 ". The trailing space is part of the result and must appear in literals compared with
// it.
std::string layoutOf(const CHidreportAnalyzer& a)
{
    auto pair = [](uint32_t id, uint32_t mask) { return std::to_string(id) + ":" + std::to_string(mask) + " "; };
    return pair(a.muteInput().reportID, a.muteInput().mask) + pair(a.hookInput().reportID, a.hookInput().mask)
           + pair(a.muteIndicator().reportID, a.muteIndicator().mask) + pair(a.offHookIndicator().reportID, a.offHookIndicator().mask)
           + pair(a.ringIndicator().reportID, a.ringIndicator().mask) + pair(a.holdIndicator().reportID, a.holdIndicator().mask);
}

// Must keep the order and format of the overload above, or equal layouts would compare as
// different.
std::string layoutOf(const Layout& l)
{
    auto pair = [](uint32_t id, uint32_t mask) { return std::to_string(id) + ":" + std::to_string(mask) + " "; };
    return pair(l.muteInID, l.muteInMask) + pair(l.hookID, l.hookMask) + pair(l.muteIndID, l.muteIndMask)
           + pair(l.offHookID, l.offHookMask) + pair(l.ringID, l.ringMask) + pair(l.holdID, l.holdMask);
}

// An empty result means that WriteOutput refused. The length must not exceed the 8 bytes of the
// buffer, because the copy at the end does not check it.
Bytes output(const CHidreportAnalyzer& analyzer, device_cap cap, uint8_t length = 3)
{
    std::array<uint8_t, 8> out {};
    // The filler is neither 0 nor an expected value, so a byte that the analyser leaves unwritten
    // shows up instead of passing for a zero.
    out.fill(0xEE);
    if (!analyzer.WriteOutput(out.data(), length, cap))
        return {};
    return Bytes(out.begin(), out.begin() + length);
}

TEST(CHidreportAnalyzerTest, EachBuiltInDescriptionYieldsItsProductsLayout)
{
    // A description added to the module without a row here fails at once, instead of going
    // untested.
    ASSERT_EQ(hid_report_descriptions::all().size(), std::size(kDescriptionCases));
    for (const auto& c : kDescriptionCases) {
        SCOPED_TRACE(std::to_string(c.vendor) + "/" + std::to_string(c.product));
        EXPECT_EQ(hid_report_descriptions::find(c.vendor, c.product).size(), c.bytes);
        CHidreportAnalyzer analyzer;
        ASSERT_TRUE(analyzer.Init(infoFor(c.vendor), c.product));
        EXPECT_EQ(layoutOf(analyzer), layoutOf(c.layout));
        // Every hook switch is one bit: released is the hook report with 0,
        // which is also the mute report, so a release never hangs up.
        EXPECT_EQ(analyzer.hookRelease().reportID, c.layout.hookID);
        EXPECT_EQ(analyzer.hookRelease().mask, 0u);
        EXPECT_FALSE(analyzer.CheckHookonInputReport(c.layout.hookID, 0));
        EXPECT_TRUE(analyzer.CheckHookOffInputReport(c.layout.hookID, c.layout.hookMask));
        // The extra bit 0x100 lies outside the mute masks of the table, so this shows that other
        // set bits do not hide a pressed button.
        EXPECT_TRUE(analyzer.CheckMuteInputReport(c.layout.muteInID, c.layout.muteInMask | 0x100));
        // Sets each bit of the low byte except the mute bit: a mask of 2 gives 0xFD, which must
        // not count as mute.
        EXPECT_FALSE(analyzer.CheckMuteInputReport(c.layout.muteInID, ~c.layout.muteInMask & 0xFF));
    }
}

TEST(CHidreportAnalyzerTest, AProductWithoutADescriptionIsRefused)
{
    struct Case {
        uint32_t vendor;
        uint32_t product;
    };
    // Vendor and product must match together: 0x2475 has a description under vendor 2830 but is
    // refused under 1151.
    const Case cases[] = { { 2830, 0x0001 }, { 10943, 0x0001 }, { 5310, 0x0001 }, { 1151, 0x2475 }, { 0, 0 } };
    for (const auto& c : cases) {
        CHidreportAnalyzer analyzer;
        EXPECT_FALSE(analyzer.Init(infoFor(c.vendor), c.product)) << c.vendor << "/" << c.product;
    }
}

TEST(CHidreportAnalyzerTest, ReportsOfTheSharedJabraLayoutCarryTheOffHookLightWithTheMuteLight)
{
    CHidreportAnalyzer analyzer;
    // Here the lights share report 2, with masks 2 for mute, 1 for off-hook, 4 for ring and 8 for
    // hold.
    ASSERT_TRUE(analyzer.Init(infoFor(2830), 0x2475));
    // Mute on is the mute bit 2 together with the off-hook bit 1, hence 3.
    EXPECT_EQ(output(analyzer, device_cap_mute_on), (Bytes { 0x02, 0x03, 0x00 }));
    // Mute off keeps the off-hook bit, as the call goes on. Only the clear request below takes the
    // byte down to 0.
    EXPECT_EQ(output(analyzer, device_cap_mute_off), (Bytes { 0x02, 0x01, 0x00 }));
    EXPECT_EQ(output(analyzer, device_cap_mute_clear), (Bytes { 0x02, 0x00, 0x00 }));
    EXPECT_EQ(output(analyzer, device_cap_ring_on), (Bytes { 0x02, 0x04, 0x00 }));
    // Ring off would have to be a report of zeros, and in this layout that would put out the mute
    // and off-hook lights as well.
    EXPECT_EQ(output(analyzer, device_cap_ring_off), Bytes {}) << "the ring light shares the mute light's report";
    // Gives the same bytes as mute off, because both leave just the off-hook bit set.
    EXPECT_EQ(output(analyzer, device_cap_offhook_on), (Bytes { 0x02, 0x01, 0x00 }));
    EXPECT_EQ(output(analyzer, device_cap_offhook_clear), (Bytes { 0x02, 0x00, 0x00 }));
    EXPECT_EQ(output(analyzer, device_cap_hold_on), (Bytes { 0x02, 0x08, 0x00 }));
    // The value 3 is forced in by a cast to show that a request the writer does not handle is
    // refused.
    EXPECT_EQ(output(analyzer, static_cast<device_cap>(3)), Bytes {});
    EXPECT_FALSE(analyzer.WriteOutput(nullptr, 3, device_cap_mute_on));
    EXPECT_FALSE(analyzer.WriteOutput(std::array<uint8_t, 1> {}.data(), 0, device_cap_mute_on)) << "no room for the id";
}

TEST(CHidreportAnalyzerTest, LightsInReportsOfTheirOwnAreSentSeparately)
{
    CHidreportAnalyzer analyzer;
    ASSERT_TRUE(analyzer.Init(infoFor(1151), 0xC022));
    // Only the mute bit is set, since the off-hook light has report 23 to itself and needs no
    // repeating here.
    EXPECT_EQ(output(analyzer, device_cap_mute_on, 2), (Bytes { 9, 0x01 }));
    EXPECT_EQ(output(analyzer, device_cap_mute_off, 2), (Bytes { 9, 0x00 }));
    EXPECT_EQ(output(analyzer, device_cap_ring_on, 2), (Bytes { 24, 0x01 }));
    // Allowed in this layout: a zero in report 24 touches no other light.
    EXPECT_EQ(output(analyzer, device_cap_ring_off, 2), (Bytes { 24, 0x00 }));
    EXPECT_EQ(output(analyzer, device_cap_offhook_on, 2), (Bytes { 23, 0x01 }));
    EXPECT_EQ(output(analyzer, device_cap_hold_on, 2), (Bytes { 32, 0x01 }));
    // The filler of output() would show as 0xEE, so these zeros prove that the rest of the report
    // was really written.
    EXPECT_EQ(output(analyzer, device_cap_mute_on, 6), (Bytes { 9, 0x01, 0, 0, 0, 0 })) << "bytes past the mask are 0";
}

// Telephony headset collection, report 2: hook switch and phone mute.
const Bytes kHeadsetHead = { 0x05, 0x0B, 0x09, 0x05, 0xA1, 0x01, 0x85, 0x02, 0x09, 0x20, 0x75, 0x01, 0x95, 0x01, 0x81, 0x02, 0x09, 0x2F, 0x81, 0x02 };
// Puts a mute light in report 3. Joined behind the head, it shows how far the walk came: id 3 if
// it was reached, 0 if not.
const Bytes kMuteLight = { 0x05, 0x08, 0x85, 0x03, 0x09, 0x09, 0x75, 0x01, 0x95, 0x01, 0x91, 0x02 };

// Joins the parts in the given order. An inner list such as { 0xC0, 0xC0 } becomes two bytes, not
// a count and a value, because vector prefers its initializer-list constructor.
Bytes join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(CHidreportAnalyzerTest, AnEndCollectionBeforeAnItemWithDataZeroEndsTheWalkThere)
{
    struct Case {
        const char* name;
        Bytes description;
        uint8_t muteLightID;
    };
    const Case cases[] = {
        { "the light after a data-0 item is not read", join({ kHeadsetHead, { 0xC0, 0x15, 0x00 }, kMuteLight }), 0 },
        { "the light after a non-zero item is read", join({ kHeadsetHead, { 0xC0, 0x15, 0x01 }, kMuteLight }), 3 },
        { "two End Collections in a row end it", join({ kHeadsetHead, { 0xC0, 0xC0 }, kMuteLight }), 0 },
    };
    for (const auto& c : cases) {
        CHidreportAnalyzer analyzer;
        // Stopping early is not an error: the call still succeeds and keeps what it found up to
        // that point.
        ASSERT_TRUE(analyzer.InitWithDescription(infoFor(1151), 1, c.description));
        // The hook switch comes before the End Collection, so it is found in each of the cases.
        EXPECT_EQ(analyzer.hookInput().reportID, 2) << c.name;
        EXPECT_EQ(analyzer.muteIndicator().reportID, c.muteLightID) << c.name;
    }
}

TEST(CHidreportAnalyzerTest, AHookSwitchOfSeveralBitsIsReleasedByItsWholeField)
{
    const Bytes description = { 0x05, 0x0B, 0x09, 0x05, 0xA1, 0x01, 0x85, 0x04, 0x09, 0x20, 0x75, 0x02, 0x95, 0x01, 0x81, 0x02, 0x09, 0x2F, 0x75, 0x01, 0x81, 0x02, 0xC0 };
    CHidreportAnalyzer analyzer;
    ASSERT_TRUE(analyzer.InitWithDescription(infoFor(1151), 1, description));
    // The hook field is two bits wide: its low bit 1 means off hook, the whole field 3 is the
    // release, and the mute button takes the next bit, 4.
    EXPECT_EQ(analyzer.hookInput().mask, 1u);
    EXPECT_EQ(analyzer.hookRelease().mask, 3u);
    EXPECT_EQ(analyzer.muteInput().mask, 4u);
    EXPECT_TRUE(analyzer.CheckHookOffInputReport(4, 1));
    // The value 3 matches the release mask exactly, yet it is no hang-up, since a mute press
    // arrives in report 4 too.
    EXPECT_FALSE(analyzer.CheckHookonInputReport(4, 3)) << "the release shares the mute button's report";

    hiddeviceinfo oneByte = infoFor(1151);
    // A length of 1 leaves room for the id only and for no data bits.
    oneByte.inputReportLength = 1;
    // The same analyser is initialised again, so this also shows that a second call replaces the
    // masks of the first.
    ASSERT_TRUE(analyzer.InitWithDescription(oneByte, 1, description));
    EXPECT_EQ(analyzer.hookInput().mask, 3u) << "a report too short to hold more bits keeps the field";
    EXPECT_EQ(analyzer.hookRelease().mask, 0u);
}

// Descriptions are read from tables built into the module, but the analyser
// must not trust them: cut, oversized and nonsensical ones give empty
// results, never a read past the end or an undefined shift.
TEST(CHidreportAnalyzerTest, MalformedDescriptionsGiveEmptyResultsAndNoFault)
{
    // Grows to 4 + 600 * 6 = 3604 bytes, meant to overrun the number of usages the analyser keeps.
    Bytes manyUsages = { 0x05, 0x0B, 0x85, 0x01 };
    for (int i = 0; i < 600; ++i)
        manyUsages.insert(manyUsages.end(), { 0x09, 0x2F, 0x75, 0xFF, 0x81, 0x02 });
    Bytes manyPages;
    // The value alternates, so neighbouring entries differ. The cast is needed because a braced
    // list does not accept a narrowing from int.
    for (int i = 0; i < 400; ++i)
        manyPages.insert(manyPages.end(), { 0x05, static_cast<uint8_t>(i % 2 ? 0x08 : 0x0B) });
    struct Case {
        const char* name;
        Bytes description;
    };
    const Case cases[] = {
        { "empty", {} },
        { "one byte", { 0x05 } },
        { "cut inside an item", Bytes(kHeadsetHead.begin(), kHeadsetHead.end() - 1) },
        { "unknown usages only", { 0x05, 0x0B, 0x85, 0x02, 0x09, 0x99, 0x75, 0x01, 0x81, 0x02, 0xC0 } },
        { "out-of-scope pages", { 0x05, 0x01, 0x09, 0x2F, 0x85, 0x02, 0x81, 0x02, 0xC0 } },
        { "huge report sizes", { 0x05, 0x0B, 0x85, 0x02, 0x09, 0x20, 0x75, 0xFF, 0x81, 0x02, 0x09, 0x2F, 0x75, 0x40, 0x81, 0x02, 0x05, 0x08, 0x09, 0x09, 0x75, 0xFF, 0x91, 0x02, 0x09, 0x17, 0x91, 0x02 } },
        { "more usages than entries", manyUsages },
        { "more pages than entries", manyPages },
    };
    for (const auto& c : cases) {
        CHidreportAnalyzer analyzer;
        // Even an empty description is accepted and just locates nothing, whereas Init refuses a
        // product it has no description for.
        ASSERT_TRUE(analyzer.InitWithDescription(infoFor(2830), 1, c.description)) << c.name;
        std::array<uint8_t, 3> out {};
        // The results are ignored on purpose, as a light may or may not have been found. What
        // counts is that the calls stay within the three bytes.
        for (device_cap cap : { device_cap_mute_on, device_cap_ring_on, device_cap_offhook_clear })
            analyzer.WriteOutput(out.data(), out.size(), cap);
        EXPECT_FALSE(analyzer.CheckHookonInputReport(7, 0)) << c.name;
    }
    CHidreportAnalyzer analyzer;
    ASSERT_TRUE(analyzer.InitWithDescription(infoFor(2830), 1, Bytes { 0x05, 0x0B, 0x85, 0x02, 0x09, 0x99, 0x75, 0x01, 0x81, 0x02, 0xC0 }));
    EXPECT_EQ(layoutOf(analyzer), "0:0 0:0 0:0 0:0 0:0 0:0 ") << "unknown usages locate nothing";
    // Dropping the last byte takes the data of the final item only, so the hook switch before it
    // is still located with mask 1.
    ASSERT_TRUE(analyzer.InitWithDescription(infoFor(2830), 1, Bytes(kHeadsetHead.begin(), kHeadsetHead.end() - 1)));
    EXPECT_EQ(analyzer.hookInput().mask, 1u) << "a cut last item is read with data 0, what came before stays";
}

} // namespace
