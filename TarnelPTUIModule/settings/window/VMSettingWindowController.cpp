/*
 * Runs the Settings window from creation to teardown. init sets up the observers, device helpers
 * and stored defaults; loadWindow later makes the tab objects, lays out the window and hands it
 * the tabs' views. Most of the work is passed on to the tabs, which stay null until the window
 * loads, so the forwarding methods check for them. Closing the window stops media and timers but
 * keeps the controller usable, whereas cleanUp ends it and runs once. The headset helper is the
 * exception: it is released in the destructor.
 */
#include "settings/VMSettingWindowController.h"

#include <utility>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "base/NotificationCenter.h"
#include "base/UserDefaults.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/VMPTHelper.h"
#include "core/VPDeviceStatusHelper.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "settings/SettingsNotifications.h"
#include "settings/VMDiagnosticMgr.h"
#include "settings/VPAudioExternalDeviceHelper.h"
#include "settings/VPMicrophoneSettingTestHelper.h"
#include "settings/VPSpeakerSettingTestHelper.h"
#include "settings/accessibility/SettingsAccessibilityTab.h"
#include "settings/account/SettingsAccountTab.h"
#include "settings/audio/SettingsAudioTab.h"
#include "settings/feedback/SettingsFeedbackTab.h"
#include "settings/general/SettingsGeneralTab.h"
#include "settings/notifications/VMNotificationsView.h"
#include "settings/record/SettingsRecordTab.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/video/SettingsVirtualBackgroundTab.h"
#include "settings/window/SettingTabs.h"
#include "settings/window/SettingWindowOutlets.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/View.h"

namespace {

// Written YES at creation when nothing is stored yet.
constexpr const char* kDefaultOnSettings[] = { "VelaEnterFullscreenWhenViewShare", "VelaMirrorEffect",
                                               "VelaFitToWindowViewShare", "VelaRemindMeWhenLeaveMeeting" };

// Codes of the usage log's settings reports for the user-default boxes: on, off.
struct UserDefaultReport {
    std::string_view key;
    int on;
    int off;
};
// Keys missing from this table are still stored by updateUserDefault, but nothing is reported for
// them.
constexpr UserDefaultReport kUserDefaultReports[] = {
    { "OnlineReminder", 2, 3 },
    { "OfflineReminder", 4, 5 },
    { "ShowOnlyOnlineUser", 6, 7 },
    { "ChatMessageReminder", 9, 11 },
};

} // namespace

std::shared_ptr<VMSettingWindowController> VMSettingWindowController::create()
{
    std::shared_ptr<VMSettingWindowController> controller(new VMSettingWindowController());
    // init calls self(), which hands out a shared pointer to this object, so it has to wait until
    // the shared_ptr above owns the controller. The constructor could not do this work.
    controller->init();
    return controller;
}

// The layout's holder exists from the start, so that a controller made
// without init (a test's recording one) still loads its window.
VMSettingWindowController::VMSettingWindowController()
    : m_outlets(std::make_unique<SettingWindowOutlets>())
{
}

// Its owner runs cleanUp before it lets the controller go; what is left goes
// with the members. The headset bridge lives as long as the controller.
VMSettingWindowController::~VMSettingWindowController()
{
    // The helper is null when init never ran, and then there is nothing to take off the bridge.
    if (!m_audioExternalDeviceHelper)
        return;
    VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge();
    // The bridge is shared, so it is cleared only while it still holds this controller's helper.
    // If another controller has since registered its own, that one stays in place.
    if (bridge && bridge->vmPExternalDeviceHelper() == m_audioExternalDeviceHelper)
        bridge->setVmPExternalDeviceHelper(nullptr);
    std::exchange(m_audioExternalDeviceHelper, nullptr)->cleanup();
}

