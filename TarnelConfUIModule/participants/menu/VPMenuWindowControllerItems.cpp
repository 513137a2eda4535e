// The items of the participant menu, each added by its own builder when
// every condition of the roles and the meeting's state holds.
#include "participants/VPMenuWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "ui/BindAction.h"
#include "video/VMCameraControlHelper.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoMgr.h"

namespace {

// A user whose audio is neither of these two types gets no mute item.
constexpr int32_t tiKComputerAudio = 0;
constexpr int32_t tiKTelephoneAudio = 1;

VPConfHelper* tiMenuConf() { return VPConfHelper::sharedConfHelper(); }

// A missing breakout manager counts as not being in a session.
bool tiMenuInBOSession()
{
    auto bo = managers::BOMgr();
    return bo && bo->isBOSession();
}

bool tiMenuVideoOn(IQorUser& user)
{
    const QorVideoStatus_s* video = user.GetVideoStatus();
    return video && video->isSending != 0;
}

// Differs from tiMenuVideoOn: a user can have a source and not be sending. addVideoItemToMenu
// needs the source first and then uses the sending state to choose between stop and start.
bool tiMenuHasVideoSource(IQorUser& user)
{
    const QorVideoStatus_s* video = user.GetVideoStatus();
    return video && video->hasSource != 0;
}

bool tiMenuMyViewOnly()
{
    auto* conf = tiMenuConf();
    return conf && conf->isViewOnly();
}

// The fallback of 0 is below every minimum the pin builders ask for.
int32_t tiMenuUserCount()
{
    auto* conf = tiMenuConf();
    return conf ? conf->getUserCount() : 0;
}

bool tiMenuIsTrueUser(IQorUser& user) { return user.GetUserType() == 0; }

} // namespace

// Without the conference helper nobody counts as self, so the builders then apply their rules for
// other participants.
bool VPMenuWindowController::isSelf(IQorUser& mySelf, IQorUser& user) const
{
    auto* conf = tiMenuConf();
    return conf && conf->isSameUser(user.GetUserId(), mySelf.GetUserId());
}

// Every item calls the same onMenuAction, so the tag is the one thing that tells the handler which
// item was chosen. The title is a key for the localized strings, not the final text.
void VPMenuWindowController::addItem(const VMMenuRef& menu, const std::string& titleKey, long tag)
{
    auto item = VMMenuItem::initWithTitle(VPBundleHelper::localizedString(titleKey), nullptr, nullptr);
    item->setTag(tag);
    ui::bindAction(item, self<VPMenuWindowController>(), &VPMenuWindowController::onMenuAction, "onMenuAction:");
    menu->addItem(item);
}

// The own user can always be muted or unmuted here, others only by a host or co-host. The wording
// tells phone from computer only for the own user: a muted telephone user reads "Unmute My Phone"
// on the own menu and "Unmute Audio" on the menu the host opens.
bool VPMenuWindowController::addMuteItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    const QorAudioStatus_s* audio = user.GetAudioStatus();
    if (!audio || (audio->audioType != tiKComputerAudio && audio->audioType != tiKTelephoneAudio))
        return false;
    const bool self = isSelf(mySelf, user);
    if (!mySelf.IsHost() && !self && !mySelf.IsCoHost())
        return false;
    const bool muted = audio->isMuted;
    std::string title;
    if (!self)
        title = muted ? "Unmute Audio" : "Mute Audio";
    else if (audio->audioType == tiKComputerAudio)
        title = muted ? "Unmute My Audio" : "Mute My Audio";
    else
        title = muted ? "Unmute My Phone" : "Mute My Phone";
    addItem(menu, title, kMuteTag);
    return true;
}

// All three must hold: the own user is host or co-host, the chosen one is a view-only attendee,
// and that attendee is at present allowed to talk.
bool VPMenuWindowController::addDisableTalkItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    if (!mySelf.IsHostOrCoHost() || !user.IsViewOnlyAttendee() || !user.IsTempTalkAllowed())
        return false;
    addItem(menu, "LN_Disallow_Talk_15291", kDisallowTalkTag);
    return true;
}

