#include "devices/AudioBackend.h"

#include "devices/BackendSlot.h"
#include "linux/PulseAudioBackend.h"

namespace devices {

namespace {

BackendSlot<AudioBackend>& slot()
{
    static BackendSlot<AudioBackend> instance([] { return std::make_shared<PulseAudioBackend>(); });
    return instance;
}

} // namespace

std::shared_ptr<AudioBackend> AudioBackend::current() { return slot().current(); }

void AudioBackend::setBackendForTesting(std::shared_ptr<AudioBackend> backend) { slot().setForTesting(std::move(backend)); }

} // namespace devices