void VMSettingWindowController::init()
{
    // Handlers may run from here on, before the helpers below exist; those that use a helper or a
    // tab check it for null first.
    registerObservers();
    m_deviceStatus = VPDeviceStatusHelper::create();
    m_diagnosticMgr = VMDiagnosticMgr::create();
    m_diagnosticMgr->setDelegate(this);
    std::shared_ptr<VPAudioSettingSinkProtocol> sink = self<VMSettingWindowController>();
    m_speakerTestHelper = VPSpeakerSettingTestHelper::create(sink);
    m_microphoneTestHelper = VPMicrophoneSettingTestHelper::create(sink);
    m_audioExternalDeviceHelper = VPAudioExternalDeviceHelper::create();
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->setVmPExternalDeviceHelper(m_audioExternalDeviceHelper);
    writeSettingDefaults();
    m_videoVBInited = false;
}

void VMSettingWindowController::registerObservers()
{
    using Handler = void (VMSettingWindowController::*)(const base::Notification&);
    const std::pair<const char*, Handler> observed[] = {
        { kNotiPTOnSendFeedback, &VMSettingWindowController::sendFeedbackCompleteNotification },
        { kNotiConferenceObjectWillDestroy, &VMSettingWindowController::onConferenceObjectDidDestroyed },
        { kNotiAutoJoinAudio, &VMSettingWindowController::autoJoinAudioChanged },
        { kNotiConfChangeCamera, &VMSettingWindowController::confCameraChanged },
        { kNotiConfChangeSpeaker, &VMSettingWindowController::confSpeakerChanged },
        { kNotiConfChangeMic, &VMSettingWindowController::confMicrophoneChanged },
        { kNotiMyVideoDeviceRunStarted, &VMSettingWindowController::myVideoDeviceRunStarted },
        { kNotiVideoVirtualBkImageDidDownloaded, &VMSettingWindowController::videoVirtualBkImageDidDownloaded },
    };
    // The lambdas hold a plain pointer to the controller, so the subscriptions must not outlive
    // it. cleanUp cancels them together.
    for (const auto& [name, handler] : observed)
        m_subscriptions.observe(name, nullptr, [this, handler](const base::Notification& n) { (this->*handler)(n); });
}

void VMSettingWindowController::writeSettingDefaults()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    if (!util)
        return;
    for (const char* key : kDefaultOnSettings)
        if (!util->existsSettingsItemValueForKey(key))
            util->setSettingsItemBoolValueForKey(key, true);
}

// The tabs are made first because the views taken further down come from them. The order among
// them matters in one place: the virtual background tab is given the video tab, which must exist
// by then. The window is handed to the base with setWindow only after the outlets are filled, and
// awakeFromNib comes last because it updates tabs and window together.
void VMSettingWindowController::loadWindow()
{
    m_generalTab = SettingsGeneralTab::create(self<VMSettingWindowController>());
    m_recordTab = SettingsRecordTab::create(self<VMSettingWindowController>());
    m_audioTab = SettingsAudioTab::create(self<VMSettingWindowController>());
    m_accessibilityTab = SettingsAccessibilityTab::create(self<VMSettingWindowController>());
    m_accountTab = SettingsAccountTab::create(self<VMSettingWindowController>());
    m_feedbackTab = SettingsFeedbackTab::create(self<VMSettingWindowController>());
    m_videoTab = SettingsVideoTab::create(self<VMSettingWindowController>());
    m_virtualBackgroundTab = SettingsVirtualBackgroundTab::create(self<VMSettingWindowController>(), m_videoTab);
    // The controller owns the outlets, which own the toolbar, which is given this maker. A strong
    // pointer in it would close a cycle and keep the controller alive; with a weak one, a late
    // request for an item just gets null.
    std::weak_ptr<VMSettingWindowController> weak = self<VMSettingWindowController>();
    setting_window_layout::load(*m_outlets, [weak](const std::string& identifier) -> ui::ToolbarItemRef {
        auto me = weak.lock();
        return me ? me->makeToolbarItem(identifier) : nullptr;
    });
    // These views come from the tab objects. The statistics and notifications panes were already
    // made by the layout's load and must not be overwritten here.
    m_outlets->generalView = m_generalTab->view();
    m_outlets->recordView = m_recordTab->view();
    m_outlets->audioView = m_audioTab->view();
    m_outlets->accessibilityView = m_accessibilityTab->view();
    m_outlets->accountView = m_accountTab->view();
    m_outlets->feedbackView = m_feedbackTab->view();
    m_outlets->videoView = m_videoTab->view();
    m_outlets->window->setDelegate(self<VMSettingWindowController>());
    setWindow(m_outlets->window);
    awakeFromNib();
}

