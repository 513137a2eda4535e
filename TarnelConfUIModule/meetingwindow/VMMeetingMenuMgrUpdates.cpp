/*
 * Works out how the Meeting menu's items look when the menu is validated. State is read from the
 * managers at the time of the call, so the items follow the meeting without being notified. Hiding
 * and disabling are separate: the hidden state goes through setItem or showWithSeparator, while
 * the return value is the enabled state. Updates that concern the title alone pass the item's
 * current hidden state back in, and those that hide an item may pass a null title to keep its
 * text.
 */
#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMeetingMenuMgr.h"
#include "meetingwindow/menus/VMMeetingMenuMgrContext.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBarMgr.h"
#include "video/VPConfVideoMgr.h"

// The Meeting menu's item updates: each sets its item's title and visibility
// and answers whether the item is enabled.

namespace {

// The flag counts only if the call returns true. onPauseResumeShare applies the same test, so the
// title names what a click will do.
bool isSendingSharePaused()
{
    auto fitbars = managers::fitbarMgr();
    bool paused = false;
    return fitbars && fitbars->isSendingSharePaused(&paused) && paused;
}

// Without a participants manager the panel counts as closed, which gives the "Show" titles.
bool isParticipantsShowing()
{
    auto plist = managers::plistMgr();
    return plist && plist->isPlistViewShowing();
}

} // namespace

bool VMMeetingMenuMgr::updateMenuItemSwitchFullscreen()
{
    auto main = managers::mainUIMgr();
    showWithSeparator(SwitchFullscreen, m_seperatorSwitchFullscreen, main && main->isAble2EnterFullscreen());
    // Visibility was settled on the line above, so the same state is handed back and this call
    // changes just the title. The slot is not checked for null; initMenuMgr has filled it from the
    // table.
    setItem(SwitchFullscreen, main && main->isFullScreen() ? "Exit Full Screen" : "Enter Full Screen", m_items[SwitchFullscreen]->isHidden());
    return true;
}

bool VMMeetingMenuMgr::updateMenuItemSwitchViewMode()
{
    auto main = managers::mainUIMgr();
    const bool gallery = main && main->isWallViewMode();
    // In gallery view the way back is offered unless the user is sending a share. In any other
    // view the item shows if gallery view can be entered.
    const bool visible = gallery ? !meeting_menu::isSendingShare() : main && main->isAble2EnterWallViewMode();
    setItem(SwitchViewMode, gallery ? "Speaker View" : "Gallery View", !visible);
    showWithSeparator(SwitchViewMode, m_seperatorSwitchViewMode, visible);
    return !meeting_menu::isViewOnly() && !meeting_menu::isInWaitingRoom();
}

bool VMMeetingMenuMgr::updateMenuItemMinimalVideo()
{
    auto main = managers::mainUIMgr();
    // The false here is provisional: showWithSeparator on the next line decides the visibility. In
    // the reverse order the item would stay visible while its separator was hidden.
    setItem(MinimalVideo, main && main->isMinimalVideoMode() ? "Exit Minimal View" : "Enter Minimal View", false);
    showWithSeparator(MinimalVideo, m_seperatorSwitchMinimalVideo, main && main->isAble2EnterMinimalVideo());
    return !meeting_menu::isInWaitingRoom();
}

// A view-only user, the waiting room or no audio manager leave the title as it was.
bool VMMeetingMenuMgr::updateMenuItemMuteAudio()
{
    auto audio = managers::audioMgr();
    if (meeting_menu::isViewOnly() || meeting_menu::isInWaitingRoom() || !audio)
        return false;
    const char* title = "Join Audio";
    // Someone who has joined by neither route keeps "Join Audio". Computer audio is tested before
    // the telephone, so a muted telephone user gets "Unmute Telephone" only when the first test
    // fails.
    if (audio->isJoinAudio() && audio->isJoinAudioByVoip())
        title = audio->isSelfMuted() ? "Unmute Audio" : "Mute Audio";
    else if (audio->isJoinAudio() && audio->isJoinAudioByTelephone())
        title = audio->isSelfMuted() ? "Unmute Telephone" : "Mute Telephone";
    setItem(MuteAudio, title, m_items[MuteAudio]->isHidden());
    return true;
}

// Without a video manager the title stays as it was. A view-only or waiting user still gets the
// current title, but the item is disabled.
bool VMMeetingMenuMgr::updateMenuItemMuteVideo()
{
    auto video = managers::confVideoMgr();
    if (!video)
        return false;
    setItem(MuteVideo, video->isMyVideoTurnOn() ? "Stop Video" : "Start Video", m_items[MuteVideo]->isHidden());
    return !meeting_menu::isViewOnly() && !meeting_menu::isInWaitingRoom();
}

bool VMMeetingMenuMgr::updateMenuItemSwitchCamera()
{
    auto video = managers::confVideoMgr();
    setItem(SwitchCamera, "Switch Camera", m_items[SwitchCamera]->isHidden());
    // Switching needs running video and a second camera: a count of 1 disables the item, 2 enables
    // it.
    return !meeting_menu::isViewOnly() && !meeting_menu::isInWaitingRoom() && video && video->isMyVideoTurnOn() && video->getCameraCount() > 1;
}

bool VMMeetingMenuMgr::updateMenuItemShare()
{
    if (meeting_menu::isScreenShareDisabled() || meeting_menu::isViewOnly() || meeting_menu::isInWaitingRoom()) {
        // The null title leaves the old text on the hidden item, and the next visible update sets
        // a fresh one.
        setItem(Share, nullptr, true);
        return false;
    }
    setItem(Share, meeting_menu::isSendingShareOrAudio() ? "Stop Share" : "Start Share", false);
    return true;
}

