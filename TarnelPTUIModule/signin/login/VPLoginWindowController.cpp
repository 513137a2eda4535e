/*
 * Sets up, owns and tears down the sign-in window's controller and the helpers and window
 * controllers that hang on it. create constructs the object and then runs init, which registers
 * defaults and observers before making the owned windows. cleanUp undoes this: it stops delayed
 * calls and subscriptions, closes the window and empties the owned members one by one. The
 * m_initialized flag ties the two together, so that the destructor cleans up just when init has
 * run and cleanUp has not. The owned members may be null at other times, and the methods that use
 * them test for that.
 */
#include "signin/VPLoginWindowController.h"

#include <cstdlib>

#include "base/Date.h"
#include "base/UserDefaults.h"
#include "base/ValueTransformer.h"
#include "chatlists/VPHUDWindowManager.h"
#include "core/PTManagers.h"
#include "core/VMLarkspanCodeHelper.h"
#include "core/VMVelaUsLoginHelper.h"
#include "core/VMWebOperationsHelper.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPAboutWindowController.h"
#include "mainwindow/VPFTEAttendeeWindowController.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "mainwindow/VPWebJoinConfirmWindowController.h"
#include "messaging/VPFriendAvatarTransformer.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VMMeetingExitUpdateWindowController.h"
#include "signin/VMOnpremChangeDomainWindowController.h"
#include "signin/VMSSOLoginWindowController.h"
#include "signin/VPAuthWindowController.h"
#include "signin/VPGoogleAuth2WindowController.h"
#include "signin/VPNewVersionUpdateWindowController.h"
#include "signin/login/LoginWindowOutlets.h"
#include "ui/Application.h"
#include "ui/Workspace.h"

namespace {

// Tears a held controller down with its own tear-down and drops it.
template <class T>
void tearDownOwned(std::shared_ptr<T>& held, void (T::*cleanUpOperation)())
{
    // The member is emptied before the tear-down runs, so code called back from it finds null and
    // a second call does nothing. The local pointer keeps the controller alive until its tear-down
    // returns.
    if (auto controller = std::exchange(held, nullptr))
        ((*controller).*cleanUpOperation)();
}

// Hours and minutes are held as text, not as numbers, so a reader of this setting gets "17" and
// has to convert it.
base::Dictionary dndSettingDefault()
{
    return base::Dictionary { { "StartHour", base::Value("17") },
                              { "StartMin", base::Value("0") },
                              { "EndHour", base::Value("9") },
                              { "EndMin", base::Value("0") } };
}

} // namespace

std::shared_ptr<VPLoginWindowController> VPLoginWindowController::create()
{
    // init runs on an object that already has its shared owner, because createOwnedWindows passes
    // self() on to the hangout controller. Calling init from the constructor would be too early
    // for that.
    std::shared_ptr<VPLoginWindowController> controller(new VPLoginWindowController());
    controller->init();
    return controller;
}

// A controller that never ran init (a test's recording one) has nothing to tear down.
VPLoginWindowController::~VPLoginWindowController()
{
    // cleanUp clears the flag at its end, so an explicit cleanUp followed by destruction tears
    // down once. The qualified name spells out that this class's own version runs, as a destructor
    // reaches no override of a derived class.
    if (m_initialized)
        VPLoginWindowController::cleanUp();
}

void VPLoginWindowController::init()
{
    m_initialized = true;
    srandom(static_cast<unsigned>(base::Date::now().timeIntervalSince1970()));
    initTransformers();
    registerDefaultSettings();
    m_logged = false;
    m_facebookGoogleAuthed = false;
    m_logoutMinutes = 0;
    VPPTUtilHelper::sharedHelper()->savePTLoginStatus(true);
    // Observers are in place before createOwnedWindows runs, so a handler must not take the owned
    // controllers for granted.
    registerObservers();
    initNotificationPSO();
    initPSO();
    m_showE2EInfo = false;
    m_showSSOInfo = false;
    createOwnedWindows();
}

void VPLoginWindowController::initTransformers()
{
    base::ValueTransformer::setValueTransformer(VPFriendAvatarTransformer::create(), VPFriendAvatarTransformer::kName);
}

void VPLoginWindowController::registerDefaultSettings()
{
    base::Dictionary defaults;
    for (const char* key : { "OnlineReminder", "OfflineReminder", "ChatMessageReminder", "ShowOnlyOnlineUser", "muteVideo",
                             "muteAudio" })
        defaults.set(key, base::Value(false));
    for (const char* key : { "VoicePrompt", "FTEFirst", "FTEAttendee", "ScheduleCalTip", "ScheduleGoogleTip" })
        defaults.set(key, base::Value(true));
    defaults.set(kLastLoginTypeKey, base::Value(""));
    defaults.set("LastSelectedCalendarType", base::Value(""));
    defaults.set("DndSetting", base::Value(dndSettingDefault()));
    base::UserDefaults::standardUserDefaults()->registerDefaults(defaults);
}

