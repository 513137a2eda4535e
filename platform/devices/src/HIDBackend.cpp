#include "devices/HIDBackend.h"

#include "devices/BackendSlot.h"
#include "linux/HidrawBackend.h"

namespace devices {

namespace {

BackendSlot<HIDBackend>& slot()
{
    static BackendSlot<HIDBackend> instance([] { return std::make_shared<HidrawBackend>(); });
    return instance;
}

} // namespace

std::shared_ptr<HIDBackend> HIDBackend::current() { return slot().current(); }

void HIDBackend::setBackendForTesting(std::shared_ptr<HIDBackend> backend) { slot().setForTesting(std::move(backend)); }

} // namespace devices
