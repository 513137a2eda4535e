/*
 * Finds an audio device by part of its name, then reads or writes its input mute. The functions
 * taking a name look the device up on each call, so no device id is kept between calls.
 */
#include "phone/vvhost/VVAudioDevice.h"

#include <cstring>

#include "devices/AudioDevices.h"

namespace VV {

int32_t GetAudioDeviceIDByName(const char* name, uint32_t* deviceID)
{
    devices::AudioDevices* audio = devices::AudioDevices::shared();
    if (!name || !deviceID || !audio)
        return 1;
    const auto list = audio->devices();
    if (list.empty())
        return 1;
    for (const auto& device : list) {
        // The search text may stand anywhere in the name, so a short text can match several
        // devices and the first in list order wins.
        if (device.id != devices::kAudioObjectUnknown && std::strstr(device.name.c_str(), name)) {
            *deviceID = device.id;
            break;
        }
    }
    return 0;
}

int32_t MuteAudioDeviceByID(uint32_t deviceID, bool mute)
{
    devices::AudioDevices* audio = devices::AudioDevices::shared();
    if (deviceID == devices::kAudioObjectUnknown || !audio)
        return 1;
    bool settable = false;
    if (audio->isMuteSettable(deviceID, devices::AudioScope::Input, settable) != devices::kAudioHardwareNoError || !settable)
        return 0;
    return audio->setMute(deviceID, devices::AudioScope::Input, mute) == devices::kAudioHardwareNoError ? 0 : 1;
}

bool MuteAudioDevice(const char* name, bool mute)
{
    // The starting value matters: a search without a match still returns 0 and leaves it
    // unchanged, and MuteAudioDeviceByID then refuses it with 1, so the answer is false.
    uint32_t deviceID = devices::kAudioObjectUnknown;
    if (GetAudioDeviceIDByName(name, &deviceID) != 0)
        return false;
    return MuteAudioDeviceByID(deviceID, mute) == 0;
}

bool AudioDeviceIsMute(const char* name)
{
    uint32_t deviceID = devices::kAudioObjectUnknown;
    devices::AudioDevices* audio = devices::AudioDevices::shared();
    if (GetAudioDeviceIDByName(name, &deviceID) != 0 || deviceID == devices::kAudioObjectUnknown || !audio)
        return true;
    bool muted = false;
    if (audio->getMute(deviceID, devices::AudioScope::Input, muted) != devices::kAudioHardwareNoError)
        return true;
    return muted;
}

} // namespace VV
