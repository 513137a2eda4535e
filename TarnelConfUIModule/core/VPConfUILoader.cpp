// The UI loader's life cycle and the joining phase.
#include "core/VPConfUILoader.h"

#include "TNConfUI/CTNConfUI.h"
#include "VCommonUI/VMExternalDeviceHelperProtocol.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/Singleton.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorPrivacyConsent.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VMGDPRConfirmDlg.h"
#include "dialogs/VMJBHWindowController.h"
#include "dialogs/VMJoinMeetingWindowController.h"
#include "dialogs/VPConfJoinByIDController.h"
#include "dialogs/VPConfJoinByWebController.h"
#include "dialogs/VPLeaveConfConfirmWindowController.h"
#include "toolbar/VPConfTipNotifications.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

// Where the loader lives once initUILoader has made it: it is never made on
// first use, so calls before initUILoader reach nothing. A reset of the
// process state between tests empties it.
std::shared_ptr<VPConfUILoader>& sharedLoader()
{
    // The singleton makes an empty pointer, not a loader, so reading the slot before
    // initUILoader() gives null.
    static base::Singleton<std::shared_ptr<VPConfUILoader>> slot(
        [] { return std::make_shared<std::shared_ptr<VPConfUILoader>>(); });
    return *slot.get();
}

// Launch types that show nothing before the meeting's UI.
bool showsNothingBeforeMeeting(int32_t launchType)
{
    return launchType == 7 || launchType == 8 || launchType == 10 || launchType == 11;
}

constexpr int32_t kLaunchTypeKeepsNoMeetingId = 1;
constexpr size_t kMinMeetingIdLength = 6;
constexpr uint32_t kDeviceInCall = 1;

bool flagOf(const base::Notification& notification, const char* key)
{
    const auto& info = notification.userInfo();
    // A notification without user info reads as false, which the handlers below treat as a failed
    // or negative result.
    return info && (*info)[key].boolValue();
}

void closeWindowOf(ui::WindowController* controller)
{
    if (controller && controller->window())
        controller->window()->close();
}

} // namespace

void VPConfUILoader::initUILoader()
{
    // A repeated call leaves the existing loader and its state alone.
    if (sharedLoader())
        return;
    std::shared_ptr<VPConfUILoader> loader(new VPConfUILoader());
    // Stored before init() runs, so whatever init() sets off can already reach the loader through
    // sharedInstance().
    sharedLoader() = loader;
    loader->init();
}

// Drops the shared reference and nothing more. The tear-down in cleanUp() is a separate call and
// has to come first, while the loader can still be reached.
void VPConfUILoader::uninitUILoader() { sharedLoader().reset(); }

void VPConfUILoader::releaseMeetingUI()
{
    // The manager is cleaned up before uninitUIMgr() is called, as it is fetched through
    // managers::uiMgr() and must still be there to be found.
    if (auto manager = managers::uiMgr())
        manager->cleanUp();
    VPConfUIMgr::uninitUIMgr();
}

VPConfUILoader* VPConfUILoader::sharedInstance() { return sharedLoader().get(); }

void VPConfUILoader::setSharedInstance(std::shared_ptr<VPConfUILoader> loader) { sharedLoader() = std::move(loader); }

VPLeaveConfConfirmWindowController* VPConfUILoader::leaveConfirmController()
{
    return VPLeaveConfConfirmWindowController::sharedLeaveWindow();
}

// ---- Life cycle ----

void VPConfUILoader::init()
{
    m_isForcedLeaveByPT = false;
    m_isLeavedManullay = false;
    m_reopenNotShowTheWindow = false;
    m_meetingLeaveReason = 0;
    // Observing starts before the controllers below exist. The methods that show the join windows
    // test their controller for null, so an early notification finds nothing to show.
    observeNotifications();
    m_joinByIDController = VPConfJoinByIDController::create();
    // The leave window is a shared object that the loader does not own. It is only told that the
    // meeting UI is there, and cleanUp() tells it when that ends.
    if (auto* leave = leaveConfirmController())
        leave->onMeetingUICreated();
    m_confTipNotification = VPConfTipNotifications::create();
    m_joinByWebController = VPConfJoinByWebController::create();
    m_joinMeetingController = VMJoinMeetingWindowController::create();
}

