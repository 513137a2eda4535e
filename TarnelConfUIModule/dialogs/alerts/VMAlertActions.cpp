/*
 * Turns a press on one of an alert's buttons into the meeting action for that alert's type.
 * okByType, cancelByType and thirdByType each switch on or test m_type, then call a manager or
 * send a numbered command through the conference interface; longer actions have methods of their
 * own. What they act on comes from the alert's own fields m_userId, m_jid and m_iParam, whose
 * meaning depends on the type. Managers and the interface are looked up at the time of the press,
 * not kept from when the alert was made.
 */
#include "TNConfUI/CTNConfUI.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/alerts/VMAlert.h"
#include "dialogs/alerts/VMAlertConfApi.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPShareSelectWindowController.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "video/VPConfVideoMgr.h"

// What each button of an alert does by its type number.
namespace {

// User and conference commands the alerts send.
enum UserCommand : int32_t { kMakeHost = 30, kMakeCoHost = 43, kExpel = 29, kDeclineStartVideo = 63 };
// These numbers go unchanged to HandleConfCmd, so renumbering one changes the command sent.
// Locking and unlocking are separate commands, so the caller has to read the present state to
// choose between them.
enum ConfCommand : int32_t { kLockMeeting = 57, kUnlockMeeting = 58, kLockShare = 77, kUnlockShare = 78, kEndOtherMeeting = 68 };

VPConfHelper* alertHelper() { return VPConfHelper::sharedConfHelper(); }

// Drops the result of HandleUserCmd. onExpelUser calls the interface directly because it has to
// know whether the command succeeded.
void userCommand(int32_t command, int32_t userId)
{
    if (auto* api = alertConfApi())
        api->HandleUserCmd(command, static_cast<uint32_t>(userId));
}

void confCommand(int32_t command)
{
    if (auto* api = alertConfApi())
        api->HandleConfCmd(command);
}

void openMediaSetting(int page)
{
    if (auto* helper = alertHelper())
        helper->notifyPTOpenMediaSetting(page);
}

// The flag is handed on as it is: types 27, 28, 29 and 46 pass true, type 45 passes false.
void stopRecording(bool flag)
{
    if (auto record = managers::recordMgr())
        record->stopRecording(flag);
}

// The recording types come in two runs: 15-20 local, 21-26 cloud.
bool isLocalRecordingType(int32_t type) { return type >= 15 && type <= 20; }

} // namespace

// Reads the sink again on each call, so callers test the result every time.
IQorConfMgrAPI* alertConfApi()
{
    auto* sink = g_pConfUI;
    return sink ? sink->GetConfMgrAPI() : nullptr;
}

