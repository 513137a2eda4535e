#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <vector>

namespace devices {

// The kernel's routing tables as /proc/net/route and /proc/net/ipv6_route
// show them, and what they say about reaching an address.
struct Route {
    int family { AF_INET };
    std::array<uint8_t, 16> destination {}; // network byte order
    uint8_t prefixLength { 0 };
    uint32_t flags { 0 };
    std::string interfaceName;
};

// Lines that do not parse are skipped.
std::vector<Route> parseIpv4Routes(std::string_view text);
std::vector<Route> parseIpv6Routes(std::string_view text);

// The reachability flags of an address given the routes.
uint32_t reachabilityFlagsFor(const sockaddr& address, const std::vector<Route>& routes);

} // namespace devices
