#pragma once

#include <cstdint>
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "business/IVelaQAComponent.h"
#include "sim/Recorder.h"
#include "sim/Answers.h"
#include "sim/SimQABuddy.h"

namespace sim {

// The webinar's Q&A component: its attendees, found by user id and by
// messaging id.
class SimQAComponent final : public IVelaQAComponent {
public:
    explicit SimQAComponent(CallLog& log);
    ~SimQAComponent();

    QorString GetJIDByUserId(uint32_t userId) override;
    IVelaQABuddy* GetAttendeeByJID(const QorString& jid) override;
    const QorString& GetMyJID() override;
    // The attendees in the order of their user ids.
    int32_t GetAttendeeCount() override;
    IVelaQABuddy* GetAttendeeAt(int32_t index) override;
    // Appends the attendees whose screen names hold the filter (every one
    // for an empty filter).
    int32_t GetFilterBuddyList(const QorString& filter, std::vector<IVelaQABuddy*>& buddies) override;
    IVelaQABuddy* GetAttendeeByUserId(uint32_t userId) override;
    int32_t GetChatStatus() override;

    // What the plain queries answer.
    Answers& answers() { return m_answers; }

    // Adding an id again replaces that attendee.
    SimQABuddy& addAttendee(uint32_t userId, const QorString& jid, const QorString& screenName);
    void removeAttendee(uint32_t userId);
    // Removes the attendee of a messaging id; NO when there is none.
    bool removeAttendeeByJID(const QorString& jid);

private:
    Recorder m_recorder;
    Answers m_answers;
    std::map<uint32_t, std::unique_ptr<SimQABuddy>> m_attendees;
    std::map<std::string, uint32_t> m_idsByJid;
};

} // namespace sim