// Chooses between stopping and starting by whether the user is sending. Returns true only when an
// item was added, which getHostMenu uses to place its separator.
bool VPMenuWindowController::addVideoItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    if (user.IsViewOnlyAttendee() || !tiMenuHasVideoSource(user))
        return false;
    const bool self = isSelf(mySelf, user);
    auto video = managers::confVideoMgr();
    // The camera count describes this machine, so it is tested for the own user alone. A missing
    // video manager counts as no camera.
    if (self && !(video && video->getCameraCount() > 0))
        return false;
    auto* users = VMUserHelper::sharedHelper();
    const uint32_t id = user.GetUserId();
    if (tiMenuVideoOn(user)) {
        if (!(users && users->userVideoCanMuteByHostWithId(id)))
            return false;
        // The title is the same for both, but the tag differs: the own video is stopped through
        // muteMyVideo, that of others by id.
        addItem(menu, "Stop Video", self ? kStopMyVideoTag : kStopVideoTag);
        return true;
    }
    // Starting needs the user helper's consent and must not be disabled for the meeting. For
    // another user a missing video manager does not block the item.
    if (!(users && users->userVideoCanUnmuteByHostWithId(id)) || (video && video->isStartVideoDisabled()))
        return false;
    addItem(menu, self ? "Start Video" : "Ask to Start Video", self ? kStartMyVideoTag : kAskStartVideoTag);
    return true;
}

// Never offered for oneself, for view-only attendees or for users of a type other than 0. Turning
// off either chat as a whole or private chat removes it.
bool VPMenuWindowController::addChatItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    auto* conf = tiMenuConf();
    if (!conf || user.IsViewOnlyAttendee() || isSelf(mySelf, user) || conf->isChatOff() || conf->isPrivateChatOff()
        || !tiMenuIsTrueUser(user))
        return false;
    // Here the view-only state is that of the own user, who needs a host or co-host role to chat
    // from this menu.
    if (!mySelf.IsHost() && !mySelf.IsCoHost() && conf->isViewOnly())
        return false;
    addItem(menu, "Chat", kChatTag);
    return true;
}

bool VPMenuWindowController::addLockVideoItemToMenu(const VMMenuRef& menu, IQorUser&, IQorUser& user)
{
    auto* conf = tiMenuConf();
    if (!conf || user.IsPureCallInUser())
        return false;
    auto wall = managers::getWallViewController();
    const bool viewOnly = conf->isViewOnly();
    if (wall && wall->isWallViewMode() && viewOnly)
        return false;
    // A view-only user may pin with one user in the count, everybody else needs two.
    if (tiMenuUserCount() < (viewOnly ? 1 : 2))
        return false;
    const uint32_t id = user.GetUserId();
    const bool pinned = conf->isUserLocked(id);
    auto pin = managers::pinVideoMgr();
    // Sending video and permission to pin matter for a new pin only. A user already pinned keeps
    // the item after turning the video off, so the pin can be undone.
    if (!pinned && (!tiMenuVideoOn(user) || !(pin && pin->canPinVideoByUserId(id))))
        return false;
    // When a second screen can be pinned too, the title names the first screen to keep this item
    // apart from the one added by addLockVideoItemFor2ndSrcToMenu.
    const bool aux = pin && pin->canPinVideoOnAuxWindow();
    if (pinned)
        addItem(menu, aux ? "LN_Unpin_First_Screen_34308" : "LN_Unpin_Video_30742", kPinTag);
    else
        addItem(menu, aux ? "Pin video on first screen" : "Pin Video", kPinTag);
    return true;
}

// Needs a pinnable second window and at least three users, one more than an ordinary user needs
// for the first screen. As there, an existing pin can be removed without video.
bool VPMenuWindowController::addLockVideoItemFor2ndSrcToMenu(const VMMenuRef& menu, IQorUser&, IQorUser& user)
{
    auto* conf = tiMenuConf();
    auto pin = managers::pinVideoMgr();
    if (!conf || !pin || !pin->canPinVideoOnAuxWindow() || user.IsPureCallInUser() || tiMenuUserCount() < 3)
        return false;
    const uint32_t id = user.GetUserId();
    const bool pinned = conf->isUserLockedFor2ndScreen(id);
    if (!pinned && !tiMenuVideoOn(user))
        return false;
    // In lead mode the item is kept for hosts and co-hosts, and in a webinar also for anyone who
    // is not view-only. A webinar attendee with view-only access is refused.
    if (conf->isLeadMode()) {
        auto* users = VMUserHelper::sharedHelper();
        const bool role = users && (users->amIHost() || users->amICoHost());
        if (!role && !(conf->isWebinar() && !conf->isViewOnly()))
            return false;
    }
    if (!pinned && !pin->canPinVideo())
        return false;
    addItem(menu, pinned ? "LN_Unpin_Screen_Screen_34308" : "Pin video on second screen", kPin2ndScreenTag);
    return true;
}