bool VMMeetingMenuMgr::updateMenuItemPauseResumeShare()
{
    // Tests isSendingShare, while the Share item uses isSendingShareOrAudio. When just the latter
    // is true, Share offers to stop and this item stays hidden.
    if (!meeting_menu::isSendingShare() || meeting_menu::isInWaitingRoom() || meeting_menu::isScreenShareDisabled()) {
        setItem(PauseResumeShare, nullptr, true);
        return false;
    }
    setItem(PauseResumeShare, isSendingSharePaused() ? "Resume Share" : "Pause Share", false);
    return true;
}

bool VMMeetingMenuMgr::updateMenuItemLocalRecord()
{
    if (meeting_menu::isViewOnly() || meeting_menu::isInWaitingRoom()) {
        setItem(LocalRecord, nullptr, true);
        return false;
    }
    auto record = managers::recordMgr();
    // With no record manager the item is disabled, but its title and visibility stay as the last
    // update left them.
    if (!record)
        return false;
    // Comes before the tests for starting, so a local recording already running can be stopped
    // even where starting one is disabled.
    if (record->amILocalRecording() && !record->isCMRInProgress()) {
        setItem(LocalRecord, "Stop Recording", false);
        return true;
    }
    if (record->isLocalRecordDisabled() || !record->canStartRecording()) {
        setItem(LocalRecord, nullptr, true);
        return false;
    }
    // The longer title tells the two record items apart when cloud recording can be started too.
    setItem(LocalRecord, record->canStartCMR() ? "Record on this Computer" : "Record", false);
    return true;
}

bool VMMeetingMenuMgr::updateMenuItemCloudRecord()
{
    if (meeting_menu::isViewOnly() || meeting_menu::isInWaitingRoom()) {
        setItem(CloudRecord, nullptr, true);
        return false;
    }
    auto record = managers::recordMgr();
    if (!record)
        return false;
    if (record->isCMRInProgress() && record->canStopRecording()) {
        setItem(CloudRecord, "Stop Recording", false);
        return true;
    }
    // This one flag drives the title, the visibility and the enabled state, so the three cannot
    // disagree. A cloud recording that may not be stopped also ends up here.
    const bool canStart = record->canStartCMR() && record->canStartRecording();
    setItem(CloudRecord, canStart ? "Record to the Cloud" : nullptr, !canStart);
    return canStart;
}

bool VMMeetingMenuMgr::updateMenuItemPauseResumeRecord()
{
    auto main = managers::mainUIMgr();
    if (meeting_menu::isInWaitingRoom() || meeting_menu::isViewOnly() || (main && main->isMinimalVideoMode())) {
        setItem(PauseResumeRecord, nullptr, true);
        return false;
    }
    auto record = managers::recordMgr();
    if (!record)
        return false;
    // Resume is tested first and wins if both are possible. A null title means neither is, which
    // hides and disables the item.
    const char* title = record->canResumeRecording() ? "Resume Recording" : record->canPauseRecording() ? "Pause Recording" : nullptr;
    setItem(PauseResumeRecord, title, title == nullptr);
    return title != nullptr;
}

bool VMMeetingMenuMgr::updateMenuItemMuteAllAudio()
{
    auto audio = managers::audioMgr();
    // Hiding does the work here, and the item stays enabled throughout. Without an audio manager
    // it is hidden.
    setItem(MuteAll, "Mute All", !(audio && audio->canMuteAll()));
    return true;
}

bool VMMeetingMenuMgr::updateMenuItemUnmuteAllAudio()
{
    auto audio = managers::audioMgr();
    setItem(UnmuteAll, "Unmute All", !(audio && audio->canUnmuteAll()));
    return true;
}

bool VMMeetingMenuMgr::updateMenuItemInvite()
{
    auto breakout = managers::BOMgr();
    // Any one of the four conditions hides the item. A missing helper or breakout manager counts
    // as a no for its own condition.
    const bool hidden = meeting_menu::isInWaitingRoom() || (meeting_menu::helper() && meeting_menu::helper()->isWebinar()) || (breakout && breakout->isBOSession()) || meeting_menu::isViewOnly();
    setItem(Invite, "Invite", hidden);
    return true;
}

bool VMMeetingMenuMgr::updateMenuItemManageParticipants()
{
    const bool manages = meeting_menu::helper() && (meeting_menu::helper()->amIHost() || meeting_menu::helper()->amICoHost());
    const bool showing = isParticipantsShowing();
    // A host or co-host with the panel open gets "Close Manage Participants", and anyone else gets
    // "Close Participants". Without a helper the plain wording is used.
    const char* title = manages ? (showing ? "Close Manage Participants" : "Show Manage Participants")
                                : (showing ? "Close Participants" : "Show Participants");
    setItem(ManageParticipants, title, m_items[ManageParticipants]->isHidden());
    return !meeting_menu::isInWaitingRoom() && !meeting_menu::isViewOnly();
}

bool VMMeetingMenuMgr::updateMenuItemChat()
{
    auto chat = managers::chatMgr();
    // Chat being off hides the item. Without a helper it stays visible.
    setItem(Chat, chat && chat->isChatShowing() ? "Close Chat" : "Show Chat", meeting_menu::helper() && meeting_menu::helper()->isChatOff());
    return !meeting_menu::isInWaitingRoom();
}

bool VMMeetingMenuMgr::updateStopRemoteControl()
{
    setItem(StopRemoteControl, "Stop Remote Control", !isShowItem());
    return true;
}
