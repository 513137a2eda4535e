#include "devices/PowerBackend.h"

#include "devices/BackendSlot.h"
#include "linux/LogindPowerBackend.h"

namespace devices {

namespace {

BackendSlot<PowerBackend>& slot()
{
    static BackendSlot<PowerBackend> instance([] { return std::make_shared<LogindPowerBackend>(); });
    return instance;
}

} // namespace

std::shared_ptr<PowerBackend> PowerBackend::current() { return slot().current(); }

void PowerBackend::setBackendForTesting(std::shared_ptr<PowerBackend> backend) { slot().setForTesting(std::move(backend)); }

} // namespace devices
