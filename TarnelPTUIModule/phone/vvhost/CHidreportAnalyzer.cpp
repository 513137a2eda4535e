/*
 * Turns a HID report description into the report ids and bit masks of a headset's buttons and
 * lights. InitWithDescription runs the stages in a fixed order: bytes become items, items become
 * entries, collections lose their report id, and the entries are then given masks. Each stage
 * reads what the one before left in m_items or m_entries. Afterwards WriteOutput and the Check
 * methods only read the stored locations. In a mask, bit 0 is the lowest bit of the first byte
 * after the report id.
 */
#include "phone/vvhost/CHidreportAnalyzer.h"

#include <algorithm>

#include "phone/vvhost/HidReportDescriptions.h"

namespace {

constexpr uint8_t kItemUsagePage = 0x05;
constexpr uint8_t kItemUsage = 0x09;
constexpr uint8_t kItemReportSize = 0x75;
constexpr uint8_t kItemReportCount = 0x95;
constexpr uint8_t kItemReportID = 0x85;
constexpr uint8_t kItemInput = 0x81;
constexpr uint8_t kItemOutput = 0x91;
constexpr uint8_t kItemEndCollection = 0xC0;

constexpr uint32_t kPageIndicators = 0x08;
constexpr uint32_t kPageTelephony = 0x0B;
constexpr uint32_t kPageConsumer = 0x0C;

constexpr uint32_t kUsageLedMute = 0x09;
constexpr uint32_t kUsageLedOffHook = 0x17;
constexpr uint32_t kUsageLedRing = 0x18;
constexpr uint32_t kUsageLedHold = 0x20;
constexpr uint32_t kUsageHookSwitch = 0x20;
constexpr uint32_t kUsagePhoneMute = 0x2F;
// Telephony and consumer usages below this are collections, not fields.
constexpr uint32_t kFirstFieldUsage = 0x20;

// Has to equal the defaults of usage and kind in Entry, because buildEntries recognises an
// unfilled field by it.
constexpr uint32_t kAnalyzerUnknown = 0xFF;
constexpr uint32_t kEntryKindInput = 1;
constexpr uint32_t kEntryKindOutput = 0;

// Shifts that run past 32 bits give 0 instead of undefined behaviour: sizes
// come from the description and may be anything up to 255.
uint32_t maskShiftLeft(uint32_t value, uint32_t bits) { return bits >= 32 ? 0 : value << bits; }

// Counts of 32 and more need their own case, as shifting a 32-bit value by 32 is undefined; a
// count of 3 gives 7.
uint32_t maskLowBits(uint32_t count) { return count >= 32 ? 0xFFFFFFFFu : (1u << count) - 1; }

// The index of the highest set bit; -1 for 0.
int maskTopBit(uint32_t value)
{
    int bit = -1;
    for (; value; value >>= 1)
        ++bit;
    return bit;
}

// What locateFields carries from one entry to the next within a report. The position is a value
// with one bit set, the highest bit handed out so far, not an index; 0 means that no bit has been
// placed yet.
struct SecondPassState {
    uint32_t reportID { 0 };
    uint32_t size { 0 };
    uint32_t kind { kAnalyzerUnknown };
    uint32_t position { 0 };
};

} // namespace

// Makes a repeated analysis start clean. Filling the entries with defaults also restores the
// unknown usage and kind, which buildEntries relies on.
void CHidreportAnalyzer::reset()
{
    m_items.fill({});
    m_itemCount = 0;
    m_entries.fill({});
    m_muteInput = {};
    m_hookInput = {};
    m_hookRelease = {};
    m_muteIndicator = {};
    m_offHookIndicator = {};
    m_holdIndicator = {};
    m_ringIndicator = {};
}

bool CHidreportAnalyzer::Init(const hiddeviceinfo& info, uint32_t productID)
{
    const auto description = hid_report_descriptions::find(info.vendorID, productID);
    // Returns before anything is changed, so a failed lookup leaves an earlier analysis in place.
    if (description.empty())
        return false;
    return InitWithDescription(info, productID, description);
}

bool CHidreportAnalyzer::InitWithDescription(const hiddeviceinfo& info, uint32_t productID, std::span<const uint8_t> description)
{
    m_info = info;
    m_productID = productID;
    reset();
    m_descriptionLength = static_cast<uint16_t>(std::min<size_t>(description.size(), 0xFFFF));
    generateItems(description.first(m_descriptionLength));
    buildEntries();
    clearCollectionReportIDs();
    locateFields();
    return true;
}

