/*
 * Checks the parsers for the kernel's route tables and address messages, and the reachability
 * flags worked out from parsed routes. Fixed text tables are parsed into routes, which then serve
 * as the input for a list of addresses with expected flags. The netlink tests build messages byte
 * by byte in memory, so they need no socket and can cut or alter a message at a chosen place.
 */
#include <arpa/inet.h>
#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>

#include <gtest/gtest.h>

#include "devices/Reachability.h"
#include "linux/NetlinkMessages.h"
#include "linux/RouteTables.h"

namespace devices {
namespace {

constexpr const char* kIpv4Table =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
    "eth0\t00000000\t0100000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
    "eth0\t0000000A\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
    "tun0\t0010A8C0\t00000000\t0201\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
    "damaged line\n";

// Here addresses are in plain reading order and the prefix length is hex, so 40 means 64. The lo
// row is a default route with the reject flag 0200 set, and the last row is damaged by its "zz",
// which is not hex.
constexpr const char* kIpv6Table =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 00000001 00000000 00000001 eth0\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n"
    "zz000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00000001 eth9\n";

// Tries IPv4 first, then IPv6, writing into the same zeroed storage through two views. Text that
// is neither leaves the family at zero, AF_UNSPEC.
sockaddr_storage addressOf(const char* text)
{
    sockaddr_storage storage {};
    auto* in = reinterpret_cast<sockaddr_in*>(&storage);
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, text, &in->sin_addr) == 1)
        in->sin_family = AF_INET;
    else if (inet_pton(AF_INET6, text, &in6->sin6_addr) == 1)
        in6->sin6_family = AF_INET6;
    return storage;
}

TEST(RouteTablesTest, ParsesBothTablesAndSkipsDamagedLines)
{
    auto v4 = parseIpv4Routes(kIpv4Table);
    // Three of the five lines count: the heading and the damaged line are dropped without losing
    // their neighbours.
    ASSERT_EQ(v4.size(), 3u);
    EXPECT_EQ(v4[1].prefixLength, 24);
    // The first byte is 10, so the parser stores destinations in network order even though the
    // text has them reversed.
    EXPECT_EQ(v4[1].destination[0], 10);
    EXPECT_EQ(v4[2].interfaceName, "tun0");
    auto v6 = parseIpv6Routes(kIpv6Table);
    ASSERT_EQ(v6.size(), 2u);
    EXPECT_EQ(v6[0].prefixLength, 64);
    EXPECT_EQ(v6[0].destination[0], 0xfe);
    EXPECT_TRUE(parseIpv4Routes("").empty());
}

TEST(RouteTablesTest, ReachabilityFollowsTheRoutes)
{
    auto routes = parseIpv4Routes(kIpv4Table);
    auto v6 = parseIpv6Routes(kIpv6Table);
    routes.insert(routes.end(), v6.begin(), v6.end());
    auto onlyLoopback = parseIpv6Routes(kIpv6Table); // its default route is a reject route on lo

    constexpr uint32_t reachable = kReachabilityFlagsReachable;
    constexpr uint32_t direct = kReachabilityFlagsReachable | kReachabilityFlagsIsDirect;
    constexpr uint32_t local = direct | kReachabilityFlagsIsLocalAddress;
    struct Case {
        const char* address;
        const std::vector<Route>& table;
        uint32_t flags;
    } cases[] = {
        { "0.0.0.0", routes, reachable },
        { "::", routes, reachable },
        { "0.0.0.0", onlyLoopback, 0 },
        { "127.0.0.1", onlyLoopback, local },
        { "::1", onlyLoopback, local },
        { "10.0.0.9", routes, direct },
        { "198.51.100.1", routes, reachable },
        { "192.168.16.5", routes, reachable }, // the rejecting route is passed over for the default
        { "fe80::1", routes, direct },
        { "2001:db8::1", routes, 0 },
    };
    for (const auto& c : cases) {
        auto address = addressOf(c.address);
        EXPECT_EQ(reachabilityFlagsFor(reinterpret_cast<const sockaddr&>(address), c.table), c.flags) << c.address;
    }
}

