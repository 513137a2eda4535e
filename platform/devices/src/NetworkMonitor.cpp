/*
 * Passes network address changes from the backend to a callback on the main run loop. start() puts
 * a copy of the callback in a Target that only the monitor owns; the backend's callback and the
 * posted work hold it weakly. Once stop() drops the Target, work still queued finds nothing to
 * call.
 */
#include "devices/NetworkMonitor.h"

#include <cerrno>

#include "base/RunLoop.h"
#include "RunLoopDelivery.h"

namespace devices {

// What the backend's thread reaches: dropped on stop, so that a change in
// flight when monitoring stops is not delivered.
struct NetworkMonitor::Target {
    Callback callback;
};

NetworkMonitor::NetworkMonitor(Callback callback)
    : m_callback(std::move(callback))
{
}

NetworkMonitor::~NetworkMonitor() { stop(); }

std::shared_ptr<NetworkMonitor> NetworkMonitor::create(Callback callback)
{
    return std::shared_ptr<NetworkMonitor>(new NetworkMonitor(std::move(callback)));
}

bool NetworkMonitor::start()
{
    if (isMonitoring())
        return true;
    auto backend = NetworkBackend::current();
    if (!backend) {
        m_lastError = ENODEV;
        return false;
    }
    // The callback is copied, not moved, so the monitor can be started again after stop().
    m_target = std::make_shared<Target>(Target { m_callback });
    std::weak_ptr<Target> weak = m_target;
    base::RunLoop* loop = base::RunLoop::main();
    int error = 0;
    m_watch = backend->watchAddresses([weak, loop](const NetworkAddressChange& change) {
        deliverOnRunLoop(loop, { base::kRunLoopCommonModes }, [weak, change] {
            if (auto target = weak.lock(); target && target->callback)
                target->callback(change);
        });
    }, error);
    // EIO fills in when the backend gives neither a watch nor an error, so a failed start leaves a
    // nonzero error.
    m_lastError = m_watch ? 0 : (error ? error : EIO);
    if (!m_watch)
        m_target.reset();
    return m_watch != nullptr;
}

void NetworkMonitor::stop()
{
    m_watch.reset();
    m_target.reset();
}

} // namespace devices
