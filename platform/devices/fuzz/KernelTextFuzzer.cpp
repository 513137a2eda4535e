// What the kernel and devices hand over as text or bytes: routing tables
// (/proc/net/route, /proc/net/ipv6_route), routing messages of address
// changes, and a hid device's HID_ID. Byte 0 chooses the reader; the rest is
// the input. Lines and messages that do not parse are skipped; a HID_ID that
// parses names the same device when written back in its own form.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <netinet/in.h>

#include "linux/HidrawFormat.h"
#include "linux/NetlinkMessages.h"
#include "linux/RouteTables.h"

namespace {

void checkHidId(std::string_view text)
{
    const auto id = devices::parseHidId(text);
    if (!id)
        return;
    char written[32];
    std::snprintf(written, sizeof written, "%04X:%08X:%08X", id->bus, id->vendor, id->product);
    if (devices::parseHidId(written) != id)
        std::abort();
    devices::transportName(id->bus);
}

void checkRoutes(std::string_view text, bool ipv6)
{
    const auto routes = ipv6 ? devices::parseIpv6Routes(text) : devices::parseIpv4Routes(text);
    sockaddr_in6 address {};
    address.sin6_family = AF_INET6;
    devices::reachabilityFlagsFor(reinterpret_cast<const sockaddr&>(address), routes);
    sockaddr_in v4 {};
    v4.sin_family = AF_INET;
    v4.sin_addr.s_addr = htonl(0x0a000001);
    devices::reachabilityFlagsFor(reinterpret_cast<const sockaddr&>(v4), routes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: checkHidId(text); break;
    case 1: checkRoutes(text, false); break;
    case 2: checkRoutes(text, true); break;
    case 3: devices::parseAddressMessages(data + 1, size - 1); break;
    }
    return 0;
}
