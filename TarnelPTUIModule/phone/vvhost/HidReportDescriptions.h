#pragma once

#include <cstdint>
#include <span>

// The built-in report descriptions of the telephony headsets and
// speakerphones the general control drives, in the one-data-byte item form
// the report analyser reads.
namespace hid_report_descriptions {

inline constexpr uint32_t kAnyProduct = 0xFFFFFFFFu;

struct BuiltInDescription {
    uint32_t vendorID;
    uint32_t productID; // kAnyProduct: every product of the vendor
    const uint8_t* bytes;
    uint16_t length;
};

std::span<const BuiltInDescription> all();
// Empty when the module carries no description for the device.
std::span<const uint8_t> find(uint32_t vendorID, uint32_t productID);

} // namespace hid_report_descriptions
