#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "business/IVelaQAComponent.h"
#include "sim/Recorder.h"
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

    // Adding an id again replaces that attendee.
    SimQABuddy& addAttendee(uint32_t userId, const QorString& jid, const QorString& screenName);
    void removeAttendee(uint32_t userId);
    // Removes the attendee of a messaging id; NO when there is none.
    bool removeAttendeeByJID(const QorString& jid);

private:
    Recorder m_recorder;
    std::map<uint32_t, std::unique_ptr<SimQABuddy>> m_attendees;
    std::map<std::string, uint32_t> m_idsByJid;
};

} // namespace sim
