/*
 * Turns users into sort keys and compares the keys. A sort first makes one context, then derives a
 * key per user from it, and then compares keys without going back to the business objects, so one
 * sort sees one consistent state. Rank decides first, and within a rank either the hand order or
 * the name does.
 */
#include "participants/order/VMUserOrdering.h"

#include <algorithm>
#include <strings.h>

#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "participants/order/PlistUserRules.h"

namespace plist_order {

namespace {

constexpr size_t kTalkerRankingUsers = 7;
constexpr int32_t kNoAudioType = 2;

bool isOwnUser(IQorUser& user, const OrderingContext& context)
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isSameUser(user.GetUserId(), context.myUserId);
}

// Inside a breakout session the breakout manager may have a user displayed as host who is not the
// host by role.
bool isShownAsHost(IQorUser& user, const OrderingContext& context)
{
    if (user.IsHost())
        return true;
    if (!context.inBreakoutSession)
        return false;
    auto breakout = managers::BOMgr();
    return breakout && breakout->IsDisplayAsHost(user.GetUserId());
}

int audioPriority(IQorUser& user, const OrderingContext& context)
{
    const QorAudioStatus_s* audio = user.GetAudioStatus();
    if (!audio || audio->audioType == kNoAudioType)
        return NoAudio;
    // Mute is tested before the talkers, so a muted user who is still among the recent talkers
    // ranks as Muted.
    if (audio->isMuted)
        return Muted;
    const auto& talkers = context.activeTalkers;
    if (talkers && std::find(talkers->begin(), talkers->end(), user.GetUserId()) != talkers->end())
        return ActiveTalker;
    return Unmuted;
}

} // namespace

OrderingContext makeContext(size_t listedUsers, const std::vector<uint32_t>& activeTalkers)
{
    OrderingContext context;
    auto breakout = managers::BOMgr();
    context.inBreakoutSession = breakout && breakout->isBOSession();
    auto* conf = VPConfHelper::sharedConfHelper();
    context.myUserId = conf ? conf->getMyUserID() : 0;
    // With 6 listed users the optional stays empty and talkers rank as Unmuted; with 7 the list is
    // copied in.
    if (listedUsers >= kTalkerRankingUsers)
        context.activeTalkers = activeTalkers;
    return context;
}

// The first match wins, so the tests must run from the highest rank down: an own user who is also
// host gets 8, not 7.
int priorityOf(IQorUser& user, const OrderingContext& context)
{
    if (isOwnUser(user, context))
        return OwnUser;
    if (isShownAsHost(user, context))
        return Host;
    if (user.IsSharingComputerAudio())
        return SharingComputerAudio;
    if (user.IsHandRaised())
        return RaisedHand;
    if (user.IsCoHost())
        return CoHost;
    return audioPriority(user, context);
}

UserSortKey sortKeyOf(uint32_t userId, const OrderingContext& context)
{
    IQorUser* user = plist_rules::qorUser(userId);
    return user ? sortKeyOfUser(*user, context) : UserSortKey {};
}

UserSortKey sortKeyOfUser(IQorUser& user, const OrderingContext& context)
{
    UserSortKey key;
    key.present = true;
    key.priority = priorityOf(user, context);
    // Just the field that breaks ties within this rank is filled; compareSortKeys() reads the same
    // one.
    if (key.priority == RaisedHand)
        key.raiseHandOrder = user.GetRaiseHandOrder();
    else
        key.name = user.GetScreenName().str();
    return key;
}

int compareNames(const std::string& a, const std::string& b)
{
    // "" against "Bob" gives 1, so the unnamed user goes last; two empty names give 0.
    if (a.empty() || b.empty())
        return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
    const int result = strcasecmp(a.c_str(), b.c_str());
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

int compareSortKeys(const UserSortKey& a, const UserSortKey& b)
{
    if (a.present != b.present)
        return a.present ? -1 : 1;
    if (!a.present)
        return 0;
    if (a.priority != b.priority)
        return a.priority > b.priority ? -1 : 1;
    if (a.priority == RaisedHand)
        return a.raiseHandOrder == b.raiseHandOrder ? 0 : (a.raiseHandOrder < b.raiseHandOrder ? -1 : 1);
    return compareNames(a.name, b.name);
}

} // namespace plist_order
