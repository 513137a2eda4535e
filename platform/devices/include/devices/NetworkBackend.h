#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/socket.h>

namespace devices {

// One address of one interface coming or going.
struct NetworkAddressChange {
    enum class Kind { Added, Removed };
    Kind kind { Kind::Added };
    int family { AF_UNSPEC };
    std::string address;
    uint8_t prefixLength { 0 };
    uint32_t interfaceIndex { 0 };
    std::string interfaceName;
    bool operator==(const NetworkAddressChange&) const = default;
};

// A running watch of the machine's addresses; it stops when destroyed, and
// no change is reported after that.
class NetworkWatch {
public:
    virtual ~NetworkWatch() = default;
};

// Where network state comes from: the kernel's routing messages and tables
// for programs, a script for tests.
class NetworkBackend {
public:
    using ChangeHandler = std::function<void(const NetworkAddressChange&)>;

    virtual ~NetworkBackend() = default;

    // Reports changes on any thread. Null and an errno-style error when the
    // watch cannot be set up.
    virtual std::unique_ptr<NetworkWatch> watchAddresses(ChangeHandler handler, int& error) = 0;
    // The reachability flags of an address; nothing when it cannot be told.
    virtual std::optional<uint32_t> reachabilityFlags(const sockaddr& address) = 0;

    static std::shared_ptr<NetworkBackend> current();
    // Null restores the machine's network.
    static void setBackendForTesting(std::shared_ptr<NetworkBackend> backend);
};

} // namespace devices
