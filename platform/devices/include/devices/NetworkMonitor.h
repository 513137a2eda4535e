#pragma once

#include <functional>
#include <memory>

#include "base/Object.h"
#include "devices/NetworkBackend.h"

namespace devices {

// Tells its owner when an address of one of the machine's interfaces (IPv4
// or IPv6) is added or removed. Changes are delivered on the main run loop,
// in every mode, from start() until stop().
class NetworkMonitor : public base::Object {
public:
    using Callback = std::function<void(const NetworkAddressChange&)>;

    static std::shared_ptr<NetworkMonitor> create(Callback callback);
    ~NetworkMonitor() override;

    // False when monitoring cannot start; lastError() then tells why.
    bool start();
    void stop();
    bool isMonitoring() const { return m_watch != nullptr; }
    int lastError() const { return m_lastError; }

private:
    explicit NetworkMonitor(Callback callback);

    struct Target;
    Callback m_callback;
    std::shared_ptr<Target> m_target;
    std::unique_ptr<NetworkWatch> m_watch;
    int m_lastError { 0 };
};

} // namespace devices
