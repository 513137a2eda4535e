/*
 * Answers whether one socket address can be reached by asking the current network backend afresh
 * on each call.
 */
#include "devices/Reachability.h"

#include <cstring>
#include <netinet/in.h>

#include "devices/NetworkBackend.h"

namespace devices {

std::shared_ptr<Reachability> Reachability::createWithAddress(const sockaddr* address)
{
    if (!address || (address->sa_family != AF_INET && address->sa_family != AF_INET6))
        return nullptr;
    std::shared_ptr<Reachability> reachability(new Reachability());
    // The size follows the family, so the copy reads no more than the caller's structure holds.
    size_t size = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    std::memcpy(&reachability->m_address, address, size);
    return reachability;
}

bool Reachability::getFlags(uint32_t& flags) const
{
    auto backend = NetworkBackend::current();
    auto answer = backend ? backend->reachabilityFlags(reinterpret_cast<const sockaddr&>(m_address)) : std::nullopt;
    // Without an answer, `flags` keeps the caller's value.
    if (!answer)
        return false;
    flags = *answer;
    return true;
}

} // namespace devices
