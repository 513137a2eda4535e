/*
 * Answers participant questions by fetching the conference API, user list, context or status
 * through VMConfHelper, then reading the one value asked for. Most per-user answers pass through
 * getQorUserById or getMySelf, so a missing API or list surfaces there as a null user, which the
 * callers turn into 0, false or nullopt. Name and id getters build on those lookups rather than
 * reaching the API themselves. The remote-control queries walk a separate list from the API and
 * share one filter, and the sharing queries start from the share API's current sharer.
 */
#include "core/VMUserHelper.h"

#include "base/Singleton.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/ConfText.h"
#include "core/util/ConfUserWalk.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "participants/VMUser.h"
#include "video/VPAvatarImageHelper.h"

namespace {

// Both sharedHelper and setSharedInstance go through this function, so they act on the same slot.
// The function-local static is built on first use, independent of the initialization order of
// other globals.
base::Singleton<VMUserHelper>& sharedUserHelperSlot()
{
    static base::Singleton<VMUserHelper> helper([] { return VMUserHelper::create(); });
    return helper;
}

// What `ask` answers of the user, or NO without one.
template <class Ask>
bool userFlag(IQorUser* user, Ask ask)
{
    // The null test must come first: ask takes a reference, so the user is dereferenced only once
    // it is known to exist.
    return user && ask(*user);
}

} // namespace

// The constructor is protected, so std::make_shared could not call it; the object is created with
// new inside a member instead.
std::shared_ptr<VMUserHelper> VMUserHelper::create() { return std::shared_ptr<VMUserHelper>(new VMUserHelper()); }

VMUserHelper* VMUserHelper::sharedHelper() { return sharedUserHelperSlot().get(); }

void VMUserHelper::setSharedInstance(std::shared_ptr<VMUserHelper> helper)
{
    sharedUserHelperSlot().setForTesting(std::move(helper));
}

// ---- Lookup and names ----

IQorUserList* VMUserHelper::getQorUserList() const
{
    auto* api = VMConfHelper::getConfApi();
    return api ? api->GetUserList() : nullptr;
}

// Goes to the conference API directly, while getLeftUserById and getMySelf go through the user
// list.
IQorUser* VMUserHelper::getQorUserById(uint32_t userId) const
{
    auto* api = VMConfHelper::getConfApi();
    return api ? api->GetUserById(userId) : nullptr;
}

IQorUser* VMUserHelper::getLeftUserById(uint32_t userId) const
{
    auto* list = getQorUserList();
    return list ? list->GetLeftUserById(userId) : nullptr;
}

IQorUser* VMUserHelper::getMySelf() const
{
    auto* list = getQorUserList();
    return list ? list->GetMySelf() : nullptr;
}

IQorUser* VMUserHelper::getClosedCaptionEditorUser() const
{
    auto* api = VMConfHelper::getConfApi();
    return api ? api->GetClosedCaptionEditor() : nullptr;
}

std::optional<std::string> VMUserHelper::getUserNameByQorUser(IQorUser* user) const
{
    return user ? confTextOrNil(user->GetScreenName()) : std::nullopt;
}

std::optional<std::string> VMUserHelper::getUserNameById(uint32_t userId) const
{
    return getUserNameByQorUser(getQorUserById(userId));
}

std::optional<std::string> VMUserHelper::getLeftUserNameById(uint32_t userId) const
{
    return getUserNameByQorUser(getLeftUserById(userId));
}

// The path alone does not settle the picture: the user's download state is passed along with it. A
// missing user or an empty path ends here, before the image helper is asked.
ui::ImageRef VMUserHelper::getAvatarByQorUser(IQorUser* user) const
{
    if (!user)
        return nullptr;
    const std::string path = user->GetPicturePath().str();
    if (path.empty())
        return nullptr;
    return VPAvatarImageHelper::getAvatarByPath(path, user->IsPictureDownloaded());
}

// Returns the id read from the user found, not the argument, so an id that matches nobody gives 0.
// The user list must exist too, although the lookup itself does not use it.
uint32_t VMUserHelper::getNodeIdByUserId(uint32_t userId) const
{
    if (!getQorUserList())
        return 0;
    auto* user = getQorUserById(userId);
    return user ? user->GetUserId() : 0;
}

uint32_t VMUserHelper::getPeerUserId() const
{
    auto* list = getQorUserList();
    auto* peer = list ? list->GetPeerUser(0, 0, 0) : nullptr;
    return peer ? peer->GetUserId() : 0;
}

// 0 stands for no local user; isMySelfForUserId passes that 0 on to the comparison as it is.
uint32_t VMUserHelper::getMyUserId() const
{
    auto* me = getMySelf();
    return me ? me->GetUserId() : 0;
}

uint32_t VMUserHelper::getMyAttendeeId() const
{
    auto* me = getMySelf();
    return me ? me->GetAttendeeId() : 0;
}

bool VMUserHelper::isMySelfForUserId(uint32_t userId) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSameUser(getMyUserId(), userId);
}

bool VMUserHelper::userVideoCanMuteByHostWithId(uint32_t userId) const
{
    return userFlag(getQorUserById(userId), [](IQorUser& u) { return u.CanVideoBeStoppedByHost(); });
}

bool VMUserHelper::userVideoCanUnmuteByHostWithId(uint32_t userId) const
{
    return userFlag(getQorUserById(userId), [](IQorUser& u) { return u.CanVideoBeStartedByHost(); });
}