// Does not check the own role: it relies on being called from getHostMenu alone. A spotlighted
// user keeps the item without video so that the spotlight can be cancelled.
bool VPMenuWindowController::addSpotlightVideoItemToMenu(const VMMenuRef& menu, IQorUser&, IQorUser& user)
{
    auto* conf = tiMenuConf();
    if (!conf || user.IsPureCallInUser() || tiMenuInBOSession())
        return false;
    const bool spotlighted = conf->isSpotlightVideoByUserId(user.GetUserId());
    if (!spotlighted && !tiMenuVideoOn(user))
        return false;
    addItem(menu, spotlighted ? "Cancel the Spotlight Video" : "Spotlight Video", kSpotlightTag);
    return true;
}

// Needs the host role itself; being co-host is not enough to pass the meeting on.
bool VPMenuWindowController::addMakeHostItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    if (!mySelf.IsHost() || user.IsViewOnlyAttendee() || !tiMenuIsTrueUser(user) || user.IsHost())
        return false;
    addItem(menu, "Make Host", kMakeHostTag);
    return true;
}

// Like making a host, this is reserved for the host. Unlike there, the user type is not tested;
// IsCoHostSupported decides whether the user can take the role.
bool VPMenuWindowController::addMakeCoHostItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    if (!mySelf.IsHost() || !user.IsCoHostSupported() || user.IsCoHost() || user.IsViewOnlyAttendee())
        return false;
    addItem(menu, "Make Co-Host", kMakeCoHostTag);
    return true;
}

// Offered in webinars only, for a participant who holds neither the host nor the co-host role and
// is not yet a view-only attendee.
bool VPMenuWindowController::addMakeAttendeeItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    auto* conf = tiMenuConf();
    if (!conf || user.IsHost() || user.IsCoHost() || user.IsViewOnlyAttendee() || !conf->isWebinar() || isSelf(mySelf, user))
        return false;
    const auto jid = conf->getVelaIdByUserId(user.GetUserId());
    // The meeting's original or alternative host cannot be turned into an attendee, even while
    // holding no host role. A missing id is passed on as an empty string.
    if (conf->isUserOriginalOrAltHostByJID(jid ? *jid : std::string()))
        return false;
    addItem(menu, "Change Role to Attendee", kMakeAttendeeTag);
    return true;
}

// The permission is managed for plain participants: hosts, co-hosts, moderators, view-only
// attendees and the own user are left out.
bool VPMenuWindowController::addRecordItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    auto* conf = tiMenuConf();
    if (!conf || user.IsHost() || user.IsCoHost() || user.IsModerator() || user.IsViewOnlyAttendee() || isSelf(mySelf, user))
        return false;
    auto record = managers::recordMgr();
    // Either setting removes the item, recording disabled altogether or local recording alone.
    // Without the record manager neither can be read, and the check is passed.
    if (record && (record->isRecordDisabled() || record->isLocalRecordDisabled()))
        return false;
    if (!conf->canUserRecordById(user.GetUserId()))
        return false;
    addItem(menu, user.CanRecord() ? "Forbid Record" : "Allow Record", kRecordTag);
    return true;
}

// A co-host may remove participants but not the host or another co-host.
bool VPMenuWindowController::addExpelItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    if (user.IsHost() || user.IsCoHost() || !mySelf.IsHostOrCoHost() || isSelf(mySelf, user))
        return false;
    addItem(menu, "Remove", kExpelTag);
    return true;
}

// Three routes lead to the item: renaming oneself, being the master conference's host, or being
// co-host over a plain participant. A co-host looking at a moderator fails the third route and
// needs the second.
bool VPMenuWindowController::addRenameItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    if (user.IsViewOnlyAttendee())
        return false;
    auto* users = VMUserHelper::sharedHelper();
    const bool coHostOverAttendee = mySelf.IsCoHost() && !user.IsHost() && !user.IsCoHost() && !user.IsModerator();
    if (!isSelf(mySelf, user) && !(users && users->amIMasterConfHost()) && !coHostOverAttendee)
        return false;
    addItem(menu, "Rename", kRenameTag);
    return true;
}