ui::ToolbarItemRef VMSettingWindowController::makeToolbarItem(const std::string& identifier)
{
    ui::ToolbarItemRef item = setting_window_layout::makeItem(identifier);
    // An identifier with no row in the tab table ends here, before an action is attached.
    if (!item)
        return nullptr;
    // The toolbar keeps the item and the controller keeps the toolbar, so the action holds the
    // controller weakly too. A click after the controller is gone does nothing.
    std::weak_ptr<VMSettingWindowController> weak = self<VMSettingWindowController>();
    item->setAction([weak](ui::ToolbarItem& sender) {
        if (auto me = weak.lock())
            me->clickToolbarItem(sender);
    });
    return item;
}

// The steps that follow loading the layout; the toolbar items got their
// labels and images as they were made.
void VMSettingWindowController::awakeFromNib()
{
    m_outlets->window->setAutorecalculatesKeyViewLoop(true);
    initUIPSO();
    updateGeneralTab();
    updateAccountTab();
    updateRecordTab();
    updateFeedbackTab();
    updateAudioTab();
    updateVideoTab();
    addDiagnosticView();
    resetAudioTabControlsSizeToFit();
    updateAccessibilityTab();
}

void VMSettingWindowController::windowDidLoad()
{
    window()->setLevel(VMUtil::getFloatingWindowLevel());
    // These two boxes take their state straight from the user defaults, before the set-up steps
    // below run.
    if (m_generalTab) {
        setButtonState(*m_generalTab->chatMessageReminderButton(), "ChatMessageReminder");
        setButtonState(*m_generalTab->voicePromptButton(), "VoicePrompt");
    }
    runSetUpSteps();
    initTabPSO();
}

void VMSettingWindowController::runSetUpSteps()
{
    initGeneralTab();
    initAudioTab();
    initRecordTab();
    initAccountTab();
    initFeedbackTab();
    initVideoTab();
    initAudioVideoImages();
    initAccessibilityTab();
    initNotificationsTab();
    initButtonAccessibility();
}

SettingWindowOutlets& VMSettingWindowController::outlets()
{
    // Called for its effect, not its result: the first call loads the window and so fills the
    // outlets. Code that must not cause a load has to ask isWindowLoaded first or use the members
    // directly.
    window();
    return *m_outlets;
}

std::shared_ptr<ui::Toolbar> VMSettingWindowController::toolbar() { return outlets().toolbar; }

SettingsGeneralTab* VMSettingWindowController::generalTab()
{
    // Loads the window if needed, because the tab is made in loadWindow. Reading m_generalTab
    // directly gives null before that.
    window();
    return m_generalTab.get();
}

SettingsRecordTab* VMSettingWindowController::recordTab()
{
    window();
    return m_recordTab.get();
}

// The loaded check comes first so that merely asking about visibility doesn't build the window.
bool VMSettingWindowController::isWindowVisible() { return isWindowLoaded() && window()->isVisible(); }

// Everything is refreshed before the window comes up, so that it doesn't appear with old values.
// initDeviceVolumes goes through audioTab(), which loads the window if this is the first showing.
// The timer started here is stopped by windowWillClose or cleanUp.
void VMSettingWindowController::showSettings()
{
    adjustWindowPosition();
    initDeviceVolumes();
    startTimer();
    resetToolbarItemVisible();
    initRecordPath();
    checkRecordCMRInfo();
    showWindow();
}

