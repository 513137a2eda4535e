#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Object.h"

// The speaker and microphone test inside the audio test window.
//
// Not built yet: what the toolbar's device menus ask of it is declared,
// answering 0 and doing nothing; nothing creates it.
class VMAudioWizardView : public base::Object {
public:
    // 1 while testing the speaker, 2 while testing the microphone.
    virtual int32_t testState() const { return 0; }
    // Switches the device under test and restarts the test; null stands for
    // the system's device.
    virtual void changeSpeakerByDeviceID(const std::optional<std::string>& /*deviceId*/,
                                         const std::optional<std::string>& /*deviceName*/) { }
    virtual void chanegMicByDeviceID(const std::optional<std::string>& /*deviceId*/,
                                     const std::optional<std::string>& /*deviceName*/) { }

    // A test sound or recording is playing.
    virtual bool isInTesting() const { return false; }
    // The test sound ended.
    virtual void speakerPlayingFileEndCallback() { }
    // The levels the test shows, and whether the microphone hears a voice.
    virtual void resetMicLevel(int32_t /*level*/) { }
    virtual void resetVolumLevel(int32_t /*level*/) { }
    virtual void micHasVoice(int32_t /*level*/) { }
    // The device lists changed: the test's lists are read again.
    virtual void resetMic() { }
    virtual void resetSpeakers() { }

protected:
    VMAudioWizardView() = default;
};
