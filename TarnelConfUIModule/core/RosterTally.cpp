/*
 * Keeps a meeting's participant counts by remembering the role each user was counted under, so
 * that an update or a leave can take back exactly what was added before. A walk of the user list
 * fills the role map, the counts, the list size and the breakout filter together, and the record
 * handlers then adjust them one user at a time. A change that cannot be followed only clears
 * m_valid, and the next question pays for the walk.
 */
#include "core/RosterTally.h"

#include "business/IQorUserList.h"
#include "core/MeetingManagers.h"
#include "core/RosterResetNotifications.h"
#include "core/VMNotificationCenter.h"
#include "core/VMUserHelper.h"
#include "core/util/ConfUserWalk.h"

namespace {

// How many CheckedWhile scopes are open; the meeting runs on the main thread.
int checkedDepth = 0;

RosterTally::Counts walkedWithoutTally()
{
    RosterTally::Counts counts;
    if (auto* users = VMUserHelper::sharedHelper())
        counts.total = users->getAllUserCount(&counts.host, &counts.coHost, &counts.waiting, &counts.tempTalk);
    return counts;
}

} // namespace

RosterTally::RosterTally() { observeResets(); }

void RosterTally::observeResets()
{
    for (const char* name : kRosterResetNotifications)
        m_subscriptions.observe(name, nullptr, [this](const base::Notification&) { invalidate(); });
}

// The pointer is borrowed: the hub owns the tally and destroys it in cleanUp(), so ask again
// rather than keep it.
RosterTally* RosterTally::ofRunningMeeting()
{
    auto hub = managers::notificationCenter();
    return hub ? hub->rosterTally() : nullptr;
}

RosterTally::Counts RosterTally::ofMeeting()
{
    RosterTally* tally = ofRunningMeeting();
    return tally ? tally->counts() : walkedWithoutTally();
}

RosterTally::Counts RosterTally::walkedOfMeeting()
{
    RosterTally* tally = ofRunningMeeting();
    if (!tally)
        return walkedWithoutTally();
    // Even inside a CheckedWhile scope counts() still walks when the tally was invalidated or the
    // list size has changed.
    return checkedDepth > 0 ? tally->counts() : tally->recount();
}

// A depth rather than a flag: when scopes nest, the end of the inner one leaves the outer one in
// force.
RosterTally::CheckedWhile::CheckedWhile() { ++checkedDepth; }

RosterTally::CheckedWhile::~CheckedWhile() { --checkedDepth; }

RosterTally::Counts RosterTally::counts()
{
    if (!m_valid || !sameBreakoutFilter())
        return recount();
    auto* users = VMUserHelper::sharedHelper();
    IQorUserList* list = users ? users->getQorUserList() : nullptr;
    // A size that differs from the expected one betrays a join or leave that reached the list
    // without a record here: with m_listSize 10 and 11 users in the list, the tally walks.
    if (!list || list->GetUserCount() != m_listSize)
        return recount();
    return m_counts;
}

RosterTally::Counts RosterTally::recount()
{
    m_roles.clear();
    m_counts = {};
    // Cleared before the list is looked up, so that without a list the answer is all zeros and the
    // next question tries again.
    m_valid = false;
    auto* users = VMUserHelper::sharedHelper();
    IQorUserList* list = users ? users->getQorUserList() : nullptr;
    if (!list)
        return m_counts;
    m_skipsBreakoutUsers = confWalkSkipsBreakoutUsers();
    m_listSize = list->GetUserCount();
    bool distinct = true;
    walkConfUsersSkipping(list, false, [&](IQorUser& user) {
        const uint32_t userId = user.GetUserId();
        // A user left out for being in a breakout room still gets an entry, as Uncounted, so that
        // a later leave finds it and lowers m_listSize.
        const ConfCountedRole role = m_skipsBreakoutUsers && user.IsInBreakoutRoom() ? ConfCountedRole::Uncounted : countedRoleOf(user);
        // The emplace stands left of the && so that it runs for each user, even after a duplicate
        // has made `distinct` false.
        distinct = m_roles.emplace(userId, role).second && distinct;
        add(role, 1);
        return true;
    });
    // A list that names one user twice cannot be followed by id: its counts
    // stand, and the next question walks again.
    m_valid = distinct;
    m_recordsFollowed.restart();
    return m_counts;
}

void RosterTally::userJoined(uint32_t userId)
{
    m_recordsFollowed.recordFollowed();
    readUser(userId);
}

void RosterTally::userUpdated(uint32_t userId)
{
    m_recordsFollowed.recordFollowed();
    readUser(userId);
}

void RosterTally::userLeft(uint32_t userId)
{
    m_recordsFollowed.recordFollowed();
    if (!m_valid)
        return;
    auto found = m_roles.find(userId);
    // For an unknown user m_listSize stays as it was; if the list did shrink, the sizes differ and
    // the next counts() walks.
    if (found == m_roles.end())
        return;
    add(found->second, -1);
    m_roles.erase(found);
    --m_listSize;
}

void RosterTally::manyUsersUpdated()
{
    // A join followed by this update leaves the tally valid; a second such update with no record
    // in between invalidates it.
    if (m_recordsFollowed.closesUnnamedChange())
        invalidate();
}

// A user the list does not know, or a change of breakout session, cannot be
// followed: the next question walks.
void RosterTally::readUser(uint32_t userId)
{
    if (!m_valid)
        return;
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(userId) : nullptr;
    // The kept roles were assigned under the old breakout filter, so after it changes, rereading
    // one user would mix two rules.
    if (!user || !sameBreakoutFilter()) {
        invalidate();
        return;
    }
    const ConfCountedRole role = m_skipsBreakoutUsers && user->IsInBreakoutRoom() ? ConfCountedRole::Uncounted : countedRoleOf(*user);
    // For a known user emplace changes nothing and `entry` still holds the old role. A plain user
    // made co-host in a total of 5 takes the total to 4 and back to 5, and coHost from 0 to 1.
    auto [entry, added] = m_roles.emplace(userId, role);
    if (added) {
        ++m_listSize;
    } else {
        add(entry->second, -1);
        entry->second = role;
    }
    add(role, 1);
}

// Waiting users are part of the total as well as of their own count; Uncounted returns before the
// total is touched, and Plain changes the total alone.
void RosterTally::add(ConfCountedRole role, int delta)
{
    switch (role) {
    case ConfCountedRole::Uncounted:
        return;
    case ConfCountedRole::Waiting:
        m_counts.waiting += delta;
        break;
    case ConfCountedRole::Host:
        m_counts.host += delta;
        break;
    case ConfCountedRole::CoHost:
        m_counts.coHost += delta;
        break;
    case ConfCountedRole::TempTalk:
        m_counts.tempTalk += delta;
        break;
    case ConfCountedRole::Plain:
        break;
    }
    m_counts.total += delta;
}

bool RosterTally::sameBreakoutFilter() const { return confWalkSkipsBreakoutUsers() == m_skipsBreakoutUsers; }