// The windows made with the controller. The invite window's, the update
// prompts' and the Settings window's controllers load their windows on first
// use.
void VPLoginWindowController::createOwnedWindows()
{
    createUpdatePrompts();
    m_settingWindowController = VMSettingWindowController::create();
    // The hangout controller is given this controller and so depends on it; cleanUpOwnedWindows
    // tears it down before the members go away.
    m_hangoutWindow2Controller = VPHangoutWindow2Controller::initWithLoginController(self<VPLoginWindowController>());
    m_loginPassHelper = VMVelaUsLoginHelper::create();
    m_larkspanCodeHelper = VMLarkspanCodeHelper::create();
    m_onpremChangeDomainWindowController = VMOnpremChangeDomainWindowController::create();
}

void VPLoginWindowController::cleanUp()
{
    // Null when the destructor runs it.
    auto keepAlive = weakSelf<VPLoginWindowController>().lock();
    // The warning dialog is told first, while this object is still whole, since it is handed this
    // pointer as the delegate that is going away.
    if (auto sip = ptmanagers::sipCallHelper())
        if (VMSIPWarningDlgController* warning = sip->sipWarningDlgMgr())
            warning->closeWhenDelegateRelease(this);
    // Delayed calls capture a bare this, as in imRosterReadyNotification, so they must be
    // cancelled before the object can go.
    m_delayed.cancelAll();
    // The loaded test comes first so that tear-down does not load a window merely to close it.
    if (isWindowLoaded()) {
        window()->setReleasedWhenClosed(true);
        window()->close();
    }
    if (auto helper = std::exchange(m_loginPassHelper, nullptr))
        helper->reset();
    // No notification should reach a handler once the owned controllers start to disappear, so the
    // subscriptions end before they are torn down.
    m_subscriptions.cancelAll();
    destroySettingWindow();
    cleanUpOwnedWindows();
    m_facebookUserID.reset();
    m_facebookAccessToken.reset();
    m_currentLoginType.reset();
    if (auto helper = std::exchange(m_larkspanCodeHelper, nullptr))
        helper->cleanup();
    if (VPHUDWindowManager* hud = VPHUDWindowManager::sharedInstance())
        hud->cleanUp();
    cleanUpPSO();
    // Cleared last, which tells the destructor that nothing is left to do.
    m_initialized = false;
}

void VPLoginWindowController::cleanUpOwnedWindows()
{
    tearDownOwned(m_mainWindowController, &VPMainWindowController::cleanUp);
    cleanupAllAuthWindows();
    tearDownOwned(m_aboutWindowController, &VPAboutWindowController::cleanUp);
    tearDownOwned(m_webJoinController, &VPWebJoinConfirmWindowController::cleanUp);
    tearDownOwned(m_versionUpdateWindowController, &VPNewVersionUpdateWindowController::cleanUp);
    tearDownOwned(m_exitAndUpdateWindow, &VMMeetingExitUpdateWindowController::cleanup);
    tearDownOwned(m_attendeeWindowController, &VPFTEAttendeeWindowController::cleanUp);
    tearDownOwned(m_hangoutWindow2Controller, &VPHangoutWindow2Controller::cleanUp);
    tearDownOwned(m_loginSSOController, &VMSSOLoginWindowController::cleanup);
    tearDownOwned(m_webOperationsHelper, &VMWebOperationsHelper::cleanup);
    tearDownOwned(m_onpremChangeDomainWindowController, &VMOnpremChangeDomainWindowController::cleanup);
}

// This setter and those below just replace the pointer. The earlier controller is released without
// its cleanUp being called, so a caller who needs that must do it first.
void VPLoginWindowController::setMainWindowController(std::shared_ptr<VPMainWindowController> controller)
{
    m_mainWindowController = std::move(controller);
}

void VPLoginWindowController::setSettingWindowController(std::shared_ptr<VMSettingWindowController> controller)
{
    m_settingWindowController = std::move(controller);
}

void VPLoginWindowController::setLoginSSOController(std::shared_ptr<VMSSOLoginWindowController> controller)
{
    m_loginSSOController = std::move(controller);
}

void VPLoginWindowController::setAuthWindowController(std::shared_ptr<VPAuthWindowController> controller)
{
    m_authWindowController = std::move(controller);
}

void VPLoginWindowController::setGoogleAuth2WindowController(std::shared_ptr<VPGoogleAuth2WindowController> controller)
{
    m_googleAuth2WindowController = std::move(controller);
}

void VPLoginWindowController::setHangoutWindow2Controller(std::shared_ptr<VPHangoutWindow2Controller> controller)
{
    m_hangoutWindow2Controller = std::move(controller);
}

// Afterwards openSettingWindow does nothing until setSettingWindowController supplies a new
// controller.
void VPLoginWindowController::destroySettingWindow()
{
    tearDownOwned(m_settingWindowController, &VMSettingWindowController::cleanUp);
}

void VPLoginWindowController::openSettingWindow(int tab)
{
    if (!m_settingWindowController)
        return;
    // Shown before the tab is chosen, because the Settings controller loads its window on first
    // use.
    m_settingWindowController->showSettings();
    m_settingWindowController->openToolbarItemIndex(tab);
}

void VPLoginWindowController::hideHangoutWindowTabs()
{
    if (m_hangoutWindow2Controller)
        m_hangoutWindow2Controller->hideFriendsTabView();
}

// Joining is not done here: the notification carries this controller as its object, and whoever
// observes it acts.
void VPLoginWindowController::onJoinMeeting()
{
    base::NotificationCenter::defaultCenter()->post(
        base::Notification("Noti_PTDockMenuItemJoinByID", base::Value(self<VPLoginWindowController>())));
}
