// The two general event slots of the in-meeting sink: user events (slot 6)
// and conference status (slot 8), each a table from event code to a
// notification on the conference event bus or a call on a manager.
#include "TNConfUI/CTNConfUI.h"

#include <map>

#include "audio/VMAudioMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/RosterChangeLog.h"
#include "core/VMConfLifeTimeMgr.h"
#include "core/VMNotificationCenter.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VideoTileRoster.h"

namespace {

// A plain event: a notification with {"param": value}, posted at once or queued.
struct EventPost {
    // Points at a string literal in the tables below, so the row never owns or frees it.
    const char* name;
    bool queued;
};

// Rows for the user events that need nothing but a notification carrying the event's value.
// applyUserEvent looks here first and reaches its switch only for codes without a row, so adding a
// row for a code such as 21 would disable that case. Codes may share a name: 3 and 4 both post
// Noti_User_VideoStatus, and a listener can't tell from the notification which one arrived.
const std::map<uint32_t, EventPost>& userEventPosts()
{
    // Built once, on the first call, and shared by later calls; callers get a const reference and
    // can't change the rows.
    static const std::map<uint32_t, EventPost> posts {
        { 1, { "Noti_Host_Changed", false } },
        { 3, { "Noti_User_VideoStatus", true } },
        { 4, { "Noti_User_VideoStatus", true } },
        { 6, { "Noti_User_ActiveVideo_For_Deck", true } },
        { 7, { "Noti_User_ActiveVideo_For_2ndView", true } },
        { 8, { "Noti_My_VideoStatus", true } },
        { 10, { "Noti_User_ActiveVideo", false } },
        { 12, { "Noti_User_ActiveAudio", true } },
        { 15, { "Noti_User_PictureDownloaded", true } },
        { 16, { "Noti_Video_Quality_Changed", true } },
        { 17, { "Noti_User_VideoSizeChanged", false } },
        { 18, { "Noti_User_ActiveVideo_For_Wall", true } },
        { 19, { "Noti_User_BWchanged", true } },
        { 20, { "Noti_Record_Privilege_Change", false } },
        { 22, { "Noti_Video_Mute_By_Host", false } },
        { 23, { "Noti_Host_Request_TurnOn_Video", false } },
        { 24, { "Noti_BO_Moderatro_Changed", false } },
        { 25, { "Noti_ClosedCaption_Changed", false } },
        { 35, { "Noti_Raise_Hand", false } },
        { 36, { "Noti_Lower_Hand", false } },
        { 43, { "Noti_CoHost_Changed", false } },
        { 51, { "Noti_User_ActiveShare", true } },
        { 52, { "Noti_User_ShareReceivingStatus", true } },
        { 53, { "Noti_Sharing_Sending_Status_Changed", false } },
        { 54, { "Noti_User_ShareSizeChanged", true } },
        { 55, { "Noti_RemoteControl_Privilege", false } },
        { 56, { "Noti_RemoteControl_Start", false } },
        { 57, { "Noti_RemoteControl_RequestReceived", false } },
        { 58, { "Noti_RemoteControl_AbandanReceived", false } },
        { 63, { "Noti_Attendee_TurnOn_Video_Later", false } },
        { 64, { "Noti_CameraControl_Camera_Type_Changed", false } },
        { 67, { "Noti_FECC_Update", false } },
    };
    return posts;
}

// The same kind of table for conference status events, kept apart because the two slots number
// their events independently: 3 is a video status there and the meeting lock here.
const std::map<uint32_t, EventPost>& confStatusPosts()
{
    static const std::map<uint32_t, EventPost> posts {
        { 2, { "Noti_ConfFail", false } },
        { 3, { "Noti_Meeting_Lock", false } },
        { 5, { "Noti_AudioReady", true } },
        { 6, { "Noti_VideoReady", true } },
        { 7, { "Noti_AutoStartVideo", false } },
        { 9, { "Noti_Conf_One2One", true } },
        { 12, { "Noti_Suggest_Using_Telephone", false } },
        { 18, { "Noti_Video_OnOff_InSharingOnly", false } },
        { 20, { "Noti_Audio_Sharing_Status_Change", false } },
        { 21, { "Noti_Lead_Mode_Status_Change", false } },
        { 22, { "Noti_Lead_Mode_Button_Status_Change", false } },
        { 24, { "Noti_Shared_Window_Locked", false } },
        { 25, { "Noti_NotSupportAnnotation_UserJoined", false } },
        { 26, { "Noti_Webinar_Show_Attendee_Count_Changed", false } },
        { 27, { "Noti_Act_Annotate_Attendee_Lock_Status", false } },
        { 28, { "Noti_Practice_Status_Changed", false } },
        { 29, { "Noti_Allow_Attendee_Chat_changed", false } },
        { 32, { "Noti_Allow_RaiseHand_Status_Changed", false } },
        { 37, { "kNoti_Show_Audio_Device_Check_Result", false } },
        { 38, { "Noti_Audio_MuteAll_Changed", false } },
        { 40, { "Noti_Silent_Mode_Changed", false } },
        { 41, { "Noti_Record_Auto_Start", false } },
        { 46, { "Noti_Record_CMR_Timeout", false } },
        { 47, { "Noti_Statistic_Warning", false } },
        { 67, { "Param_NoHost", false } },
        { 68, { "Noti_EndOtherMeeting", false } },
        { 69, { "Noti_Record_Error", true } },
        { 75, { "Noti_Record_Status_Change", false } },
        { 87, { "Noti_ViewOnly_UserCount_Changed", false } },
        { 95, { "Noti_Callout_Status_changed", false } },
        { 96, { "Noti_PairCode_Status_changed", false } },
        { 97, { "Noti_Verify_HostKey_Status", false } },
        { 98, { "Noti_ViewOnly_Telephone_UserCount_Changed", false } },
        { 100, { "Noti_Webinar_Max_Panelist", false } },
        { 105, { "Noti_Expel_Webinar_Attendee_Result", false } },
        { 125, { "Noti_Waiting_Room_Data_Ready", false } },
    };
    return posts;
}

// Returns true when the event had a row and was posted, which tells the caller that nothing is
// left to do. With the user table, event 12 and value 5 queue Noti_User_ActiveAudio with 5, event
// 1 posts Noti_Host_Changed at once, and event 21 has no row, so the result is false and nothing
// is posted.
bool postFromTable(const std::map<uint32_t, EventPost>& posts, uint32_t event, uint32_t value)
{
    const auto found = posts.find(event);
    if (found == posts.end())
        return false;
    if (found->second.queued)
        VPConfEventHandler::asynNotifyObject(found->second.name, base::Value(value));
    else
        VPConfEventHandler::notifyObject(found->second.name, base::Value(value));
    return true;
}

// The events of a meeting's life, which pass while the local user is in the
// waiting room or on hold.
bool passesSilentMode(uint32_t event)
{
    // Code 40 has to be here because it announces changes of the silent mode itself; held back,
    // listeners would miss the change that put the user on hold. Code 1 has to pass so that a user
    // in the waiting room can still leave.
    return event == 0 || event == 1 || event == 2 || event == 8 || event == 40 || event == 94 || event == 125;
}

// The same code as row 51 of the user table, named because OnUserEvent treats it apart in silent
// mode.
constexpr uint32_t kUserEventActiveShare = 51;
// Upper bound checked before the table is searched. A row or case with a higher code is never
// reached unless this is raised too.
constexpr uint32_t kLastUserEvent = 67;
// The same bound for status events; it matches the highest row, 125.
constexpr uint32_t kLastConfStatusEvent = 125;
// Bridge entry of the hub: a user's nonverbal feedback changed.
constexpr int32_t kHubFeedbackType = 3;
constexpr int32_t kHubFeedbackSubType = 10;

// The meeting leave reason of a leave code.
int32_t leaveReasonOf(uint32_t leaveCode)
{
    // The reasons are single bits but don't follow the order of the codes: 1 gives 8 while 2 gives
    // 4, and 5 gives 128 while 6 gives 64. A shift can't replace the switch.
    switch (leaveCode) {
    case 1: return 8;
    case 2: return 4;
    case 3: return 16;
    case 4: return 32;
    case 5: return 128;
    case 6: return 64;
    case 7: return 256;
    // Code 0 and codes above 7 give reason 0, and the leave still goes ahead with it.
    default: return 0;
    }
}

// Asks the user helper, unlike the member isMyself, which asks the conference status. Without a
// helper the answer is false, so the events that depend on it are ignored.
bool isMySelfById(uint32_t userId)
{
    auto* users = VMUserHelper::sharedHelper();
    return users && users->isMySelfForUserId(userId);
}

} // namespace

