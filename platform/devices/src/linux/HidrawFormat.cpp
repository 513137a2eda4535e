/*
 * Turns HID_ID text, bus numbers and report bytes into the forms the hidraw code uses; plain
 * functions with no shared state.
 */
#include "HidrawFormat.h"

#include <charconv>

namespace devices {

namespace {

bool parseHexField(std::string_view field, uint32_t& out)
{
    // Eight hex digits are the most that fit in 32 bits.
    if (field.empty() || field.size() > 8)
        return false;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out, 16);
    return error == std::errc() && end == field.data() + field.size();
}

} // namespace

std::optional<HidId> parseHidId(std::string_view text)
{
    // For "0003:00000B0E:00002475" the colons are at 4 and 13, giving bus 3, vendor 0xB0E and
    // product 0x2475. A third colon lands in the product field and fails there.
    size_t first = text.find(':');
    size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    HidId id;
    if (!parseHexField(text.substr(0, first), id.bus) || !parseHexField(text.substr(first + 1, second - first - 1), id.vendor)
        || !parseHexField(text.substr(second + 1), id.product))
        return std::nullopt;
    return id;
}

std::string transportName(uint32_t bus)
{
    switch (bus) {
    case 0x03:
        return "USB";
    case 0x05:
        return "Bluetooth";
    case 0x18:
        return "I2C";
    case 0x06:
        return "Virtual";
    default:
        return {};
    }
}

std::vector<uint8_t> hidrawReportBuffer(uint32_t reportID, const uint8_t* data, size_t length)
{
    std::vector<uint8_t> buffer;
    buffer.reserve(length + 1);
    // With id 2, both {2, 7} and {7} become {2, 7}; with id 0, {7} becomes {0, 7}.
    bool startsWithID = reportID != 0 && length > 0 && data[0] == reportID;
    if (!startsWithID)
        buffer.push_back(static_cast<uint8_t>(reportID));
    if (length > 0)
        buffer.insert(buffer.end(), data, data + length);
    return buffer;
}

} // namespace devices
