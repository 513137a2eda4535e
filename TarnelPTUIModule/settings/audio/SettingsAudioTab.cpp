/*
 * Connects the audio pane's controls to the audio API, the device menus and the two test helpers.
 * A menu choice is turned from a device name into an id, sent to the audio API, and then reflected
 * in the menu, the status helper and, for a microphone, the headset bridge. Reports of changed
 * devices come in the other way and rebuild the menus. The window is held only weakly and supplies
 * the API and the helpers, so the methods look them up on each call and do without them when they
 * are gone. Create the tab first, then call initAudioTab, and cleanUp at the end.
 */
#include "settings/audio/SettingsAudioTab.h"

#include <string_view>
#include <utility>
#include <vector>

#include "VCommonUI/VMHotkeyCenter.h"
#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/VPDeviceStatusHelper.h"
#include "settings/VMSettingWindowController.h"
#include "settings/VPAudioExternalDeviceHelper.h"
#include "settings/VPMicrophoneSettingTestHelper.h"
#include "settings/VPSpeakerSettingTestHelper.h"
#include "settings/audio/VMSettingsSpeakerIndicator.h"
#include "settings/window/SettingTabs.h"
#include "ui/BindAction.h"
#include "ui/ButtonValueBinding.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Window.h"

namespace {

constexpr const char* kAudioTabSameAsSystem = "Same as System";

std::string audioTabText(const char* key) { return VPBundleHelper::localizedString(key); }

// An absent id or name reaches the audio API as an empty string.
Qor::CStringT<char> audioTabQor(const std::optional<std::string>& text)
{
    return Qor::CStringT<char>(std::string_view(text.value_or("")));
}

// An absent or empty value counts as none.
bool audioTabHasText(const std::optional<std::string>& text) { return text && !text->empty(); }

} // namespace

// The order matters: bindActions reads the outlets, so the layout has to be loaded before it, and
// it asks the tab for a reference to itself, so the tab must already be held by a shared pointer.
// The layout is built in code, which is why the balloon's awakeFromNib is called by hand.
std::shared_ptr<SettingsAudioTab> SettingsAudioTab::create(const std::shared_ptr<VMSettingWindowController>& owner)
{
    std::shared_ptr<SettingsAudioTab> tab(new SettingsAudioTab());
    tab->m_owner = owner;
    audio_tab_layout::load(tab->m_outlets);
    tab->m_outlets.speakerTestIndicator->awakeFromNib();
    tab->bindActions();
    return tab;
}

SettingsAudioTab::~SettingsAudioTab() = default;

// The two device menus are missing here on purpose: their items are made anew at each refill, and
// fillDeviceMenu binds every item as it adds it.
void SettingsAudioTab::bindActions()
{
    auto me = self<SettingsAudioTab>();
    const AudioTabOutlets& o = m_outlets;
    ui::bindAction(o.speakerTest, me, &SettingsAudioTab::onTestSpeaker, "onTestSpeaker:");
    ui::bindAction(o.microphoneTest, me, &SettingsAudioTab::onTestMicrophone, "onTestMicrophone:");
    ui::bindAction(o.enableAGC, me, &SettingsAudioTab::onEnableAGC, "onEnableAGC:");
    ui::bindAction(o.microphoneVolumeSlider, me, &SettingsAudioTab::onAdjustMicrophoneVolume,
                   "onAdjustMicrophoneVolume:");
    ui::bindAction(o.speakerVolumeSlider, me, &SettingsAudioTab::onAdjustSpeakerrophoneVolume,
                   "onAdjustSpeakerrophoneVolume:");
    ui::bindAction(o.joinAudioButton, me, &SettingsAudioTab::onJoinAudioButtonClicked, "onJoinAudioButtonClicked:");
    ui::bindAction(o.muteAudio, me, &SettingsAudioTab::onMuteAudio, "onMuteAudio:");
    ui::bindAction(o.enableStereoCheckBox, me, &SettingsAudioTab::onEnableStereoButtonClicked,
                   "onEnableStereoButtonClicked:");
    ui::bindAction(o.preserveOriginalSoundCheckBox, me, &SettingsAudioTab::onPreserveOriginalSoundButtonClicked,
                   "onPreserveOriginalSoundButtonClicked:");
    ui::bindAction(o.notShowAudioDialogCheckBox, me, &SettingsAudioTab::onNotShowAudioDialogButtonClicked,
                   "onNotShowAudioDialogButtonClicked:");
    ui::bindAction(o.enablePushToTalkButton, me, &SettingsAudioTab::onPushToTalkButtonClicked,
                   "onPushToTalkButtonClicked:");
    ui::bindAction(o.muteOnEntry4MicAndSpeaker, me, &SettingsAudioTab::enableMuteOnEntry4MicAndSpeaker,
                   "enableMuteOnEntry4MicAndSpeaker:");
}

