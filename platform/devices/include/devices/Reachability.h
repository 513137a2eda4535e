#pragma once

#include <cstdint>
#include <memory>
#include <sys/socket.h>

#include "base/Object.h"

namespace devices {

// Reachability flags, with the platform's values.
inline constexpr uint32_t kReachabilityFlagsTransientConnection = 1u << 0;
inline constexpr uint32_t kReachabilityFlagsReachable = 1u << 1;
inline constexpr uint32_t kReachabilityFlagsConnectionRequired = 1u << 2;
inline constexpr uint32_t kReachabilityFlagsConnectionOnTraffic = 1u << 3;
inline constexpr uint32_t kReachabilityFlagsInterventionRequired = 1u << 4;
inline constexpr uint32_t kReachabilityFlagsConnectionOnDemand = 1u << 5;
inline constexpr uint32_t kReachabilityFlagsIsLocalAddress = 1u << 16;
inline constexpr uint32_t kReachabilityFlagsIsDirect = 1u << 17;

// Whether packets to an address could leave the machine now. The zero
// address (0.0.0.0 or ::) stands for the Internet in general: it is
// reachable when the machine has a default route.
class Reachability : public base::Object {
public:
    // Null for a null address or a family other than IPv4 and IPv6.
    static std::shared_ptr<Reachability> createWithAddress(const sockaddr* address);

    // False when the flags cannot be read; `flags` is then untouched.
    bool getFlags(uint32_t& flags) const;

private:
    Reachability() = default;
    sockaddr_storage m_address {};
};

} // namespace devices
