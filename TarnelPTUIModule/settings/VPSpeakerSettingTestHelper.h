#pragma once

#include "base/Object.h"

// Plays a test sound through the chosen speaker for the audio pane.
//
// Not built yet: the Settings window makes none.
class VPSpeakerSettingTestHelper : public base::Object {
public:
    virtual void cleanUp() { }

protected:
    VPSpeakerSettingTestHelper() = default;
};
