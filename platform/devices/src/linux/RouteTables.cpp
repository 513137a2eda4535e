/*
 * Turns the text of the kernel's IPv4 and IPv6 routing tables into a common list of routes, and
 * works out from that list how an address can be reached. Both parsers split the text into lines
 * of fields, convert the hexadecimal columns and drop rows that do not fit. Destinations of both
 * families are stored as bytes in network order from index 0, so one prefix comparison serves them
 * both. Nothing is cached: the answer depends only on the address and routes passed in.
 */
#include "RouteTables.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <netinet/in.h>
#include <sstream>

#include "devices/Reachability.h"

namespace devices {

namespace {

constexpr uint32_t kRouteUp = 0x0001;
constexpr uint32_t kRouteGateway = 0x0002;
constexpr uint32_t kRouteReject = 0x0200;

bool parseHex(std::string_view text, uint32_t& value)
{
    // The whole field has to be hexadecimal: an empty field, a trailing character or a value over
    // 32 bits makes this fail, which is how heading words are turned away.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::vector<std::string>> fieldsOfLines(std::string_view text)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream stream { std::string(text) };
    std::string line;
    while (std::getline(stream, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;)
            fields.push_back(word);
        lines.push_back(std::move(fields));
    }
    return lines;
}

bool prefixMatches(const std::array<uint8_t, 16>& address, const Route& route)
{
    for (int bit = 0; bit < route.prefixLength; ++bit) {
        uint8_t mask = static_cast<uint8_t>(0x80 >> (bit % 8));
        if ((address[bit / 8] & mask) != (route.destination[bit / 8] & mask))
            return false;
    }
    return true;
}

bool usable(const Route& route) { return (route.flags & kRouteUp) && !(route.flags & kRouteReject); }

bool hasDefaultRoute(const std::vector<Route>& routes)
{
    for (const auto& route : routes)
        if (usable(route) && route.prefixLength == 0 && route.interfaceName != "lo")
            return true;
    return false;
}

} // namespace

std::vector<Route> parseIpv4Routes(std::string_view text)
{
    std::vector<Route> routes;
    for (const auto& fields : fieldsOfLines(text)) {
        uint32_t destination = 0, flags = 0, mask = 0;
        if (fields.size() < 8 || !parseHex(fields[1], destination) || !parseHex(fields[3], flags) || !parseHex(fields[7], mask))
            continue; // the heading, or a damaged line
        Route route;
        route.family = AF_INET;
        // The table prints the addresses' bytes as one number of this machine's order.
        std::memcpy(route.destination.data(), &destination, 4);
        route.prefixLength = static_cast<uint8_t>(std::popcount(mask));
        route.flags = flags;
        route.interfaceName = fields[0];
        routes.push_back(std::move(route));
    }
    return routes;
}

std::vector<Route> parseIpv6Routes(std::string_view text)
{
    std::vector<Route> routes;
    for (const auto& fields : fieldsOfLines(text)) {
        uint32_t prefix = 0, flags = 0;
        // The prefix length is hexadecimal too, so "40" means 64. The limit of 128 keeps
        // prefixMatches inside the 16 address bytes.
        if (fields.size() < 10 || fields[0].size() != 32 || !parseHex(fields[1], prefix) || prefix > 128 || !parseHex(fields[8], flags))
            continue;
        Route route;
        route.family = AF_INET6;
        bool parsed = true;
        for (size_t i = 0; i < 16 && parsed; ++i) {
            uint32_t byte = 0;
            parsed = parseHex(std::string_view(fields[0]).substr(i * 2, 2), byte);
            route.destination[i] = static_cast<uint8_t>(byte);
        }
        if (!parsed)
            continue;
        route.prefixLength = static_cast<uint8_t>(prefix);
        route.flags = flags;
        route.interfaceName = fields[9];
        routes.push_back(std::move(route));
    }
    return routes;
}

uint32_t reachabilityFlagsFor(const sockaddr& address, const std::vector<Route>& routes)
{
    std::array<uint8_t, 16> bytes {};
    int family = address.sa_family;
    bool loopback = false, zero = false;
    if (family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(address);
        std::memcpy(bytes.data(), &in.sin_addr, 4);
        loopback = bytes[0] == 127;
        zero = in.sin_addr.s_addr == 0;
    } else if (family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
        std::memcpy(bytes.data(), &in6.sin6_addr, 16);
        loopback = IN6_IS_ADDR_LOOPBACK(&in6.sin6_addr);
        zero = IN6_IS_ADDR_UNSPECIFIED(&in6.sin6_addr);
    } else {
        return 0;
    }
    // Decided before the table is consulted, so loopback is reachable even with no routes.
    if (loopback)
        return kReachabilityFlagsReachable | kReachabilityFlagsIsLocalAddress | kReachabilityFlagsIsDirect;
    // The zero address stands for the network in general: a usable default route of either family
    // is enough.
    if (zero)
        return hasDefaultRoute(routes) ? kReachabilityFlagsReachable : 0;
    const Route* best = nullptr;
    for (const auto& route : routes)
        if (route.family == family && usable(route) && prefixMatches(bytes, route) && (!best || route.prefixLength > best->prefixLength))
            best = &route;
    if (!best)
        return 0;
    return kReachabilityFlagsReachable | ((best->flags & kRouteGateway) ? 0 : kReachabilityFlagsIsDirect);
}

} // namespace devices
