#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// What the analyser needs to know of a device: the lengths of its input and
// output reports (with the report id byte) and its USB vendor id.
struct hiddeviceinfo {
    uint8_t inputReportLength { 0 };
    uint8_t outputReportLength { 0 };
    uint32_t vendorID { 0 };
};

// The kinds of output report the general control composes.
enum device_cap : int32_t {
    device_cap_mute_on = 0,
    device_cap_mute_off = 1,
    device_cap_mute_clear = 2,
    device_cap_ring_on = 7,
    device_cap_ring_off = 8,
    device_cap_offhook_on = 17,
    device_cap_offhook_clear = 18,
    device_cap_hold_on = 34,
};

// Learns from a telephony headset's report description (one of the built-in
// ones, chosen by vendor and product) where its hook switch and phone-mute
// button are reported and where its mute, off-hook, ring and hold lights
// live, and composes output reports from that. The description is walked
// as (prefix, one data byte) items, End Collection being a single byte.
class CHidreportAnalyzer {
public:
    struct Location {
        uint8_t reportID { 0 };
        uint32_t mask { 0 };
    };
    struct Indicator {
        uint8_t reportID { 0 };
        uint32_t mask { 0 };
        uint8_t offReportID { 0 };
        uint32_t offMask { 0 };
    };
    struct Entry {
        uint32_t usagePage { 0 };
        uint32_t usage { 0xFF };
        uint32_t reportID { 0 };
        uint32_t reportSize { 0 };
        uint32_t reportCount { 0 };
        uint32_t mask { 0 };
        uint32_t kind { 0xFF };
    };
    static constexpr size_t kMaxItems = 512;
    static constexpr size_t kMaxEntries = 256;

    // False when no built-in description matches the vendor and product.
    bool Init(const hiddeviceinfo& info, uint32_t productID);
    // Analyses the given description instead of a built-in one.
    bool InitWithDescription(const hiddeviceinfo& info, uint32_t productID, std::span<const uint8_t> description);
    bool WriteOutput(uint8_t* out, uint8_t length, device_cap cap) const;
    bool CheckMuteInputReport(uint8_t reportID, uint32_t value) const;
    bool CheckHookOffInputReport(uint8_t reportID, uint32_t value) const;
    bool CheckHookonInputReport(uint8_t reportID, uint32_t value) const;
    void Unint() { }

    const Location& muteInput() const { return m_muteInput; }
    const Location& hookInput() const { return m_hookInput; }
    const Location& hookRelease() const { return m_hookRelease; }
    const Indicator& muteIndicator() const { return m_muteIndicator; }
    const Indicator& offHookIndicator() const { return m_offHookIndicator; }
    const Location& holdIndicator() const { return m_holdIndicator; }
    const Location& ringIndicator() const { return m_ringIndicator; }

private:
    struct Item {
        uint8_t prefix { 0 };
        uint8_t data { 0 };
    };

    void reset();
    void generateItems(std::span<const uint8_t> description);
    void buildEntries();
    void clearCollectionReportIDs();
    void locateFields();
    void locateIndicator(const Entry& entry);
    void locateTelephonyInput(const Entry& entry);
    bool composeReport(uint8_t* out, uint8_t length, uint8_t reportID, uint32_t mask) const;

    uint16_t m_descriptionLength { 0 };
    std::array<Item, kMaxItems> m_items {};
    size_t m_itemCount { 0 };
    std::array<Entry, kMaxEntries> m_entries {};
    Location m_muteInput;
    Location m_hookInput;
    Location m_hookRelease;
    Indicator m_muteIndicator;
    Indicator m_offHookIndicator;
    Location m_holdIndicator;
    Location m_ringIndicator;
    hiddeviceinfo m_info;
    uint32_t m_productID { 0 };
};
