// The query helper's participant sets and per-user questions: who else is in
// the meeting, the participant records the list views show, and what one
// participant is, by user id.
#include "core/VPConfHelper.h"

#include "VCommonUI/VPUserListVideoUserInfo.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/ConfText.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/util/ConfUserWalk.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "video/VPAvatarImageHelper.h"

namespace {

// Capability bit of a user that can be given control of a shared screen.
constexpr uint32_t kCapabilityRemoteControl = 0x01;
// Silent-mode state of a user in the waiting room.
constexpr int32_t kSilentModeWaiting = 1;
// Menu type of a user the waiting-room helper says is on hold.
constexpr int32_t kSilentModeMenuOnHold = 2;

// Users in breakout rooms are left out while this client is in the main session.
bool skipsBreakoutUsers()
{
    // Without a breakout manager the answer is true, the same as in the main session. Breakout
    // users are kept only when a manager is there and reports a breakout session.
    auto breakout = managers::BOMgr();
    return !(breakout && breakout->isBOSession());
}

// Shared form of the yes/no questions below. An id that matches no user answers false whatever the
// question is, so callers can't tell "no" from "unknown user".
template <class Ask>
bool askUser(const VPConfHelper& helper, uint32_t userId, Ask ask)
{
    IQorUser* user = helper.getUserByID(userId);
    return user && ask(*user);
}

void fillVideoAndAudio(VPUserListVideoUserInfo& info, IQorUser& user)
{
    // Either status may be missing for a user. Its fields are then left as create() set them, so a
    // record doesn't show whether a status was there at all.
    if (const auto* video = user.GetVideoStatus()) {
        info.videoStatus().setIsSource(video->hasSource != 0);
        info.videoStatus().setIsSending(video->isSending != 0);
    }
    if (const auto* audio = user.GetAudioStatus()) {
        info.audioStatus().setType(audio->audioType);
        info.audioStatus().setIsMuted(audio->isMuted);
        info.audioStatus().setIsTalking(audio->isTalking);
    }
}

void fillIdentity(VPUserListVideoUserInfo& info, IQorUser& user)
{
    info.setAttendeeID(user.GetAttendeeId());
    // The JID and the avatar are set only when the user has one; otherwise the record keeps the
    // value it was created with.
    if (auto jid = confTextOrNil(user.GetJID()))
        info.setJID(std::move(jid));
    info.setUserName(user.GetScreenName().str());
    const auto& picture = user.GetPicturePath();
    // The path alone decides whether an avatar is set. Whether the picture has been downloaded is
    // only handed on to the avatar helper, so a path whose picture is still missing gets through
    // this test.
    if (!picture.IsEmpty())
        info.setAvatar(VPAvatarImageHelper::getAvatarByPath(picture.str(), user.IsPictureDownloaded()));
}

void fillRoles(VPUserListVideoUserInfo& info, IQorUser& user)
{
    info.setIsHost(user.IsHost());
    info.setIsCoHost(user.IsCoHost());
    info.setCanRecord(user.CanRecord());
    info.setIsRecording(user.IsRecording());
    info.setIsPureCallInUser(user.IsPureCallInUser());
    info.setIsH323User(user.IsH323User());
    info.setIsTrueUser(user.GetUserType() == 0);
    info.setIsRaiseHand(user.IsHandRaised());
    info.setIsInBOMeeting(user.IsInBreakoutRoom());
}

} // namespace

// ---- Walks over the participants ----

std::optional<VPConfHelper::UserWalk> VPConfHelper::beginUserWalk() const
{
    UserWalk walk;
    walk.list = getUserList();
    IQorUser* me = walk.list ? walk.list->GetMySelf() : nullptr;
    walk.status = VMConfHelper::getConfStatusObject();
    // A nullopt means that the meeting's objects could not be reached, which callers keep apart
    // from an empty list, where the walk ran and nobody matched. The app API is only tested for
    // presence, not stored in the walk.
    if (!walk.list || !getConfAppAPI() || !me || !walk.status)
        return std::nullopt;
    walk.myId = me->GetUserId();
    // Read once, so one walk applies the same breakout rule to all its users.
    walk.skipBreakoutUsers = skipsBreakoutUsers();
    return walk;
}

// Listed, not the local user, and not waiting.
bool VPConfHelper::isListedOther(const UserWalk& walk, IQorUser& user) const
{
    // The local user is recognised through the status object's IsSameUser, not by comparing ids,
    // which is why a walk can't begin without a status object. Any silent-mode state other than 0
    // keeps a user out, not just the waiting state.
    return !user.IsHiddenUser() && !walk.status->IsSameUser(walk.myId, user.GetUserId()) && user.GetSilentModeState() == 0;
}

