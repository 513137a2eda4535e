/*
 * Keeps audio devices in memory and answers the backend's calls from that list. Each call takes
 * m_mutex for its own work; the calls that change devices, defaults, mute or volume then run
 * changed() after releasing it. Setting a failure or whether mute is settable tells nobody.
 */
#include "devices/test/FakeAudioBackend.h"

#include <algorithm>

namespace devices::test {

AudioDeviceID FakeAudioBackend::addDevice(std::string name, std::string uid, bool input, bool output)
{
    AudioDeviceID id;
    {
        // The inner scope gives the lock back before changed() takes it again and runs the
        // handler.
        std::lock_guard lock(m_mutex);
        id = m_nextID++;
        AudioDeviceInfo device { id, std::move(uid), std::move(name), std::nullopt, std::nullopt };
        // Input and output get separate copies, so muting one leaves the other alone.
        AudioStreamState stream { false, true, 0.5f, true };
        if (input)
            device.input = stream;
        if (output)
            device.output = stream;
        m_devices.push_back(std::move(device));
    }
    changed();
    return id;
}

void FakeAudioBackend::removeDevice(AudioDeviceID id)
{
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_devices, [id](const AudioDeviceInfo& d) { return d.id == id; });
        // A removed default becomes unknown instead of passing to another device. Both are
        // checked, since one device may serve both directions.
        if (m_defaultInput == id)
            m_defaultInput = kAudioObjectUnknown;
        if (m_defaultOutput == id)
            m_defaultOutput = kAudioObjectUnknown;
    }
    changed();
}

void FakeAudioBackend::renameDevice(AudioDeviceID id, std::string name)
{
    {
        std::lock_guard lock(m_mutex);
        // An id that matches nothing changes no name, yet changed() still runs.
        for (auto& device : m_devices)
            if (device.id == id)
                device.name = name;
    }
    changed();
}

void FakeAudioBackend::setDefault(AudioScope scope, AudioDeviceID id)
{
    {
        std::lock_guard lock(m_mutex);
        (scope == AudioScope::Input ? m_defaultInput : m_defaultOutput) = id;
    }
    changed();
}

void FakeAudioBackend::setMuteSettable(AudioDeviceID id, AudioScope scope, bool settable)
{
    std::lock_guard lock(m_mutex);
    if (AudioStreamState* stream = streamOf(id, scope))
        stream->muteSettable = settable;
}

// The status stays in force until kAudioHardwareNoError is set again. Only setMute and setVolume
// look at it.
void FakeAudioBackend::setFailure(AudioStatus status)
{
    std::lock_guard lock(m_mutex);
    m_failure = status;
}

std::vector<AudioDeviceInfo> FakeAudioBackend::devices()
{
    std::lock_guard lock(m_mutex);
    // Devices with input come first, each group in the order added: a microphone, a speaker and a
    // headset come back as microphone, headset, speaker.
    std::vector<AudioDeviceInfo> ordered;
    std::ranges::copy_if(m_devices, std::back_inserter(ordered), [](const AudioDeviceInfo& d) { return d.input.has_value(); });
    std::ranges::copy_if(m_devices, std::back_inserter(ordered), [](const AudioDeviceInfo& d) { return !d.input.has_value(); });
    return ordered;
}

AudioDeviceID FakeAudioBackend::defaultDevice(AudioScope scope)
{
    std::lock_guard lock(m_mutex);
    return scope == AudioScope::Input ? m_defaultInput : m_defaultOutput;
}

// The caller must hold m_mutex and drop the pointer with it, because it points into m_devices.
AudioStreamState* FakeAudioBackend::streamOf(AudioDeviceID id, AudioScope scope)
{
    auto found = std::ranges::find(m_devices, id, &AudioDeviceInfo::id);
    if (found == m_devices.end())
        return nullptr;
    auto& stream = scope == AudioScope::Input ? found->input : found->output;
    return stream ? &*stream : nullptr;
}

AudioStatus FakeAudioBackend::setMute(AudioDeviceID device, AudioScope scope, bool muted)
{
    {
        std::lock_guard lock(m_mutex);
        // The set failure wins over the device check, and nothing is stored or announced.
        if (m_failure != kAudioHardwareNoError)
            return m_failure;
        AudioStreamState* stream = streamOf(device, scope);
        if (!stream)
            return kAudioHardwareBadDeviceError;
        stream->muted = muted;
    }
    changed();
    return kAudioHardwareNoError;
}

AudioStatus FakeAudioBackend::setVolume(AudioDeviceID device, AudioScope scope, float volume)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_failure != kAudioHardwareNoError)
            return m_failure;
        AudioStreamState* stream = streamOf(device, scope);
        if (!stream)
            return kAudioHardwareBadDeviceError;
        // Stored as given, without limiting the range.
        stream->volume = volume;
    }
    changed();
    return kAudioHardwareNoError;
}

void FakeAudioBackend::setChangeHandler(ChangeHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

void FakeAudioBackend::changed()
{
    // The handler is copied under the lock and called without it, so it can query this backend.
    ChangeHandler handler;
    {
        std::lock_guard lock(m_mutex);
        handler = m_handler;
    }
    if (handler)
        handler();
}

} // namespace devices::test
