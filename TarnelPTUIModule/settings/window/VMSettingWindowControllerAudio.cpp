/*
 * Holds the controller's audio side and its entry points for device events. User-facing calls are
 * passed to the audio tab, and conference notifications hand a changed device to the audio or
 * video tab. Level and status reports can arrive on other threads, so they are moved to the main
 * run loop before they touch the tabs or helpers. There a status report goes to the device helper
 * whether or not the window is open, while the audio tab and the speaker test hear of it only
 * while the audio settings are showing.
 */
#include "settings/VMSettingWindowController.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/Notification.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "core/VPDeviceStatusHelper.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "settings/SettingsNotifications.h"
#include "settings/VPMicrophoneSettingTestHelper.h"
#include "settings/VPSpeakerSettingTestHelper.h"
#include "settings/audio/SettingsAudioTab.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/window/SettingTabs.h"
#include "ui/Toolbar.h"
#include "ui/Window.h"

namespace {

// Device events of the media helper.
enum SettingsDeviceEvent : int32_t {
    // These are the values of the command argument that handleDeviceStatus switches on, so they
    // must keep matching what the sender of the events uses.
    kSettingsAudioChanged = 0,
    kSettingsMicStatus = 1,
    kSettingsSpeakerStatus = 2,
    kSettingsCameraStatus = 3,
    kSettingsAudioNoCallback = 4,
};
// Computer audio was disconnected because an echo was detected.
constexpr uint32_t kSettingsMicEchoDetected = 10;
constexpr int32_t kSettingsMeetingEventType = 2;
constexpr int32_t kSettingsCloseAudioWizard = 29;

std::optional<std::string> settingsDeviceText(const base::Dictionary& info, const char* key)
{
    const base::Value* value = info.find(key);
    // A missing key and a value of another type are treated alike and give no text. An empty
    // string is still a value and is passed on as one.
    if (!value || !value->isString())
        return std::nullopt;
    return value->stringValue();
}

} // namespace

SettingsAudioTab* VMSettingWindowController::audioTab()
{
    // Loads the window on first use, since loadWindow is what makes the tab. The methods that test
    // m_audioTab directly don't cause a load.
    window();
    return m_audioTab.get();
}

IQorAudioAPI* VMSettingWindowController::getAudioApi()
{
    IQorConfMgrAPI* conf = getConfAPI();
    return conf ? conf->GetAudioObj() : nullptr;
}

bool VMSettingWindowController::isAudioSettingShowing()
{
    // The order matters: toolbar() loads the window, so visibility is tested first. With the
    // window unloaded or hidden, the answer is false and nothing gets built, which lets device
    // events call this freely.
    return isWindowVisible() && toolbar() && toolbar()->selectedItemIdentifier() == setting_tabs::kAudio;
}

void VMSettingWindowController::notifyConferenceDeviceChanged(int32_t type, const std::optional<std::string>& deviceID)
{
    // The helper is gone after cleanUp, and changes reported from then on are dropped.
    if (m_deviceStatus)
        m_deviceStatus->notifyConferenceDeviceChanged(type, deviceID);
}

void VMSettingWindowController::initAudioTab()
{
    if (m_audioTab)
        m_audioTab->initAudioTab();
}

void VMSettingWindowController::initAudioVideoImages()
{
    if (m_audioTab)
        m_audioTab->initAudioVideoImages();
}

void VMSettingWindowController::updateAudioTab()
{
    if (m_audioTab)
        m_audioTab->updateAudioTab();
}

void VMSettingWindowController::closeAudioWizardIfNeeded()
{
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kSettingsMeetingEventType,
                                                                          kSettingsCloseAudioWizard, base::Value());
}

void VMSettingWindowController::resetAudioTabControlsSizeToFit()
{
    if (m_audioTab)
        m_audioTab->resetAudioTabControlsSizeToFit();
}

void VMSettingWindowController::initDeviceVolumes()
{
    // Uses audioTab() rather than the member, so this call loads the window if needed.
    // showSettings relies on that to set the volumes before the first showing.
    if (auto* tab = audioTab())
        tab->initDeviceVolumes();
}

void VMSettingWindowController::resetAudioDevices()
{
    if (m_audioTab)
        m_audioTab->resetAudioDevices();
}

void VMSettingWindowController::startSelectedRecordingMic()
{
    if (m_audioTab)
        m_audioTab->startSelectedRecordingMic();
}

