#pragma once

#include <cstdint>
#include <string>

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
    // What the sign-in window's controller asks of it.
    virtual void showSettings() { }
    // 0 general, 1 audio, 2 video, 3 feedback, 4 record, 5 account, 6 statistic,
    // 7 virtual background, 8 notifications.
    virtual void openToolbarItemIndex(int /*index*/) { }
    virtual void selectToolbarItemWithIdentifier(const std::string& /*identifier*/) { }
    virtual std::string getSelectedSettingViewIdentifier() { return {}; }
    virtual void restoreStereo() { }
    virtual void loginDidFinished() { }
    virtual void updateAudioTab() { }
    virtual void cleanUp() { }
    // Refreshes a part of the notifications page: "GeneralNotify",
    // "DndSchedule", "InCall" or "GroupSetting".
    virtual void updateNotificationViewUI(const std::string& /*key*/) { }
    // Pages shown by the account's flags; the account page refreshed.
    virtual void resetToolbarItemVisible() { }
    virtual void onMyAccountUpdated() { }
    // Sign-out, quitting and meetings, told by the sign-in window's controller.
    virtual void logoutDidFinished() { }
    virtual void onVelaQuitting() { }
    virtual void closeSettingsWindow() { }
    virtual void disableStereo() { }
    virtual void updatePreserveOriginalSoundCheckBox() { }

protected:
    VMSettingWindowController() = default;
};
