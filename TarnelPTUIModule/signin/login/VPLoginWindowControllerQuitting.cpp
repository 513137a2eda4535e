// Quitting, the end of a meeting and the meeting-call status.
#include "core/PTManagers.h"
#include "signin/VPLoginWindowController.h"

#include "base/NotificationCenter.h"
#include "base/UserDefaults.h"
#include "chatlists/VPHUDWindowManager.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPLoader.h"
#include "core/VPPTSinkEventHandler.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "settings/VMSettingWindowController.h"
#include "signin/VMMeetingExitUpdateWindowController.h"
#include "signin/login/SignInHelpers.h"

using signin_helpers::appHelper;
using signin_helpers::localized;

namespace {

constexpr double kQuitConfirmDelay = 0.1;
constexpr int kAlertCloseSeconds = 5;

// Meeting leave-reason bits.
constexpr int kLeaveForQuitting = 0x01;
constexpr int kLeaveByUser = 0x02;
constexpr int kEndedByHost = 0x04;
constexpr int kRemovedByHost = 0x08;
constexpr int kHostNoShow = 0x10;
constexpr int kAnotherMeetingStarted = 0x40;
constexpr int kEndedIdle = 0x80;
constexpr int kNetworkFailure = 0x100;
constexpr int kWarningBits = kEndedByHost | kRemovedByHost | kHostNoShow | kAnotherMeetingStarted | kEndedIdle | kNetworkFailure;

// Meeting-call status.
constexpr int kCallIdle = 0;
constexpr int kCallStarted = 1;

// The warning for the first set bit, in this order.
std::string warningText(int reason)
{
    if (reason & kEndedByHost)
        return localized("This meeting has been ended by host");
    if (reason & kRemovedByHost)
        return localized("LN_Expel_By_Host_44293");
    if (reason & kHostNoShow)
        return localized("The meeting has ended because the host doesn't show up.");
    if (reason & kAnotherMeetingStarted)
        return localized("This meeting has ended as someone has started a new meeting with this account");
    if (reason & kEndedIdle)
        return localized("The meeting has ended after 40 minutes idle time.");
    return signin_helpers::localizedWithNumber(
        "Can't connect to our service, please check your network connection and try again. Error code %d",
        VPPTUtilHelper::sharedHelper()->getConfLastNetworkErrorCode());
}

} // namespace

void VPLoginWindowController::processWillTerminateNotification(const base::Notification&)
{
    auto root = ptmanagers::loader();
    const bool needConfirm = root && root->needsConfirmWhenClosingPT();
    if (m_settingWindowController)
        m_settingWindowController->closeSettingsWindow();
    base::NotificationCenter::defaultCenter()->post(
        "Noti_PTAskConfToLeaveBeforeTerm", {}, base::Dictionary { { "Param_PTAskConfForLeaveNeedConfirm", base::Value(needConfirm) } });
}

void VPLoginWindowController::startQuittingPT()
{
    if (m_settingWindowController)
        m_settingWindowController->onVelaQuitting();
    if (auto root = ptmanagers::loader())
        root->setIsPTStartQuiting(true);
    m_inTerminateProcess = true;
    if (auto main = std::exchange(m_mainWindowController, nullptr))
        main->cleanUp();
    if (VPHUDWindowManager* hud = VPHUDWindowManager::sharedInstance())
        hud->cleanUp();
    preLeavingPT();
    VPPTAppHelperAdapter* app = appHelper();
    if (app && (app->isLoginGoogle() || app->isLoginFacebook()))
        app->logout(1);
    m_delayed.afterDelay(kQuitConfirmDelay, [this] { processQuitingAction(); });
}

void VPLoginWindowController::preLeavingPT()
{
    destroySettingWindow();
    base::NotificationCenter::defaultCenter()->post(base::Notification("Noti_StopPreLoadingConference"));
}

void VPLoginWindowController::processQuitingAction()
{
    if (auto chat = ptmanagers::chatMgr())
        chat->onVelaLogOut();
    m_inTerminateProcess = false;
    base::NotificationCenter::defaultCenter()->post(
        base::Notification("Noti_ConfirmPTProcessShouldTerminate", base::Value(self<VPLoginWindowController>())));
}