// Splits the bytes without looking at the size bits of a prefix: 05 0B 09 05 C0 becomes the items
// (05, 0B), (09, 05) and (C0, 0). Bytes beyond the last free item are ignored.
void CHidreportAnalyzer::generateItems(std::span<const uint8_t> description)
{
    size_t at = 0;
    while (at < description.size() && m_itemCount < kMaxItems) {
        Item& item = m_items[m_itemCount++];
        item.prefix = description[at];
        if (item.prefix == kItemEndCollection) {
            at += 1;
            continue;
        }
        // A prefix that is the very last byte gets 0 as its data instead of a read past the end.
        item.data = at + 1 < description.size() ? description[at + 1] : 0;
        at += 2;
    }
}

// The first pass: one entry per usage of the indicator, telephony and
// consumer pages, with its report id, size, count and direction. An index
// that would run past the last entry ends the pass.
void CHidreportAnalyzer::buildEntries()
{
    size_t index = 0;
    // The first entry since the last Input or Output item; that item gives its direction to all
    // entries from here to index.
    size_t groupStart = 0;
    bool inScope = false;
    // When this returns false, index is already one past the last entry, so the caller has to
    // return without using it.
    auto advance = [&index] { return ++index < kMaxEntries; };
    // Page and report id stay in force in a HID description until they are changed, so a new entry
    // takes them from the one before. Only fields still 0 are filled, which lets values given
    // explicitly win.
    auto inheritFromPrevious = [this, &index] {
        if (index == 0)
            return;
        Entry& entry = m_entries[index];
        if (entry.usagePage == 0)
            entry.usagePage = m_entries[index - 1].usagePage;
        if (entry.reportID == 0)
            entry.reportID = m_entries[index - 1].reportID;
    };
    // Walks the whole array, not just m_itemCount items; the unused ones have prefix 0 and match
    // no case.
    for (size_t i = 0; i < kMaxItems; ++i) {
        const Item& item = m_items[i];
        const uint32_t data = item.data;
        if (item.prefix == kItemEndCollection) {
            // Data of 0 in the next item is taken as the end of the description: either a second
            // End Collection follows, or the empty items after the last one.
            if (i + 1 >= kMaxItems || m_items[i + 1].data == 0)
                return;
            continue;
        }
        if (item.prefix == kItemUsagePage) {
            inScope = data == kPageIndicators || data == kPageTelephony || data == kPageConsumer;
            // Until a wanted page comes up again, sizes, counts, ids and directions are skipped
            // along with the usages.
            if (!inScope)
                continue;
            // A fresh entry just takes the page; one that already has a different page is left as
            // it is and the next is begun.
            if (m_entries[index].usagePage == 0) {
                m_entries[index].usagePage = data;
            } else if (m_entries[index].usagePage != data) {
                if (!advance())
                    return;
                m_entries[index].usagePage = data;
            }
            continue;
        }
        if (!inScope)
            continue;
        switch (item.prefix) {
        case kItemUsage:
            // Usages listed in a row each get an entry of their own, so the first fills the
            // current entry and the next ones move on.
            if (m_entries[index].usage != kAnalyzerUnknown && !advance())
                return;
            m_entries[index].usage = data;
            inheritFromPrevious();
            break;
        case kItemReportSize:
            // The first size given to an entry stays, whereas a later count replaces an earlier
            // one.
            if (m_entries[index].reportSize == 0)
                m_entries[index].reportSize = data;
            break;
        case kItemReportCount:
            if (data != kAnalyzerUnknown)
                m_entries[index].reportCount = data;
            break;
        case kItemReportID:
            if (data != m_entries[index].reportID) {
                // A new id opens a new entry only if the current one already has an id.
                if (m_entries[index].reportID != 0 && !advance())
                    return;
                m_entries[index].reportID = data;
            }
            break;
        case kItemInput:
        case kItemOutput:
            // Usages 09, 17 and 18 (hex) followed by a single Output make three output entries.
            // Entries that already have a direction keep it.
            for (size_t e = groupStart; e <= index; ++e) {
                if (m_entries[e].kind == kAnalyzerUnknown)
                    m_entries[e].kind = item.prefix == kItemInput ? kEntryKindInput : kEntryKindOutput;
            }
            inheritFromPrevious();
            if (!advance())
                return;
            groupStart = index;
            break;
        default:
            break;
        }
    }
}

