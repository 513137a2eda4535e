// The audio manager's lifecycle, the notifications it observes, the audio
// events of the pre-meeting module, and the join-audio window and the audio
// test wizard it opens and closes.
#include "audio/VMAudioMgr.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "audio/VMAudioShareMgr.h"
#include "audio/VMAudioWizardWindowController.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "base/NotificationCenter.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Window.h"

namespace {

// These names must match the posted ones exactly; observeNotifications ties each of them to its
// handler.
constexpr const char* kNotiMyAudioMutedByOther = "Noti_User_MyAudioMutedByOther";
constexpr const char* kNotiAutoJoinAudio = "Noti_Auto_Join_Audio";
constexpr const char* kNotiSuggestUsingTelephone = "Noti_Suggest_Using_Telephone";
constexpr const char* kNotiCalloutStatusChanged = "Noti_Callout_Status_changed";
constexpr const char* kNotiAudioErrorNoCallback = "Noti_Audio_Error_No_Callback";
constexpr const char* kNotiAutoShowAudioSelection = "Noti_AutoShowAudioSelection";

// The pre-meeting module's event that the audio test started.
constexpr int32_t kBridgeAudioType = 3;
constexpr int32_t kBridgeAudioWizardStarted = 17;

// Device events: a new default device, or the device list changed.
constexpr int32_t kAudioDeviceNewDefault = 1;
constexpr int32_t kAudioDeviceListChanged = 3;
// The wizard's test states.
constexpr int32_t kWizardTestingSpeaker = 1;
constexpr int32_t kWizardTestingMic = 2;

// Lets through the numbers 1 and 3 only. A 2, or a value that is not a number, is no reason to
// reset a running test.
bool isAudioDeviceChangeNumber(const base::Value& param)
{
    return param.isNumber() && (param.intValue() == kAudioDeviceNewDefault || param.intValue() == kAudioDeviceListChanged);
}

// A parameter that is not a number counts as level 0.
int32_t wizardLevelOf(const base::Value& param) { return param.isNumber() ? param.intValue() : 0; }

void updateToolbarOriginalSoundButton()
{
    // The toolbar or its button strip may not exist at the moment; the update is then skipped.
    auto toolbar = managers::toolbarController();
    if (auto strip = toolbar ? toolbar->buttonContainer() : nullptr)
        strip->updateOriginalSoundButton(true);
}

} // namespace

// Without the conference helper the meeting counts as not silent, so windows may open.
bool VMAudioMgr::isSilentMode()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isInSilentMode();
}

// Construction and init are separate because init hands the manager's own shared handle to the
// join-audio window and to the subscriptions, which requires an owning shared_ptr.
std::shared_ptr<VMAudioMgr> VMAudioMgr::create()
{
    std::shared_ptr<VMAudioMgr> mgr(new VMAudioMgr());
    mgr->init();
    return mgr;
}

VMAudioMgr::~VMAudioMgr() = default;

void VMAudioMgr::init()
{
    m_audioShareMgr = VMAudioShareMgr::create();
    // The window controller is made here but nothing is shown; showAudioInfoWindow does that. The
    // wizard's controller is made only when it is first needed.
    m_audioInfoWindowController = VMAudioInfoWindowController::initWithMgr(self<VMAudioMgr>());
    observeNotifications();
    initNotificationPSO();
    // Makes the first showAudioInfoWindow choose the default tab; later calls leave the choice to
    // the controller.
    m_isFirstTimeShowAudioWindow = true;
    m_isAudioErrorDialogPopuped = false;
    std::string micName;
    std::string micId;
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    // The default microphone's name is passed on only when the lookup succeeds, so a failed lookup
    // does not overwrite it with an empty string.
    if (getCurrentMicrophoneName(micName, micId) && bridge)
        if (auto device = bridge->vmPExternalDeviceHelper())
            device->updateDefaultMicName(micName);
}

void VMAudioMgr::observeNotifications()
{
    using Handler = void (VMAudioMgr::*)(const base::Notification&);
    const std::pair<const char*, Handler> observed[] = {
        { kNotiMyAudioMutedByOther, &VMAudioMgr::myAudioMutedByOthers },
        { kNotiAutoJoinAudio, &VMAudioMgr::autoJoinAudioChanged },
        { kNotiSuggestUsingTelephone, &VMAudioMgr::suggestUsingTeleNotification },
        { kNotiCalloutStatusChanged, &VMAudioMgr::calloutStatusChanged },
        { kNotiAudioErrorNoCallback, &VMAudioMgr::audioErrorNoCallbackDetected },
        { kNotiAutoShowAudioSelection, &VMAudioMgr::showAudioSelectionWindow },
    };
    // The subscriptions belong to the manager, so a strong handle in their callbacks would keep it
    // alive forever. With a weak one, a notification that arrives after its end is dropped.
    std::weak_ptr<VMAudioMgr> weak = self<VMAudioMgr>();
    for (const auto& [name, handler] : observed)
        m_subscriptions.observe(name, nullptr, [weak, handler](const base::Notification& notification) {
            if (auto me = weak.lock())
                ((*me).*handler)(notification);
        });
}