// Common source of the id lists below. Each flag lets in one kind of device user: with (false,
// true) a pure call-in user is dropped and an H.323 user is kept, and with (false, false) both are
// dropped.
VPConfHelper::UserIdList VPConfHelper::otherUsers(bool withPureCallIn, bool withH323) const
{
    auto walk = beginUserWalk();
    if (!walk)
        return std::nullopt;
    std::vector<uint32_t> ids;
    walkConfUsersSkipping(walk->list, walk->skipBreakoutUsers, [&](IQorUser& user) {
        if (isListedOther(*walk, user) && (withPureCallIn || !user.IsPureCallInUser()) && (withH323 || !user.IsH323User()))
            ids.push_back(user.GetUserId());
        // Returned for rejected users as well as collected ones, so the result says nothing about
        // a match.
        return true;
    });
    return ids;
}

VPConfHelper::UserIdList VPConfHelper::generateVideoListWithoutMyself() const { return otherUsers(true, true); }

VPConfHelper::UserIdList VPConfHelper::generateVideoListWithoutPureCallInAndMyself() const { return otherUsers(false, true); }

int32_t VPConfHelper::getVideoUserListCountWithoutMyself() const
{
    auto ids = generateVideoListWithoutMyself();
    // A list that could not be built and an empty one both come out as 0 here.
    return ids ? static_cast<int32_t>(ids->size()) : 0;
}

// A limit of 1 is enough, since the answer depends only on whether the count is above zero.
bool VPConfHelper::hasVideoUserWithoutMyself() const { return countVideoUsersWithoutMyselfUpTo(1) > 0; }

VPConfHelper::UserIdList VPConfHelper::getUserIDListWithoutMyself() const { return otherUsers(false, false); }

VPConfHelper::UserIdList VPConfHelper::getChatUserListID() const { return generateVideoListWithoutMyself(); }

VPConfHelper::UserInfoList VPConfHelper::getChatUserListInfo() const
{
    // Works in two passes: the ids are collected first, then each one is looked up again to build
    // its record. An id that no longer finds a user is dropped, so the result can be shorter than
    // the id list.
    auto ids = generateVideoListWithoutMyself();
    if (!ids)
        return std::nullopt;
    std::vector<UserInfoRef> records;
    for (uint32_t id : *ids)
        if (auto record = getUserInfoByID(id))
            records.push_back(std::move(record));
    return records;
}

VPConfHelper::UserInfoList VPConfHelper::getUsersArray() const
{
    auto records = getChatUserListInfo();
    if (!records)
        return std::nullopt;
    // The local user's record goes last, after all the others. If it can't be built, the others
    // are still returned.
    if (auto mine = getMyUserInfo())
        records->push_back(std::move(mine));
    return records;
}

VPConfHelper::UserInfoList VPConfHelper::getCanRemoteControlUserList() const
{
    auto* api = getConfAppAPI();
    // This list comes from the meeting API and not from beginUserWalk(), so the hidden-user and
    // local-user tests of isListedOther() are not applied here. Only the breakout rule and the
    // silent-mode state filter it.
    IQorUserList* list = api ? api->GetRemoteControlUserList() : nullptr;
    if (!list)
        return std::nullopt;
    std::vector<UserInfoRef> records;
    walkConfUsersSkipping(list, skipsBreakoutUsers(), [&](IQorUser& user) {
        if (user.GetSilentModeState() == 0)
            if (auto record = getUserInfoByID(user.GetUserId()))
                records.push_back(std::move(record));
        return true;
    });
    return records;
}

int32_t VPConfHelper::getNoVideoUserCount() const
{
    auto walk = beginUserWalk();
    if (!walk)
        return 0;
    int32_t count = 0;
    walkConfUsersSkipping(walk->list, walk->skipBreakoutUsers, [&](IQorUser& user) {
        const auto* video = user.GetVideoStatus();
        // The local user is not excluded, unlike in otherUsers(). A missing video status counts as
        // no video: of three listed users, one sending, one with isSending 0 and one without a
        // status, the count is 2.
        if (!user.IsHiddenUser() && user.GetSilentModeState() == 0 && !(video && video->isSending != 0))
            ++count;
        return true;
    });
    return count;
}

// ---- One participant ----