bool VMUserHelper::isUserSendingShareByUserId(uint32_t userId) const
{
    // The lookup is given a signed id, so the cast keeps the bits but not the value of large ids:
    // 0xFFFFFFFF arrives as -1.
    return VMConfHelper::getShareSourceById(static_cast<int32_t>(userId)) != nullptr;
}

// True only if all three hold: the user is found, the guest feature is enabled and the user is a
// guest. IsGuest is asked last, so a disabled feature hides the mark whatever the user is.
bool VMUserHelper::needShowUserAsGuest(uint32_t userId) const
{
    auto* user = getQorUserById(userId);
    return user && isGuestFeatureEnable() && user->IsGuest();
}

bool VMUserHelper::isGuestFeatureEnable() const
{
    auto* context = VMConfHelper::getConfContext();
    // Two settings must agree: the feature is on and its indicator is not switched off. Feature on
    // with the indicator off gives false.
    return context && context->IsGuestFeatureOn() != 0 && !context->IsGuestIndicatorOff();
}

// Unlike the other yes/no queries here, this one answers true when the helper is missing: the id
// is enabled unless one of the three conditions is known to hold.
bool VMUserHelper::isEnableParticipantID() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return !(helper && (helper->isViewOnly() || helper->isTspEnabled() || helper->isNotSupportTelephony()));
}

// ---- The local user's roles ----

bool VMUserHelper::amIHost() const { return userFlag(getMySelf(), [](IQorUser& u) { return u.IsHost(); }); }
bool VMUserHelper::amICoHost() const { return userFlag(getMySelf(), [](IQorUser& u) { return u.IsCoHost(); }); }
bool VMUserHelper::amIHostCoHost() const { return userFlag(getMySelf(), [](IQorUser& u) { return u.IsHostOrCoHost(); }); }

// Asked of the conference context, not of the local user object, so it can be answered even when
// getMySelf finds nobody.
bool VMUserHelper::amIOriginalHost() const
{
    auto* context = VMConfHelper::getConfContext();
    return context && context->IsOriginalHost();
}

bool VMUserHelper::amIMasterConfHost() const
{
    auto* status = VMConfHelper::getConfStatusObject();
    return status && status->IsMasterConfHost(0);
}

// ---- Remote control and automatic sharing ----

std::optional<std::vector<uint32_t>> VMUserHelper::getCanRemoteControlUserIdArray() const
{
    auto* api = VMConfHelper::getConfApi();
    auto* list = api ? api->GetRemoteControlUserList() : nullptr;
    // nullopt means there was no list to read; an empty vector means the list was read and gave no
    // users. Callers can tell the two apart.
    if (!list)
        return std::nullopt;
    std::vector<uint32_t> ids;
    walkConfUsers(list, ConfBreakoutFilter::On, [&](IQorUser& user) {
        ids.push_back(user.GetUserId());
        // True asks the walk to go on to the next user, so the whole list is collected.
        return true;
    });
    return ids;
}

// Shared filter of the two automatic-sharing queries, which differ only in the member function
// they pass. With users 5 (the local one), 7 (capable) and 9 (capable but view-only), the result
// is {7}.
std::optional<std::vector<uint32_t>> VMUserHelper::remoteControlUsersWith(bool (IQorUser::*capability)()) const
{
    auto* api = VMConfHelper::getConfApi();
    auto* list = api ? api->GetRemoteControlUserList() : nullptr;
    auto* me = getMySelf();
    // The local user's id is needed to leave them out of the result, so a missing local user gives
    // nullopt just as a missing list does.
    if (!list || !me)
        return std::nullopt;
    auto* helper = VPConfHelper::sharedConfHelper();
    const uint32_t myId = me->GetUserId();
    std::vector<uint32_t> ids;
    walkConfUsers(list, ConfBreakoutFilter::On, [&](IQorUser& user) {
        const uint32_t id = user.GetUserId();
        const bool isMe = helper && helper->isSameUser(myId, id);
        // The capability is not asked of the local user, because the test stops at isMe. The
        // parentheses around user.*capability are required, since a call binds tighter than the
        // member-pointer operator.
        if (!isMe && (user.*capability)() && !user.IsViewOnlyAttendee())
            ids.push_back(id);
        return true;
    });
    return ids;
}

std::optional<std::vector<uint32_t>> VMUserHelper::getSupportAutoShareUsersIdArray() const
{
    return remoteControlUsersWith(&IQorUser::IsSupportAutoShare);
}

std::optional<std::vector<uint32_t>> VMUserHelper::getSupportAutoRebootUsersIdArray() const
{
    return remoteControlUsersWith(&IQorUser::IsSupportAutoReboot);
}

// Goes from the share API to the sharer's id, then to the user, then to the capability. An id of 0
// is taken as nobody sharing and skips the user lookup; a sharer who cannot be found also gives
// false.
bool VMUserHelper::sendingShareUserCan(bool (IQorUser::*capability)()) const
{
    auto* share = VMConfHelper::getShareApi();
    const uint32_t sharer = share ? share->GetSharingUserId() : 0;
    auto* user = sharer ? getQorUserById(sharer) : nullptr;
    return user && (user->*capability)();
}

bool VMUserHelper::isSendingShareUserSupportAutoShare() const { return sendingShareUserCan(&IQorUser::IsSupportAutoShare); }
bool VMUserHelper::isSendingShareUserSupportAutoReboot() const { return sendingShareUserCan(&IQorUser::IsSupportAutoReboot); }

uint32_t VMUserHelper::getPureComputerAudioSharingUserID() const
{
    auto* share = VMConfHelper::getShareApi();
    return share ? share->GetPureComputerAudioSharingUserId() : 0;
}