void VPConfUILoader::observeNotifications()
{
    // Subscribes a member function that needs the notification itself; handlers that ignore it are
    // subscribed directly below. Both kinds capture a bare this, so the subscriptions must end
    // before the loader does, which cleanUp() sees to.
    auto observe = [this](const char* name, void (VPConfUILoader::*handler)(const base::Notification&)) {
        m_subscriptions.observe(name, nullptr, [this, handler](const base::Notification& n) { (this->*handler)(n); });
    };
    observe("Noti_PTAskConfToLeaveBeforeTerm", &VPConfUILoader::onForcedLeaveByPT);
    m_subscriptions.observe("Noti_PTForceToLeaveCurConf", nullptr, [this](const base::Notification&) { leaveConfWithoutConfirm(); });
    m_subscriptions.observe("Noti_Conf_showWaitingUIBeforeMeeting", nullptr, [this](const base::Notification&) { onWaitingUIShown(); });
    m_subscriptions.observe("Noti_Conf_hideWaitingUIBeforeMeeting", nullptr, [this](const base::Notification&) { hideWaitingUIBeforeMeeting(); });
    observe("Noti_Conf_ConfirmMeetingInfo", &VPConfUILoader::onMeetingInfoConfirmed);
    observe("Noti_Conf_ConfirmPasswordValidateResult", &VPConfUILoader::onPasswordValidated);
    observe("Noti_Conf_ConfirmMeetingStatus", &VPConfUILoader::onMeetingStatusConfirmed);
    m_subscriptions.observe("Noti_PT_LoginSuccess", nullptr, [](const base::Notification&) { });
    m_subscriptions.observe("VelaWillReopenTheApplication", nullptr, [this](const base::Notification&) { onApplicationReopened(); });
}

void VPConfUILoader::createUI()
{
    VPConfUIMgr::initUIMgr();
    if (auto manager = managers::uiMgr())
        manager->initUI();
}

// The tear-down of the leave sequence, in its order.
void VPConfUILoader::cleanUp()
{
    // Cancelled first, so that no notification starts a handler while the controllers are being
    // taken apart, for example one that would open a join window again.
    m_subscriptions.cancelAll();
    notifyPTConfWindowWillDestroy();
    // The member is emptied before the controller's cleanUp() runs. Code that comes back to the
    // loader meanwhile finds null, and a second cleanUp() of the loader skips this step. The other
    // exchanges below work the same way.
    if (auto controller = std::exchange(m_joinByIDController, nullptr))
        controller->cleanUp();
    if (auto* leave = leaveConfirmController())
        leave->onMeetingUIDestroyed();
    if (auto tips = std::exchange(m_confTipNotification, nullptr))
        tips->cleanUp();
    m_joinByWebController = nullptr;
    // Null unless showJBHWindow() has run, as init() does not make this controller.
    if (auto controller = std::exchange(m_jbhWindowController, nullptr))
        controller->cleanUp();
    if (auto controller = std::exchange(m_joinMeetingController, nullptr))
        controller->cleanUp();
    releaseMeetingUI();
    // Sent after the meeting UI has been released, while the window notice above goes out before
    // anything is taken down.
    notifyPTConfLeavingReason();
    // Cleared last, so the meeting id is still set during all the steps above.
    m_meetingId = std::nullopt;
}

// ---- Before the meeting ----

void VPConfUILoader::showWaitingUIBeforeMeeting()
{
    auto manager = managers::uiMgr();
    // Once the meeting is ready the call does nothing at all; windows still open are not closed
    // here, which is left to onConfReady().
    if (manager && manager->isConfReady())
        return;
    // Clears what an earlier phase left open. The loading window below reuses its own controller
    // but would not close the window of m_jbhWindowController.
    hideWaitingUIBeforeMeeting();
    auto* helper = VPConfHelper::sharedConfHelper();
    // This choice comes before the launch type, so the video UI can appear even for types that
    // otherwise show nothing.
    if (helper && helper->shouldShowVideoUIDirectlyBeforeMeetingReady()) {
        showMeetingUI(true);
        return;
    }
    // Launch type 7, for example, ends here with no window. Type 0, which is also what
    // getLaunchReason() gives without a context, shows the loading window.
    if (!showsNothingBeforeMeeting(getLaunchReason()))
        showJoinMeetingLoadingWindow();
}

