#include "sim/SimMessenger.h"

namespace sim {

SimMessenger::SimMessenger(CallLog& log)
    : m_recorder(log)
    , m_log(log)
{
}

SimMessenger::~SimMessenger() = default;

SimChatSession& SimMessenger::addSession(const QorString& sessionId)
{
    auto& session = m_sessions[sessionId];
    session = std::make_unique<SimChatSession>(m_log, sessionId);
    return *session;
}

void SimMessenger::dropSession(const QorString& sessionId) { m_sessions.erase(sessionId); }

SimBuddy& SimMessenger::addBuddy(const QorString& jid)
{
    auto& buddy = m_buddies[jid];
    buddy = std::make_unique<SimBuddy>(m_log, "buddy " + jid.str());
    buddy->setAnswer(&IVelaBuddy::GetJID, jid);
    return *buddy;
}

IVelaBuddy* SimMessenger::GetBuddyByJID(const QorString& jid, int32_t flags, int32_t extra)
{
    m_recorder.log<&IVelaMessenger::GetBuddyByJID>(jid, flags, extra);
    const auto found = m_buddies.find(jid);
    return found == m_buddies.end() ? nullptr : found->second.get();
}

bool SimMessenger::IsMyBuddy(const QorString& jid, int32_t flags, int32_t extra)
{
    m_recorder.log<&IVelaMessenger::IsMyBuddy>(jid, flags, extra);
    return m_myBuddies.contains(jid);
}

IVelaChatSession* SimMessenger::GetSessionByID(const QorString& sessionId)
{
    m_recorder.log<&IVelaMessenger::GetSessionByID>(sessionId);
    const auto found = m_sessions.find(sessionId);
    return found == m_sessions.end() ? nullptr : found->second.get();
}

} // namespace sim