// ---- Slot 6 ----

// The meeting's video tile facts hear of the event first, while it is held
// back too: what the business layer changed, a walk would read.
int CTNConfUI::OnUserEvent(uint32_t event, uint32_t value)
{
    // Dropped events also return 1, so a return of 0 from this slot means only that silent mode
    // held the event back.
    if (isLeaving())
        return 1;
    if (VideoTileRoster* tiles = VideoTileRoster::ofRunningMeeting())
        tiles->userEventArrived(event);
    if (auto log = RosterChangeLog::ofRunningMeeting())
        log->userEventArrived(event, value);
    if (isInSilentMode()) {
        // Of the user events only the end of sharing, value 0, gets through silent mode, queued as
        // its table row would do it. A value of 7 is held back. The slot returns 0 in both cases.
        if (event == kUserEventActiveShare && value == 0)
            VPConfEventHandler::asynNotifyObject("Noti_User_ActiveShare", base::Value(value));
        return 0;
    }
    applyUserEvent(event, value);
    // Also returned for codes that neither the table nor the switch knows.
    return 1;
}

// Expects OnUserEvent to have checked the leaving flag and silent mode already; it checks neither
// itself.
void CTNConfUI::applyUserEvent(uint32_t event, uint32_t value)
{
    // The lookup in this condition also does the posting, so its place matters: the range test
    // comes first, and a posted event returns here without reaching the switch. Code 0 is no user
    // event and is dropped.
    if (event < 1 || event > kLastUserEvent || postFromTable(userEventPosts(), event, value))
        return;
    auto audio = managers::audioMgr();
    switch (event) {
    case 21:
        // Push to talk is cancelled only when the event is about the local user, push to talk is
        // in use and audio is not joined. The two notifications below go out for every user.
        if (isMyself(value) && audio && audio->isUsingPushToTalk() && !audio->isJoinAudio())
            audio->onCancelPushToTalk();
        VPConfEventHandler::asynNotifyObject("Noti_User_ActiveAudio", base::Value(value));
        VPConfEventHandler::asynNotifyObject("Noti_User_Audio_Type_Changed", base::Value(value));
        break;
    case 27:
        // Permission to talk concerns the local user alone, so the same event about another
        // participant changes nothing here. Case 28 applies the same test and undoes this one by
        // closing the alert.
        if (!isMySelfById(value))
            break;
        if (auto toolbar = managers::toolbarController())
            toolbar->updateUI();
        if (auto alerts = managers::alertManager())
            alerts->showAllowTemporaryTalkAlert();
        break;
    case 28:
        if (!isMySelfById(value))
            break;
        if (auto toolbar = managers::toolbarController())
            toolbar->updateUI();
        if (auto alerts = managers::alertManager())
            alerts->closeAllowTemporaryTalkAlert();
        // Unlike case 21 this doesn't ask first whether push to talk is in use: once the
        // permission ends, it is cancelled regardless of the audio state.
        if (audio)
            audio->onCancelPushToTalk();
        break;
    case 39:
        if (auto hub = managers::notificationCenter())
            hub->eventChangedWithType(kHubFeedbackType, kHubFeedbackSubType, base::Value(static_cast<int32_t>(value)));
        break;
    case 40: {
        if (auto participants = managers::plistMgr())
            participants->userRenameWithId(value);
        if (auto remote = managers::getRemoteControlMgr())
            remote->userNameChangedById(value);
        break;
    }
    case 45:
        if (auto participants = managers::plistMgr())
            participants->updatePanelistItemUI(value);
        break;
    case 50:
        if (audio)
            audio->showHostAskUnmuteAlert();
        break;
    case 60: {
        // The context is null until the conference interface is bound, and then nothing is shared.
        // Status event 61 tests the same setting the other way round, so a meeting gets either the
        // default monitor or the selection window, not both.
        auto* context = m_pConfMgrAPI ? m_pConfMgrAPI->GetConfContext() : nullptr;
        auto share = managers::shareMgr();
        if (context && context->IsAutoShareDefaultMonitor() && share)
            share->shareDefaultMonitor();
        break;
    }
    default:
        break;
    }
}

