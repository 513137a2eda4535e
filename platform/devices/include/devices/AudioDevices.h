#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/RunLoop.h"
#include "devices/AudioBackend.h"

namespace devices {

// Posted on the default notification center, on the main thread, when the
// default input or output device becomes another one (or is renamed), when
// devices come or go, and when the default output's volume or mute changes.
// The default-device notices carry the new default's id, name and uid (id 0
// and empty texts when there is none); the volume notice its volume and mute.
inline constexpr const char* kAudioDevicesDefaultInputDidChangeNotification = "AudioDevicesDefaultInputDidChange";
inline constexpr const char* kAudioDevicesDefaultOutputDidChangeNotification = "AudioDevicesDefaultOutputDidChange";
inline constexpr const char* kAudioDevicesDeviceListDidChangeNotification = "AudioDevicesDeviceListDidChange";
inline constexpr const char* kAudioDevicesOutputVolumeDidChangeNotification = "AudioDevicesOutputVolumeDidChange";
inline constexpr const char* kAudioDeviceIDKey = "AudioDeviceID";
inline constexpr const char* kAudioDeviceNameKey = "AudioDeviceName";
inline constexpr const char* kAudioDeviceUIDKey = "AudioDeviceUID";
inline constexpr const char* kAudioVolumeKey = "AudioVolume";
inline constexpr const char* kAudioMutedKey = "AudioMuted";

// The machine's audio devices as the audio hardware layer presents them:
// the device list, the default input and output, mute and volume per device
// and direction, and the change notices above.
class AudioDevices {
public:
    // The process-wide object; it follows the current backend.
    static AudioDevices* shared();

    AudioDevices();
    ~AudioDevices();
    AudioDevices(const AudioDevices&) = delete;
    AudioDevices& operator=(const AudioDevices&) = delete;

    std::vector<AudioDeviceInfo> devices() const;
    std::optional<AudioDeviceInfo> device(AudioDeviceID id) const;
    AudioDeviceID defaultDevice(AudioScope scope) const;
    AudioDeviceID defaultInputDevice() const { return defaultDevice(AudioScope::Input); }
    AudioDeviceID defaultOutputDevice() const { return defaultDevice(AudioScope::Output); }

    // Bad-device for an unknown id, unknown-property for a direction the
    // device lacks; otherwise the value is written to the output argument.
    AudioStatus getMute(AudioDeviceID id, AudioScope scope, bool& muted) const;
    AudioStatus isMuteSettable(AudioDeviceID id, AudioScope scope, bool& settable) const;
    AudioStatus setMute(AudioDeviceID id, AudioScope scope, bool muted);
    AudioStatus getVolume(AudioDeviceID id, AudioScope scope, float& volume) const;
    // The volume is clamped to 0...1.
    AudioStatus setVolume(AudioDeviceID id, AudioScope scope, float volume);

private:
    struct Snapshot;
    struct Watcher;
    void bind(std::shared_ptr<AudioBackend> backend);
    AudioStatus streamOf(AudioDeviceID id, AudioScope scope, AudioStreamState& state) const;
    void refresh();

    std::shared_ptr<AudioBackend> m_backend;
    std::unique_ptr<Snapshot> m_snapshot;
    std::shared_ptr<Watcher> m_watcher;
};

} // namespace devices
