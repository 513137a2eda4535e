#pragma once

#include <cstdint>

// Finding an audio device by name and setting the mute of its input side, for
// speakerphones whose microphone mute lives in the sound system rather than
// in their HID reports.
namespace VV {

// 1 when the device list cannot be read or is empty (or the text is null);
// else 0, with the id of the first device whose name contains the text
// (case-sensitive) written to `deviceID`, which no match leaves untouched.
int32_t GetAudioDeviceIDByName(const char* name, uint32_t* deviceID);
// 1 for device 0 or a failed write; 0 when written or when the input mute
// cannot be set (nothing is written then).
int32_t MuteAudioDeviceByID(uint32_t deviceID, bool mute);
// True when the named device's input mute was written.
bool MuteAudioDevice(const char* name, bool mute);
// True when the device is missing or has no input mute, else its input mute.
bool AudioDeviceIsMute(const char* name);

} // namespace VV
