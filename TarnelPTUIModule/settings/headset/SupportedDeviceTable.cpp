/*
 * Turns a fixed-layout byte table into pairs of owned strings in table order, so the result does
 * not depend on the table's memory.
 */
#include "settings/headset/SupportedDeviceTable.h"

#include <cstring>
#include <algorithm>
#include <optional>

#include "base/Strings.h"

namespace supported_device_table {
namespace {

constexpr size_t kTableRecords = 16;
constexpr size_t kTableRecordSize = 2048;
constexpr size_t kTableFieldSize = 1024;

std::optional<std::string> tableField(const char* field)
{
    // A field with no NUL is taken whole at 1024 bytes, and the scan never runs into the next
    // field.
    std::string text(field, strnlen(field, kTableFieldSize));
    if (!base::isValidUtf8(text))
        return std::nullopt;
    return text;
}

} // namespace

std::vector<std::pair<std::string, std::string>> read(const char* table, int count)
{
    std::vector<std::pair<std::string, std::string>> devices;
    if (!table || count <= 0)
        return devices;
    const size_t records = std::min(static_cast<size_t>(count), kTableRecords);
    for (size_t i = 0; i < records; ++i) {
        // Record 2 starts at byte 4096, and its plugin id at byte 5120.
        const char* record = table + i * kTableRecordSize;
        auto name = tableField(record);
        auto plugin = tableField(record + kTableFieldSize);
        if (name && plugin)
            devices.emplace_back(std::move(*name), std::move(*plugin));
    }
    return devices;
}

} // namespace supported_device_table
