#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "business/IVelaChatInWebinar.h"
#include "sim/Recorder.h"

namespace sim {

// The webinar chat of the simulated conference: the attendees who have
// chatted, found by user id and by messaging id.
class SimChatInWebinar final : public IVelaChatInWebinar {
public:
    explicit SimChatInWebinar(CallLog& log);

    int32_t GetChattedAttendeeCount() override;
    bool GetChattedAttendees(std::vector<QorWebinarChatAttendee_s>& attendees) override;
    uint32_t GetUserIdByJID(const QorString& jid) override;
    bool GetAttendeeByUserId(uint32_t userId, QorWebinarChatAttendee_s& attendee) override;

    // Adding an id again replaces that attendee.
    void addChattedAttendee(uint32_t userId, const std::string& name, const std::string& jid);
    // The attendee is no longer among those who chatted.
    void removeChattedAttendee(uint32_t userId);
    // The attendee's user id, read without a logged call; 0 when unknown.
    uint32_t userIdOfJID(const QorString& jid) const;

private:
    struct Attendee {
        QorWebinarChatAttendee_s record;
        std::string jid;
    };
    const Attendee* find(uint32_t userId) const;

    Recorder m_recorder;
    std::vector<Attendee> m_attendees;
};

} // namespace sim