std::shared_ptr<VPUserListVideoUserInfo> VPConfHelper::getUserInfoByID(uint32_t userId) const
{
    IQorUser* user = getUserByID(userId);
    // An unknown id gives null and not an empty record; the list builders above rely on this to
    // leave such users out.
    if (!user)
        return nullptr;
    auto info = VPUserListVideoUserInfo::create();
    info->setUserID(userId);
    fillIdentity(*info, *user);
    fillRoles(*info, *user);
    fillVideoAndAudio(*info, *user);
    return info;
}

std::optional<std::string> VPConfHelper::getUserNameByID(uint32_t userId) const
{
    IQorUser* user = getUserByID(userId);
    // An unknown user gives nullopt, and a known user's name goes through confTextOrNil, while
    // fillIdentity() stores the screen name as it is.
    return user ? confTextOrNil(user->GetScreenName()) : std::nullopt;
}

std::optional<std::string> VPConfHelper::getVelaIdByUserId(uint32_t userId) const
{
    IQorUser* user = getUserByID(userId);
    return user ? confTextOrNil(user->GetVelaId()) : std::nullopt;
}

bool VPConfHelper::isUserPicDownloaded(uint32_t userId) const
{
    return askUser(*this, userId, [](IQorUser& u) { return u.IsPictureDownloaded(); });
}

bool VPConfHelper::isUserRaiseHandById(uint32_t userId) const
{
    return askUser(*this, userId, [](IQorUser& u) { return u.IsHandRaised(); });
}

bool VPConfHelper::isUserSupportRemoteControlWithUserId(uint32_t userId) const
{
    // Only the lowest bit is tested: capabilities 0x03 give 0x01 and so true, while 0x02 gives 0
    // and so false.
    return askUser(*this, userId, [](IQorUser& u) { return (u.GetCapabilities() & kCapabilityRemoteControl) != 0; });
}

bool VPConfHelper::canUserRecordById(uint32_t userId) const
{
    // The meeting-wide setting wins before the user is even looked up.
    if (isRecordDisabled())
        return false;
    // H.323 and pure call-in users are refused even when the user object says recording is
    // allowed.
    return askUser(*this, userId, [](IQorUser& u) { return !u.IsH323User() && !u.IsPureCallInUser() && u.IsRecordingAllowed(); });
}

bool VPConfHelper::canVideoMuteByHostById(uint32_t userId) const
{
    return askUser(*this, userId, [](IQorUser& u) { return u.CanVideoBeStoppedByHost(); });
}

bool VPConfHelper::canVideoUnmuteByHostById(uint32_t userId) const
{
    // The user is looked up, but a host can never start someone's video.
    (void)getUserByID(userId);
    return false;
}

bool VPConfHelper::isUserAudioMuted(uint32_t userId) const
{
    // Without a status object the answer is false, as it is for an unknown user or a missing audio
    // status, so false does not prove that the user can be heard.
    if (!VMConfHelper::getConfStatusObject())
        return false;
    return askUser(*this, userId, [](IQorUser& u) {
        const auto* audio = u.GetAudioStatus();
        return audio && audio->isMuted;
    });
}

int32_t VPConfHelper::getUserAudioType(uint32_t userId) const
{
    auto* status = VMConfHelper::getConfStatusObject();
    IQorUser* user = status ? getUserByID(userId) : nullptr;
    // Answers for the local user only; any other id gives -1, the same value as for a missing
    // status object, user or audio status.
    if (!user || !status->IsMyself(userId))
        return -1;
    const auto* audio = user->GetAudioStatus();
    return audio ? audio->audioType : -1;
}

bool VPConfHelper::isSilentModeEnabled4User(uint32_t userId) const
{
    // The lookup goes through VMUserHelper here and not through getUserByID() as in the
    // neighbouring questions.
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(userId) : nullptr;
    return user && user->IsSilentModeEnabled();
}

bool VPConfHelper::isUserInSilentMode(uint32_t userId) const
{
    // Narrower than the list filters: only state 1 counts, and never for a view-only attendee. A
    // user in state 2 would be left out of otherUsers() and still answer false here.
    return askUser(*this, userId, [](IQorUser& u) { return !u.IsViewOnlyAttendee() && u.GetSilentModeState() == kSilentModeWaiting; });
}

bool VPConfHelper::isUserOnHoldById(uint32_t userId) const
{
    auto waitingRoom = managers::silentModeHelper();
    // The menu type is asked of the waiting-room helper, which takes a signed id, hence the cast.
    // Without the helper nobody is reported as on hold.
    return waitingRoom && waitingRoom->getSilentModeMenuType4User(static_cast<int32_t>(userId)) == kSilentModeMenuOnHold;
}
