/*
 * Gives access to the process's network backend through one slot, built on first use, whose
 * factory makes a NetlinkNetworkBackend and into which tests can put their own.
 */
#include "devices/NetworkBackend.h"

#include "base/Singleton.h"
#include "linux/NetlinkNetworkBackend.h"

namespace devices {

namespace {

base::Singleton<NetworkBackend>& networkBackendSlot()
{
    static base::Singleton<NetworkBackend> instance([] { return std::make_shared<NetlinkNetworkBackend>(); });
    return instance;
}

} // namespace

std::shared_ptr<NetworkBackend> NetworkBackend::current() { return networkBackendSlot().strong(); }

void NetworkBackend::setBackendForTesting(std::shared_ptr<NetworkBackend> backend) { networkBackendSlot().setForTesting(std::move(backend)); }

} // namespace devices