void SettingsAudioTab::initAudioTab()
{
    setTexts();
    updateMicrophoneTestButton();
    placeSpeakerTestIndicator();
    // Ties the check box to the stored hotkey preference, so its state needs no update method
    // here. The binding lives in the member until cleanUp releases it.
    m_pushToTalkBinding = ui::ButtonValueBinding::bind(m_outlets.enablePushToTalkButton,
                                                       VMHotkeyCenter::hotkeyUserDefaultsController(),
                                                       std::string("values.") + kVMHotkeyEnalbePushToTalkKey);
    resetAudioDevices();
}

// The titles of the two test buttons are not set here, since they change with the state of the
// test; updateSpeakerTestButton and updateMicrophoneTestButton set them.
void SettingsAudioTab::setTexts()
{
    const AudioTabOutlets& o = m_outlets;
    o.speakerTitle->setStringValue(audioTabText("Speaker"));
    o.microphoneTitle->setStringValue(audioTabText("Microphone"));
    o.outputLevel->setStringValue(audioTabText("Output Level:"));
    o.outputVolumn->setStringValue(audioTabText("Output Volume:"));
    o.inputLevel->setStringValue(audioTabText("Input Level:"));
    o.inputVolumn->setStringValue(audioTabText("Input Volume:"));
    o.micInfo->setStringValue(audioTabText(
        "Please speak to your microphone. If you can not see the volume indicator blinking, select a different mic."));
    o.enableAGC->setTitle(audioTabText("Automatically adjust microphone settings"));
    o.joinAudioButton->setTitle(audioTabText("Automatically join audio by computer when joining a meeting"));
    o.muteAudio->setTitle(audioTabText("Always mute microphone when joining meeting"));
    o.enableStereoCheckBox->setTitle(audioTabText("Enable Stereo"));
    o.enableStereoCheckBox->setToolTip(audioTabText("this will greatly increase all attendee's CPU usage"));
    o.preserveOriginalSoundCheckBox->setTitle(
        audioTabText("Allow option for using original sound from microphone in meeting"));
    o.preserveOriginalSoundCheckBox->setToolTip(
        audioTabText("this will turn off audio enhancements such as echo cancellation and noise suppression"));
    o.notShowAudioDialogCheckBox->setTitle(
        audioTabText("Do not prompt joining audio when I join a meeting using 3rd party audio"));
    o.enablePushToTalkButton->setTitle(audioTabText("LN_Enable_Push_To_Talk_542"));
}

void SettingsAudioTab::initAudioVideoImages()
{
    m_outlets.microphoneSettingIcon->setImage(VPBundleHelper::resBundleImageForResource("settingMicphone", "png"));
    m_outlets.microphoneSettingIcon->setImageScaling(ui::ImageScaling::AxesIndependently);
    m_outlets.speakerSettingIcon->setImage(VPBundleHelper::resBundleImageForResource("settingAudio", "png"));
    m_outlets.speakerSettingIcon->setImageScaling(ui::ImageScaling::AxesIndependently);
}

void SettingsAudioTab::cleanUp()
{
    // The member is emptied before unbinding, so a second call finds nothing and does no harm.
    if (auto binding = std::exchange(m_pushToTalkBinding, nullptr))
        binding->unbind();
}

// Null when the window is gone or has no audio API; callers must check for it.
IQorAudioAPI* SettingsAudioTab::getAudioApi()
{
    auto window = owner();
    return window ? window->getAudioApi() : nullptr;
}

// Guards the automatic start of microphone tests, so that a device change does not start one while
// another pane is showing or the window is hidden.
bool SettingsAudioTab::isTabSelected()
{
    auto window = owner();
    return window && window->isWindowVisible() && window->getSelectedSettingViewIdentifier() == setting_tabs::kAudio;
}

void SettingsAudioTab::resetAudioDevices()
{
    initMicrophones();
    initSpeakers();
}

void SettingsAudioTab::initMicrophones() { fillDeviceMenu(*m_outlets.microphoneDevices, true); }

void SettingsAudioTab::initSpeakers() { fillDeviceMenu(*m_outlets.speakerDevices, false); }

