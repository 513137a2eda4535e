#include "devices/NetworkBackend.h"

#include "devices/BackendSlot.h"
#include "linux/NetlinkNetworkBackend.h"

namespace devices {

namespace {

BackendSlot<NetworkBackend>& slot()
{
    static BackendSlot<NetworkBackend> instance([] { return std::make_shared<NetlinkNetworkBackend>(); });
    return instance;
}

} // namespace

std::shared_ptr<NetworkBackend> NetworkBackend::current() { return slot().current(); }

void NetworkBackend::setBackendForTesting(std::shared_ptr<NetworkBackend> backend) { slot().setForTesting(std::move(backend)); }

} // namespace devices