// A type without a case does nothing here. The three managers are fetched before the switch
// because several cases share them, and each use is guarded on its own.
void VMAlert::okByType()
{
    auto audio = managers::audioMgr();
    auto record = managers::recordMgr();
    auto share = managers::shareMgr();
    switch (m_type) {
    case 1: userCommand(kMakeHost, m_userId); break;
    case 2: userCommand(kMakeCoHost, m_userId); break;
    case 3:
    case 10: onLockUnlockMeeting(); break;
    case 4: onLockUnlockShare(); break;
    case 5: onExpelUser(); break;
    case 6: confCommand(kEndOtherMeeting); break;
    case 11:
        if (auto video = managers::confVideoMgr())
            video->unmuteMyVideo();
        break;
    case 12: onContinueShare(); break;
    case 13: onUnlockMeetingForInvite(); break;
    case 14:
        if (auto captions = managers::closedCaptionMgr())
            captions->onChangeCCEditor(m_userId);
        break;
    // The recording types pair up six apart: 15 with 21, 17 with 23, 20 with 26. Both of a pair do
    // the same unless local and cloud recording differ.
    case 15: case 21: case 17: case 23:
        if (audio)
            audio->showAudioInfoWindow();
        break;
    case 16: case 22: case 18: case 24: case 19: case 25: case 37: openMediaSetting(1); break;
    // Unmutes before the recording starts. The two steps are independent: without an audio manager
    // the recording still starts, locally for 20 and in the cloud for 26.
    case 20: case 26:
        if (audio)
            audio->onUnmuteAudio();
        if (record)
            m_type == 20 ? record->startLocalRecording() : record->startCloudRecording();
        break;
    // The type itself carries a number from 1 to 3: type 31 passes 31 - 29 = 2. Cancel derives it
    // the same way, so the three types must stay consecutive.
    case 30: case 31: case 32:
        if (share)
            share->prepareStartShareWithRequestUserId(m_userId, m_type - 29);
        break;
    case 33:
        if (record)
            record->onCMRRecordManage();
        break;
    // The setting waits in m_iParam and is applied only on OK; Cancel just has the share setting
    // window updated.
    case 35:
        if (share)
            share->setShareSettingType(m_iParam);
        break;
    // OK leaves the meeting only in a direct share client; elsewhere it has no further effect.
    case 36:
        if (alertHelper() && alertHelper()->isDirectShareClient())
            leaveMeeting();
        break;
    // Joins computer audio first if the user has none, then unmutes and checks the device. The
    // toolbar button is updated even without an audio manager.
    case 41:
        if (audio) {
            if (!audio->isJoinAudio())
                audio->onJoinVoip();
            audio->onUnmuteAudio();
            audio->checkAudioDeviceState();
        }
        if (auto toolbar = managers::toolbarController())
            toolbar->updateAudioButton(false);
        break;
    case 42:
        if (audio)
            audio->onUnmuteAudio();
        break;
    case 43:
        if (auto plist = managers::plistMgr())
            plist->onMakePanelistById(m_userId);
        break;
    case 48: onSuggestTele(); break;
    case 49: onRemoteControlRequestReceive(); break;
    case 50: onRemoteControlRequestSend(); break;
    default: break;
    }
}

// Cancel is often an action of its own: it leaves the meeting for type 6, stops a recording for 27
// to 29, and starts one without full audio for 15 to 26.
void VMAlert::cancelByType()
{
    auto record = managers::recordMgr();
    switch (m_type) {
    case 6: leaveMeeting(); break;
    case 11: onTurnOnVideoLater(); break;
    // Only this pair also notes that the audio error dialog has been opened; the recording then
    // goes ahead as for the other recording types.
    case 15: case 21:
        if (record)
            record->setIsRecordAudioErrDlgOpenedBefore(true);
        keepRecording();
        break;
    case 16: case 17: case 18: case 19: case 20: case 22: case 23: case 24: case 25: case 26: keepRecording(); break;
    // Type 27 opens settings page 1 and type 28 page 2, in both cases after the recording is
    // stopped.
    case 27: stopRecording(true); openMediaSetting(1); break;
    case 28: stopRecording(true); openMediaSetting(2); break;
    case 29: case 46: stopRecording(true); break;
    case 45: stopRecording(false); break;
    // The false here is the refusal; the number from 1 to 3 is derived as in okByType.
    case 30: case 31: case 32:
        if (auto remote = managers::getRemoteControlMgr())
            remote->onSupportCenterResponseRemoteControlWithUserId(m_userId, m_type - 29, false);
        break;
    case 33: case 34:
        if (record)
            record->onRecord();
        break;
    case 35:
        if (auto share = managers::shareMgr())
            share->updateShareSettingWindow();
        break;
    case 49: onRemoteControlRequestDecline(); break;
    default: break;
    }
}

// Only type 29 acts on a third button. It stops the recording as Cancel does, and also ends the
// share if this client is the one sending it.
void VMAlert::thirdByType()
{
    if (m_type != 29)
        return;
    stopRecording(true);
    if (alertHelper() && alertHelper()->isSendingSharing())
        if (auto share = managers::shareMgr())
            share->stopShare();
}

