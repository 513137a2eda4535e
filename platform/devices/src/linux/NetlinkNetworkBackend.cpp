/*
 * Reports address changes and works out reachability from the kernel's routing data. A watch owns
 * a socket and a reader thread: each batch received is parsed, given interface names and handed
 * change by change to the handler on that thread. Reachability keeps no state and reads the
 * routing tables anew on each call.
 */
#include "NetlinkNetworkBackend.h"

#include <cerrno>
#include <fstream>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

#include "NetlinkMessages.h"
#include "PollThread.h"
#include "RouteTables.h"

namespace devices {

namespace {

// A routing socket joined to the address groups, read by its own thread.
class AddressWatch final : public NetworkWatch {
public:
    AddressWatch(int fd, NetworkBackend::ChangeHandler handler)
        : m_fd(fd)
        , m_handler(std::move(handler))
    {
    }

    ~AddressWatch() override
    {
        // The reader goes first: a closed descriptor number could be reused while the thread still
        // polls it.
        m_reader.stop();
        ::close(m_fd);
    }

    bool start()
    {
        return m_reader.start(m_fd, POLLIN, [this](short) { return onReadable(); });
    }

private:
    bool onReadable()
    {
        alignas(nlmsghdr) uint8_t buffer[16384];
        ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0)
            // A full queue (ENOBUFS) loses messages but the socket goes on.
            return errno == EAGAIN || errno == EINTR || errno == ENOBUFS;
        for (auto& change : parseAddressMessages(buffer, static_cast<size_t>(got))) {
            char name[IF_NAMESIZE] = {};
            // The lookup can fail when the interface is already gone; the change is then still
            // reported, with its name left as it was.
            if (if_indextoname(change.interfaceIndex, name))
                change.interfaceName = name;
            m_handler(change);
        }
        return true;
    }

    int m_fd;
    NetworkBackend::ChangeHandler m_handler;
    PollThread m_reader;
};

std::optional<std::string> readFile(const char* path)
{
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::unique_ptr<NetworkWatch> NetlinkNetworkBackend::watchAddresses(ChangeHandler handler, int& error)
{
    int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    sockaddr_nl local {};
    local.nl_family = AF_NETLINK;
    local.nl_groups = RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) < 0) {
        // Taken before close(), which may change errno.
        error = errno;
        ::close(fd);
        return nullptr;
    }
    // From here the watch owns the descriptor, so a failed start closes it through the destructor.
    auto watch = std::make_unique<AddressWatch>(fd, std::move(handler));
    if (!watch->start()) {
        error = EAGAIN;
        return nullptr;
    }
    return watch;
}

std::optional<uint32_t> NetlinkNetworkBackend::reachabilityFlags(const sockaddr& address)
{
    auto ipv4 = readFile("/proc/net/route");
    auto ipv6 = readFile("/proc/net/ipv6_route");
    // One missing table counts as empty, as when the system has no IPv6; the answer is unknown
    // only when neither opens.
    if (!ipv4 && !ipv6)
        return std::nullopt;
    std::vector<Route> routes = parseIpv4Routes(ipv4.value_or(""));
    auto more = parseIpv6Routes(ipv6.value_or(""));
    routes.insert(routes.end(), more.begin(), more.end());
    return reachabilityFlagsFor(address, routes);
}

} // namespace devices
