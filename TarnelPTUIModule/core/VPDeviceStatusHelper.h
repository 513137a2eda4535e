#pragma once

#include "base/Object.h"

// Turns microphone, speaker and camera status codes into tips; owned by the
// settings window.
//
// Not built yet: only what the ringer asks of it, doing nothing.
class VPDeviceStatusHelper : public base::Object {
public:
    // Lets the selected audio device go (at the end of a phone call when one
    // is in progress).
    virtual void cleanupSelectedAudioDevice() { }

protected:
    VPDeviceStatusHelper() = default;
};
