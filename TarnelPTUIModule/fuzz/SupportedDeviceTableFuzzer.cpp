// The table of supported headsets comes from the vendor drivers' library.
// Any bytes, laid out as whole 2048-byte records (a short last record is
// padded with zeros), give at most 16 devices whose names and plugin ids are
// UTF-8 text of at most 1024 bytes (a field without its NUL ends with the
// field), never a crash or a read past the table.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/Strings.h"
#include "settings/headset/SupportedDeviceTable.h"

namespace {

void checkTable(bool promise)
{
    if (!promise)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t records = (size + 2047) / 2048;
    std::vector<char> table(records * 2048, '\0');
    for (size_t i = 0; i < size; ++i)
        table[i] = static_cast<char>(data[i]);
    const auto devices = supported_device_table::read(table.data(), static_cast<int>(records));
    checkTable(devices.size() <= 16 && devices.size() <= records);
    for (const auto& [name, plugin] : devices) {
        checkTable(name.size() <= 1024 && plugin.size() <= 1024);
        checkTable(base::isValidUtf8(name) && base::isValidUtf8(plugin));
    }
    checkTable(supported_device_table::read(nullptr, 3).empty());
    checkTable(supported_device_table::read(table.data(), -1).empty());
    return 0;
}