// Takes the ids away so that locateFields assigns no bits to telephony collections and sees no
// change of report at them. It has to follow buildEntries, where later entries inherit the id from
// earlier ones.
void CHidreportAnalyzer::clearCollectionReportIDs()
{
    for (Entry& entry : m_entries) {
        if ((entry.usagePage == kPageTelephony || entry.usagePage == kPageConsumer) && entry.usage < kFirstFieldUsage)
            entry.reportID = 0;
    }
}

// The second pass: bit positions within each report, and where the buttons
// and lights the control needs are.
void CHidreportAnalyzer::locateFields()
{
    SecondPassState state;
    bool first = true;
    for (Entry& entry : m_entries) {
        // Bits are counted on while id and direction stay the same; an entry without an id counts
        // as part of the current report. Any other change starts again at position 0.
        const bool continues = !first && (entry.reportID == 0 || entry.reportID == state.reportID) && entry.kind == state.kind;
        if (!continues) {
            state = { entry.reportID, entry.reportSize, entry.kind, 0 };
            first = false;
        }
        if (entry.usagePage == kPageIndicators && entry.reportID != 0) {
            if (entry.reportSize == 0)
                entry.reportSize = state.size;
            else if (state.size == 0)
                state.size = entry.reportSize;
            // A light gets one bit, the top bit of its field, and a size of 0 is treated like 1.
            // Three one-bit lights in a row get the masks 1, 2 and 4.
            const uint32_t s = state.size;
            if (state.position == 0)
                entry.mask = s == 0 ? 1 : maskShiftLeft(1, s - 1);
            else
                entry.mask = s == 0 ? maskShiftLeft(state.position, 1) : maskShiftLeft(state.position, s);
            state.position = entry.mask;
            if (entry.kind == kEntryKindOutput)
                locateIndicator(entry);
        } else if (entry.usagePage == kPageConsumer) {
            // Consumer entries get no mask; they only alter the size or the id that the following
            // entries are compared with.
            if (entry.reportID == 0)
                state.size = entry.reportCount;
            else
                state.reportID = entry.reportID;
        } else if (entry.usagePage == kPageTelephony && entry.reportID != 0) {
            if (state.size != entry.reportSize)
                state.size = entry.reportSize ? entry.reportSize : 1;
            const uint32_t s = state.size;
            if (s == 0) {
                state.position = maskShiftLeft(state.position, 1);
                entry.mask = state.position;
            } else if (state.position == 0) {
                entry.mask = maskLowBits(s);
                state.position = maskShiftLeft(1, s - 1);
            } else {
                // The field is placed just above the highest bit in use. After a two-bit field
                // (mask 3, position 2) above is 2, so a one-bit field gets mask 4 and position 4.
                const uint32_t above = static_cast<uint32_t>(maskTopBit(state.position) + 1);
                entry.mask = maskShiftLeft(maskLowBits(s), above);
                state.position = maskShiftLeft(1, above + s - 1);
            }
            if (entry.kind & kEntryKindInput)
                locateTelephonyInput(entry);
        }
    }
}

// If a usage occurs twice, the later entry replaces the earlier. The off mask of the mute and
// off-hook lights is 0, so switching off means writing their bits clear.
void CHidreportAnalyzer::locateIndicator(const Entry& entry)
{
    const auto reportID = static_cast<uint8_t>(entry.reportID);
    switch (entry.usage) {
    case kUsageLedMute:
        m_muteIndicator = { reportID, entry.mask, reportID, 0 };
        break;
    case kUsageLedOffHook:
        m_offHookIndicator = { reportID, entry.mask, reportID, 0 };
        break;
    case kUsageLedRing:
        m_ringIndicator = { reportID, entry.mask };
        break;
    case kUsageLedHold:
        m_holdIndicator = { reportID, entry.mask };
        break;
    default:
        break;
    }
}

