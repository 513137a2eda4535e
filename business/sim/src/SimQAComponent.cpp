#include "sim/SimQAComponent.h"

#include <iterator>
#include <string>

namespace sim {

namespace {

// What the Q&A component answers from its own state.
const OwnAnswers& simQAComponentOwnAnswers()
{
    static const OwnAnswers table("Q&A component", {
        answeredByField<&IVelaQAComponent::GetJIDByUserId>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetAttendeeByJID>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetAttendeeCount>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetAttendeeAt>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetFilterBuddyList>("addAttendee(...)"),
        answeredByField<&IVelaQAComponent::GetAttendeeByUserId>("addAttendee(...)"),
    });
    return table;
}

} // namespace

SimQAComponent::SimQAComponent(CallLog& log)
    : m_recorder(log)
    , m_answers(simQAComponentOwnAnswers())
{
}

SimQAComponent::~SimQAComponent() = default;

SimQAComponent::QorString SimQAComponent::GetJIDByUserId(uint32_t userId)
{
    m_recorder.log<&IVelaQAComponent::GetJIDByUserId>(userId);
    const auto found = m_attendees.find(userId);
    return found == m_attendees.end() ? QorString() : found->second->jid();
}

IVelaQABuddy* SimQAComponent::GetAttendeeByJID(const QorString& jid)
{
    m_recorder.log<&IVelaQAComponent::GetAttendeeByJID>(jid);
    const auto id = m_idsByJid.find(std::string(jid.GetString()));
    if (jid.IsEmpty() || id == m_idsByJid.end())
        return nullptr;
    return m_attendees.at(id->second).get();
}

SimQABuddy& SimQAComponent::addAttendee(uint32_t userId, const QorString& jid, const QorString& screenName)
{
    removeAttendee(userId);
    auto& attendee = m_attendees[userId];
    attendee = std::make_unique<SimQABuddy>(m_recorder.callLog(), userId, jid, screenName);
    m_idsByJid[std::string(jid.GetString())] = userId;
    return *attendee;
}

void SimQAComponent::removeAttendee(uint32_t userId)
{
    std::erase_if(m_idsByJid, [userId](const auto& entry) { return entry.second == userId; });
    m_attendees.erase(userId);
}

const SimQAComponent::QorString& SimQAComponent::GetMyJID()
{
    return logAndAnswer<&IVelaQAComponent::GetMyJID>(m_recorder, m_answers);
}

int32_t SimQAComponent::GetAttendeeCount()
{
    m_recorder.log<&IVelaQAComponent::GetAttendeeCount>();
    return static_cast<int32_t>(m_attendees.size());
}

IVelaQABuddy* SimQAComponent::GetAttendeeAt(int32_t index)
{
    m_recorder.log<&IVelaQAComponent::GetAttendeeAt>(index);
    if (index < 0 || static_cast<size_t>(index) >= m_attendees.size())
        return nullptr;
    return std::next(m_attendees.begin(), index)->second.get();
}

int32_t SimQAComponent::GetFilterBuddyList(const QorString& filter, std::vector<IVelaQABuddy*>& buddies)
{
    m_recorder.log<&IVelaQAComponent::GetFilterBuddyList>(filter);
    const std::string wanted(filter.GetString());
    int32_t found = 0;
    for (const auto& [userId, attendee] : m_attendees) {
        if (std::string(attendee->screenName().GetString()).find(wanted) == std::string::npos)
            continue;
        buddies.push_back(attendee.get());
        ++found;
    }
    return found;
}

bool SimQAComponent::removeAttendeeByJID(const QorString& jid)
{
    const auto id = m_idsByJid.find(std::string(jid.GetString()));
    if (jid.IsEmpty() || id == m_idsByJid.end())
        return false;
    removeAttendee(id->second);
    return true;
}

IVelaQABuddy* SimQAComponent::GetAttendeeByUserId(uint32_t userId)
{
    m_recorder.log<&IVelaQAComponent::GetAttendeeByUserId>(userId);
    const auto found = m_attendees.find(userId);
    return found == m_attendees.end() ? nullptr : found->second.get();
}

int32_t SimQAComponent::GetChatStatus()
{
    return logAndAnswer<&IVelaQAComponent::GetChatStatus>(m_recorder, m_answers);
}

} // namespace sim