// "Same as System" first, then every named device in list order; the one in
// use is selected unless the system's default is followed. The headset bridge
// learns the microphone in use.
void SettingsAudioTab::fillDeviceMenu(ui::PopUpButton& menu, bool microphone)
{
    IQorAudioAPI* audio = getAudioApi();
    auto window = owner();
    if (!audio || !window)
        return;
    // Refilling a menu ends the running test of that kind. A caller that wants the test to go on
    // has to start it again afterwards, as onMicStatusChanged does.
    if (microphone)
        window->stopTestingMicrophone();
    else
        window->stopTestingSpeaker();
    menu.setEnabled(true);
    menu.removeAllItems();
    std::vector<QorDeviceInfo_s> devices;
    if (microphone)
        audio->GetMicList(devices);
    else
        audio->GetSpeakerList(devices);
    // Without devices the menu stays empty, with not even the "Same as System" item.
    // startSelectedRecordingMic takes an empty menu as a sign to fill it again.
    if (devices.empty())
        return;
    const bool followsSystem = microphone ? audio->IsMicFollowSystem() : audio->IsSpeakerFollowSystem();
    auto me = self<SettingsAudioTab>();
    auto addItem = [&](const std::string& title) {
        ui::MenuItemRef item = ui::MenuItem::create(title);
        if (microphone)
            ui::bindAction(item, me, &SettingsAudioTab::onMicrophoneItemSelected, "onMicrophoneItemSelected:");
        else
            ui::bindAction(item, me, &SettingsAudioTab::onSpeakerItemSelected, "onSpeakerItemSelected:");
        menu.menu()->addItem(item);
        return item;
    };
    ui::MenuItemRef same = addItem(audioTabText(kAudioTabSameAsSystem));
    if (followsSystem)
        menu.selectItem(same.get());
    // For example, with devices A and B, B in use and the system's default followed, the menu
    // reads "Same as System", A, B with the first item selected, and the bridge is still told B.
    // If the default is not followed, B is selected instead.
    for (const QorDeviceInfo_s& device : devices) {
        const std::string name = device.deviceName.str();
        // A device without a name could not be found again by getDeviceIDByName, so it gets no
        // item.
        if (name.empty())
            continue;
        ui::MenuItemRef item = addItem(name);
        if (!device.isSelected)
            continue;
        if (!followsSystem)
            menu.selectItem(item.get());
        if (microphone)
            if (auto bridge = window->audioExternalDeviceHelper())
                bridge->updateDefaultMicName(name);
    }
}

// Two devices of one name cannot be told apart: the first in list order wins.
std::optional<std::string> SettingsAudioTab::getDeviceIDByName(const std::string& name, int32_t type)
{
    auto window = owner();
    IQorConfMgrAPI* conf = window ? window->getConfAPI() : nullptr;
    IQorVideoAPI* video = conf ? conf->GetVideoObj() : nullptr;
    IQorAudioAPI* audio = getAudioApi();
    // The video object is required for every type, so a microphone or speaker lookup also gives no
    // id while the configuration API is not there.
    if (!video || !audio)
        return std::nullopt;
    std::vector<QorDeviceInfo_s> devices;
    // An unknown type leaves the list empty and ends in no id.
    if (type == kMicrophone)
        audio->GetMicList(devices);
    else if (type == kSpeaker)
        audio->GetSpeakerList(devices);
    else if (type == kCamera)
        video->GetCameraList(devices);
    for (const QorDeviceInfo_s& device : devices) {
        if (device.deviceName.IsEmpty() || device.deviceName.str() != name)
            continue;
        // The search ends at the first device of that name even if it has no id; a later one of
        // the same name is not tried.
        if (device.deviceId.IsEmpty())
            return std::nullopt;
        return device.deviceId.str();
    }
    return std::nullopt;
}

// "Same as System" normally matches no device name, so the lookup gives no id. The name is then
// dropped as well, and onChangeMicByDeviceId gets neither, which stands for following the system.
// A device that vanished since the menu was filled takes the same path.
void SettingsAudioTab::onMicrophoneItemSelected(ui::MenuItem& item)
{
    const std::optional<std::string> id = getDeviceIDByName(item.title(), kMicrophone);
    onChangeMicByDeviceId(id, audioTabHasText(id) ? std::optional<std::string>(item.title()) : std::nullopt);
}

void SettingsAudioTab::onSpeakerItemSelected(ui::MenuItem& item)
{
    const std::optional<std::string> id = getDeviceIDByName(item.title(), kSpeaker);
    onChangeSpeakerByDeviceId(id, audioTabHasText(id) ? std::optional<std::string>(item.title()) : std::nullopt);
}

