#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/AttributedString.h"

// One row of a statistics table: its label and the values of the sending and
// the receiving side (the overall table has only the first).
struct VMDiagnosticInfo {
    ui::AttributedString title;
    std::optional<ui::AttributedString> sendInfo;
    std::optional<ui::AttributedString> receiveInfo;
    bool isHeader { false };
};

// The machine's summary under the overall table.
struct VMDiagnosticOverallInfo {
    int32_t cpuCoreNumber { 0 };
    float cpuFrequency { 0 };
    float cpuVelaUsage { 0 };
    float cpuOverallUsage { 0 };
    int32_t memorySize { 0 };
    int32_t memoryVelaUsage { 0 };
    int32_t memoryOverallUsage { 0 };
    int32_t bandwidth_send { 0 };
    int32_t bandwidth_receive { 0 };
    std::string networkType;
    std::string proxy;
};