// One close can run this twice, from closeSettingsWindow and again from windowWillClose, so each
// step must bear being repeated when nothing is running.
void VMSettingWindowController::turnOffMediaDevice()
{
    previewVideo(false);
    stopTestingMicrophone();
    stopTestingSpeaker();
}

void VMSettingWindowController::closeSettingsWindow()
{
    // Media is stopped even if the window was never loaded; the check below then avoids loading a
    // window just to close it.
    turnOffMediaDevice();
    if (isWindowLoaded())
        window()->close();
}

// The pane goes, so that the next selection runs in full even for the tab
// shown before; the toolbar keeps its selection.
void VMSettingWindowController::windowWillClose(ui::Window& /*window*/)
{
    // Repeated here because a window closed by its own close button doesn't pass through
    // closeSettingsWindow.
    turnOffMediaDevice();
    cleanUpAudioDevice();
    stopTimer();
    selectSettingViewWithIdentifier(nullptr);
    closeBlockedUsersSheet();
}

void VMSettingWindowController::loginDidFinished()
{
    // Tests visibility first, so a sign-in with no Settings window on screen leaves the media
    // devices alone.
    if (isWindowVisible())
        closeSettingsWindow();
}

void VMSettingWindowController::logoutDidFinished()
{
    clearVideoVB();
    // The notifications view may not have been made yet, in which case it has nothing to reset.
    if (m_notificationsView)
        m_notificationsView->logoutFinished();
}

void VMSettingWindowController::onVelaQuitting()
{
    if (m_notificationsView)
        m_notificationsView->onVelaQuit();
}

void VMSettingWindowController::onConferenceObjectDidDestroyed(const base::Notification& /*notification*/)
{
    // Goes by the stored selection, not by what is on screen. closeSettingsWindow itself copes
    // with a window that isn't loaded.
    if (m_selectedSettingViewIdentifier == setting_tabs::kVideo)
        closeSettingsWindow();
}

void VMSettingWindowController::cleanUp()
{
    if (m_cleanedUp)
        return;
    // Set before any work, so that a call coming back in during the teardown returns at once.
    m_cleanedUp = true;
    if (isWindowLoaded())
        removeNSScrollViewMirrorViewFromNSWindow(window());
    stopTimer();
    closeBlockedUsersSheet();
    // Pending values are written out before the shared defaults object is reset.
    base::UserDefaults::standardUserDefaults()->synchronize();
    base::UserDefaults::resetStandardUserDefaults();
    // Cancelled before the helpers and tabs are taken down, so that no notification reaches a
    // half-dismantled controller.
    m_subscriptions.cancelAll();
    // The member is emptied before the helper's own cleanup runs. Anything that calls back
    // meanwhile finds null and skips the helper, as notifyConferenceDeviceChanged does.
    if (auto helper = std::exchange(m_deviceStatus, nullptr))
        helper->cleanup();
    if (auto helper = std::exchange(m_speakerTestHelper, nullptr))
        helper->cleanup();
    if (auto helper = std::exchange(m_microphoneTestHelper, nullptr))
        helper->cleanUp();
    // Unlike the helpers, the tabs are cleaned up but not released, so their members stay
    // non-null. Calls forwarded after this point still reach them, including the button updates
    // made by closeSettingsWindow below.
    if (m_generalTab)
        m_generalTab->cleanUp();
    if (m_recordTab)
        m_recordTab->cleanUp();
    if (m_audioTab)
        m_audioTab->cleanUp();
    if (m_videoTab)
        m_videoTab->cleanUp();
    if (m_virtualBackgroundTab)
        m_virtualBackgroundTab->cleanUp();
    if (auto manager = std::exchange(m_diagnosticMgr, nullptr))
        manager->cleanUp();
    if (m_notificationsView)
        m_notificationsView->cleanUp();
    m_selectedSettingViewIdentifier.clear();
    if (m_generalTab)
        m_generalTab->releaseReminder();
    // Closing comes last, with the test and device helpers already gone: stopTestingMicrophone and
    // stopTestingSpeaker then only refresh their buttons, and cleanUpAudioDevice does nothing.
    closeSettingsWindow();
}

