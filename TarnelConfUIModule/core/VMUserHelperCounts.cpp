// Participant counts, the waiting room, raised hands and webinar attendees.
// The walks ask the business layer several things per user on every call;
// nothing is cached, so the answers always match its current state.
#include "core/VMUserHelper.h"

#include "business/IQorConfMgrAPI.h"
#include "business/IVelaQABuddy.h"
#include "business/IVelaQAComponent.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "core/ConfText.h"
#include "core/util/ConfUserRoles.h"
#include "core/util/ConfUserWalk.h"
#include "participants/VMUser.h"

namespace {

// Capability bit of a co-host who takes no part in votes.
constexpr uint32_t kCapabilityNoVote = 0x02000000;

// Callers may pass null for a counter they do not want. The others are set to 0 before the walk,
// because addOne only adds to what is already there.
void resetCounters(std::initializer_list<int32_t*> counters)
{
    for (int32_t* counter : counters) {
        if (counter)
            *counter = 0;
    }
}

void addOne(int32_t* counter)
{
    if (counter)
        ++*counter;
}

// Every nonzero silent mode state counts as waiting; the states are not told apart here.
bool isWaiting(IQorUser& user) { return user.GetSilentModeState() != 0; }

// Takes a plain function pointer, so only lambdas without captures can be passed. Without the API
// the count is 0.
int32_t confApiCount(int32_t (*ask)(IQorConfMgrAPI&))
{
    auto* api = VMConfHelper::getConfApi();
    return api ? ask(*api) : 0;
}

// The first attendee of the Q&A component with a raised hand and a name.
std::optional<std::string> firstAttendeeWithRaisedHand()
{
    auto* qa = VMConfHelper::getQAComponent();
    if (!qa)
        return std::nullopt;
    const int32_t count = qa->GetAttendeeCount();
    for (int32_t index = 0; index < count; ++index) {
        IVelaQABuddy* attendee = qa->GetAttendeeAt(index);
        // A raised hand without a name does not end the search. If the first attendee has a raised
        // hand but an empty name and the second has both, the second one's name is returned.
        if (attendee && attendee->IsHandRaised() && !attendee->GetScreenName().IsEmpty())
            return attendee->GetScreenName().str();
    }
    return std::nullopt;
}

} // namespace

// The API's own figure, with no walk and none of the role rules of the overloads below, so it need
// not equal their totals.
int32_t VMUserHelper::getAllUserCount() const
{
    return confApiCount([](IQorConfMgrAPI& api) { return api.GetUserCount(0, 0); });
}

int32_t VMUserHelper::getUserCountWithoutWaiting() const
{
    return confApiCount([](IQorConfMgrAPI& api) { return api.GetUserCountWithoutWaiting(0); });
}

int32_t VMUserHelper::getPureTelephoneUserCount() const
{
    return confApiCount([](IQorConfMgrAPI& api) { return api.GetPureCallInUserCount(); });
}

// Classifies each user once through countedRoleOf, so nobody lands in two counters. Plain
// participants raise only the total: one host, one co-host, one waiting and two plain users give
// 5, with 1, 1, 1 and 0 in the counters.
int64_t VMUserHelper::getAllUserCount(int32_t* host, int32_t* coHost, int32_t* waiting, int32_t* tempTalk) const
{
    resetCounters({ host, coHost, waiting, tempTalk });
    int64_t total = 0;
    walkConfUsers(getQorUserList(), ConfBreakoutFilter::On, [&](IQorUser& user) {
        switch (countedRoleOf(user)) {
        case ConfCountedRole::Uncounted:
            // Returning from inside the switch skips the increment of the total below but keeps
            // the walk going; the cases that break are the ones that count.
            return true;
        case ConfCountedRole::Waiting:
            addOne(waiting);
            break;
        case ConfCountedRole::Host:
            addOne(host);
            break;
        case ConfCountedRole::CoHost:
            addOne(coHost);
            break;
        case ConfCountedRole::TempTalk:
            addOne(tempTalk);
            break;
        case ConfCountedRole::Plain:
            break;
        }
        ++total;
        return true;
    });
    return total;
}

// Each user in the total lands on exactly one side, so with both counters given, withVideo plus
// noVideo equals the result.
int64_t VMUserHelper::getAllUserCount(int32_t* withVideo, int32_t* noVideo) const
{
    resetCounters({ withVideo, noVideo });
    int64_t total = 0;
    walkConfUsers(getQorUserList(), ConfBreakoutFilter::On, [&](IQorUser& user) {
        if (user.IsViewOnlyAttendee())
            return true;
        ++total;
        // Must come before the video status is read: a waiting user goes to noVideo even if the
        // status says video is being sent.
        if (isWaiting(user)) {
            addOne(noVideo);
            return true;
        }
        const QorVideoStatus_s* video = user.GetVideoStatus();
        // A user without a video status counts as not sending.
        addOne(video && video->isSending != 0 ? withVideo : noVideo);
        return true;
    });
    return total;
}

bool VMUserHelper::isWaitingPanelist(IQorUser& user) { return !user.IsViewOnlyAttendee() && isWaiting(user); }

