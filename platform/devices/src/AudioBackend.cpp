/*
 * Keeps the one slot through which audio code reaches its backend, set up with a factory for the
 * PulseAudio backend and open to a replacement from tests.
 */
#include "devices/AudioBackend.h"

#include "base/Singleton.h"
#include "linux/PulseAudioBackend.h"

namespace devices {

namespace {

base::Singleton<AudioBackend>& audioBackendSlot()
{
    static base::Singleton<AudioBackend> instance([] { return std::make_shared<PulseAudioBackend>(); });
    return instance;
}

} // namespace

std::shared_ptr<AudioBackend> AudioBackend::current() { return audioBackendSlot().strong(); }

void AudioBackend::setBackendForTesting(std::shared_ptr<AudioBackend> backend) { audioBackendSlot().setForTesting(std::move(backend)); }

} // namespace devices
