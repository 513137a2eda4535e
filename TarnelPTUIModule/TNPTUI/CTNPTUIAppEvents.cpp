// The application events of the pre-meeting sink: sign-in, account, update
// and call-status results, each posted on the pre-meeting bus.
#include <array>

#include "TNPTUI/CTNPTUI.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppSinkWrapper.h"
#include "core/VPPTSinkEventHandler.h"

namespace {

// How an application event is posted: its value under "wparam", a zero
// under "wparam", the value as a number (or a flag from its low byte) under
// "param", or no userInfo; synchronously or queued.
enum class AppPost { Value, Zero, Number, Nothing, QueuedNumber, QueuedNothing, QueuedFlag };

struct AppEventPost {
    uint32_t event;
    const char* name;
    AppPost post;
};

constexpr std::array kAppEventPosts = {
    AppEventPost { 1, kNotiLogOut, AppPost::Value },
    AppEventPost { 6, "Noti_Login_FB_AuthPage_Ready", AppPost::Zero },
    AppEventPost { 7, "Noti_Login_FB_Login_Finished", AppPost::Value },
    AppEventPost { 8, "Noti_Login_IM", AppPost::Number },
    AppEventPost { 9, "Noti_MyInfoReady", AppPost::Value },
    AppEventPost { 10, "Noti_FB_RosterReady", AppPost::Value },
    AppEventPost { 11, "Noti_TN_Register", AppPost::Value },
    AppEventPost { 12, "Noti_MyPicReady", AppPost::Zero },
    AppEventPost { 14, "Noti_FB_IM_LogOut", AppPost::Value },
    AppEventPost { 15, "Noti_Login_FBPage_Ready", AppPost::Zero },
    AppEventPost { 16, "Noti_Login_FB_Cancel", AppPost::Zero },
    AppEventPost { 17, "Noti_Setting_Changed", AppPost::QueuedNothing },
    AppEventPost { 21, "Noti_FB_IM_Reconnecting", AppPost::Zero },
    AppEventPost { 23, "Noti_IPC_CallPListChange", AppPost::QueuedNothing },
    AppEventPost { 25, "Noti_PT_NewVersionReady", AppPost::QueuedFlag },
    AppEventPost { 26, "Noti_PT_AutoUpdate_CheckFailed", AppPost::QueuedFlag },
    AppEventPost { 27, "Noti_PT_Download_Progress_Updated", AppPost::QueuedFlag },
    AppEventPost { 28, "Noti_PT_No_NewVersion", AppPost::QueuedFlag },
    AppEventPost { 29, "Noti_PT_OnSendFeedback", AppPost::QueuedNumber },
    AppEventPost { 32, "Noti_Larkspan_Login4JoinURL", AppPost::Zero },
    AppEventPost { 35, "Noti_PT_OnGoogleWebAccessFail", AppPost::QueuedNumber },
    AppEventPost { 36, "Noti_PT_BringMainFrameFront", AppPost::QueuedNothing },
    AppEventPost { 37, "Noti_PT_Logout_With_Browser", AppPost::Number },
    AppEventPost { 47, "Noti_PT_Name_update", AppPost::Nothing },
    AppEventPost { 48, "Noti_My_Account_Updated", AppPost::QueuedNothing },
    AppEventPost { 65, "Noti_CalendarConfigReady", AppPost::Value },
    AppEventPost { 67, "Noti_Larkspan_APIServer_Failure", AppPost::Zero },
    AppEventPost { 68, "Noti_Larkspan_CountryInfo_Ready", AppPost::Zero },
    AppEventPost { 90, "kNoti_NeedRealNameAuthentication", AppPost::Nothing },
    AppEventPost { 91, "kNoti_NeedRealNameAuthentication_Success", AppPost::Nothing },
    AppEventPost { 92, "kNoti_NeedRealNameAuthentication_VerifySMS", AppPost::Nothing },
    AppEventPost { 93, "kNoti_RealNameAuthentication_RegPhoneFailed", AppPost::Number },
    AppEventPost { 94, "kNoti_RealNameAuthentication_VerifySMSFailed", AppPost::Number },
};

void postAppEvent(const AppEventPost& entry, uint32_t value)
{
    switch (entry.post) {
    case AppPost::Value:
        return VPPTSinkEventHandler::notifyWparamLparam(entry.name, value, 0);
    case AppPost::Zero:
        return VPPTSinkEventHandler::notifyWparamLparam(entry.name, 0, 0);
    case AppPost::Number:
        return VPPTSinkEventHandler::notifyObject(entry.name, VPPTSinkEventHandler::numberValue(value));
    case AppPost::Nothing:
        return VPPTSinkEventHandler::notifyObject(entry.name, base::Value());
    case AppPost::QueuedNumber:
        return VPPTSinkEventHandler::asynNotifyObject(entry.name, VPPTSinkEventHandler::numberValue(value));
    case AppPost::QueuedNothing:
        return VPPTSinkEventHandler::asynNotifyObject(entry.name, base::Value());
    case AppPost::QueuedFlag:
        return VPPTSinkEventHandler::asynNotifyObject(entry.name, base::Value((value & 0xFF) != 0));
    }
}

// The sign-in result; a successful sign-in then lets a pending join from the
// web go ahead.
void onSignInResult(uint32_t value)
{
    VPPTSinkEventHandler::notifyWparamLparam(kNotiLoginTN, value, 0);
    if (value == 0)
        VPPTSinkEventHandler::notifyObject("Noti_IPC_Web_Start_LaunchCall", base::Value());
}

// The call status changed; when no call is being set up (0) or a meeting
// runs (2) the waiting windows have nothing left to wait for.
void onCallStatusChanged(uint32_t value)
{
    VPPTSinkEventHandler::asynNotifyObject("Noti_IPC_CallStatusChange", VPPTSinkEventHandler::numberValue(value));
    if (value != 0 && value != 2)
        return;
    if (auto loader = ptmanagers::loader()) {
        loader->closeWaitingPromoteWindow();
        loader->closeBOWaitingWindow();
    }
}

void onPromoteWaiting(uint32_t value)
{
    auto loader = ptmanagers::loader();
    if (!loader)
        return;
    if (value == 0)
        loader->closeWaitingPromoteWindow();
    else if (value == 1 || value == 2)
        loader->showWaitingWindowWithPromote(value == 1);
}

void onBreakoutWaiting(uint32_t value)
{
    auto loader = ptmanagers::loader();
    if (!loader)
        return;
    if (value != 0)
        loader->showBOJoinWaitingWindow();
    else
        loader->showBOLeaveWaitingWindow();
}

} // namespace

void CTNPTUI::OnPTAppEvent(uint32_t event, uint32_t value)
{
    VPPTAppSinkWrapper* wrapper = get_pt_app_sink_wrapper();
    if (!wrapper || !wrapper->appEventWrapper())
        return;
    switch (event) {
    case 0:
        return onSignInResult(value);
    case 22:
        return onCallStatusChanged(value);
    case 24:
        return onPromoteWaiting(value);
    case 50:
        return onBreakoutWaiting(value);
    default:
        break;
    }
    for (const AppEventPost& entry : kAppEventPosts) {
        if (entry.event == event)
            return postAppEvent(entry, value);
    }
}