// Builds one address message as the kernel sends it.
std::vector<uint8_t> addressMessage(uint16_t type, int family, const void* address, size_t size, uint8_t prefix, uint32_t index)
{
    // For a 4-byte address this is 16 bytes of netlink header, 8 of ifaddrmsg and 8 of attribute,
    // 32 in all. NLMSG_SPACE rounds up to the alignment, so buffers can be joined end to end and
    // the next header starts where a reader looks for it.
    std::vector<uint8_t> buffer(NLMSG_SPACE(sizeof(ifaddrmsg) + RTA_SPACE(size)));
    auto* header = reinterpret_cast<nlmsghdr*>(buffer.data());
    header->nlmsg_len = NLMSG_LENGTH(sizeof(ifaddrmsg) + RTA_SPACE(size));
    header->nlmsg_type = type;
    auto* message = static_cast<ifaddrmsg*>(NLMSG_DATA(header));
    message->ifa_family = static_cast<uint8_t>(family);
    message->ifa_prefixlen = prefix;
    message->ifa_index = index;
    auto* attribute = IFA_RTA(message);
    attribute->rta_type = IFA_ADDRESS;
    // The attribute's length leaves out padding: a 2-byte address gives 6, although 8 bytes are
    // set aside. This is what lets a reader notice an address that is too short.
    attribute->rta_len = RTA_LENGTH(size);
    std::memcpy(RTA_DATA(attribute), address, size);
    return buffer;
}

TEST(NetlinkMessagesTest, ReadsAddedAndRemovedAddresses)
{
    in_addr v4 {};
    inet_pton(AF_INET, "192.0.2.7", &v4);
    in6_addr v6 {};
    inet_pton(AF_INET6, "2001:db8::5", &v6);
    auto buffer = addressMessage(RTM_NEWADDR, AF_INET, &v4, sizeof v4, 24, 2);
    auto removed = addressMessage(RTM_DELADDR, AF_INET6, &v6, sizeof v6, 64, 3);
    // Both messages now lie in one buffer, as a single read from the socket may return them.
    buffer.insert(buffer.end(), removed.begin(), removed.end());

    auto changes = parseAddressMessages(buffer.data(), buffer.size());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], (NetworkAddressChange { NetworkAddressChange::Kind::Added, AF_INET, "192.0.2.7", 24, 2, "" }));
    EXPECT_EQ(changes[1], (NetworkAddressChange { NetworkAddressChange::Kind::Removed, AF_INET6, "2001:db8::5", 64, 3, "" }));
}

TEST(NetlinkMessagesTest, DamagedOrForeignMessagesAreSkipped)
{
    in_addr v4 {};
    inet_pton(AF_INET, "192.0.2.7", &v4);
    auto good = addressMessage(RTM_NEWADDR, AF_INET, &v4, sizeof v4, 24, 2);
    auto link = addressMessage(RTM_NEWLINK, AF_INET, &v4, sizeof v4, 24, 2);
    // Only 2 of the 4 address bytes are declared. The message itself is still complete, so it has
    // to be refused on the attribute's length.
    auto shortAddress = addressMessage(RTM_NEWADDR, AF_INET, &v4, 2, 24, 2);
    auto otherFamily = addressMessage(RTM_NEWADDR, AF_PACKET, &v4, sizeof v4, 24, 2);

    // The first cut leaves 10 of the header's 16 bytes. The second leaves 30 bytes while the
    // header promises 32, so the stated length must be checked against what is there. The last row
    // shows that skipping a message moves on to the next instead of ending the parse.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        size_t changes;
    } cases[] = {
        { "cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 10), 0 },
        { "cut in the address", std::vector<uint8_t>(good.begin(), good.end() - 2), 0 },
        { "link message", link, 0 },
        { "address too short", shortAddress, 0 },
        { "other family", otherFamily, 0 },
        { "foreign message before a good one", [&] { auto b = link; b.insert(b.end(), good.begin(), good.end()); return b; }(), 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseAddressMessages(c.bytes.data(), c.bytes.size()).size(), c.changes) << c.what;
    // A null buffer gives no changes even with a nonzero length.
    EXPECT_TRUE(parseAddressMessages(nullptr, 20).empty());
}

} // namespace
} // namespace devices