std::optional<std::vector<std::shared_ptr<VMUser>>> VMUserHelper::getWaitingUsersArray() const
{
    auto* list = getQorUserList();
    if (!list)
        return std::nullopt;
    std::vector<std::shared_ptr<VMUser>> users;
    // Breakout filtering is off here, unlike in the getAllUserCount walks, so the list can hold
    // waiting users those totals leave out.
    walkConfUsers(list, ConfBreakoutFilter::Off, [&](IQorUser& user) {
        if (isWaitingPanelist(user))
            users.push_back(VMUser::initWithQorUser(&user));
        return true;
    });
    return users;
}

// Counts by building the full array, which keeps the number in step with what getWaitingUsersArray
// lists. A missing list and an empty waiting room both give 0.
int64_t VMUserHelper::getWaitingUserCount() const
{
    const auto users = getWaitingUsersArray();
    return users ? static_cast<int64_t>(users->size()) : 0;
}

// The 64-bit result keeps -1 apart from every 32-bit user id: 4294967295 comes back as itself, not
// as -1.
int64_t VMUserHelper::getFirstWaitingUserId() const
{
    int64_t first = -1;
    walkConfUsers(getQorUserList(), ConfBreakoutFilter::Off, [&](IQorUser& user) {
        if (!isWaitingPanelist(user))
            return true;
        first = user.GetUserId();
        // False ends the walk, so later waiting users cannot overwrite the first one.
        return false;
    });
    return first;
}

// View-only attendees are left out here because getRaiseHandUserCount adds the webinar figure
// separately.
int32_t VMUserHelper::getPanelistRaiseHandUserCount() const
{
    int32_t count = 0;
    walkConfUsers(getQorUserList(), ConfBreakoutFilter::Off, [&](IQorUser& user) {
        if (!user.IsViewOnlyAttendee() && user.IsHandRaised())
            ++count;
        return true;
    });
    return count;
}

int32_t VMUserHelper::getWebinarAttendeeRaiseHandUserCount() const
{
    auto* hands = VMConfHelper::getWebinarHandApi();
    return hands ? hands->GetRaisedHandCount() : 0;
}

int32_t VMUserHelper::getRaiseHandUserCount() const
{
    return getPanelistRaiseHandUserCount() + getWebinarAttendeeRaiseHandUserCount();
}

// With a host, a waiting user, a plain panelist, a co-host holding the bit and a co-host without
// it, the result is 2: the plain panelist and the second co-host.
int64_t VMUserHelper::getEnableVotePanelistCount() const
{
    int64_t count = 0;
    walkConfUsers(getQorUserList(), ConfBreakoutFilter::Off, [&](IQorUser& user) {
        if (isWaiting(user) || user.IsViewOnlyAttendee() || user.IsHost())
            return true;
        // The capability bit matters only for co-hosts; a plain panelist who has it still counts.
        if (!user.IsCoHost() || (user.GetCapabilities() & kCapabilityNoVote) == 0)
            ++count;
        return true;
    });
    return count;
}

// ---- Webinar attendees ----

IVelaQABuddy* VMUserHelper::getWebinarUserByUserId(uint32_t userId) const
{
    auto* qa = VMConfHelper::getQAComponent();
    if (!qa)
        return nullptr;
    const Qor::CStringT<char> jid = qa->GetJIDByUserId(userId);
    // Attendees are looked up by JID, so the user id is translated first. An empty JID means no
    // translation was found, and the attendee lookup is skipped.
    return jid.IsEmpty() ? nullptr : qa->GetAttendeeByJID(jid);
}

IVelaQABuddy* VMUserHelper::getWebinarUserByJid(std::string_view jid) const
{
    auto* qa = VMConfHelper::getQAComponent();
    return qa && !jid.empty() ? qa->GetAttendeeByJID(Qor::CStringT<char>(jid)) : nullptr;
}

IVelaQABuddy* VMUserHelper::getMyWebinarUser() const
{
    auto* qa = VMConfHelper::getQAComponent();
    return qa ? qa->GetAttendeeByJID(qa->GetMyJID()) : nullptr;
}

std::optional<std::vector<std::shared_ptr<VMUser>>> VMUserHelper::getFilterBuddyListByKey(std::string_view filter) const
{
    auto* qa = VMConfHelper::getQAComponent();
    if (!qa)
        return std::nullopt;
    std::vector<IVelaQABuddy*> buddies;
    // The loop below stops at the smaller of this count and the vector's size: a count of 5 with 3
    // entries filled yields 3 users, and a count of 0 or less yields an empty list, not nullopt.
    const int32_t count = qa->GetFilterBuddyList(Qor::CStringT<char>(filter), buddies);
    std::vector<std::shared_ptr<VMUser>> users;
    // The component answers how many it found; never read past what it filled.
    for (int32_t index = 0; index < count && static_cast<size_t>(index) < buddies.size(); ++index)
        users.push_back(VMUser::initWithBuddy(buddies[index]));
    return users;
}

std::optional<std::string> VMUserHelper::getTheOnlyRaiseHandUserName() const
{
    std::optional<std::string> name;
    walkConfUsers(getQorUserList(), ConfBreakoutFilter::Off, [&](IQorUser& user) {
        if (user.IsViewOnlyAttendee() || !user.IsHandRaised())
            return true;
        name = confTextOrNil(user.GetScreenName());
        // The walk ends at the first raised hand even when confTextOrNil gave no name for it; the
        // search then moves on to the attendees, not to the next panelist.
        return false;
    });
    return name ? name : firstAttendeeWithRaisedHand();
}
