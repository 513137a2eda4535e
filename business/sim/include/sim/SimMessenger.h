#pragma once

#include <map>
#include <memory>
#include <set>

#include "business/IVelaMessenger.h"
#include "sim/Recorder.h"
#include "sim/SimBuddy.h"
#include "sim/SimChatSession.h"

namespace sim {

// The messenger (GetMessenger): the chat sessions and contacts a test adds,
// looked up by ID and JID; a session can be dropped while the module still
// holds its ID.
class SimMessenger final : public IVelaMessenger {
public:
    explicit SimMessenger(CallLog& log);
    ~SimMessenger();

    SimChatSession& addSession(const QorString& sessionId);
    void dropSession(const QorString& sessionId);
    SimBuddy& addBuddy(const QorString& jid);
    // The contacts IsMyBuddy answers YES for.
    void setMyBuddies(std::set<QorString> jids) { m_myBuddies = std::move(jids); }

    IVelaBuddy* GetBuddyByJID(const QorString& jid, int32_t flags, int32_t extra) override;
    bool IsMyBuddy(const QorString& jid, int32_t flags, int32_t extra) override;
    IVelaChatSession* GetSessionByID(const QorString& sessionId) override;

private:
    Recorder m_recorder;
    CallLog& m_log;
    std::map<QorString, std::unique_ptr<SimChatSession>> m_sessions;
    std::map<QorString, std::unique_ptr<SimBuddy>> m_buddies;
    std::set<QorString> m_myBuddies;
};

} // namespace sim