void VMSettingWindowController::stopTestingMicrophone()
{
    // The test ends before the button is refreshed, so the button shows the stopped state. The
    // refresh happens even with no helper left.
    if (m_microphoneTestHelper)
        m_microphoneTestHelper->endTesting();
    updateMicrophoneTestButton();
}

void VMSettingWindowController::stopTestingSpeaker()
{
    // Same order as for the microphone: end the test first, then let the tab redraw its button.
    if (m_speakerTestHelper)
        m_speakerTestHelper->endTesting();
    if (m_audioTab)
        m_audioTab->updateSpeakerTestButton();
}

void VMSettingWindowController::updateMicrophoneTestButton()
{
    if (m_audioTab)
        m_audioTab->updateMicrophoneTestButton();
}

void VMSettingWindowController::updateMicVolumn()
{
    // Both checks are needed: loadWindow makes the tab early and sets the window only near its
    // end, so a tab can exist while the window is not yet loaded.
    if (m_audioTab && isWindowLoaded())
        m_audioTab->updateMicVolumn();
}

void VMSettingWindowController::updateSpeakerVolumn()
{
    if (m_audioTab && isWindowLoaded())
        m_audioTab->updateSpeakerVolumn();
}

// On sign-in: the user's stored stereo choice (off when none is stored).
void VMSettingWindowController::restoreStereo()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // True only if the helper exists, a value is stored and that value is on. Each other case
    // gives false.
    const bool stored = util && util->existsSettingsItemValueForKey(kVelaStereoKey)
        && util->getSettingsItemValueForKey(kVelaStereoKey);
    // The audio interface gets the option even if the Settings window was never loaded. It is set
    // before the boxes below are refreshed, and the relayout follows once both are up to date.
    if (IQorAudioAPI* audio = getAudioApi())
        audio->SetStereoOption(stored);
    if (!m_audioTab)
        return;
    m_audioTab->updateEnableStereoCheckBox();
    m_audioTab->updatePreserveOriginalSoundCheckBox();
    m_audioTab->relayoutAudioTab();
}

// On sign-out.
void VMSettingWindowController::disableStereo()
{
    // Only the audio interface is changed; the tab's boxes are not refreshed here. Without an
    // interface there is nothing to switch off.
    if (IQorAudioAPI* audio = getAudioApi()) {
        audio->SetStereoOption(false);
        audio->SetStereoOptionOnLogout(false);
    }
}

void VMSettingWindowController::updatePreserveOriginalSoundCheckBox()
{
    if (m_audioTab)
        m_audioTab->updatePreserveOriginalSoundCheckBox();
}

void VMSettingWindowController::closeAudioSettingWindowWhenAudioWizardStart()
{
    // Compares the stored selection, so another selected tab keeps the window open.
    if (m_selectedSettingViewIdentifier == setting_tabs::kAudio)
        closeSettingsWindow();
}

void VMSettingWindowController::autoJoinAudioChanged(const base::Notification& /*notification*/) { updateAudioTab(); }

void VMSettingWindowController::confMicrophoneChanged(const base::Notification& notification)
{
    if (!notification.userInfo() || !m_audioTab)
        return;
    const base::Dictionary& info = *notification.userInfo();
    // The ID and the name are read separately, so a notification carrying just one of them still
    // reaches the tab, with the other left empty as nullopt.
    m_audioTab->onChangeMicByDeviceId(settingsDeviceText(info, kParamDeviceId), settingsDeviceText(info, kParamDeviceName));
}

void VMSettingWindowController::confCameraChanged(const base::Notification& notification)
{
    // The camera belongs to the video tab, so that is the one checked here, not the audio tab.
    if (!notification.userInfo() || !m_videoTab)
        return;
    const base::Dictionary& info = *notification.userInfo();
    m_videoTab->onChangeCameraByDeviceId(settingsDeviceText(info, kParamDeviceId),
                                         settingsDeviceText(info, kParamDeviceName));
}

void VMSettingWindowController::confSpeakerChanged(const base::Notification& notification)
{
    if (!notification.userInfo() || !m_audioTab)
        return;
    const base::Dictionary& info = *notification.userInfo();
    m_audioTab->onChangeSpeakerByDeviceId(settingsDeviceText(info, kParamDeviceId),
                                          settingsDeviceText(info, kParamDeviceName));
}

void VMSettingWindowController::cleanUpAudioDevice()
{
    // Runs each time the window closes. When cleanUp does the closing, the helper has already been
    // released and this is skipped.
    if (m_deviceStatus)
        m_deviceStatus->cleanupSelectedAudioDevice();
}

