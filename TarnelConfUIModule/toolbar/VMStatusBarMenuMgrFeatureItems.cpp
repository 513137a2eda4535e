/*
 * Builds single items of the meeting menu from the state the managers report at the moment of the
 * call; nothing is cached, so a menu has to be rebuilt to show a change. A null return means that
 * the item is not offered now, and the section builders pass such nulls on to
 * status_menu::addItems. The tag given to makeItem is what onMenuAction later dispatches on, so
 * one tag can carry different titles, as with the record items.
 */
#include "toolbar/VMStatusBarMenuMgr.h"

#include "annotation/VMAnnotationMgr.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "toolbar/menus/StatusMenuState.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "ui/Menu.h"

// The meeting menu's items for captions, invite, recording, annotation, the
// options, mute all, stop share, leave and settings.

namespace {

// Without a helper recording does not count as disabled, and the two record getters then go by the
// record manager alone.
bool statusMenuRecordDisabled()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isRecordDisabled();
}

// Either source is enough to offer the item, so captions may be null here and the helper can still
// ask for it.
bool statusMenuCaptionsWanted(const VMClosedCaptionMgr* captions)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return (helper && helper->canShowCCButton()) || (captions && captions->isNeedShowCCButton());
}

} // namespace

ui::MenuItemRef VMStatusBarMenuMgr::getClosedCaptionMenuItem()
{
    auto captions = managers::closedCaptionMgr();
    if (!statusMenuCaptionsWanted(captions.get()))
        return nullptr;
    auto item = makeItem("Closed Caption", kClosedCaption);
    if (status_menu::hostPicksCaptionTypist()) {
        // As the parent of a submenu the item gets no action or target of its own; the choice
        // arrives through the tags of the submenu's entries.
        item->setAction(nullptr);
        item->setTarget(nullptr);
        item->setSubmenu(getCloseCaptionSubMenu());
        return item;
    }
    // The check mark is set when captions are being received or their window is visible; a missing
    // manager leaves it off.
    const bool on = captions && (captions->isCCRecvTurnOn() || captions->getCCWindowVisible());
    item->setState(on ? ui::ControlState::On : ui::ControlState::Off);
    return item;
}

ui::MenuRef VMStatusBarMenuMgr::getCloseCaptionSubMenu()
{
    auto menu = ui::Menu::create();
    menu->addItem(makeItem("Open Manage Participants", kCaptionManageParticipants));
    menu->addItem(makeItem("I will type", kCaptionTypeMyself));
    return menu;
}

ui::MenuItemRef VMStatusBarMenuMgr::getInviteMenuItem()
{
    return toolbar_state::inBreakoutRoom() ? nullptr : makeItem("Invite", kInvite);
}

ui::MenuItemRef VMStatusBarMenuMgr::getLocalRecordMenuItem()
{
    auto record = managers::recordMgr();
    if (statusMenuRecordDisabled() || !record || record->isLocalRecordDisabled())
        return nullptr;
    // Tested before canStartRecording, so that a running local recording can be stopped even when
    // a new one could not start.
    if (record->amILocalRecording() && !record->isCMRInProgress())
        return makeItem("Stop Recording", kLocalRecord);
    if (!record->canStartRecording())
        return nullptr;
    // The longer title tells this item apart from the cloud one, which needs canStartCMR to appear
    // at all.
    return makeItem(record->canStartCMR() ? "Record on this Computer" : "Record", kLocalRecord);
}

ui::MenuItemRef VMStatusBarMenuMgr::getCloudRecordMenuItem()
{
    auto record = managers::recordMgr();
    if (statusMenuRecordDisabled() || !record || !record->canStartCMR())
        return nullptr;
    // In progress but not stoppable by this user falls through to the start check, which may still
    // hide the item.
    if (record->isCMRInProgress() && record->canStopRecording())
        return makeItem("Stop Recording", kCloudRecord);
    return record->canStartRecording() ? makeItem("Record to the Cloud", kCloudRecord) : nullptr;
}

ui::MenuItemRef VMStatusBarMenuMgr::getLockAnnotationPrivilegeMenuItem()
{
    auto annotation = managers::getAnnotationMgrWithShareView(nullptr);
    const bool locked = annotation && annotation->isAttendeeAnnotateLocked();
    return makeItem(locked ? "Enable Attendee Annotation" : "Disable Attendee Annotation", kAttendeeAnnotation);
}

ui::MenuItemRef VMStatusBarMenuMgr::getAudioOptionMenuItem() { return makeItem("Audio Options...", kAudioOption); }

ui::MenuItemRef VMStatusBarMenuMgr::getVideoOptionMenuItem() { return makeItem("Video Settings...", kVideoOption); }

ui::MenuItemRef VMStatusBarMenuMgr::getMuteAllMenuItem()
{
    auto audio = managers::audioMgr();
    // The && binds tighter than the ?:, so a missing manager gives a null item.
    return audio && audio->canMuteAll() ? makeItem("Mute All", kMuteAll) : nullptr;
}

ui::MenuItemRef VMStatusBarMenuMgr::getUnmuteAllMenuItem()
{
    auto audio = managers::audioMgr();
    return audio && audio->canUnmuteAll() ? makeItem("Unmute All", kUnmuteAll) : nullptr;
}

ui::MenuItemRef VMStatusBarMenuMgr::getStopShareMenuItem() { return makeItem("Stop Share", kStopShare); }

ui::MenuItemRef VMStatusBarMenuMgr::getLeaveMeetingMenuItem()
{
    auto* users = VMUserHelper::sharedHelper();
    return makeItem(users && users->amIHost() ? "End Meeting" : "Leave Meeting", kLeaveMeeting);
}

ui::MenuItemRef VMStatusBarMenuMgr::getSettingMenuItem()
{
    auto uiMgr = managers::uiMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Folds the null checks into one flag, so the helper calls below are guarded by it. The
    // pre-meeting menu uses this getter too and gets "Preferences..." whenever the flag is false.
    // Silent mode is tested first and wins over view-only.
    const bool ready = uiMgr && uiMgr->isConfReady() && helper;
    if (ready && helper->isInSilentMode())
        return makeItem("LN_Tets_Speaker_And_Mic_38961", kSetting);
    if (ready && helper->isViewOnly())
        return makeItem("Audio Settings", kSetting);
    return makeItem("Preferences...", kSetting);
}
