#pragma once

#include <memory>

#include "base/Object.h"
#include "devices/NetworkMonitor.h"

// What the network monitor tells its owner.
class VMPNetworkConnectionSinkProtocol {
public:
    virtual ~VMPNetworkConnectionSinkProtocol() = default;
    virtual void onVMPNetworkAddrUpdated() = 0;
};

// Watches the machine's IPv4 and IPv6 addresses and tells its receiver when
// one changes; also answers whether the Internet is reachable. The most
// recently made monitor is the process's current one.
class VMPNetworkConnectionHelper : public base::Object {
public:
    static std::shared_ptr<VMPNetworkConnectionHelper> initWithSink(const std::shared_ptr<VMPNetworkConnectionSinkProtocol>& sink);
    ~VMPNetworkConnectionHelper() override;

    // The current monitor; null when none.
    static VMPNetworkConnectionHelper* currentMonitor();
    void startMonitorLocalNetworkStatus();
    void stopMonitorLocalNetworkStatus();
    bool isMonitoring() const { return m_monitor != nullptr; }
    void onVMPNetworkAddrUpdated();
    static bool existsAvailableInternetConnection();
    // Stops, forgets the receiver and, when it is this one, the current monitor.
    void cleanup();

protected:
    VMPNetworkConnectionHelper() = default;

private:
    std::weak_ptr<VMPNetworkConnectionSinkProtocol> m_connectionSink;
    std::shared_ptr<devices::NetworkMonitor> m_monitor;
};