// ---- Slot 8 ----

int CTNConfUI::OnConfStatusEvent(uint32_t event, uint32_t value)
{
    // Returns 0 when leaving, where OnUserEvent returns 1.
    if (isLeaving())
        return 0;
    // Neither the tile facts nor the change log is told which status event came, so the tiles are
    // invalidated as a whole and the log records an unnamed change. Both happen before the silent
    // mode test: event 3 in the waiting room still invalidates the tiles, though no
    // Noti_Meeting_Lock is posted and the slot returns 0.
    if (VideoTileRoster* tiles = VideoTileRoster::ofRunningMeeting())
        tiles->invalidate();
    if (auto log = RosterChangeLog::ofRunningMeeting())
        log->changedUnnamed();
    if (isInSilentMode() && !passesSilentMode(event))
        return 0;
    applyConfStatusEvent(event, value);
    return 1;
}

void CTNConfUI::applyConfStatusEvent(uint32_t event, uint32_t value)
{
    // There is no lower bound as in applyUserEvent, because status code 0 is valid and starts the
    // leave handling below.
    if (event > kLastConfStatusEvent || postFromTable(confStatusPosts(), event, value))
        return;
    auto* loader = VPConfUILoader::sharedInstance();
    auto* context = m_pConfMgrAPI ? m_pConfMgrAPI->GetConfContext() : nullptr;
    auto main = managers::mainUIMgr();
    switch (event) {
    case 0:
        if (loader)
            loader->onConfLeaveStarted();
        // The loader is fetched again instead of reusing the pointer from above, so the check
        // holds for the state after onConfLeaveStarted has run. Only values 2 and 4 send the
        // feedback.
        if ((value == 2 || value == 4) && VPConfUILoader::sharedInstance())
            VPConfUILoader::sharedInstance()->sendRodeFeedback();
        break;
    case 1:
        onLeave(value);
        break;
    case 8:
        VPConfEventHandler::notifyObject("Noti_ConfReady", base::Value(value));
        // A user who enters the meeting straight into the waiting room or on hold also gets the
        // silent mode notification, after Noti_ConfReady and with the same value.
        if (isInSilentMode())
            VPConfEventHandler::notifyObject("Noti_Silent_Mode_Changed", base::Value(value));
        break;
    case 11:
    case 14:
    case 15:
        // The three codes share one notification, so the code itself travels as the type: event 14
        // with value 3 sends type 14 and score 3.
        VPConfEventHandler::asynNotifyDict("Noti_Conf_Quality",
                                           base::Dictionary { { "Param_ConfQuality_Type", static_cast<int32_t>(event) },
                                                              { "Param_ConfQuality_Score", static_cast<int32_t>(value) } });
        break;
    // All four refresh the Q&A view; only 34 also sorts the questions again, after the refresh.
    case 31:
    case 33:
    case 35:
    case 34:
        if (auto qa = managers::qaMgr()) {
            qa->updateQAUI();
            if (event == 34)
                qa->resortAllQuestion();
        }
        break;
    case 36: {
        auto audio = managers::audioMgr();
        // Either the wizard starts or the audio selection is announced. Without a context the
        // selection is announced; with a wizard due but no audio manager, neither happens.
        if (context && context->NeedAudioWizardOnJoin()) {
            if (audio)
                audio->startAudioWizard();
        } else {
            VPConfEventHandler::asynNotifyObject("Noti_AutoShowAudioSelection", base::Value());
        }
        break;
    }
    case 48:
        if (auto live = managers::liveStreamMgr())
            live->liveStreamStatusChanged(value);
        break;
    case 49:
        if (auto live = managers::liveStreamMgr())
            live->liveStreamStartTimeOut(value);
        break;
    case 61: {
        auto share = managers::shareMgr();
        if (context && context->IsDirectShareMeeting() && !context->IsAutoShareDefaultMonitor() && share)
            share->showSelectShareWindow();
        // Posted whether or not the selection window was opened.
        VPConfEventHandler::asynNotifyObject("Noti_ShareReady", base::Value(value));
        break;
    }
    case 92:
        if (main)
            main->updateMainWindowContent();
        if (auto video = managers::confVideoMgr())
            video->updateActiveVideo();
        break;
    case 93:
        // Each holder of raised hands is fetched and tested on its own, so a missing wall view
        // doesn't keep the thumbnails from being cleared.
        if (auto participants = managers::plistMgr())
            participants->userFeedbackDidCleanedUp();
        if (auto wall = managers::getWallViewController())
            wall->lowerAllUsersHand();
        if (auto thumbnails = managers::thumbnailController())
            thumbnails->lowerAllUsersHand();
        break;
    case 121:
    case 122: {
        auto* helper = VPConfHelper::sharedConfHelper();
        // The layout changes only for a view-only client; for other participants these two events
        // have no effect here.
        if (helper && helper->isViewOnlyClientOnMMR() && main)
            main->updateAttendeeVideoLayoutMode(true);
        break;
    }
    default:
        break;
    }
}

// The leaving flag is set before the leave sequence is scheduled, so every
// later call into the guarded slots, a second leave included, is dropped.
void CTNConfUI::onLeave(uint32_t leaveCode)
{
    const int32_t reason = leaveReasonOf(leaveCode);
    SetLeavingFlag(1);
    // The leaving flag stays set even when there is no life time manager to run the leave.
    if (auto* lifeTime = VMConfLifeTimeMgr::sharedLifeTimeMgr())
        lifeTime->leaveConference(reason);
}
