#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "devices/NetworkBackend.h"

namespace devices {

// The address changes in a buffer of routing messages as the kernel sends
// them to address listeners. Messages that are cut short or carry no address
// are skipped; interface names are left for the caller to fill in.
std::vector<NetworkAddressChange> parseAddressMessages(const uint8_t* data, size_t length);

} // namespace devices
