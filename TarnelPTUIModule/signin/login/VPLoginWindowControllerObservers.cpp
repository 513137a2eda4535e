/*
 * Connects process-wide notifications to the sign-in controller's handlers. registerObservers
 * makes the whole set of subscriptions, mostly through the observe helper, which binds a
 * notification name to a member function. The subscriptions are kept in m_subscriptions, and each
 * name is also appended to m_observedNames, so the two are filled side by side. The callbacks
 * capture the bare controller pointer, so the subscriptions must not outlive the controller.
 */
#include "signin/VPLoginWindowController.h"

#include "base/NotificationCenter.h"
#include "core/VPPTSinkEventHandler.h"
#include "ui/Workspace.h"

// The process-wide notifications the controller observes, registered in one
// block in this order.
void VPLoginWindowController::registerObservers()
{
    using C = VPLoginWindowController;
    observe("Noti_AuthSuccessful", &C::authSuccessfulNotification);
    observe("Noti_SignOut", &C::signOutNotification);
    observe("Noti_PT_Logout_With_Browser", &C::ptLogoutWithBrowserNotification);
    observe("Noti_FB_IM_Reconnecting", &C::fbIMReconnectingNotification);
    observe("Noti_Login_FB_Login_Finished", &C::fbLoginFinishedNotification);
    observe("Noti_PT_BringMainFrameFront", &C::bringMainFrameFrontNotification);
    observe("Noti_FB_RosterReady", &C::imRosterReadyNotification);
    // Three stages of the IM login share one handler, which has to look at the notification itself
    // if it needs to tell them apart.
    for (const char* name : { "Noti_IMLogin_Connecting", "Noti_IMLogin_Authenticating", "Noti_IMLogin_Negotiating" })
        observe(name, &C::imLoginProcessNotification);
    observe("Noti_Login_IM", &C::imLoginNotification);
    observe("Noti_PTProcessShouldTerminate", &C::processWillTerminateNotification);
    observe(kNotiLogOut, &C::logOutFinishedNotification);
    observe("Noti_InviteBuddyFromConference", &C::inviteBuddyFromConferenceNotification);
    observe("Noti_IPC_Web_Join", &C::webJoinNotification);
    observe("Noti_IPC_CallStatusChange", &C::callStatusChangeNotification);
    observe(kNotiLoginTN, &C::sinkWebLoginNotification);
    observe("Noti_PT_NewVersionReady", &C::newVersionReadyNotification);
    observe("Noti_PT_Download_Progress_Updated", &C::downloadProgressUpdatedNotification);
    observe("Noti_PT_AutoUpdate_CheckFailed", &C::autoUpdateCheckFailedNotification);
    observe("Noti_PT_No_NewVersion", &C::noNewVersionNotification);
    observe("Noti_ConfLeavingReasonForPT", &C::onConfLeavingInfoNotification);
    observe("Noti_IPC_Web_Start_No_Login", &C::onIPCWebStartAutoLogin);
    observe("Noti_IPC_Web_Start_LaunchCall", &C::onIPCWebStartLaunchCall);
    observe("Noti_IPC_ClaimHost", &C::onIPCClaimHost);
    observe("Noti_ConfPoppingUpTipRequest", &C::confPoppingUpTipRequestNotification);
    observe("Noti_ConfNotifyPTOpenSetting", &C::confOpenSettingNotification);
    observe("Noti_ConfNotifyPTSendFeedback", &C::confSendFeedbackNotification);
    observe("Noti_ConfNotifyUpdateWindow", &C::confUpdateWindowNotification);
    // Subscribed directly because performLoginAction takes no notification and so does not fit the
    // handler signature observe expects. The name must then be recorded by hand on the next line.
    m_subscriptions.observe("Noti_ConfStartLoginWindow", nullptr, [this](const base::Notification&) { performLoginAction(); });
    m_observedNames.push_back("Noti_ConfStartLoginWindow");
    observe("Noti_ConferenceEndedEvent", &C::onConferencedTermed);
    observe("Noti_PT_OnGoogleWebAccessFail", &C::onGoogleWebAccessFail);
    observe("Noti_Conf_Close_Invite", &C::closeInviteNotification);
    observe("Noti_ConfNotifyPTCloseSetting", &C::closeSettingNotification);
    observe("kNoti_SSOWebLoginCallback", &C::loginSSOFromWebNotification);
    observe("kNoti_PT_SSOLogin_Back", &C::ssoLoginBackNotification);
    m_subscriptions.observe("Noti_VelaOnPrem_Change_Domain", nullptr, [this](const base::Notification&) { onpremChangeDomain(); });
    m_observedNames.push_back("Noti_VelaOnPrem_Change_Domain");
    // Real-name phone verification: the five answers of the business layer.
    registerRealNameObservers();
    // The sleep notification is taken from the shared workspace's own notification centre, passed
    // as the last argument. The observe helper has no parameter for a centre, so this subscription
    // is written out in full.
    m_subscriptions.observe(
        ui::kWorkspaceWillSleepNotification, nullptr,
        [this](const base::Notification& notification) {
            auto keepAlive = self<VPLoginWindowController>();
            machineWillSleepNotification(notification);
        },
        &ui::Workspace::sharedWorkspace()->notificationCenter());
    m_observedNames.push_back(ui::kWorkspaceWillSleepNotification);
}

// Binds one name to one member function; the null second argument sets no particular sender. A
// handler must take a const Notification reference to be usable here.
void VPLoginWindowController::observe(const char* name, void (VPLoginWindowController::*handler)(const base::Notification&))
{
    m_subscriptions.observe(name, nullptr, [this, handler](const base::Notification& notification) {
        // Holds a reference to the controller until the handler returns, so a handler that causes
        // the last outside reference to be dropped does not run on a destroyed object.
        auto keepAlive = self<VPLoginWindowController>();
        (this->*handler)(notification);
    });
    m_observedNames.push_back(name);
}
