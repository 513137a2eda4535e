#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devices {

// The bus, vendor and product of a hid device as its HID_ID property gives
// them ("0003:00000B0E:00002475").
struct HidId {
    uint32_t bus { 0 };
    uint32_t vendor { 0 };
    uint32_t product { 0 };
    bool operator==(const HidId&) const = default;
};

std::optional<HidId> parseHidId(std::string_view text);
// "USB", "Bluetooth", ... for a bus number; empty when unknown.
std::string transportName(uint32_t bus);
// What hidraw expects to be written: the report id first, 0 for a device
// without report ids, followed by the report. `data` starts with its id byte
// when `reportID` is not 0; one that does not gets the id put in front.
std::vector<uint8_t> hidrawReportBuffer(uint32_t reportID, const uint8_t* data, size_t length);

} // namespace devices
