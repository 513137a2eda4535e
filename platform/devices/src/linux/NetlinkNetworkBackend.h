#pragma once

#include "devices/NetworkBackend.h"

namespace devices {

// The machine's network: address changes from a routing socket that listens
// to the IPv4 and IPv6 address groups, reachability from the routing tables.
class NetlinkNetworkBackend final : public NetworkBackend {
public:
    std::unique_ptr<NetworkWatch> watchAddresses(ChangeHandler handler, int& error) override;
    std::optional<uint32_t> reachabilityFlags(const sockaddr& address) override;
};

} // namespace devices
