/*
 * Keeps the attendees who have chatted and looks them up by user ID or JID. The add and remove
 * helpers change the list without recording, and the interface methods record each call before
 * they read it.
 */
#include "sim/SimChatInWebinar.h"

#include <algorithm>

namespace sim {

SimChatInWebinar::SimChatInWebinar(CallLog& log)
    : m_recorder(log)
{
}

int32_t SimChatInWebinar::GetChattedAttendeeCount()
{
    m_recorder.log<&IVelaChatInWebinar::GetChattedAttendeeCount>();
    return static_cast<int32_t>(m_attendees.size());
}

bool SimChatInWebinar::GetChattedAttendees(std::vector<QorWebinarChatAttendee_s>& attendees)
{
    m_recorder.log<&IVelaChatInWebinar::GetChattedAttendees>();
    // Records are appended, so whatever the caller's vector already held stays in front of them.
    for (const Attendee& attendee : m_attendees)
        attendees.push_back(attendee.record);
    return true;
}

uint32_t SimChatInWebinar::GetUserIdByJID(const QorString& jid)
{
    m_recorder.log<&IVelaChatInWebinar::GetUserIdByJID>(jid);
    return userIdOfJID(jid);
}

uint32_t SimChatInWebinar::userIdOfJID(const QorString& jid) const
{
    // An empty JID matches nobody, even an attendee stored without one; 0 stands for no match.
    const auto found = std::ranges::find_if(m_attendees, [&](const Attendee& a) { return !jid.IsEmpty() && a.jid == jid.str(); });
    return found == m_attendees.end() ? 0 : found->record.userId;
}

bool SimChatInWebinar::GetAttendeeByUserId(uint32_t userId, QorWebinarChatAttendee_s& attendee)
{
    m_recorder.log<&IVelaChatInWebinar::GetAttendeeByUserId>(userId);
    const Attendee* found = find(userId);
    if (!found)
        return false;
    attendee = found->record;
    return true;
}

void SimChatInWebinar::addChattedAttendee(uint32_t userId, const std::string& name, const std::string& jid)
{
    // Dropping the old entry keeps user IDs unique, so the first hit in find is the only one.
    std::erase_if(m_attendees, [userId](const Attendee& a) { return a.record.userId == userId; });
    m_attendees.push_back({ { userId, QorString(name.c_str()) }, jid });
}

void SimChatInWebinar::removeChattedAttendee(uint32_t userId)
{
    std::erase_if(m_attendees, [userId](const Attendee& a) { return a.record.userId == userId; });
}

const SimChatInWebinar::Attendee* SimChatInWebinar::find(uint32_t userId) const
{
    const auto found = std::ranges::find_if(m_attendees, [userId](const Attendee& a) { return a.record.userId == userId; });
    // Points into the vector, so adding or removing attendees invalidates it; GetAttendeeByUserId
    // copies the record at once.
    return found == m_attendees.end() ? nullptr : &*found;
}

} // namespace sim
