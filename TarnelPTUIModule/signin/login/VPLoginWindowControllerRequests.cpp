// Requests that reach the controller from web pages, the meeting and the
// system: web start and join, claim host, sleep, pop-up tips, the settings
// and invite windows, and the small windows and pages it opens.
#include "core/PTManagers.h"
#include "signin/VPLoginWindowController.h"

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/NotificationCenter.h"
#include "chatlists/VPHUDWindowManager.h"
#include "chatlists/VPHUDWindowModel.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPAvatarLoader.h"
#include "core/VPLoader.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "mainwindow/VPAboutWindowController.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPWebJoinConfirmWindowController.h"
#include "settings/VMSettingWindowController.h"
#include "signin/login/SignInHelpers.h"

using signin_helpers::appHelper;
using signin_helpers::localized;

namespace {

// Only this launch result opens the update window; onIPCWebStartLaunchCall ignores the others.
constexpr int kTooOldForMeeting = 8;
constexpr long kMeetingInformationTab = 3;

// Pages of the default browser.
constexpr int kPageHelp = 0;
constexpr int kPageProfile = 1;
constexpr int kPageTellFriends = 4;

// The in-meeting module is told the system goes to sleep.
constexpr int kBridgeSystemEvent = 3;
// Sent as the second number beside kBridgeSystemEvent, so the two belong together and change
// together.
constexpr int kBridgeWillSleep = 14;

// Pop-up tip icons by type: information, success, warning, else error.
const char* tipIconName(int type)
{
    // A type outside 0 to 2, such as 7 or -1, falls to the error icon, so callers always get a
    // usable resource name.
    switch (type) {
    case 0:
        return "icon_blue_infomation";
    case 1:
        return "icon_green_success";
    case 2:
        return "icon_yellow_warning";
    default:
        return "icon_red_error";
    }
}

// A value that is not a string reads as empty, so callers need to test for an empty result alone.
std::string stringValue(const base::Dictionary& info, const char* key)
{
    const base::Value& value = info[key];
    return value.isString() ? value.stringValue() : std::string();
}

void openBrowserPage(int kind)
{
    if (VPPTAppHelperAdapter* app = appHelper())
        app->navWebWithDefaultBrowser(kind, "");
}

// A missing app helper counts as not signed in, so the web start and claim host requests then go
// on to the sign-in path.
bool signedIn()
{
    VPPTAppHelperAdapter* app = appHelper();
    return app && app->canAccessVelaWebservice();
}

// Both callers return right after posting this, so the request that led here does not go on to its
// own sign-in steps. The value true tells this sign-out from the one in handleLoggedAuthResult,
// which passes false.
void postSwitchAccountSignOut() { VPPTSinkEventHandler::notifyObject("Noti_SignOut", base::Value(true)); }

} // namespace

