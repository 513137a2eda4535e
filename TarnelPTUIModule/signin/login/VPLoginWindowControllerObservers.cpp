#include "signin/VPLoginWindowController.h"

#include "base/NotificationCenter.h"
#include "ui/Workspace.h"

// The process-wide notifications the controller observes, registered in one
// block in this order. The handlers of the sign-out, messenger, quitting,
// meeting, web-start, update and real-name events are built by the issues of
// their own behaviour; until then their notifications are observed and left
// alone.
void VPLoginWindowController::registerObservers()
{
    observe("Noti_AuthSuccessful", &VPLoginWindowController::authSuccessfulNotification);
    observe("Noti_SignOut", &VPLoginWindowController::signOutNotification);
    observeUnbuilt("Noti_PT_Logout_With_Browser");
    observeUnbuilt("Noti_FB_IM_Reconnecting");
    observe("Noti_Login_FB_Login_Finished", &VPLoginWindowController::fbLoginFinishedNotification);
    observeUnbuilt("Noti_PT_BringMainFrameFront");
    observeUnbuilt("Noti_FB_RosterReady");
    for (const char* name : { "Noti_IMLogin_Connecting", "Noti_IMLogin_Authenticating", "Noti_IMLogin_Negotiating" })
        observeUnbuilt(name);
    for (const char* name : { "Noti_Login_IM", "Noti_PTProcessShouldTerminate", "Noti_LogOut",
                              "Noti_InviteBuddyFromConference", "Noti_IPC_Web_Join", "Noti_IPC_CallStatusChange",
                              "Noti_Login_TN", "Noti_PT_NewVersionReady", "Noti_PT_Download_Progress_Updated",
                              "Noti_PT_AutoUpdate_CheckFailed", "Noti_PT_No_NewVersion", "Noti_ConfLeavingReasonForPT",
                              "Noti_IPC_Web_Start_No_Login", "Noti_IPC_Web_Start_LaunchCall", "Noti_IPC_ClaimHost",
                              "Noti_ConfPoppingUpTipRequest", "Noti_ConfNotifyPTOpenSetting", "Noti_ConfNotifyPTSendFeedback",
                              "Noti_ConfNotifyUpdateWindow" })
        observeUnbuilt(name);
    m_subscriptions.observe("Noti_ConfStartLoginWindow", nullptr, [this](const base::Notification&) { performLoginAction(); });
    m_observedNames.push_back("Noti_ConfStartLoginWindow");
    observeUnbuilt("Noti_ConferenceEndedEvent");
    observe("Noti_PT_OnGoogleWebAccessFail", &VPLoginWindowController::onGoogleWebAccessFail);
    observeUnbuilt("Noti_Conf_Close_Invite");
    observeUnbuilt("Noti_ConfNotifyPTCloseSetting");
    observe("kNoti_SSOWebLoginCallback", &VPLoginWindowController::loginSSOFromWebNotification);
    observe("kNoti_PT_SSOLogin_Back", &VPLoginWindowController::ssoLoginBackNotification);
    m_subscriptions.observe("Noti_VelaOnPrem_Change_Domain", nullptr, [this](const base::Notification&) { onpremChangeDomain(); });
    m_observedNames.push_back("Noti_VelaOnPrem_Change_Domain");
    // Real-name phone verification: the five answers of the business layer.
    registerRealNameObservers();
    m_subscriptions.observe(ui::kWorkspaceWillSleepNotification, nullptr, [](const base::Notification&) { },
                            &ui::Workspace::sharedWorkspace()->notificationCenter());
    m_observedNames.push_back(ui::kWorkspaceWillSleepNotification);
}

void VPLoginWindowController::observe(const char* name, void (VPLoginWindowController::*handler)(const base::Notification&))
{
    m_subscriptions.observe(name, nullptr, [this, handler](const base::Notification& notification) {
        auto keepAlive = self<VPLoginWindowController>();
        (this->*handler)(notification);
    });
    m_observedNames.push_back(name);
}

void VPLoginWindowController::observeUnbuilt(const char* name)
{
    m_subscriptions.observe(name, nullptr, [](const base::Notification&) { });
    m_observedNames.push_back(name);
}