void VPConfUILoader::hideWaitingUIBeforeMeeting()
{
    closeJoinMeetingWindow();
    closeJBHWindow();
}

void VPConfUILoader::showMeetingUI(bool flag)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // The notification goes out before the UI is shown. A missing helper drops only the
    // notification, and the loader is still asked to show its UI.
    if (helper)
        helper->postMessage("Noti_ShowWaiting", base::Dictionary { { "param", flag } });
    if (auto* loader = sharedInstance())
        loader->showUI(flag);
}

void VPConfUILoader::showUI(bool flag)
{
    if (auto manager = managers::uiMgr())
        manager->showUI(flag);
}

void VPConfUILoader::onConfReady()
{
    hideWaitingUIBeforeMeeting();
    setDeviceCallState(kDeviceInCall);
}

void VPConfUILoader::showJoinByIDWindow()
{
    // The application is brought forward before the window is shown, so that the window does not
    // open behind those of other applications.
    if (auto* application = ui::Application::sharedApplication())
        application->activateIgnoringOtherApps(true);
    if (m_joinByIDController) {
        // The controller is reused from one showing to the next, so its contents are refreshed
        // before it appears.
        m_joinByIDController->updateUI();
        m_joinByIDController->showWindow();
    }
}

void VPConfUILoader::showJoinByWebWindow()
{
    if (!m_joinByWebController)
        return;
    m_joinByWebController->showWindow();
    if (auto window = m_joinByWebController->window())
        window->makeKeyAndOrderFront();
}

void VPConfUILoader::showJBHWindow()
{
    // Made on the first showing and kept for later ones; closing the window leaves the controller
    // in place until cleanUp().
    if (!m_jbhWindowController)
        m_jbhWindowController = VMJBHWindowController::create();
    if (!m_jbhWindowController)
        return;
    m_jbhWindowController->updateUI();
    // Centred before it is shown, so the user doesn't see it jump.
    if (auto window = m_jbhWindowController->window())
        window->center();
    m_jbhWindowController->showWindow();
}

// The dialog keeps itself on screen until it closes.
void VPConfUILoader::showConsentDialog()
{
    auto* api = getConfAPI();
    IQorPrivacyConsent* consent = api ? api->GetPrivacyConsent() : nullptr;
    auto dialog = VMGDPRConfirmDlg::initWithFrame();
    // Without a consent object both addresses are empty strings, and the dialog is shown all the
    // same.
    dialog->setGDPRStringValue(consent ? consent->GetTermsOfServiceURL().str() : std::string(),
                               consent ? consent->GetPrivacyPolicyURL().str() : std::string());
    dialog->center();
    dialog->makeKeyAndOrderFront();
}

void VPConfUILoader::closeJBHWindow() { closeWindowOf(m_jbhWindowController.get()); }

void VPConfUILoader::showJoinMeetingLoadingWindow()
{
    if (!m_joinMeetingController)
        return;
    // One controller serves the loading, info, name and password views, so each of these methods
    // replaces the view of the one before. The view is chosen before the window is shown, to keep
    // the old one from flashing up.
    m_joinMeetingController->showLoadingView();
    m_joinMeetingController->showWindow();
}

void VPConfUILoader::showJoinMeetingInfoWindow(bool hasPassword, bool isPasswordValid)
{
    if (!m_joinMeetingController)
        return;
    m_joinMeetingController->showJoinMeetingInfoView(hasPassword, isPasswordValid);
    m_joinMeetingController->showWindow();
}

