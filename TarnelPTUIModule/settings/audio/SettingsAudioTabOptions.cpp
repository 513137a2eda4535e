/*
 * Keeps the pane's volumes, check boxes and geometry in step with the audio API and the meeting's
 * context. User actions write their value straight to the API, while the init and update methods
 * read it back into the controls. Options the context does not allow are hidden, and the pane's
 * height and the option stack are then computed from the boxes still visible. Sizing runs in a
 * fixed order: the test buttons and device menus are placed first, and meters, sliders and labels
 * are aligned to them. The y values grow upwards from the pane's bottom edge.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "core/VPPTUtilHelper.h"
#include "settings/SettingsNotifications.h"
#include "settings/VMSettingWindowController.h"
#include "settings/VPMicrophoneSettingTestHelper.h"
#include "settings/VPSpeakerSettingTestHelper.h"
#include "settings/audio/SettingsAudioTab.h"
#include "settings/audio/VMSettingsSpeakerIndicator.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace {

// Turns the slider's 0 to 100 into the API's 0 to 255: 40 is sent as 102, and readVolume turns 102
// back into 40.
constexpr double kAudioTabVolumeScale = 2.55;
constexpr long kAudioTabTickMarks = 10;
constexpr double kAudioTabOptionGap = 5;
// Serves as the left margin of the boxes, as the space under the lowest one and as the extra
// height in getNeededAudioTabHeight.
constexpr double kAudioTabOptionMargin = 20;
// The in-meeting module's event on which its toolbar refreshes its original-sound button.
constexpr int32_t kAudioTabMeetingEventType = 2;
constexpr int32_t kAudioTabOriginalSoundChanged = 6;

bool audioTabChecked(const ui::Button& box) { return box.state() == ui::ControlState::On; }

void setAudioTabChecked(ui::Button& box, bool on) { box.setState(on ? ui::ControlState::On : ui::ControlState::Off); }

ui::Rect audioTabFrame(const ui::ViewRef& view) { return view->frame(); }

void setAudioTabXWidth(const ui::ViewRef& view, double x, double width)
{
    const ui::Rect old = view->frame();
    view->setFrame(ui::Rect(x, old.origin.y, width, old.size.height));
}

void setAudioTabX(const ui::ViewRef& view, double x) { setAudioTabXWidth(view, x, view->frame().size.width); }

} // namespace

// Volumes.

void SettingsAudioTab::readVolume(ui::Slider& slider, bool microphone, int32_t refresh)
{
    // If the API is missing or the read fails, the slider keeps its last value instead of dropping
    // to 0.
    IQorAudioAPI* audio = getAudioApi();
    float volume = 0;
    if (!audio || !(microphone ? audio->GetMicVolume(volume, refresh) : audio->GetSpeakerVolume(volume, refresh)))
        return;
    slider.setNumberOfTickMarks(kAudioTabTickMarks);
    slider.setTickMarkPosition(ui::TickMarkPosition::Below);
    // The sign is ignored: 51 and -51 both show as 20.
    slider.setDoubleValue(std::abs(static_cast<double>(volume)) / 255 * 100);
}

// The gain box must be set first, because initMicrophoneVolume reads its state to decide whether
// the slider can be used.
void SettingsAudioTab::initDeviceVolumes()
{
    initAGCStatus();
    initMicrophoneVolume();
    initSpeakerVolume();
}

void SettingsAudioTab::initAGCStatus()
{
    IQorAudioAPI* audio = getAudioApi();
    int32_t option = 0;
    // Any option other than 0 counts as on; a missing API or a failed read leaves the box
    // unchecked.
    setAudioTabChecked(*m_outlets.enableAGC, audio && audio->GetMicAGCOption(option) && option != 0);
}

void SettingsAudioTab::initMicrophoneVolume()
{
    if (!getAudioApi())
        return;
    readVolume(*m_outlets.microphoneVolumeSlider, true, 1);
    // With automatic gain on, the microphone volume is not for the user to set, so the slider is
    // disabled. This happens even when the volume could not be read.
    m_outlets.microphoneVolumeSlider->setEnabled(m_outlets.enableAGC->state() == ui::ControlState::Off);
}

void SettingsAudioTab::initSpeakerVolume() { readVolume(*m_outlets.speakerVolumeSlider, false, 1); }

// Unlike initMicrophoneVolume, this passes 0 as the refresh argument and leaves the slider's
// enabled state as it is.
void SettingsAudioTab::updateMicVolumn() { readVolume(*m_outlets.microphoneVolumeSlider, true, 0); }

void SettingsAudioTab::updateSpeakerVolumn() { readVolume(*m_outlets.speakerVolumeSlider, false, 0); }

void SettingsAudioTab::onAdjustMicrophoneVolume(ui::Slider& sender)
{
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetMicVolume(static_cast<float>(sender.doubleValue() * kAudioTabVolumeScale));
}

void SettingsAudioTab::onAdjustSpeakerrophoneVolume(ui::Slider& sender)
{
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetSpeakerVolume(static_cast<float>(sender.doubleValue() * kAudioTabVolumeScale));
}

void SettingsAudioTab::onEnableAGC(ui::Button& sender)
{
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetMicAGCOption(audioTabChecked(sender), 1);
    // Applies the same rule as initMicrophoneVolume at once, without waiting for the next refresh.
    m_outlets.microphoneVolumeSlider->setEnabled(sender.state() == ui::ControlState::Off);
}

// Meeting options.

void SettingsAudioTab::onJoinAudioButtonClicked(ui::Button& sender)
{
    const bool on = audioTabChecked(sender);
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetAutoJoinComputerAudio(on);
    base::Dictionary info;
    info.set(kNotiConfParam, base::Value(on));
    // The notification carries the new state and is posted even if there was no API to store it.
    base::NotificationCenter::defaultCenter()->post(kNotiAutoJoinAudio, base::Value(), std::move(info));
}

void SettingsAudioTab::onMuteAudio(ui::Button& sender)
{
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetMuteOnEntry(audioTabChecked(sender));
}

void SettingsAudioTab::onEnableStereoButtonClicked(ui::Button& sender)
{
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetStereoOption(audioTabChecked(sender));
    // Must follow the call above: saveStereoStatus stores what the API reports, not what the box
    // shows.
    saveStereoStatus();
}

void SettingsAudioTab::onPreserveOriginalSoundButtonClicked(ui::Button& sender)
{
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetOriginalSoundOption(audioTabChecked(sender));
    // Sent after the option is set, so that a toolbar refreshing on this event can read the new
    // value.
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kAudioTabMeetingEventType,
                                                                          kAudioTabOriginalSoundChanged, base::Value());
}

void SettingsAudioTab::onNotShowAudioDialogButtonClicked(ui::Button& sender)
{
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetNotShowAudioDialogFor3rdAudio(audioTabChecked(sender));
}

// The binding made in initAudioTab deals with the stored preference; this only tells the audio
// API.
void SettingsAudioTab::onPushToTalkButtonClicked(ui::Button& sender)
{
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetPushToTalk(sender.state() == ui::ControlState::On);
}

void SettingsAudioTab::enableMuteOnEntry4MicAndSpeaker(ui::Button& sender)
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->setEnableMuteOnEntry4MicAndSpeaker(sender.state() == ui::ControlState::On);
}

void SettingsAudioTab::saveStereoStatus()
{
    IQorAudioAPI* audio = getAudioApi();
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // Only an option of exactly 1 is stored as true. Nothing is written unless both the API and
    // the helper are there.
    if (audio && util)
        util->setSettingsItemBoolValueForKey(kVelaStereoKey, audio->GetStereoOption() == 1);
}

// Check boxes and the option stack.

void SettingsAudioTab::updateAudioTab()
{
    updateAutoJoinAudioCheckBox();
    updateNotShowAudioCheckBox();
    updateEnableStereoCheckBox();
    updatePreserveOriginalSoundCheckBox();
    // Comes last because the updates above hide or show boxes, and both the height and the stack
    // depend on which are hidden.
    relayoutAudioTab();
}

void SettingsAudioTab::updateAutoJoinAudioCheckBox()
{
    // Without the API the box keeps its state, whereas the other three update methods fall back to
    // a fixed one.
    if (IQorAudioAPI* audio = getAudioApi())
        setAudioTabChecked(*m_outlets.joinAudioButton, audio->IsAutoJoinComputerAudio());
}

void SettingsAudioTab::updateNotShowAudioCheckBox()
{
    auto window = owner();
    IQorConfContext* context = window ? window->getConfContext() : nullptr;
    IQorAudioAPI* audio = getAudioApi();
    // No context hides the option. The check below defaults to on when there is no API, unlike the
    // stereo and original-sound boxes, which default to off.
    m_outlets.notShowAudioDialogCheckBox->setHidden(!context || !context->IsNotShowAudioDialogOptionOn());
    setAudioTabChecked(*m_outlets.notShowAudioDialogCheckBox, !audio || audio->IsNotShowAudioDialogFor3rdAudio());
}

void SettingsAudioTab::updateEnableStereoCheckBox()
{
    auto window = owner();
    IQorConfContext* context = window ? window->getConfContext() : nullptr;
    IQorAudioAPI* audio = getAudioApi();
    // Without a context stereo counts as not allowed, so the box is hidden.
    m_outlets.enableStereoCheckBox->setHidden(!context || !context->IsStereoAllowed());
    setAudioTabChecked(*m_outlets.enableStereoCheckBox, audio && audio->GetStereoOption() == 1);
}

void SettingsAudioTab::updatePreserveOriginalSoundCheckBox()
{
    auto window = owner();
    IQorConfContext* context = window ? window->getConfContext() : nullptr;
    IQorAudioAPI* audio = getAudioApi();
    m_outlets.preserveOriginalSoundCheckBox->setHidden(!context || !context->IsOriginalSoundAllowed());
    setAudioTabChecked(*m_outlets.preserveOriginalSoundCheckBox, audio && audio->GetOriginalSoundOption() == 1);
}

// Four boxes count with a gap and the last two with their height alone. With all six visible at 18
// points each, that is 370 + 4 * 23 + 2 * 18 + 20 = 518. The box heights are read from their
// frames, so a hidden or resized box changes the result.
double SettingsAudioTab::getNeededAudioTabHeight() const
{
    const AudioTabOutlets& o = m_outlets;
    double height = audio_tab_layout::kAudioTabBaseHeight;
    for (const ui::ButtonRef& box :
         { o.joinAudioButton, o.muteAudio, o.enableStereoCheckBox, o.preserveOriginalSoundCheckBox })
        if (!box->isHidden())
            height += box->frame().size.height + kAudioTabOptionGap;
    for (const ui::ButtonRef& box : { o.notShowAudioDialogCheckBox, o.enablePushToTalkButton })
        if (!box->isHidden())
            height += box->frame().size.height;
    return height + kAudioTabOptionMargin;
}

void SettingsAudioTab::relayoutAudioTab()
{
    auto window = owner();
    ui::ViewRef view = window ? window->getSettingViewWithIdentifier("audio") : nullptr;
    if (!view)
        return;
    const ui::Rect old = view->frame();
    const double height = getNeededAudioTabHeight();
    const ui::ViewRef content = window->window()->contentView();
    const double width = content ? content->frame().size.width : old.size.width;
    // The top edge stays where it was and the pane grows downwards: from y 0 and height 370 to
    // height 518, y becomes 0 + 370 - 518 = -148.
    view->setFrame(ui::Rect(old.origin.x, old.origin.y + old.size.height - height, width, height));
    const AudioTabOutlets& o = m_outlets;
    double y = kAudioTabOptionMargin;
    // Listed from the bottom up, so the join-audio box ends on top. A hidden box takes no room:
    // with 18-point boxes the visible ones stand at y 20, 43, 66 and so on.
    for (const ui::ButtonRef& box : { o.enablePushToTalkButton, o.notShowAudioDialogCheckBox,
                                      o.preserveOriginalSoundCheckBox, o.enableStereoCheckBox, o.muteAudio,
                                      o.joinAudioButton }) {
        if (box->isHidden())
            continue;
        box->setFrameOrigin(ui::Point(kAudioTabOptionMargin, y));
        y += box->frame().size.height + kAudioTabOptionGap;
    }
}

// Test buttons and the balloon.

void SettingsAudioTab::updateSpeakerTestButton()
{
    auto window = owner();
    auto helper = window ? window->speakerTestHelper() : nullptr;
    const bool testing = helper && helper->isInTesting();
    m_outlets.speakerTest->setTitle(VPBundleHelper::localizedString(testing ? "Stop" : "Test Speaker"));
    m_outlets.speakerTestIndicator->setIsTesting(testing);
    // The balloon is placed again after its testing state is set, because its frame depends on the
    // height of its text.
    placeSpeakerTestIndicator();
}

void SettingsAudioTab::updateMicrophoneTestButton()
{
    auto window = owner();
    auto helper = window ? window->microphoneTestHelper() : nullptr;
    // Any status other than playing or recording gives the "Test Mic" title.
    const int32_t status = helper ? helper->testMicStatus() : 0;
    const char* title = status == VPMicrophoneSettingTestHelper::kPlaying ? "Playing"
        : status == VPMicrophoneSettingTestHelper::kRecording              ? "Recording"
                                                                           : "Test Mic";
    m_outlets.microphoneTest->setTitle(VPBundleHelper::localizedString(title));
}

void SettingsAudioTab::placeSpeakerTestIndicator()
{
    VMSettingsSpeakerIndicator& balloon = *m_outlets.speakerTestIndicator;
    const double h = balloon.getStringHeight();
    const ui::Rect old = balloon.frame();
    // Taller text gets a slightly smaller offset. With the button at y 320, a text height of 17
    // gives y 288 and height 37, and a height of 34 gives y 274 and height 54. The frame is meant
    // to reach a few points above the button's lower edge, 5 in the first case and 8 in the
    // second.
    const double below = h > 20 ? 12 : 15;
    balloon.setFrame(ui::Rect(old.origin.x, audioTabFrame(m_outlets.speakerTest).origin.y - h - below, old.size.width,
                              h + 20));
}

void SettingsAudioTab::resetAudioTestButtonSizeToFit()
{
    const AudioTabOutlets& o = m_outlets;
    double widest = 0;
    // Measures every title the two buttons can show, so they share one width that does not jump
    // when a test starts or stops.
    for (const char* key : { "Test Speaker", "Stop", "Test Mic", "Playing", "Recording" })
        widest = std::max(widest, ui::TextMeasurer::shared()
                                      ->sizeOfString(VPBundleHelper::localizedString(key), ui::Font::defaultFont())
                                      .width);
    double w = widest + 40;
    const ui::Rect speakerMenu = audioTabFrame(o.speakerDevices);
    // The button may not be wider than the room left of the menu less 10 points, but the minimum
    // of 100 below wins over that limit.
    if (speakerMenu.origin.x - 10 < w)
        w = speakerMenu.origin.x - 10;
    w = std::max(w, 100.0);
    const ui::ViewRef owned = o.audioView;
    const double windowWidth = owned->window() ? owned->window()->frame().size.width : owned->frame().size.width;
    // Centres button, 17-point gap and menu as one block. In a 670-point window with a button of
    // 130 and a menu of 280, x is 121.5 and the menu starts at 268.5.
    const double x = (windowWidth - w - 17 - speakerMenu.size.width) / 2;
    setAudioTabXWidth(o.speakerTest, x, w);
    setAudioTabX(o.speakerDevices, x + w + 17);
    setAudioTabXWidth(o.microphoneTest, x, w);
    setAudioTabX(o.microphoneDevices, audioTabFrame(o.speakerDevices).origin.x);
}

// Each label stands left of its control, no wider than the room there.
void SettingsAudioTab::resetAudioTabControlsSizeToFit()
{
    // Has to run first, since everything below takes its x from the speaker menu or the speaker's
    // test button.
    resetAudioTestButtonSizeToFit();
    const AudioTabOutlets& o = m_outlets;
    for (const ui::ControlRef& control : std::initializer_list<ui::ControlRef> {
             o.outputLevel, o.outputVolumn, o.inputLevel, o.inputVolumn, o.enableAGC })
        control->sizeToFit();
    const double meterX = audioTabFrame(o.speakerDevices).origin.x;
    setAudioTabX(o.speakerIndeicator, meterX);
    setAudioTabX(o.speakerVolumeSlider, meterX - 2);
    setAudioTabX(o.microphoneIndeicator, meterX);
    setAudioTabX(o.microphoneVolumeSlider, meterX - 2);
    setAudioTabX(o.speakerTestIndicator, audioTabFrame(o.speakerTest).origin.x - 2);
    // The gaps differ because the sliders start 2 points left of the meters: 12 from a meter and
    // 10 from a slider put the right edges of all four labels on one line. With the meter at 268.5
    // that line is at 256.5, and a label 90 wide starts at 166.5.
    const std::pair<ui::ViewRef, std::pair<ui::ViewRef, double>> labels[] = {
        { o.outputLevel, { o.speakerIndeicator, 12 } },
        { o.outputVolumn, { o.speakerVolumeSlider, 10 } },
        { o.inputLevel, { o.microphoneIndeicator, 12 } },
        { o.inputVolumn, { o.microphoneVolumeSlider, 10 } },
    };
    for (const auto& [label, placed] : labels) {
        const double controlX = audioTabFrame(placed.first).origin.x;
        const double width = std::min(audioTabFrame(label).size.width, controlX - 10);
        setAudioTabXWidth(label, controlX - placed.second - width, width);
    }
    const ui::Rect slider = audioTabFrame(o.microphoneVolumeSlider);
    const double superWidth = o.enableAGC->superview() ? o.enableAGC->superview()->frame().size.width : slider.size.width;
    // The box is at least as wide as the slider and at most as wide as its parent. Its right edge
    // is lined up with the slider's: a slider from 266.5 to 550.5 puts a box 300 wide at x 250.5.
    // If that would fall left of the pane, x is held at 0.
    const double agcWidth = std::min(std::max(audioTabFrame(o.enableAGC).size.width, slider.size.width), superWidth);
    setAudioTabXWidth(o.enableAGC, std::max(0.0, slider.origin.x + slider.size.width - agcWidth), agcWidth);
}
