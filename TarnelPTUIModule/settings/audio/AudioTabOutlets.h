#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LevelIndicator.h"
#include "ui/PopUpButton.h"
#include "ui/Slider.h"
#include "ui/TextField.h"
#include "ui/View.h"

class VMSettingsSpeakerIndicator;

// The audio pane's controls: the speaker and microphone sections (menus,
// test buttons, meters, volume sliders) and the meeting options below them.
struct AudioTabOutlets {
    ui::ViewRef audioView;
    ui::TextFieldRef speakerTitle;
    ui::TextFieldRef microphoneTitle;
    ui::PopUpButtonRef speakerDevices;
    ui::PopUpButtonRef microphoneDevices;
    ui::ButtonRef speakerTest;
    ui::ButtonRef microphoneTest;
    std::shared_ptr<VMSettingsSpeakerIndicator> speakerTestIndicator;
    ui::TextFieldRef outputLevel;
    ui::TextFieldRef outputVolumn;
    ui::TextFieldRef inputLevel;
    ui::TextFieldRef inputVolumn;
    ui::LevelIndicatorRef speakerIndeicator;
    ui::LevelIndicatorRef microphoneIndeicator;
    ui::SliderRef speakerVolumeSlider;
    ui::SliderRef microphoneVolumeSlider;
    ui::TextFieldRef micInfo;
    ui::ButtonRef enableAGC;
    ui::ButtonRef joinAudioButton;
    ui::ButtonRef muteAudio;
    ui::ButtonRef enableStereoCheckBox;
    ui::ButtonRef preserveOriginalSoundCheckBox;
    ui::ButtonRef notShowAudioDialogCheckBox;
    ui::ButtonRef enablePushToTalkButton;
    ui::ButtonRef muteOnEntry4MicAndSpeaker;
    ui::ImageViewRef microphoneSettingIcon;
    ui::ImageViewRef speakerSettingIcon;
};

namespace audio_tab_layout {

// The pane's height before the options are stacked under the device sections.
inline constexpr double kAudioTabBaseHeight = 370;

void load(AudioTabOutlets& outlets);

} // namespace audio_tab_layout