// A hook switch of several bits is released when the whole field reads back;
// a one-bit switch is released when it reads 0.
void CHidreportAnalyzer::locateTelephonyInput(const Entry& entry)
{
    const auto reportID = static_cast<uint8_t>(entry.reportID);
    if (entry.usage == kUsagePhoneMute) {
        m_muteInput = { reportID, entry.mask };
        return;
    }
    if (entry.usage != kUsageHookSwitch)
        return;
    m_hookInput = { reportID, entry.mask };
    // This is the one-bit case, with 0 meaning released; a wider switch replaces it below.
    m_hookRelease = { reportID, 0 };
    // With no data byte there are no bits to examine, and a length of 0 would make the subtraction
    // below wrap around.
    if (m_info.inputReportLength < 2)
        return;
    // The number of data bits without the id byte: a length of 2 gives 8, a length of 3 gives 16.
    const uint32_t limit = std::min<uint32_t>(32, 8u * m_info.inputReportLength - 8u);
    uint32_t run = 0;
    // Counts set bits upwards from bit 0, so a wide field that starts higher up gives 0 and keeps
    // the one-bit rule.
    while (run < limit && (entry.mask >> run) & 1u)
        ++run;
    if (run > 1) {
        m_hookRelease.mask = entry.mask;
        // Keeps only the lowest set bit: for mask 3, picking up is reported as 1 and release as 3.
        m_hookInput.mask = entry.mask & (~entry.mask + 1);
    }
}

// Writes the mask low byte first after the id and zeroes whatever lies beyond its four bytes.
// Length 3, id 2 and mask 0104h give 02 04 01.
bool CHidreportAnalyzer::composeReport(uint8_t* out, uint8_t length, uint8_t reportID, uint32_t mask) const
{
    if (length == 0)
        return false;
    out[0] = reportID;
    for (uint8_t k = 1; k < length; ++k)
        out[k] = k <= 4 ? static_cast<uint8_t>(mask >> (8 * (k - 1))) : 0;
    return true;
}

bool CHidreportAnalyzer::WriteOutput(uint8_t* out, uint8_t length, device_cap cap) const
{
    if (!out)
        return false;
    // A report sets all its lights at once, so if mute and off-hook share one, a mute report has
    // to carry the off-hook bit or it would put that light out. With mute 1 and off-hook 2, mute
    // on writes 3, mute off 2 and mute clear 0.
    const bool offHookShared = m_offHookIndicator.reportID == m_muteIndicator.reportID;
    const uint32_t offHookPart = offHookShared ? m_offHookIndicator.mask : 0;
    switch (cap) {
    case device_cap_mute_on:
        return composeReport(out, length, m_muteIndicator.reportID, m_muteIndicator.mask | offHookPart);
    case device_cap_mute_off:
        return composeReport(out, length, m_muteIndicator.reportID, m_muteIndicator.offMask | offHookPart);
    case device_cap_mute_clear:
        return composeReport(out, length, m_muteIndicator.reportID, m_muteIndicator.offMask);
    case device_cap_ring_on:
        return composeReport(out, length, m_ringIndicator.reportID, m_ringIndicator.mask);
    case device_cap_ring_off:
        // Ring-off writes an all-zero mask, which would also put out a mute or off-hook light in
        // the same report, so it is refused there.
        if (m_ringIndicator.reportID == m_muteIndicator.reportID || m_ringIndicator.reportID == m_offHookIndicator.reportID)
            return false;
        return composeReport(out, length, m_ringIndicator.reportID, 0);
    case device_cap_offhook_on:
        return composeReport(out, length, m_offHookIndicator.reportID, m_offHookIndicator.mask);
    case device_cap_offhook_clear:
        return composeReport(out, length, m_offHookIndicator.reportID, m_offHookIndicator.offMask);
    case device_cap_hold_on:
        return composeReport(out, length, m_holdIndicator.reportID, m_holdIndicator.mask);
    }
    return false;
}

bool CHidreportAnalyzer::CheckMuteInputReport(uint8_t reportID, uint32_t value) const
{
    return reportID == m_muteInput.reportID && (value & m_muteInput.mask) != 0;
}

bool CHidreportAnalyzer::CheckHookOffInputReport(uint8_t reportID, uint32_t value) const
{
    // The whole value has to match, unlike the mute test, where one common bit is enough.
    return reportID == m_hookInput.reportID && value == m_hookInput.mask;
}

bool CHidreportAnalyzer::CheckHookonInputReport(uint8_t reportID, uint32_t value) const
{
    // In a report shared with the mute button, a release value such as 0 does not tell which
    // button was let go, so it never counts as hanging up.
    return reportID == m_hookRelease.reportID && value == m_hookRelease.mask && reportID != m_muteInput.reportID;
}
