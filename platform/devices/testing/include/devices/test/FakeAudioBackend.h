#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "devices/AudioBackend.h"

namespace devices::test {

// Audio devices a test scripts. Every change is reported to the change
// handler on the calling thread, as the sound server's thread would.
class FakeAudioBackend final : public AudioBackend {
public:
    // A device with an input side, an output side or both; ids start at 1.
    AudioDeviceID addDevice(std::string name, std::string uid, bool input, bool output);
    void removeDevice(AudioDeviceID id);
    void renameDevice(AudioDeviceID id, std::string name);
    void setDefault(AudioScope scope, AudioDeviceID id);
    void setMuteSettable(AudioDeviceID id, AudioScope scope, bool settable);
    // What the next set calls answer (no error by default).
    void setFailure(AudioStatus status);

    std::vector<AudioDeviceInfo> devices() override;
    AudioDeviceID defaultDevice(AudioScope scope) override;
    AudioStatus setMute(AudioDeviceID device, AudioScope scope, bool muted) override;
    AudioStatus setVolume(AudioDeviceID device, AudioScope scope, float volume) override;
    void setChangeHandler(ChangeHandler handler) override;

private:
    AudioStreamState* streamOf(AudioDeviceID id, AudioScope scope);
    void changed();

    std::mutex m_mutex;
    std::vector<AudioDeviceInfo> m_devices;
    AudioDeviceID m_defaultInput { kAudioObjectUnknown };
    AudioDeviceID m_defaultOutput { kAudioObjectUnknown };
    AudioDeviceID m_nextID { 1 };
    AudioStatus m_failure { kAudioHardwareNoError };
    ChangeHandler m_handler;
};

} // namespace devices::test