// Goes on recording without the fix, and says the audio may be missing.
void VMAlert::keepRecording()
{
    if (auto record = managers::recordMgr()) {
        // Type 18 starts a local recording and type 24 a cloud one. The else branch means 21 to 26
        // only because cancelByType calls this for no type outside 15 to 26.
        isLocalRecordingType(m_type) ? record->startLocalRecording() : record->startCloudRecording();
        record->cancelTrackingAudioStatusForRecord();
    }
    if (auto tips = managers::tipsMgr())
        tips->showWithTip(VPBundleHelper::localizedString("Meeting audio may not be fully recorded."),
                          ui::Font::fontWithNameOrSystemFont("Lucida Grande", 22), nullptr);
}

void VMAlert::onLockUnlockMeeting()
{
    auto* api = alertConfApi();
    if (!api)
        return;
    auto* status = api->GetConfStatusObj();
    // A missing status object counts as unlocked, so the lock command is sent.
    api->HandleConfCmd(status && status->IsMeetingLocked() ? kUnlockMeeting : kLockMeeting);
}

void VMAlert::onLockUnlockShare()
{
    if (auto* api = alertConfApi())
        api->HandleConfCmd(api->IsShareLocked() ? kUnlockShare : kLockShare);
}

// A webinar attendee is removed by messaging id; anyone else by user id. A
// failed removal is told.
void VMAlert::onExpelUser()
{
    auto* api = alertConfApi();
    if (!api)
        return;
    // A set m_jid selects the webinar path and m_userId is then ignored. On the other path a
    // nonzero result from HandleUserCmd means success.
    const bool removed = m_jid ? api->RemoveWebinarAttendee(Qor::CStringT<char>(m_jid->c_str()))
                               : api->HandleUserCmd(kExpel, static_cast<uint32_t>(m_userId)) != 0;
    if (removed)
        return;
    if (auto alerts = managers::alertManager())
        alerts->showNormalAlertWithString(VPBundleHelper::localizedString("Remove this user failed"));
}

void VMAlert::leaveMeeting()
{
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->leaveConfWithoutConfirm();
}

// Tells the conference that the local user declines to start video. The id sent is the user's own,
// not m_userId, and nothing is sent until the user list knows the local user.
void VMAlert::onTurnOnVideoLater()
{
    auto* api = alertConfApi();
    auto* users = api ? api->GetUserList() : nullptr;
    auto* myself = users ? users->GetMySelf() : nullptr;
    if (myself)
        api->HandleUserCmd(kDeclineStartVideo, myself->GetUserId());
}

void VMAlert::onContinueShare()
{
    auto share = managers::shareMgr();
    if (!share)
        return;
    // A direct start prepares the screen share without showing the selection window.
    if (managers::uiMgr()->shouldStartShareDirectly()) {
        if (auto selection = share->selectShareMgr())
            selection->prepareScreenShare();
    } else {
        share->showSelections(0);
    }
}

// Uses the toggle, so the command depends on the lock state at the moment of the press. It is sent
// before the invite window opens.
void VMAlert::onUnlockMeetingForInvite()
{
    onLockUnlockMeeting();
    if (auto* api = alertConfApi())
        api->ShowInviteWindow(VMUtil::getFloatingWindowLevel(), 0);
}

// For this type m_userId is passed on as a share source id.
void VMAlert::onRemoteControlRequestSend()
{
    if (auto remote = managers::getRemoteControlMgr())
        remote->onRequestRemoteControlWithShareSourceId(m_userId);
}

void VMAlert::onRemoteControlRequestReceive()
{
    if (auto remote = managers::getRemoteControlMgr())
        remote->allowUserRemoteControlById(m_userId);
}

void VMAlert::onRemoteControlRequestDecline()
{
    if (auto remote = managers::getRemoteControlMgr())
        remote->declineRemoteControlById(m_userId);
}

void VMAlert::onSuggestTele()
{
    if (auto audio = managers::audioMgr())
        audio->showCallinWindow();
}
