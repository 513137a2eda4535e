/*
 * Walks the items of a HID report descriptor and sums up its top-level application usages, its use
 * of report IDs and its largest input report. readItem() decodes one item and sets the offset of
 * the next, and Walker applies the items in order. Global values last until changed or popped,
 * while usages last only up to the next main item. An item that runs past the end stops the walk,
 * and what was gathered before it is kept. finish() has to come last, because input sizes add up
 * across items.
 */
#include "devices/HIDReportDescriptor.h"

#include <algorithm>
#include <map>
#include <optional>

namespace devices {

namespace {

enum ItemType : uint8_t { kMain = 0, kGlobal = 1, kLocal = 2 };

// Main item tags.
constexpr uint8_t kInput = 0x8;
constexpr uint8_t kCollection = 0xA;
constexpr uint8_t kEndCollection = 0xC;
// Global item tags.
constexpr uint8_t kUsagePage = 0x0;
constexpr uint8_t kReportSize = 0x7;
constexpr uint8_t kReportID = 0x8;
constexpr uint8_t kReportCount = 0x9;
constexpr uint8_t kPush = 0xA;
constexpr uint8_t kPop = 0xB;
// Local item tags.
constexpr uint8_t kUsage = 0x0;

constexpr uint8_t kLongItemPrefix = 0xFE;
constexpr uint32_t kApplicationCollection = 0x01;

struct Item {
    uint8_t type { 0 };
    uint8_t tag { 0 };
    uint32_t data { 0 };
    size_t size { 0 };
};

struct Globals {
    uint32_t usagePage { 0 };
    uint32_t reportSize { 0 };
    uint32_t reportCount { 0 };
    uint32_t reportID { 0 };
};

// Reads the item at `at`; nothing when it runs past the end.
std::optional<Item> readItem(std::span<const uint8_t> bytes, size_t at, size_t& next)
{
    uint8_t prefix = bytes[at];
    if (prefix == kLongItemPrefix) {
        // A long item has a three-byte header: prefix, data size and tag.
        if (at + 3 > bytes.size())
            return std::nullopt;
        size_t dataSize = bytes[at + 1];
        next = at + 3 + dataSize;
        if (next > bytes.size())
            return std::nullopt;
        // Type 0xFF equals none of the ItemType values, so Walker skips long items.
        return Item { 0xFF, bytes[at + 2], 0, dataSize };
    }
    // The low two bits are a size code, where 3 means four bytes; the next two are the type and
    // the upper four the tag. Prefix 0x05 is thus a global item with tag 0, a usage page, and one
    // data byte.
    static constexpr size_t kSizes[] = { 0, 1, 2, 4 };
    Item item { static_cast<uint8_t>((prefix >> 2) & 0x3), static_cast<uint8_t>(prefix >> 4), 0, kSizes[prefix & 0x3] };
    next = at + 1 + item.size;
    if (next > bytes.size())
        return std::nullopt;
    // Data is little-endian: the bytes 0x34 0x12 give 0x1234.
    for (size_t i = 0; i < item.size; ++i)
        item.data |= static_cast<uint32_t>(bytes[at + 1 + i]) << (8 * i);
    return item;
}

class Walker {
public:
    HIDReportDescriptorSummary summary;

    void apply(const Item& item)
    {
        switch (item.type) {
        case kGlobal:
            applyGlobal(item);
            break;
        case kLocal:
            // A four-byte usage carries its own page in the upper half, so 0x000C0001 is page 12,
            // usage 1. Shorter ones take the page in force when they are read.
            if (item.tag == kUsage)
                m_usages.push_back(item.size == 4 ? HIDUsagePair { item.data >> 16, item.data & 0xFFFF }
                                                  : HIDUsagePair { m_globals.usagePage, item.data });
            break;
        case kMain:
            applyMain(item);
            // Cleared only after applyMain(), which needs the usages to name a collection.
            m_usages.clear();
            break;
        default:
            break;
        }
    }

    void finish()
    {
        // Bits are rounded up to whole bytes, plus one for the ID if the descriptor uses IDs at
        // all. 20 bits make 3 bytes, or 4 with an ID.
        uint32_t idByte = summary.usesReportIDs ? 1 : 0;
        for (const auto& [id, bits] : m_inputBits)
            summary.maxInputReportSize = std::max(summary.maxInputReportSize, static_cast<uint32_t>((bits + 7) / 8 + idByte));
    }

private:
    void applyGlobal(const Item& item)
    {
        switch (item.tag) {
        case kUsagePage:
            m_globals.usagePage = item.data;
            break;
        case kReportSize:
            m_globals.reportSize = item.data;
            break;
        case kReportCount:
            m_globals.reportCount = item.data;
            break;
        case kReportID:
            m_globals.reportID = item.data;
            summary.usesReportIDs = true;
            break;
        case kPush:
            m_stack.push_back(m_globals);
            break;
        case kPop:
            // A pop without a matching push leaves the globals as they are.
            if (!m_stack.empty()) {
                m_globals = m_stack.back();
                m_stack.pop_back();
            }
            break;
        default:
            break;
        }
    }

    void applyMain(const Item& item)
    {
        switch (item.tag) {
        case kCollection:
            // Only an outermost application collection counts, named by the first usage before it.
            // Nested collections of any kind just raise the depth.
            if (m_depth == 0 && item.data == kApplicationCollection && !m_usages.empty())
                summary.applicationCollections.push_back(m_usages.front());
            ++m_depth;
            break;
        case kEndCollection:
            // A surplus end must not push the depth below zero, or the next outermost collection
            // would not be seen as one.
            if (m_depth > 0)
                --m_depth;
            break;
        case kInput:
            // Several input items can add to one report. The product is taken in 64 bits because
            // size and count are each up to 32 bits wide.
            m_inputBits[m_globals.reportID] += static_cast<uint64_t>(m_globals.reportSize) * m_globals.reportCount;
            break;
        default:
            break;
        }
    }

    Globals m_globals;
    std::vector<Globals> m_stack;
    std::vector<HIDUsagePair> m_usages;
    // Input bits per report ID, with 0 as the key while no ID has been set.
    std::map<uint32_t, uint64_t> m_inputBits;
    int m_depth { 0 };
};

} // namespace

HIDReportDescriptorSummary summarizeReportDescriptor(std::span<const uint8_t> descriptor)
{
    Walker walker;
    size_t at = 0;
    while (at < descriptor.size()) {
        size_t next = at;
        auto item = readItem(descriptor, at, next);
        if (!item)
            break;
        walker.apply(*item);
        at = next;
    }
    walker.finish();
    return walker.summary;
}

} // namespace devices
