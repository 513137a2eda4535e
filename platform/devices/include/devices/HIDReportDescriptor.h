#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "devices/HIDTypes.h"

namespace devices {

// What a device's report description says about the device as a whole: its
// top-level (application) collections, whether its reports carry report ids,
// and the size in bytes of its largest input report (with the id byte). Items
// that run past the end of the description end the walk; nothing is thrown.
struct HIDReportDescriptorSummary {
    std::vector<HIDUsagePair> applicationCollections;
    bool usesReportIDs { false };
    uint32_t maxInputReportSize { 0 };
};

HIDReportDescriptorSummary summarizeReportDescriptor(std::span<const uint8_t> descriptor);

} // namespace devices