// Leaves out hosts, co-hosts, view-only attendees and the own user, and does not apply inside a
// breakout session.
bool VPMenuWindowController::addSilentModeItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    auto* conf = tiMenuConf();
    auto silent = managers::silentModeHelper();
    if (!conf || !silent || user.IsHost() || user.IsCoHost() || !conf->isMeetingSupportSilentMode() || user.IsViewOnlyAttendee()
        || tiMenuInBOSession() || isSelf(mySelf, user))
        return false;
    // Type 1 puts the user away and type 2 brings them back; any other type adds nothing. Whether
    // the meeting supports waiting on entry changes the wording but not the tag, since actOnUser
    // works out the direction from the user's state.
    const int32_t type = silent->getSilentModeMenuType4User(user.GetUserId());
    const bool waitingRoom = conf->isSupportWaitingOnEntry();
    if (type == 1)
        addItem(menu, waitingRoom ? "Put in waiting room" : "Put on hold", kSilentModeTag);
    else if (type == 2)
        addItem(menu, waitingRoom ? "Admit" : "Take off hold", kSilentModeTag);
    return type == 1 || type == 2;
}

// While participants without video are shown, hiding them is offered only on one of them: a user
// with a source who is sending does not get the item. While they are hidden, any user's menu can
// bring them back, except in wall view.
bool VPMenuWindowController::addNoVideoUserMenuItemToMenu(const VMMenuRef& menu, IQorUser&, IQorUser& user)
{
    auto* conf = tiMenuConf();
    if (!conf || conf->isViewOnly())
        return false;
    const bool shown = conf->isShowNoVideoUser();
    auto wall = managers::getWallViewController();
    if (wall && wall->isWallViewMode() && !shown)
        return false;
    if (shown && tiMenuHasVideoSource(user) && tiMenuVideoOn(user))
        return false;
    addItem(menu, shown ? "Hide Non-Video Participants" : "Show Non-Video Participants", kNoVideoUsersTag);
    return true;
}

// The own menu switches both ways. Another participant's menu offers only the way back, and only
// while the own video is hidden.
bool VPMenuWindowController::addShowOrHideMyVideoItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    auto* conf = tiMenuConf();
    if (!conf || conf->isViewOnly())
        return false;
    const bool selfShown = conf->isShowMySelfVideo();
    if (!isSelf(mySelf, user)) {
        if (selfShown)
            return false;
        addItem(menu, "LN_Show_Self_View_40266", kSelfViewTag);
        return true;
    }
    addItem(menu, selfShown ? "LN_Hide_Self_View_40266" : "LN_Show_Self_View_40266", kSelfViewTag);
    return true;
}

// The two checks are independent, so none, one or both items can be added; the result is true if
// at least one was.
bool VPMenuWindowController::addRemoteCameraControlItemToMenu(const VMMenuRef& menu, IQorUser&, IQorUser& user)
{
    auto camera = managers::cameraRemoteController();
    if (tiMenuMyViewOnly() || tiMenuInBOSession() || !camera)
        return false;
    bool added = false;
    if (camera->canRequestRemoteCameraControl(user.GetUserId())) {
        addItem(menu, "Request Camera Control", kRequestCameraControlTag);
        added = true;
    }
    if (camera->canGiveUpRemoteCameraControl(user.GetUserId())) {
        addItem(menu, "Give up Camera Control", kGiveUpCameraControlTag);
        added = true;
    }
    return added;
}

// For the host's menu only. Users who joined by phone alone, H.323 devices, view-only attendees,
// users whose silent mode state is not 0 and clients without caption support cannot be given the
// task. One tag serves both titles, and actOnUser reads IsCCEditor again at the click.
bool VPMenuWindowController::addCCEditItemToMenu(const VMMenuRef& menu, IQorUser& mySelf, IQorUser& user)
{
    if (!mySelf.IsHost() || user.IsPureCallInUser() || user.IsH323User() || user.GetSilentModeState() != 0
        || user.IsViewOnlyAttendee() || !user.IsCCSupported())
        return false;
    addItem(menu, user.IsCCEditor() ? "Withdraw Closed Caption permission" : "Assign to type Closed Caption", kCCEditorTag);
    return true;
}
