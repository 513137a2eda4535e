#include "devices/NetworkBackend.h"

#include "base/Singleton.h"
#include "linux/NetlinkNetworkBackend.h"

namespace devices {

namespace {

base::Singleton<NetworkBackend>& slot()
{
    static base::Singleton<NetworkBackend> instance([] { return std::make_shared<NetlinkNetworkBackend>(); });
    return instance;
}

} // namespace

std::shared_ptr<NetworkBackend> NetworkBackend::current() { return slot().strong(); }

void NetworkBackend::setBackendForTesting(std::shared_ptr<NetworkBackend> backend) { slot().setForTesting(std::move(backend)); }

} // namespace devices