// Companions go in the order they were made in: the wizard, the join-audio
// window, the audio share manager.
void VMAudioMgr::cleanUp()
{
    // Subscriptions and delayed calls stop before anything is taken down, so that none of them can
    // run against a companion that is already gone. Every step checks for null, so a second call
    // does no harm.
    m_subscriptions.cancelAll();
    m_delayedPerforms.cancelAll();
    // The timer knows this object by its plain address, so it has to forget it before the manager
    // is destroyed.
    if (auto* timer = VMTimer::shareTimer_0_1())
        timer->removeObserver(this);
    if (auto* auth = VMAuthentication::sharedAuthentication())
        auth->setDelegate(nullptr);
    if (m_audioWizardWindowController) {
        // An open wizard is closed the regular way first; only then is its controller cleaned up
        // and dropped.
        if (m_audioWizardWindowController->isWindowVisible())
            closeAudioWizard();
        m_audioWizardWindowController->cleanUp();
        m_audioWizardWindowController.reset();
    }
    if (m_audioInfoWindowController) {
        m_audioInfoWindowController->cleanUp();
        m_audioInfoWindowController.reset();
    }
    if (m_audioShareMgr) {
        m_audioShareMgr->cleanUp();
        m_audioShareMgr.reset();
    }
    m_lastKillCoreAudioDate.reset();
    m_isAudioErrorDialogPopuped = false;
    m_callInCountryInfo.reset();
}

void VMAudioMgr::onConfReady()
{
    if (m_audioInfoWindowController)
        m_audioInfoWindowController->onConfReady();
    update3rdPartyTeleInfo();
}

void VMAudioMgr::update()
{
    if (m_audioInfoWindowController)
        m_audioInfoWindowController->update();
}

// ---- Notifications ----

void VMAudioMgr::autoJoinAudioChanged(const base::Notification&)
{
    // A change that comes before the conference is ready is ignored here.
    auto ui = managers::uiMgr();
    if (ui && ui->isConfReady())
        update();
}

void VMAudioMgr::calloutStatusChanged(const base::Notification& notification)
{
    const base::Value param = VPConfEventHandler::parseNotify(notification);
    // A status that is not a number is passed on as 0.
    if (m_audioInfoWindowController)
        m_audioInfoWindowController->updateCalloutWithStatus(param.isNumber() ? param.intValue() : 0);
}

void VMAudioMgr::showAudioSelectionWindow(const base::Notification&)
{
    showAudioInfoWindow();
    // Checked after the window has been shown and its tab chosen. The warning is left alone while
    // the third-party telephone view is up.
    if (m_audioInfoWindowController && !m_audioInfoWindowController->is3rdPartyTeleViewShowing())
        m_audioInfoWindowController->setShouldShowNoAudioWarning(true);
}

// ---- Bridge events ----

void VMAudioMgr::eventChangedWithSubType(int32_t subType, const base::Value& param)
{
    // Sorts the events by number: 24 and 25 are changes to the microphone and the speaker, while
    // 23 and 26 to 28 feed the wizard's running test. Numbers without a case are ignored.
    switch (subType) {
    case 2:
        showAudioStatusChanged(param);
        break;
    case 3:
    case 6:
        updateToolbarOriginalSoundButton();
        break;
    case 24:
        if (isAudioDeviceChangeNumber(param))
            micStatusChanged();
        break;
    case 25:
        if (isAudioDeviceChangeNumber(param))
            speakerStatusChanged();
        break;
    case 23:
    case 26:
    case 27:
    case 28:
        wizardEvent(subType, param);
        break;
    case 29:
        closeAudioWizard();
        break;
    default:
        break;
    }
}

// A test sound ended, or a level of the running test changed.
void VMAudioMgr::wizardEvent(int32_t subType, const base::Value& param)
{
    auto wizard = m_audioWizardWindowController;
    // A wizard that is missing or not visible yields no view, and the event is dropped.
    auto view = wizard && wizard->isWindowVisible() ? wizard->audioWizardView() : nullptr;
    if (!view)
        return;
    // Each event counts only during the test it belongs to. A microphone level of 5, event 26, is
    // dropped while the speaker is being tested, so a late event cannot disturb the next step.
    if (subType == 23 && view->isInTesting())
        view->speakerPlayingFileEndCallback();
    else if (subType == 26 && view->testState() == kWizardTestingMic)
        view->resetMicLevel(wizardLevelOf(param));
    else if (subType == 27 && view->testState() == kWizardTestingSpeaker)
        view->resetVolumLevel(wizardLevelOf(param));
    else if (subType == 28 && view->testState() == kWizardTestingMic)
        view->micHasVoice(wizardLevelOf(param));
}

