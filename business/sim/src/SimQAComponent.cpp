#include "sim/SimQAComponent.h"

namespace sim {

SimQAComponent::SimQAComponent(CallLog& log)
    : m_recorder(log)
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

bool SimQAComponent::removeAttendeeByJID(const QorString& jid)
{
    const auto id = m_idsByJid.find(std::string(jid.GetString()));
    if (jid.IsEmpty() || id == m_idsByJid.end())
        return false;
    removeAttendee(id->second);
    return true;
}

} // namespace sim