// Stores the box's state under the key and writes it out at once, then reports it if the key has
// codes. Ticking the box for "ChatMessageReminder" stores true and logs 9; clearing it stores
// false and logs 11. The value is kept even when no log is available.
void VMSettingWindowController::updateUserDefault(ui::Button& checkBox, std::string_view key)
{
    const bool on = checkBox.state() == ui::ControlState::On;
    base::UserDefaults* defaults = base::UserDefaults::standardUserDefaults();
    defaults->setBool(on, key);
    defaults->synchronize();
    for (const UserDefaultReport& report : kUserDefaultReports)
        if (report.key == key)
            if (VPLogUICommandAdapter* log = VPPTAppInterfaceAdapter::sharedUICommandInstance())
                log->settingDlg(on ? report.on : report.off, "");
}

void VMSettingWindowController::setButtonState(ui::Button& checkBox, std::string_view key)
{
    // The reverse of updateUserDefault: it reads the stored value into the box and neither writes
    // nor logs.
    const bool on = base::UserDefaults::standardUserDefaults()->boolForKey(key);
    checkBox.setState(on ? ui::ControlState::On : ui::ControlState::Off);
}

IQorConfMgrAPI* VMSettingWindowController::getConfAPI() { return VMPTHelper::getConfApi(); }

// Null when there is no conference interface, as with the other getters built on getConfAPI.
// Callers must check the result.
IQorConfStatus* VMSettingWindowController::getConfStatus()
{
    IQorConfMgrAPI* conf = getConfAPI();
    return conf ? conf->GetConfStatusObj() : nullptr;
}

IQorConfContext* VMSettingWindowController::getConfContext()
{
    IQorConfMgrAPI* conf = getConfAPI();
    return conf ? conf->GetConfContext() : nullptr;
}

IQorShareAPI* VMSettingWindowController::getShareApi()
{
    IQorConfMgrAPI* conf = getConfAPI();
    return conf ? conf->GetShareObj() : nullptr;
}

// Returns the processor text without surrounding blanks, or nothing if the video interface is
// missing or the text is empty or all whitespace, so a returned string has at least one visible
// character.
std::optional<std::string> VMSettingWindowController::getPrecosDescription()
{
    IQorConfMgrAPI* conf = getConfAPI();
    IQorVideoAPI* video = conf ? conf->GetVideoObj() : nullptr;
    if (!video)
        return std::nullopt;
    const std::string description = video->GetProcessorDescription().str();
    const size_t first = description.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::nullopt;
    // Both positions are inclusive, hence the + 1. For "  abc \n" the first is 2 and the last is
    // 4, which gives a length of 3 and "abc". The last search can't fail, because the first one
    // found a character.
    return description.substr(first, description.find_last_not_of(" \t\r\n") - first + 1);
}


void VMSettingWindowController::initGeneralTab()
{
    // Before loadWindow there is no tab and the call does nothing. The same guard serves the
    // forwarding methods below; none of them loads the window.
    if (m_generalTab)
        m_generalTab->initGeneralTab();
}

void VMSettingWindowController::updateGeneralTab()
{
    if (m_generalTab)
        m_generalTab->updateGeneralTab();
}

void VMSettingWindowController::relayoutGeneralTab()
{
    if (m_generalTab)
        m_generalTab->relayoutGeneralTab();
}

// Answers false while the window hasn't been loaded, whatever the stored setting may be.
bool VMSettingWindowController::isDualMonitorEnabled() { return m_generalTab && m_generalTab->isDualMonitorEnabled(); }

void VMSettingWindowController::updateSideBySideModeCheckBox()
{
    if (m_generalTab)
        m_generalTab->updateSideBySideModeCheckBox();
}
