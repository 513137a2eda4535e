/*
 * Gives access to the process's power backend through one slot, built on first use, whose factory
 * makes a LogindPowerBackend and into which tests can put their own.
 */
#include "devices/PowerBackend.h"

#include "base/Singleton.h"
#include "linux/LogindPowerBackend.h"

namespace devices {

namespace {

base::Singleton<PowerBackend>& powerBackendSlot()
{
    static base::Singleton<PowerBackend> instance([] { return std::make_shared<LogindPowerBackend>(); });
    return instance;
}

} // namespace

std::shared_ptr<PowerBackend> PowerBackend::current() { return powerBackendSlot().strong(); }

void PowerBackend::setBackendForTesting(std::shared_ptr<PowerBackend> backend) { powerBackendSlot().setForTesting(std::move(backend)); }

} // namespace devices
