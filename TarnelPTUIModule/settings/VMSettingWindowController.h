#pragma once

#include <cstdint>

#include "base/Object.h"
#include "base/Value.h"

class VPDeviceStatusHelper;

// The settings window's controller.
//
// Not built yet: only what the module's core asks of it, doing nothing.
class VMSettingWindowController : public base::Object {
public:
    virtual bool isWindowVisible() { return false; }
    virtual void updateAccessibilityButton() { }
    virtual void updateSideBySideModeCheckBox() { }
    virtual void closeAudioSettingWindowWhenAudioWizardStart() { }
    virtual void OnCallbackUserCMRStorageInfo(const base::Value& /*info*/) { }
    // The settings window keeps its level whatever it is asked.
    virtual void changeSettingsWindowLevel(int /*level*/) { }
    // The device-status prompts the window owns.
    virtual VPDeviceStatusHelper* deviceStatus() { return nullptr; }
    // The media helper: device status commands, levels and volume changes.
    virtual void onDeviceStatusChanged(int32_t /*command*/, uint32_t /*param*/, uint32_t /*handle*/) { }
    virtual void onMicLevelChanged(uint32_t /*level*/) { }
    virtual void onSpeakerLevelChanged(uint32_t /*level*/) { }
    virtual void onVolumeChange(uint32_t /*volume*/, bool /*isMic*/) { }

protected:
    VMSettingWindowController() = default;
};
