#include "NetlinkMessages.h"

#include <arpa/inet.h>
#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>

namespace devices {

namespace {

std::string addressText(int family, const void* bytes, size_t size)
{
    size_t needed = family == AF_INET ? 4 : 16;
    char text[INET6_ADDRSTRLEN] = {};
    if (size < needed || !inet_ntop(family, bytes, text, sizeof text))
        return {};
    return text;
}

// The interface's own address: the local one where a peer address is also
// given (point-to-point links), else the address.
std::string addressOf(const nlmsghdr* header, const ifaddrmsg* message)
{
    std::string address, local;
    int remaining = static_cast<int>(IFA_PAYLOAD(header));
    for (const rtattr* attribute = IFA_RTA(message); RTA_OK(attribute, remaining); attribute = RTA_NEXT(attribute, remaining)) {
        std::string text = addressText(message->ifa_family, RTA_DATA(attribute), RTA_PAYLOAD(attribute));
        if (attribute->rta_type == IFA_LOCAL)
            local = text;
        else if (attribute->rta_type == IFA_ADDRESS)
            address = text;
    }
    return local.empty() ? address : local;
}

// What the kernel's NLMSG_OK checks, written without its comparison of a
// signed length with the header's unsigned one.
bool messageFits(const nlmsghdr* header, int remaining)
{
    return remaining >= static_cast<int>(sizeof(nlmsghdr)) && header->nlmsg_len >= sizeof(nlmsghdr)
        && header->nlmsg_len <= static_cast<unsigned>(remaining);
}

} // namespace

std::vector<NetworkAddressChange> parseAddressMessages(const uint8_t* data, size_t length)
{
    std::vector<NetworkAddressChange> changes;
    // A netlink read never exceeds the socket's receive buffer; anything larger is not ours.
    constexpr size_t kMaxBatch = 1 << 20;
    if (!data || length == 0 || length > kMaxBatch)
        return changes;
    // The messages are copied out so that they are aligned as the kernel's macros expect.
    std::vector<nlmsghdr> aligned((length + sizeof(nlmsghdr) - 1) / sizeof(nlmsghdr));
    std::memcpy(aligned.data(), data, length);
    int remaining = static_cast<int>(length);
    for (const nlmsghdr* header = aligned.data(); messageFits(header, remaining); header = NLMSG_NEXT(header, remaining)) {
        if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR)
            break;
        if (header->nlmsg_type != RTM_NEWADDR && header->nlmsg_type != RTM_DELADDR)
            continue;
        if (header->nlmsg_len < NLMSG_LENGTH(sizeof(ifaddrmsg)))
            continue;
        const auto* message = static_cast<const ifaddrmsg*>(NLMSG_DATA(header));
        if (message->ifa_family != AF_INET && message->ifa_family != AF_INET6)
            continue;
        NetworkAddressChange change;
        change.kind = header->nlmsg_type == RTM_NEWADDR ? NetworkAddressChange::Kind::Added : NetworkAddressChange::Kind::Removed;
        change.family = message->ifa_family;
        change.prefixLength = message->ifa_prefixlen;
        change.interfaceIndex = message->ifa_index;
        change.address = addressOf(header, message);
        if (!change.address.empty())
            changes.push_back(std::move(change));
    }
    return changes;
}

} // namespace devices