// The bridge is told of the sleep first and the calls are cleaned up afterwards, so the in-meeting
// module hears of it while the calls still stand. A missing bridge skips only the first step,
// while a missing app helper skips both.
void VPLoginWindowController::machineWillSleepNotification(const base::Notification&)
{
    VPPTAppHelperAdapter* app = appHelper();
    if (!app)
        return;
    if (VMUIInterfaceBridge* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmpMTData().eventChangedWithType(kBridgeSystemEvent, kBridgeWillSleep, base::Value(0));
    app->cleanUpAllCalls();
}

// With a session open, this request only posts the sign-out. Otherwise an existing main window
// comes forward and performLoginAction chooses how to sign in.
void VPLoginWindowController::onIPCWebStartAutoLogin(const base::Notification&)
{
    if (signedIn()) {
        postSwitchAccountSignOut();
        return;
    }
    if (m_mainWindowController)
        showMainWindowPSO();
    performLoginAction();
    // Checked after the login action because that action may have changed the tab. Only a window
    // still on the pre-login page moves on; a loading or error tab stays as it is.
    if (selectedTabIdentifier() == "prelogin")
        switchToLoginTab();
}

// Two conditions come before the update window: a web start must be pending, and launching its
// call must answer kTooOldForMeeting. The launch itself happens inside the second test, so that
// call must not be dropped as a mere check.
void VPLoginWindowController::onIPCWebStartLaunchCall(const base::Notification&)
{
    VPPTAppHelperAdapter* app = appHelper();
    if (!app || !app->needDoWebStart())
        return;
    if (app->launchCallForWebStart() != kTooOldForMeeting)
        return;
    if (auto root = ptmanagers::loader())
        root->showUpdateWindow();
}

// The notification carries the login kind as a number, and the matching sign-in starts at once. As
// with the automatic login above, an open session is signed out instead and the kind is not used.
void VPLoginWindowController::onIPCClaimHost(const base::Notification& notification)
{
    if (signedIn()) {
        postSwitchAccountSignOut();
        return;
    }
    if (m_mainWindowController)
        showMainWindowPSO();
    // The window has to be up before a sign-in starts, since the sign-in methods switch its tabs
    // to show their progress or errors.
    showLoginOrAuthWindow();
    switch (VPPTSinkEventHandler::parseNotify(notification).intValue()) {
    case kLoginKindFacebook:
        loginFB();
        break;
    case kLoginKindGoogle:
        loginGoogle();
        break;
    case kLoginKindLarkspan:
        loginLarkspan(true);
        break;
    case kLoginKindVelaus:
        loginVelaus(true);
        break;
    case kLoginKindSSO:
        loginSSOWithLocalToken();
        break;
    // An unknown kind starts no sign-in; the user then picks one on the login tab, which the test
    // below brings up if the pre-login page is showing.
    default:
        break;
    }
    if (selectedTabIdentifier() == "prelogin")
        switchToLoginTab();
}

// A tip needs a message: without user info or with an empty text nothing is shown and nothing is
// spoken. The friend id and the name may be empty.
void VPLoginWindowController::confPoppingUpTipRequestNotification(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    if (!info)
        return;
    const std::string message = stringValue(*info, "Param_ConfPoppingUpTipMessage");
    if (message.empty())
        return;
    showHUDWindowWithFriendId(stringValue(*info, "Param_ConfPoppingUpTipFBID"), stringValue(*info, "Param_ConfPoppingUpTipName"),
                              message, (*info)["Param_ConfPoppingUpTipType"].intValue());
    // Only the message is spoken; the name appears in the tip window alone.
    VMSpeecher::speakString(message);
}

// This and the next two methods differ only in which texts they leave empty. An empty friend id is
// what makes showHUDWindowWithModel choose an icon by message type.
void VPLoginWindowController::showHUDWindowWithFriendId(const std::string& friendId, const std::string& title,
                                                        const std::string& desc, int messageType)
{
    showHUDWindowWithModel(friendId, title, desc, messageType);
}

void VPLoginWindowController::showHUDWindowWithTitle(const std::string& title, const std::string& desc, int messageType)
{
    showHUDWindowWithModel("", title, desc, messageType);
}

void VPLoginWindowController::showHUDWindowWithDesc(const std::string& desc, int messageType)
{
    showHUDWindowWithModel("", "", desc, messageType);
}

// The picture depends on the friend id. With one, the default avatar is used and messageType has
// no effect; without one, the type picks the icon, so showHUDWindowWithDesc("x", 2) shows
// icon_yellow_warning with an empty title.
void VPLoginWindowController::showHUDWindowWithModel(const std::string& friendId, const std::string& title,
                                                     const std::string& desc, int messageType)
{
    auto model = VPHUDWindowModel::create();
    model->title = title;
    model->desc = desc;
    if (!friendId.empty()) {
        model->photoUrl = VPAvatarLoader::defaultAvatarPath();
        model->photoIsAvatar = true;
    } else {
        const char* icon = tipIconName(messageType);
        // The image and its path are both taken from the same icon name, so they must be set
        // together to describe one picture.
        model->photo = VPPTUtilHelper::sharedHelper()->resBundleImageForResource(icon, "png");
        model->photoUrl = VPBundleHelper::resBundlePathForResource(icon, "png");
        model->photoIsAvatar = false;
    }
    if (VPHUDWindowManager* hud = VPHUDWindowManager::sharedInstance())
        hud->showWithHUDWindowModel(model);
}

void VPLoginWindowController::confOpenSettingNotification(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    // The key has to be present, so a notification that names no page opens no settings window
    // instead of having a missing value read as a page number.
    if (info && info->contains("Param_ConfNotifyPTOpenSetting"))
        openSettingWindow((*info)["Param_ConfNotifyPTOpenSetting"].intValue());
}

void VPLoginWindowController::confSendFeedbackNotification(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    VPPTAppHelperAdapter* app = appHelper();
    if (!info || !app)
        return;
    const std::string text = stringValue(*info, "Param_ConfNotifyPTSendFeedback");
    if (!text.empty())
        app->sendFeedback(text, true);
}

// The object acts as a filter: any string but this one, or an object of another type, leaves the
// settings window open.
void VPLoginWindowController::closeSettingNotification(const base::Notification& notification)
{
    const base::Value& object = notification.object();
    if (object.isString() && object.stringValue() == "Param_Camera_Control")
        closeSettingForVideoTab();
}

// Closes the settings window only while its video page is selected, so a user busy on another page
// keeps it.
void VPLoginWindowController::closeSettingForVideoTab()
{
    if (m_settingWindowController && m_settingWindowController->getSelectedSettingViewIdentifier() == "video")
        m_settingWindowController->closeSettingsWindow();
}

void VPLoginWindowController::closeInviteNotification(const base::Notification&)
{
    // The controller is kept after closing, so the same invite window can be shown again;
    // cleanBeforeShuttingDown is what lets go of it.
    if (m_hangoutWindow2Controller)
        m_hangoutWindow2Controller->close();
}

void VPLoginWindowController::inviteBuddyFromConferenceNotification(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    if (!info)
        return;
    const base::Value& meetingNumber = (*info)["Param_InviteBuddyMeetingNumber"];
    // The PSO hook gets the first chance with the meeting number. When it returns true the
    // invitation is dealt with and the invite window stays as it was.
    if (inviteBuddyFromConferenceNotificationPSO(meetingNumber))
        return;
    const base::Value& meetingID = (*info)["Param_InviteBuddyMeetingID"];
    // A meeting ID that is not a string is passed as no ID at all, which keeps it distinct from an
    // empty one. The empty list means that no friends are selected beforehand.
    initHangoutWithWindowLevel((*info)["Param_InviteBuddyWindowID"],
                               meetingID.isString() ? std::optional(meetingID.stringValue()) : std::nullopt, meetingNumber, {});
}

void VPLoginWindowController::initHangoutWithWindowLevel(const base::Value& level, const std::optional<std::string>& meetingID,
                                                         const base::Value& meetingNumber,
                                                         std::vector<base::Value> selectedFriends)
{
    if (!m_hangoutWindow2Controller)
        return;
    // The level, the meeting and the chosen friends are set before the window is shown, so it does
    // not appear with the values of the previous invitation.
    m_hangoutWindow2Controller->resetWindowLevel(level, meetingID, meetingNumber);
    m_hangoutWindow2Controller->setInitSelectedFriends(std::move(selectedFriends));
    m_hangoutWindow2Controller->showHangoutWindow();
}

void VPLoginWindowController::cleanBeforeShuttingDown()
{
    // The member is emptied before cleanUp runs, so a call that comes back into this controller
    // meanwhile finds no invite window, and a second shutdown call does nothing.
    if (auto invite = std::exchange(m_hangoutWindow2Controller, nullptr))
        invite->cleanUp();
}

void VPLoginWindowController::updateHangoutWindowTabs()
{
    if (m_hangoutWindow2Controller)
        m_hangoutWindow2Controller->updateFriendsTabView();
}

void VPLoginWindowController::showTeleconfInfo()
{
    if (!m_hangoutWindow2Controller)
        return;
    m_hangoutWindow2Controller->showHangoutWindow();
    m_hangoutWindow2Controller->showTab(kMeetingInformationTab);
}

void VPLoginWindowController::webJoinNotification(const base::Notification& notification)
{
    // One confirm window serves all web joins: a later request replaces the meeting item in it
    // rather than opening a second window.
    if (!m_webJoinController)
        m_webJoinController = VPWebJoinConfirmWindowController::create();
    m_webJoinController->setMeetingItem(VPPTSinkEventHandler::parseNotify(notification).objectAs<VPMeetingItemAdapter>());
    m_webJoinController->showWindow();
}

void VPLoginWindowController::showAboutDialog()
{
    if (!m_aboutWindowController)
        m_aboutWindowController = VPAboutWindowController::create();
    m_aboutWindowController->showAbout();
}

// A controller set here is the one showAboutDialog uses instead of creating its own; setting null
// makes the next call create a fresh one. setWebJoinController works the same way for
// webJoinNotification.
void VPLoginWindowController::setAboutWindowController(std::shared_ptr<VPAboutWindowController> controller)
{
    m_aboutWindowController = std::move(controller);
}

void VPLoginWindowController::setWebJoinController(std::shared_ptr<VPWebJoinConfirmWindowController> controller)
{
    m_webJoinController = std::move(controller);
}

void VPLoginWindowController::showHelp() { openBrowserPage(kPageHelp); }

void VPLoginWindowController::showMyProfile() { openBrowserPage(kPageProfile); }

void VPLoginWindowController::showTellYourFirends() { openBrowserPage(kPageTellFriends); }

// Gives the refusal alone, whereas showWebLoginRestrictedDomainAlert adds the list of domains to
// the same sentence.
void VPLoginWindowController::showWebStartMeetingRestrictedDomainAlert()
{
    if (auto alerts = ptmanagers::alertMgr())
        alerts->showAlertWithInfo(localized("You are not authorized to start the meeting using the credentials you signed in with."));
}

void VPLoginWindowController::displayCorvaneWhenTrayIconClickedPSO()
{
    if (m_mainWindowController)
        m_mainWindowController->showWindow();
}

// Brings forward a main window that already exists and never creates one; that is left to
// createMainWindow once the sign-in has finished.
void VPLoginWindowController::showMainWindowPSO()
{
    if (m_mainWindowController)
        m_mainWindowController->showWindow();
}