void VPConfUILoader::showJoinMeetingNameAndPasswordWindow()
{
    if (!m_joinMeetingController)
        return;
    m_joinMeetingController->showNameAndPasswordView();
    m_joinMeetingController->showWindow();
}

void VPConfUILoader::showJoinMeetingNameWindow()
{
    if (!m_joinMeetingController)
        return;
    m_joinMeetingController->showNameView();
    m_joinMeetingController->showWindow();
}

void VPConfUILoader::showJoinMeetingPasswordWindow()
{
    if (!m_joinMeetingController)
        return;
    m_joinMeetingController->showPasswordView();
    m_joinMeetingController->showWindow();
}

void VPConfUILoader::closeJoinMeetingWindow() { closeWindowOf(m_joinMeetingController.get()); }

IQorConfMgrAPI* VPConfUILoader::getConfAPI() const
{
    // The meeting's objects are fetched anew on each call and not stored, so callers must expect
    // null whenever the sink or its API is absent.
    auto* sink = get_conf_ui_sink();
    return sink ? sink->GetConfMgrAPI() : nullptr;
}

IQorConfContext* VPConfUILoader::getConfContext() const
{
    auto* api = getConfAPI();
    return api ? api->GetConfContext() : nullptr;
}

int32_t VPConfUILoader::getLaunchReason() const
{
    auto* context = getConfContext();
    return context ? context->GetLaunchReason() : 0;
}

// ---- Join confirmations ----

void VPConfUILoader::onWaitingUIShown()
{
    showWaitingUIBeforeMeeting();
    auto* helper = VPConfHelper::sharedConfHelper();
    const auto number = helper ? helper->getMeetingNumber() : std::nullopt;
    // A number is kept only if it has at least six characters and the launch type is not 1:
    // "12345" is ignored, "123456" is stored. When it is ignored, m_meetingId keeps its earlier
    // value.
    if (number && number->size() >= kMinMeetingIdLength && getLaunchReason() != kLaunchTypeKeepsNoMeetingId)
        m_meetingId = number;
}

void VPConfUILoader::onMeetingInfoConfirmed(const base::Notification& notification)
{
    // A failed result closes the join window, and a meeting with a password asks for it. A good
    // result without a password changes nothing here.
    if (!flagOf(notification, "Param_Conf_Result"))
        closeJoinMeetingWindow();
    else if (flagOf(notification, "Param_Conf_HasPassword"))
        showJoinMeetingInfoWindow(true, true);
}

void VPConfUILoader::onPasswordValidated(const base::Notification& notification)
{
    // Both waiting windows are closed whatever the result, and the branches below then open the
    // one that fits.
    hideWaitingUIBeforeMeeting();
    // A wrong password brings the info view back with its second flag false, which marks the
    // password as not valid.
    if (!flagOf(notification, "Param_Conf_Result"))
        showJoinMeetingInfoWindow(true, false);
    else if (flagOf(notification, "Param_Conf_NeedWait"))
        showJBHWindow();
    else
        closeJoinMeetingWindow();
}

void VPConfUILoader::onMeetingStatusConfirmed(const base::Notification& notification)
{
    auto* context = getConfContext();
    // A missing context is treated like "cannot join now": the windows on screen stay as they are.
    if (!flagOf(notification, "Param_Conf_CanJoinNow") || !context)
        return;
    closeJoinMeetingWindow();
    // Without a need for consent, joining goes on to the waiting UI. With it, a user whose display
    // name is known gets the consent dialog, and one without a name gets the join-by-web window
    // instead.
    if (!context->NeedJoinConsent()) {
        showWaitingUIBeforeMeeting();
    } else if (!context->GetMyDisplayName().IsEmpty()) {
        showConsentDialog();
    } else {
        hideWaitingUIBeforeMeeting();
        showJoinByWebWindow();
    }
}

void VPConfUILoader::setDeviceCallState(uint32_t state)
{
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    // Without the bridge or its device helper the call state is silently not passed on, and
    // joining is not held up.
    if (auto helper = bridge ? bridge->vmPExternalDeviceHelper() : nullptr)
        helper->setDeviceCallState(state);
}
