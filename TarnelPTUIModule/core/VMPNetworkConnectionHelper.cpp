/*
 * Tells one receiver when the machine's addresses change, and answers on request whether the
 * Internet can be reached. A process-wide weak slot names the newest helper, and monitor callbacks
 * look it up there instead of capturing one. Neither that slot nor the helper's pointer to its
 * receiver owns anything, so each look-up must cope with null.
 */
#include "core/VMPNetworkConnectionHelper.h"

#include <netinet/in.h>

#include "base/Singleton.h"
#include "devices/Reachability.h"

namespace {
std::weak_ptr<VMPNetworkConnectionHelper>& currentNetworkMonitor()
{
    static base::Singleton<std::weak_ptr<VMPNetworkConnectionHelper>> slot(
        [] { return std::make_shared<std::weak_ptr<VMPNetworkConnectionHelper>>(); });
    return *slot.get();
}
} // namespace

std::shared_ptr<VMPNetworkConnectionHelper>
VMPNetworkConnectionHelper::initWithSink(const std::shared_ptr<VMPNetworkConnectionSinkProtocol>& sink)
{
    std::shared_ptr<VMPNetworkConnectionHelper> helper(new VMPNetworkConnectionHelper());
    helper->m_connectionSink = sink;
    // The slot is filled before monitoring starts, so even a change reported at once finds this
    // helper.
    currentNetworkMonitor() = helper;
    helper->startMonitorLocalNetworkStatus();
    return helper;
}

VMPNetworkConnectionHelper::~VMPNetworkConnectionHelper() { stopMonitorLocalNetworkStatus(); }

VMPNetworkConnectionHelper* VMPNetworkConnectionHelper::currentMonitor() { return currentNetworkMonitor().lock().get(); }

// Started once; a monitor that cannot start stays without monitoring and
// without a report.
void VMPNetworkConnectionHelper::startMonitorLocalNetworkStatus()
{
    if (m_monitor)
        return;
    auto monitor = devices::NetworkMonitor::create([](const devices::NetworkAddressChange&) {
        if (VMPNetworkConnectionHelper* current = currentMonitor())
            current->onVMPNetworkAddrUpdated();
    });
    // Kept only after a successful start, so isMonitoring() stays false on failure and a later
    // call tries again.
    if (monitor->start())
        m_monitor = std::move(monitor);
}

void VMPNetworkConnectionHelper::stopMonitorLocalNetworkStatus()
{
    if (m_monitor)
        m_monitor->stop();
    m_monitor.reset();
}

void VMPNetworkConnectionHelper::onVMPNetworkAddrUpdated()
{
    if (auto sink = m_connectionSink.lock())
        sink->onVMPNetworkAddrUpdated();
}

bool VMPNetworkConnectionHelper::existsAvailableInternetConnection()
{
    sockaddr_in zero {};
    zero.sin_family = AF_INET;
    auto reachability = devices::Reachability::createWithAddress(reinterpret_cast<const sockaddr*>(&zero));
    uint32_t flags = 0;
    if (!reachability || !reachability->getFlags(flags))
        return false;
    // A route that still needs a connection to be set up counts as offline: with both flags set
    // the answer is false.
    return (flags & devices::kReachabilityFlagsReachable) && !(flags & devices::kReachabilityFlagsConnectionRequired);
}

// A second monitor's clean-up must not take the current one's place away.
void VMPNetworkConnectionHelper::cleanup()
{
    stopMonitorLocalNetworkStatus();
    m_connectionSink.reset();
    if (currentMonitor() == this)
        currentNetworkMonitor().reset();
}
