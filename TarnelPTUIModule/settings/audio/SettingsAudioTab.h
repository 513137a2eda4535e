#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "settings/audio/AudioTabOutlets.h"
#include "ui/MenuItem.h"

// The stereo choice of the signed-in user, in the settings store.
inline constexpr const char* kVelaStereoKey = "VelaStereo";

class IQorAudioAPI;
class VMSettingWindowController;

namespace ui {
class ButtonValueBinding;
}

// The audio pane of the Settings window: the microphone and speaker menus
// with their meters, volume sliders and tests, automatic gain, and the audio
// options of meetings (join audio automatically, mute on joining, stereo,
// original sound, no prompt with another provider's audio, push-to-talk).
// The window owns it and the two test helpers it drives.
class SettingsAudioTab : public base::Object {
public:
    enum DeviceType : int32_t { kCamera = 1, kSpeaker = 2, kMicrophone = 3 };

    static std::shared_ptr<SettingsAudioTab> create(const std::shared_ptr<VMSettingWindowController>& owner);
    ~SettingsAudioTab() override;

    ui::ViewRef view() const { return m_outlets.audioView; }
    const AudioTabOutlets& outlets() const { return m_outlets; }

    // Set-up and refresh, in the order the window uses them.
    void initAudioTab();
    void initAudioVideoImages();
    void resetAudioTabControlsSizeToFit();
    void updateAudioTab();
    void relayoutAudioTab();
    double getNeededAudioTabHeight() const;
    void resetAudioDevices();
    void initMicrophones();
    void initSpeakers();
    void startSelectedRecordingMic();
    void initDeviceVolumes();
    void initAGCStatus();
    void initMicrophoneVolume();
    void initSpeakerVolume();
    void updateMicVolumn();
    void updateSpeakerVolumn();
    void updateAutoJoinAudioCheckBox();
    void updateNotShowAudioCheckBox();
    void updateEnableStereoCheckBox();
    void updatePreserveOriginalSoundCheckBox();
    void updateSpeakerTestButton();
    void updateMicrophoneTestButton();

    // What the media helper reports while the window is loaded.
    void onMicLevelChanged(uint32_t level);
    void onSpeakerLevelChanged(uint32_t level);
    void onMicStatusChanged(uint32_t value);
    void onSpeakerStatusChanged(uint32_t value);

    // Device choices, from the menus or from the meeting's toolbar.
    std::optional<std::string> getDeviceIDByName(const std::string& name, int32_t type);
    void onChangeMicByDeviceId(const std::optional<std::string>& deviceId, const std::optional<std::string>& deviceName);
    void onChangeSpeakerByDeviceId(const std::optional<std::string>& deviceId,
                                   const std::optional<std::string>& deviceName);

    // Stores the stereo choice of the signed-in user.
    void saveStereoStatus();

    // Actions.
    void onMicrophoneItemSelected(ui::MenuItem& item);
    void onSpeakerItemSelected(ui::MenuItem& item);
    void onTestSpeaker();
    void onTestMicrophone();
    void onEnableAGC(ui::Button& sender);
    void onAdjustMicrophoneVolume(ui::Slider& sender);
    void onAdjustSpeakerrophoneVolume(ui::Slider& sender);
    void onJoinAudioButtonClicked(ui::Button& sender);
    void onMuteAudio(ui::Button& sender);
    void onEnableStereoButtonClicked(ui::Button& sender);
    void onPreserveOriginalSoundButtonClicked(ui::Button& sender);
    void onNotShowAudioDialogButtonClicked(ui::Button& sender);
    void onPushToTalkButtonClicked(ui::Button& sender);
    void enableMuteOnEntry4MicAndSpeaker(ui::Button& sender);

    // Unbinds push-to-talk.
    void cleanUp();

private:
    SettingsAudioTab() = default;
    void setTexts();
    void bindActions();
    void placeSpeakerTestIndicator();
    void resetAudioTestButtonSizeToFit();
    void fillDeviceMenu(ui::PopUpButton& menu, bool microphone);
    void selectMenuItem(ui::PopUpButton& menu, const std::optional<std::string>& name);
    void readVolume(ui::Slider& slider, bool microphone, int32_t refresh);
    bool isTabSelected();
    IQorAudioAPI* getAudioApi();
    std::shared_ptr<VMSettingWindowController> owner() const { return m_owner.lock(); }

    std::weak_ptr<VMSettingWindowController> m_owner;
    AudioTabOutlets m_outlets;
    std::shared_ptr<ui::ButtonValueBinding> m_pushToTalkBinding;
};
