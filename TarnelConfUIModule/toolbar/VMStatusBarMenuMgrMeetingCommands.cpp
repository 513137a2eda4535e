/*
 * Carries out the menu commands whose effect depends on the current state, such as whether audio
 * is joined, a share is paused or a recording runs. Each handler asks the managers again at click
 * time instead of relying on the title that was shown, since the state may have changed while the
 * menu was open. A handler whose manager is missing skips that step. Those that may open a window
 * also bring the application to the front.
 */
#include "toolbar/VMStatusBarMenuMgr.h"

#include "annotation/VMAnnotationMgr.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "core/VMConfHelper.h"
#include "core/VPConfUILoader.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VPConfSendingSharingController.h"
#include "toolbar/menus/StatusMenuState.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "toolbar/VPConfToolbarController.h"

// The status menu's commands that decide between several actions.

namespace {

// The user command that mutes everybody, and the user id that means all.
constexpr int32_t kStatusMenuMuteAllCmd = 48;
// All 32 bits set, the largest uint32_t.
constexpr uint32_t kStatusMenuAllUsers = 0xFFFFFFFF;

bool statusMenuRecordingNow()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->amIRecordingNow();
}

} // namespace

// A direct share to a room system is stopped by the pre-meeting module, the
// meeting's own share by the meeting.
void VMStatusBarMenuMgr::onStopShare()
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->logClientAction("Status Bar", "Stop Share", "");
    // The direct share is tested first and wins when both kinds are active, so one click stops one
    // share. The event is the same pair that the kDirectShare item sends.
    if (status_menu::isDirectSharePresenting())
        status_menu::sendPTEvent(8, 0);
    else if (auto uiMgr = managers::uiMgr())
        uiMgr->onStopSharing(false, true);
}

void VMStatusBarMenuMgr::onAudioItem()
{
    auto audio = managers::audioMgr();
    // With audio joined the click acts in place and returns, leaving the application where it is;
    // only the join path below opens a window and comes to the front.
    if (audio && audio->isJoinAudio()) {
        audio->onAudio();
        return;
    }
    if (audio)
        audio->showAudioInfoWindow();
    makeVelaActive();
}

void VMStatusBarMenuMgr::onPauseResumeShare()
{
    auto sending = managers::sharingSendingController();
    if (!sending)
        return;
    if (status_menu::isMySharePaused())
        sending->resumeShare();
    else
        sending->pauseShare();
}

void VMStatusBarMenuMgr::onRecordItem(Tag tag)
{
    if (auto record = managers::recordMgr()) {
        if (tag == kLocalRecord)
            record->onRecord();
        else if (record->isCMRConnecting() || record->isCMRInProgress())
            record->showStopRecordingAlert();
        else
            record->onCMRRecord();
    }
    // Read after the command has run, so the application comes forward only if the helper reports
    // no recording at that point.
    if (!statusMenuRecordingNow())
        makeVelaActive();
}

void VMStatusBarMenuMgr::onAttendeeAnnotation()
{
    if (auto annotation = managers::getAnnotationMgrWithShareView(nullptr))
        annotation->onAttendeeAnnotateLock();
}

// Straight to the meeting, without the confirmation the mute-all shortcut asks.
void VMStatusBarMenuMgr::onMuteAll()
{
    if (auto* api = VMConfHelper::getConfApi())
        api->HandleUserCmd(kStatusMenuMuteAllCmd, kStatusMenuAllUsers);
}

void VMStatusBarMenuMgr::onLeaveMeeting()
{
    // Tips and the caption options window are put away before the leave prompt is requested.
    if (auto toolbar = managers::toolbarController())
        toolbar->hideAllTips();
    if (auto captions = managers::closedCaptionMgr())
        captions->closeCCOptionWindow();
    // Inside a breakout room only the alert manager's prompt is used; if that manager is missing,
    // the window for leaving the whole meeting is not shown in its place.
    if (toolbar_state::inBreakoutRoom()) {
        if (auto alerts = managers::alertManager())
            alerts->showLeaveBOAlert();
    } else if (auto* loader = VPConfUILoader::sharedInstance()) {
        loader->showLeaveConfConfirmWindow();
    }
    makeVelaActive();
}