void VPLoginWindowController::onConfLeavingInfoNotification(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    if (!info || !info->contains("keyVelausMeetingLeaveReason"))
        return;
    const int reason = (*info)["keyVelausMeetingLeaveReason"].intValue();
    const base::Value& number = (*info)["param"];
    const std::optional<std::string> meetingNumber = number.isString() ? std::optional(number.stringValue()) : std::nullopt;
    if (reason & kLeaveForQuitting) {
        startQuittingPT();
    } else if (reason & kLeaveByUser) {
        updatePTStatusAfterConferenceEnded();
    } else if (reason & kWarningBits) {
        auto root = ptmanagers::loader();
        const bool feedbackShowing = root && root->isFeedbackWindowShowing();
        if (!((reason & kEndedByHost) && feedbackShowing))
            showWarningAfterConferenceEnded(reason);
    }
    closeInviteWindowAfterMeeting(meetingNumber);
}

bool VPLoginWindowController::shouldOfferExitUpdate()
{
    const char* remindKey = VMMeetingExitUpdateWindowController::kExitMeetingRemindKey;
    return isNewVersionAvailable() && !base::UserDefaults::standardUserDefaults()->boolForKey(remindKey);
}

void VPLoginWindowController::updatePTStatusAfterConferenceEnded()
{
    auto root = ptmanagers::loader();
    if (root && root->isUpdateWindowExist())
        return;
    const std::string leftText = localized("You have left this meeting.");
    if (shouldOfferExitUpdate())
        showUpdateWindowWithInfo(leftText);
    if (m_mainWindowController)
        return;
    if (!VPPTUtilHelper::sharedHelper()->isPTJoinByWeb() || isLoginOrAuthWindowVisible()) {
        showLoginOrAuthWindow();
        return;
    }
    if (shouldOfferExitUpdate()) {
        showUpdateWindowWithInfo(leftText);
        return;
    }
    startQuittingPT();
}

void VPLoginWindowController::showWarningAfterConferenceEnded(int reason)
{
    const std::string text = warningText(reason);
    if (shouldOfferExitUpdate()) {
        showUpdateWindowWithInfo(text);
        return;
    }
    if (auto alerts = ptmanagers::alertMgr())
        alerts->showAlertWithInfo(text, kAlertCloseSeconds, 0);
}

void VPLoginWindowController::closeInviteWindowAfterMeeting(const std::optional<std::string>& meetingNumber)
{
    if (m_hangoutWindow2Controller) {
        m_hangoutWindow2Controller->resetH323CalloutStatus();
        m_hangoutWindow2Controller->resetInviteByCalloutStatus();
        m_hangoutWindow2Controller->close();
    }
    if (!meetingNumber || meetingNumber->empty())
        return;
    if (auto messenger = ptmanagers::messengerAdapter())
        messenger->notifyLeaveMeeting(std::strtoll(meetingNumber->c_str(), nullptr, 10));
}

// The meeting module's end of a meeting: everything the pre-meeting side does
// follows the leave reason it posts (onConfLeavingInfoNotification), so this
// notification itself asks for nothing.
void VPLoginWindowController::onConferencedTermed(const base::Notification&) { }

void VPLoginWindowController::callStatusChangeNotification(const base::Notification& notification)
{
    if (m_inTerminateProcess)
        return;
    const int status = VPPTSinkEventHandler::parseNotify(notification).intValue();
    updateJoinMeetingButton();
    if (m_settingWindowController)
        m_settingWindowController->updatePreserveOriginalSoundCheckBox();
    if (m_mainWindowController)
        m_mainWindowController->callStatusChanged(status);
    if (status == kCallStarted) {
        miniaturizeLoginOrAuthWindowPSO();
    } else if (status == kCallIdle) {
        if (m_hangoutWindow2Controller)
            m_hangoutWindow2Controller->close();
        if (m_mainWindowController)
            callStatusChangeNotificationPSO();
    }
}

void VPLoginWindowController::callStatusChangeNotificationPSO()
{
    if (m_mainWindowController)
        m_mainWindowController->showWindow();
}

void VPLoginWindowController::miniaturizeLoginOrAuthWindowPSO()
{
    if (!m_mainWindowController)
        miniaturizeLoginOrAuthWindow();
}