void VMSettingWindowController::onMicLevelChanged(uint32_t level)
{
    // Off the main thread the call posts itself and returns; the second pass finds itself on the
    // main thread and goes on to the tab. The level is copied into the task, and the weak pointer
    // lets a queued report lapse if the controller goes away first.
    if (!base::RunLoop::isMainThread()) {
        std::weak_ptr<VMSettingWindowController> weak = self<VMSettingWindowController>();
        base::RunLoop::main()->post([weak, level] {
            if (auto me = weak.lock())
                me->onMicLevelChanged(level);
        });
        return;
    }
    // Checked after the hop, because the window's state may differ by the time a queued report
    // runs.
    if (m_audioTab && isWindowLoaded())
        m_audioTab->onMicLevelChanged(level);
}

void VMSettingWindowController::onSpeakerLevelChanged(uint32_t level)
{
    // Same hop as for the microphone level: controls are touched on the main thread only, and a
    // report that outlives the controller is dropped.
    if (!base::RunLoop::isMainThread()) {
        std::weak_ptr<VMSettingWindowController> weak = self<VMSettingWindowController>();
        base::RunLoop::main()->post([weak, level] {
            if (auto me = weak.lock())
                me->onSpeakerLevelChanged(level);
        });
        return;
    }
    if (m_audioTab && isWindowLoaded())
        m_audioTab->onSpeakerLevelChanged(level);
}

// The business layer may report from its own threads; the handlers touch
// controls and the test helpers, so they run on the main run loop.
void VMSettingWindowController::onDeviceStatusChanged(int32_t command, uint32_t param, uint32_t handle)
{
    // On the main thread the event is handled before this returns. From another thread it is only
    // queued, so the caller can't count on its effects yet.
    if (base::RunLoop::isMainThread()) {
        handleDeviceStatus(command, param, handle);
        return;
    }
    std::weak_ptr<VMSettingWindowController> weak = self<VMSettingWindowController>();
    base::RunLoop::main()->post([weak, command, param, handle] {
        if (auto me = weak.lock())
            me->handleDeviceStatus(command, param, handle);
    });
}

void VMSettingWindowController::handleDeviceStatus(int32_t command, uint32_t param, uint32_t handle)
{
    // Null after cleanUp, which a queued event can still meet; hence the check in each case that
    // uses it.
    VPDeviceStatusHelper* status = m_deviceStatus.get();
    // Worked out once for the event. It doesn't load the window, so a device report can't bring
    // the Settings window into being.
    const bool showing = isAudioSettingShowing();
    switch (command) {
    case kSettingsAudioChanged:
        if (status)
            status->onAudioChanged(param, handle);
        // The speaker test hears of the change only while the audio settings are on screen; the
        // device helper above is told either way.
        if (showing && m_speakerTestHelper)
            m_speakerTestHelper->onAudioChanged(param, handle);
        break;
    case kSettingsMicStatus:
        if (status)
            status->onMicStatusChanged(param);
        if (showing && m_audioTab)
            m_audioTab->onMicStatusChanged(param);
        // Sent on whether or not the audio tab is showing. With the window closed and param 10,
        // the device helper is told, the tab is skipped and the bridge still gets the event. Other
        // microphone statuses stop at the helper and the tab.
        if (param == kSettingsMicEchoDetected)
            VMUIInterfaceBridge::sharedBridge()->vmpMTData().deviceStatusChangedWithCmd(kSettingsMicStatus, param, handle);
        break;
    case kSettingsSpeakerStatus:
        if (status)
            status->onSpeakerStatusChanged(param);
        if (showing && m_audioTab)
            m_audioTab->onSpeakerStatusChanged(param);
        break;
    case kSettingsCameraStatus:
        // The controller's own handler runs before the device helper is told, and neither depends
        // on the audio tab being shown.
        onCameraStatusChanged(param);
        if (status)
            status->onCameraStatusChanged(static_cast<int32_t>(param));
        break;
    case kSettingsAudioNoCallback:
        // Posted only while the call status is non-zero. With no app helper, or a status of 0, the
        // event is dropped.
        if (VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(); app && app->getCallStatus() != 0)
            base::NotificationCenter::defaultCenter()->post(kNotiAudioErrorNoCallback);
        break;
    // Commands outside the enum are ignored, so a new event has no effect until it gets a case
    // here.
    default:
        break;
    }
}
