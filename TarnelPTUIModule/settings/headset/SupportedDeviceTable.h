#pragma once

#include <string>
#include <utility>
#include <vector>

// Reads the device host's table of supported headsets: `count` records of
// 2048 bytes, each a device name in its first 1024 bytes and a plugin id in
// its last 1024, both ended by a NUL or by their field's end. A record whose
// name or id is no UTF-8 text is skipped; at most 16 records are read.
namespace supported_device_table {

std::vector<std::pair<std::string, std::string>> read(const char* table, int count);

} // namespace supported_device_table
