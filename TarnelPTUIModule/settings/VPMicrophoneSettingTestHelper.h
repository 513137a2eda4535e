#pragma once

#include "base/Object.h"

// Records and plays back the chosen microphone for the audio pane.
//
// Not built yet: the Settings window makes none.
class VPMicrophoneSettingTestHelper : public base::Object {
public:
    virtual void cleanUp() { }

protected:
    VPMicrophoneSettingTestHelper() = default;
};
