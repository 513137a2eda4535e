/*
 * Keeps the one slot through which HID code reaches its backend, set up with a factory for the
 * hidraw backend and open to a replacement from tests.
 */
#include "devices/HIDBackend.h"

#include "base/Singleton.h"
#include "linux/HidrawBackend.h"

namespace devices {

namespace {

base::Singleton<HIDBackend>& hIDBackendSlot()
{
    static base::Singleton<HIDBackend> instance([] { return std::make_shared<HidrawBackend>(); });
    return instance;
}

} // namespace

std::shared_ptr<HIDBackend> HIDBackend::current() { return hIDBackendSlot().strong(); }

void HIDBackend::setBackendForTesting(std::shared_ptr<HIDBackend> backend) { hIDBackendSlot().setForTesting(std::move(backend)); }

} // namespace devices
