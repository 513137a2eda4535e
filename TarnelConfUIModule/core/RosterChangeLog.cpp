#include "core/RosterChangeLog.h"

#include <algorithm>
#include <array>

#include "core/MeetingManagers.h"
#include "core/RosterResetNotifications.h"
#include "core/VMNotificationCenter.h"

namespace {

// So many named users since an unnamed change are more than anyone follows
// one by one: the log forgets them and answers as for an unnamed change.
constexpr size_t kMostNamedKept = 4096;

// The sink's user events whose value is the one user they are about.
constexpr std::array<uint32_t, 6> kUserEventsNamingAUser { 12, 20, 21, 35, 36, 25 };

// The sink's user events about video, sharing, pictures and camera control:
// nothing a list kept from the roster reads changes with them.
constexpr std::array<uint32_t, 24> kUserEventsChangingNoUser { 3,  4,  6,  7,  8,  10, 15, 16, 17, 18, 19, 22,
                                                               23, 51, 52, 53, 54, 55, 56, 57, 58, 63, 64, 67 };

template <size_t N>
bool isLoggedEventIn(const std::array<uint32_t, N>& events, uint32_t event)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

} // namespace

RosterChangeLog::RosterChangeLog() { observeResets(); }

void RosterChangeLog::observeResets()
{
    for (const char* name : kRosterResetNotifications)
        m_subscriptions.observe(name, nullptr, [this](const base::Notification&) { changedUnnamed(); });
}

std::shared_ptr<RosterChangeLog> RosterChangeLog::ofRunningMeeting()
{
    auto hub = managers::notificationCenter();
    return hub ? hub->rosterChangeLog() : nullptr;
}

std::optional<std::vector<uint32_t>> RosterChangeLog::namedSince(Mark mark) const
{
    if (mark < m_first || mark > m_next)
        return std::nullopt;
    std::vector<uint32_t> named(m_named.begin() + static_cast<std::ptrdiff_t>(mark - m_first), m_named.end());
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    return named;
}

void RosterChangeLog::userUpdated(uint32_t)
{
    m_recordsFollowed.recordFollowed();
    changedUnnamed();
}

void RosterChangeLog::manyUsersUpdated()
{
    if (m_recordsFollowed.closesUnnamedChange())
        changedUnnamed();
}

void RosterChangeLog::userEventArrived(uint32_t event, uint32_t value)
{
    if (isLoggedEventIn(kUserEventsNamingAUser, event))
        name(value);
    else if (!isLoggedEventIn(kUserEventsChangingNoUser, event))
        changedUnnamed();
}

// Marks taken before now no longer reach back.
void RosterChangeLog::changedUnnamed()
{
    m_named.clear();
    m_first = ++m_next;
}

void RosterChangeLog::followRecord(uint32_t userId)
{
    m_recordsFollowed.recordFollowed();
    name(userId);
}

void RosterChangeLog::name(uint32_t userId)
{
    if (m_named.size() >= kMostNamedKept) {
        changedUnnamed();
        return;
    }
    m_named.push_back(userId);
    ++m_next;
}