void SettingsAudioTab::onChangeMicByDeviceId(const std::optional<std::string>& deviceId,
                                             const std::optional<std::string>& deviceName)
{
    IQorAudioAPI* audio = getAudioApi();
    auto window = owner();
    if (!audio || !window)
        return;
    // The test runs on the old microphone, so it is stopped before the switch.
    window->stopTestingMicrophone();
    const int32_t answer = audio->SelectMic(audioTabQor(deviceId), audioTabQor(deviceName), 1);
    // Any answer but 0 is passed on as a changed selection, while the bridge below is told only on
    // 1 and only when there is a name to give.
    if (answer != 0)
        if (VPDeviceStatusHelper* status = window->deviceStatus())
            status->onMicSelectedChanged();
    if (answer == 1 && deviceName)
        if (auto bridge = window->audioExternalDeviceHelper())
            bridge->updateDefaultMicName(*deviceName);
    // The choice may not have come from this menu, so the menu is set to match it.
    selectMenuItem(*m_outlets.microphoneDevices, deviceName);
    // Resumes the test on the new microphone, so the input meter follows the device just chosen.
    if (isTabSelected())
        if (auto helper = window->microphoneTestHelper())
            helper->onTest(deviceId, true);
}

void SettingsAudioTab::onChangeSpeakerByDeviceId(const std::optional<std::string>& deviceId,
                                                 const std::optional<std::string>& deviceName)
{
    IQorAudioAPI* audio = getAudioApi();
    auto window = owner();
    if (!audio || !window)
        return;
    window->stopTestingSpeaker();
    if (audio->SelectSpeaker(audioTabQor(deviceId), audioTabQor(deviceName), 1) != 0)
        if (VPDeviceStatusHelper* status = window->deviceStatus())
            status->onSpeakerSelectedChanged();
    // The volume shown belonged to the previous speaker and is read again for the new one. Unlike
    // the microphone, the speaker test is not resumed.
    initSpeakerVolume();
    selectMenuItem(*m_outlets.speakerDevices, deviceName);
}

// No name selects "Same as System". Items are found by title, so the text must be localized just
// as it was in fillDeviceMenu.
void SettingsAudioTab::selectMenuItem(ui::PopUpButton& menu, const std::optional<std::string>& name)
{
    menu.selectItemWithTitle(name ? *name : audioTabText(kAudioTabSameAsSystem));
}

void SettingsAudioTab::startSelectedRecordingMic()
{
    auto window = owner();
    if (!window)
        return;
    // The refill has to come before the test starts, because initMicrophones stops a running
    // microphone test.
    if (m_outlets.microphoneDevices->numberOfItems() == 0 || !m_outlets.microphoneDevices->selectedItem())
        initMicrophones();
    VPDeviceStatusHelper* status = window->deviceStatus();
    if (auto helper = window->microphoneTestHelper())
        helper->onTest(status ? status->getSelectedMicrophoneDeviceID() : std::nullopt, true);
}

// Stops the microphone test for the time of the switch and starts it again at the end. The button
// is updated after the helper's call, since its title is read from the helper's state.
void SettingsAudioTab::onTestSpeaker()
{
    auto window = owner();
    if (!window)
        return;
    window->stopTestingMicrophone();
    VPDeviceStatusHelper* status = window->deviceStatus();
    if (auto helper = window->speakerTestHelper())
        helper->onTest(status ? status->getSelectedSpeakerDeviceID() : std::nullopt);
    updateSpeakerTestButton();
    startSelectedRecordingMic();
}

void SettingsAudioTab::onTestMicrophone()
{
    auto window = owner();
    if (!window)
        return;
    // The speaker is stopped only if its test is running, so an idle speaker section is left
    // alone.
    if (auto speaker = window->speakerTestHelper(); speaker && speaker->isInTesting())
        window->stopTestingSpeaker();
    VPDeviceStatusHelper* status = window->deviceStatus();
    if (auto helper = window->microphoneTestHelper())
        helper->onTest(status ? status->getSelectedMicrophoneDeviceID() : std::nullopt, false);
}

void SettingsAudioTab::onMicLevelChanged(uint32_t level) { m_outlets.microphoneIndeicator->setDoubleValue(level); }

// Levels that arrive while no speaker test is running are dropped, so a late report cannot move
// the meter after the test has ended.
void SettingsAudioTab::onSpeakerLevelChanged(uint32_t level)
{
    auto window = owner();
    auto helper = window ? window->speakerTestHelper() : nullptr;
    if (helper && helper->isInTesting())
        m_outlets.speakerIndeicator->setDoubleValue(level);
}

// The reported value is not used; the whole list is read again. That stops the microphone test, so
// it is started again if the pane is showing.
void SettingsAudioTab::onMicStatusChanged(uint32_t /*value*/)
{
    initMicrophones();
    if (isTabSelected())
        startSelectedRecordingMic();
}

void SettingsAudioTab::onSpeakerStatusChanged(uint32_t /*value*/)
{
    // Both the list and the volume are read again, because the speaker in use may be another one
    // now.
    initSpeakers();
    initSpeakerVolume();
}
