#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devices {

using AudioDeviceID = uint32_t;
inline constexpr AudioDeviceID kAudioObjectUnknown = 0;

// Results of audio device calls, with the platform's four-character values.
using AudioStatus = int32_t;
inline constexpr AudioStatus kAudioHardwareNoError = 0;
inline constexpr AudioStatus kAudioHardwareNotRunningError = 0x73746F70;      // 'stop'
inline constexpr AudioStatus kAudioHardwareUnspecifiedError = 0x77686174;     // 'what'
inline constexpr AudioStatus kAudioHardwareUnknownPropertyError = 0x77686F3F; // 'who?'
inline constexpr AudioStatus kAudioHardwareBadDeviceError = 0x21646576;       // '!dev'
inline constexpr AudioStatus kAudioHardwareIllegalOperationError = 0x6E6F7065; // 'nope'

enum class AudioScope { Input, Output };

// The state of one direction (scope) of a device. Volume is a scalar 0 to 1.
struct AudioStreamState {
    bool muted { false };
    bool muteSettable { false };
    float volume { 0 };
    bool volumeSettable { false };
    bool operator==(const AudioStreamState&) const = default;
};

// One audio device: a stable id for this process, the system's unique id
// (uid) and its name, and the directions it has.
struct AudioDeviceInfo {
    AudioDeviceID id { kAudioObjectUnknown };
    std::string uid;
    std::string name;
    std::optional<AudioStreamState> input;
    std::optional<AudioStreamState> output;

    const std::optional<AudioStreamState>& stream(AudioScope scope) const { return scope == AudioScope::Input ? input : output; }
    bool operator==(const AudioDeviceInfo&) const = default;
};

// Where audio devices come from: the sound server for programs (none when
// no server runs), a scripted set for tests.
class AudioBackend {
public:
    using ChangeHandler = std::function<void()>;

    virtual ~AudioBackend() = default;

    // Input devices first, then output devices, each in the system's order.
    virtual std::vector<AudioDeviceInfo> devices() = 0;
    virtual AudioDeviceID defaultDevice(AudioScope scope) = 0;
    virtual AudioStatus setMute(AudioDeviceID device, AudioScope scope, bool muted) = 0;
    virtual AudioStatus setVolume(AudioDeviceID device, AudioScope scope, float volume) = 0;
    // Called on any thread when devices, defaults, volumes or mutes may have
    // changed; an empty handler stops the calls.
    virtual void setChangeHandler(ChangeHandler handler) = 0;

    static std::shared_ptr<AudioBackend> current();
    // Null restores the machine's devices.
    static void setBackendForTesting(std::shared_ptr<AudioBackend> backend);
};

} // namespace devices