void VMAudioMgr::micStatusChanged()
{
    auto wizard = m_audioWizardWindowController;
    auto view = wizard && wizard->isWindowVisible() ? wizard->audioWizardView() : nullptr;
    // Only a running microphone test has to start again on the new device; in any other state the
    // change is ignored.
    if (view && view->testState() == kWizardTestingMic)
        view->resetMic();
}

void VMAudioMgr::speakerStatusChanged()
{
    auto wizard = m_audioWizardWindowController;
    auto view = wizard && wizard->isWindowVisible() ? wizard->audioWizardView() : nullptr;
    // The counterpart for the speaker: only a running speaker test is reset.
    if (view && view->testState() == kWizardTestingSpeaker)
        view->resetSpeakers();
}

// ---- The join-audio window and the wizard ----

void VMAudioMgr::showAudioInfoWindow()
{
    // In silent mode nothing opens, and an open wizard stays as it is.
    if (isSilentMode())
        return;
    // The wizard and the join-audio window replace each other; startAudioWizard closes this one in
    // the same way.
    closeAudioWizard();
    auto controller = m_audioInfoWindowController;
    if (!controller)
        return;
    if (m_isFirstTimeShowAudioWindow) {
        controller->selecteAudioTabWithTag(getDefaultTab());
        m_isFirstTimeShowAudioWindow = false;
    }
    auto window = controller->window();
    if (!window)
        return;
    // Only for a window about to appear. One that is already on screen keeps the tab the user is
    // looking at.
    if (!window->isVisible())
        controller->reSelecteAudioTabIfNeed();
    // Runs on every call, so a window already showing goes back to its calculated place.
    window->setFrame(calcuteAudioDialogFrame(), true);
    controller->showWindow();
    // Leaves no control with the keyboard focus when the window appears.
    window->makeFirstResponder(nullptr);
    controller->update();
    controller->showJoinIndicatorTip();
    if (auto toolbar = managers::toolbarController())
        toolbar->hideAudioTip();
}

void VMAudioMgr::showAudioInfoWithTag(int32_t tag)
{
    // Shown first, because the first showing selects the default tab and would otherwise replace
    // the requested one.
    showAudioInfoWindow();
    selecteAudioTabWithTag(tag);
}

void VMAudioMgr::showCallinWindow() { showAudioInfoWithTag(kTabDialIn); }

void VMAudioMgr::selecteAudioTabWithTag(int32_t tag)
{
    if (m_audioInfoWindowController)
        m_audioInfoWindowController->selecteAudioTabWithTag(tag);
}

void VMAudioMgr::closeAudioInfoWindow()
{
    // The visibility test also proves that the controller exists, so it is used without another
    // check.
    if (isAudioInfoWindowVisible())
        m_audioInfoWindowController->close();
}

bool VMAudioMgr::isAudioInfoWindowVisible() const
{
    auto controller = m_audioInfoWindowController;
    // Whether the window is loaded is asked before window() is used, so one that was never loaded
    // counts as hidden.
    return controller && controller->isWindowLoaded() && controller->window()->isVisible();
}

// Beside the quick-start panel when it shows, so that both can be read.
ui::Rect VMAudioMgr::calcuteAudioDialogFrame() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto controller = m_audioInfoWindowController;
    if (!helper || !controller)
        return {};
    ui::Rect frame = helper->calcWindowInitialRect(controller->window().get());
    auto quickStart = managers::quickStartMgr();
    // Moves the window 100 points to the right of its usual place, for instance from x 400 to 500.
    // Without a helper or controller the result is an empty rectangle.
    if (quickStart && quickStart->isShowingQuickStart())
        frame.origin.x += 100;
    return frame;
}

ui::Rect VMAudioMgr::joinComputerButtonFrame() const
{
    return m_audioInfoWindowController ? m_audioInfoWindowController->joinComputerButtonFrame() : ui::Rect();
}

// Makes the controller on first use and keeps it for later runs. The join-audio window is closed
// before the test begins, and the pre-meeting module is told last, once the wizard has been
// started.
void VMAudioMgr::startAudioWizard()
{
    if (isSilentMode())
        return;
    if (!m_audioWizardWindowController)
        m_audioWizardWindowController = VMAudioWizardWindowController::create();
    closeAudioInfoWindow();
    if (m_audioWizardWindowController)
        m_audioWizardWindowController->startAudioWizard();
    if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmPTData().eventChangedWithType(kBridgeAudioType, kBridgeAudioWizardStarted, base::Value());
}

void VMAudioMgr::closeAudioWizard()
{
    if (m_audioWizardWindowController)
        m_audioWizardWindowController->closeAudioWizard();
}

void VMAudioMgr::setAudioWizardWindowController(std::shared_ptr<VMAudioWizardWindowController> controller)
{
    // Passing null drops the current controller, and the next startAudioWizard then makes a new
    // one.
    m_audioWizardWindowController = std::move(controller);
}
