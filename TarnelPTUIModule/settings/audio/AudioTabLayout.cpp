/*
 * Builds the audio pane's view tree in code and hands it back through the outlets struct. The pane
 * view comes first, then the speaker section, the microphone section and the option check boxes,
 * and all of them become subviews once they exist. The y values grow upwards, so the speaker
 * section at y 318 stands above the microphone section at y 158. Texts, images, actions and the
 * final place of the options are left to SettingsAudioTab.
 */
#include "settings/audio/AudioTabOutlets.h"

#include <initializer_list>

#include "settings/audio/VMSettingsSpeakerIndicator.h"

namespace audio_tab_layout {
namespace {

constexpr double kAudioTabWidth = 670;
constexpr double kAudioTabMenuX = 317;
constexpr double kAudioTabMenuWidth = 280;
constexpr double kAudioTabOptionWidth = 620;

ui::TextFieldRef makeAudioLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    return label;
}

ui::ButtonRef makeAudioCheckBox(const ui::Rect& frame)
{
    ui::ButtonRef box = ui::Button::checkboxWithTitle("");
    box->setFrame(frame);
    return box;
}

// The slider starts 2 points left of the meter and ends 2 points right of it, 315 to 599 against
// 317 to 597. SettingsAudioTab keeps that shift when it moves both. The range is a percentage,
// which its volume methods convert to and from a scale of 255.
ui::SliderRef makeAudioSlider(double y)
{
    ui::SliderRef slider = ui::Slider::create(ui::Rect(kAudioTabMenuX - 2, y, kAudioTabMenuWidth + 4, 21));
    slider->setMinValue(0);
    slider->setMaxValue(100);
    return slider;
}

ui::LevelIndicatorRef makeAudioMeter(double y)
{
    ui::LevelIndicatorRef meter = ui::LevelIndicator::create(ui::Rect(kAudioTabMenuX, y, kAudioTabMenuWidth, 12));
    meter->setMinValue(0);
    meter->setMaxValue(100);
    return meter;
}

void loadSpeakerSection(AudioTabOutlets& o)
{
    o.speakerSettingIcon = ui::ImageView::create(ui::Rect(12, 318, 32, 32));
    o.speakerTitle = makeAudioLabel(ui::Rect(50, 326, 80, 17));
    o.speakerTest = ui::Button::buttonWithTitle("", nullptr);
    o.speakerTest->setFrame(ui::Rect(180, 320, 120, 28));
    o.speakerDevices = ui::PopUpButton::create(ui::Rect(kAudioTabMenuX, 321, kAudioTabMenuWidth, 26));
    // The y and height given here are provisional: placeSpeakerTestIndicator works them out again
    // from the height of the balloon's text.
    o.speakerTestIndicator = VMSettingsSpeakerIndicator::create(ui::Rect(178, 268, 300, 50));
    o.outputLevel = makeAudioLabel(ui::Rect(180, 246, 120, 17));
    o.speakerIndeicator = makeAudioMeter(249);
    o.outputVolumn = makeAudioLabel(ui::Rect(180, 216, 120, 17));
    o.speakerVolumeSlider = makeAudioSlider(214);
}

void loadMicrophoneSection(AudioTabOutlets& o)
{
    o.microphoneSettingIcon = ui::ImageView::create(ui::Rect(12, 158, 32, 32));
    o.microphoneTitle = makeAudioLabel(ui::Rect(50, 166, 80, 17));
    o.microphoneTest = ui::Button::buttonWithTitle("", nullptr);
    o.microphoneTest->setFrame(ui::Rect(180, 160, 120, 28));
    o.microphoneDevices = ui::PopUpButton::create(ui::Rect(kAudioTabMenuX, 161, kAudioTabMenuWidth, 26));
    o.inputLevel = makeAudioLabel(ui::Rect(180, 131, 120, 17));
    o.microphoneIndeicator = makeAudioMeter(134);
    o.inputVolumn = makeAudioLabel(ui::Rect(180, 101, 120, 17));
    o.microphoneVolumeSlider = makeAudioSlider(99);
    o.enableAGC = makeAudioCheckBox(ui::Rect(kAudioTabMenuX, 72, kAudioTabMenuWidth, 18));
    o.micInfo = ui::TextField::wrappingLabelWithString("");
    o.micInfo->setFrame(ui::Rect(60, 10, 560, 34));
}

void loadOptions(AudioTabOutlets& o)
{
    // The list holds pointers so that the loop assigns the outlets themselves, not copies. The
    // boxes start at y 0, one on top of the other, until relayoutAudioTab stacks the visible
    // options.
    for (ui::ButtonRef* box : { &o.joinAudioButton, &o.muteAudio, &o.enableStereoCheckBox,
                                &o.preserveOriginalSoundCheckBox, &o.notShowAudioDialogCheckBox,
                                &o.enablePushToTalkButton, &o.muteOnEntry4MicAndSpeaker })
        *box = makeAudioCheckBox(ui::Rect(20, 0, kAudioTabOptionWidth, 18));
    // No build of the client offers this box yet; it stays out of the stack.
    o.muteOnEntry4MicAndSpeaker->setHidden(true);
}

} // namespace

// Expects empty outlets and fills them; nothing may use a control before this has run.
void load(AudioTabOutlets& o)
{
    o.audioView = ui::View::create(ui::Rect(0, 0, kAudioTabWidth, kAudioTabBaseHeight));
    o.audioView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    loadSpeakerSection(o);
    loadMicrophoneSection(o);
    loadOptions(o);
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> {
             o.speakerSettingIcon, o.speakerTitle, o.speakerTest, o.speakerDevices, o.speakerTestIndicator,
             o.outputLevel, o.speakerIndeicator, o.outputVolumn, o.speakerVolumeSlider, o.microphoneSettingIcon,
             o.microphoneTitle, o.microphoneTest, o.microphoneDevices, o.inputLevel, o.microphoneIndeicator,
             o.inputVolumn, o.microphoneVolumeSlider, o.enableAGC, o.micInfo }) {
        // The device sections keep their distance to the pane's top edge as
        // the option stack below them grows.
        view->setAutoresizingMask(ui::Autoresizing::MinYMargin);
        o.audioView->addSubview(view);
    }
    // These boxes get no resizing mask, because relayoutAudioTab sets their origins from the
    // pane's bottom edge whenever it sets the pane's height.
    for (const ui::ButtonRef& box : { o.joinAudioButton, o.muteAudio, o.enableStereoCheckBox,
                                      o.preserveOriginalSoundCheckBox, o.notShowAudioDialogCheckBox,
                                      o.enablePushToTalkButton, o.muteOnEntry4MicAndSpeaker })
        o.audioView->addSubview(box);
}

} // namespace audio_tab_layout
