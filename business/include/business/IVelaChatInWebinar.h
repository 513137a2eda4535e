#pragma once

#include <cstdint>
#include <vector>

#include "qorlib/QorString.h"

// A webinar attendee the chat knows of.
struct QorWebinarChatAttendee_s {
    uint32_t userId { 0 };
    Qor::CStringT<char> name;
};

// Chat between a webinar's panelists and attendees. Implemented by the
// business layer; never deleted through this interface.
class IVelaChatInWebinar {
public:
    using QorString = Qor::CStringT<char>;

    // The attendees who have chatted so far.
    virtual int32_t GetChattedAttendeeCount() = 0;                   // 0
    virtual bool GetChattedAttendees(std::vector<QorWebinarChatAttendee_s>& attendees) = 0; // 1
    // 0 when no attendee has that messaging id.
    virtual uint32_t GetUserIdByJID(const QorString& jid) = 0;       // 2
    // False when no attendee has that id (`attendee` untouched).
    virtual bool GetAttendeeByUserId(uint32_t userId, QorWebinarChatAttendee_s& attendee) = 0; // 3

protected:
    IVelaChatInWebinar() = default;
    IVelaChatInWebinar(const IVelaChatInWebinar&) = default;
    IVelaChatInWebinar& operator=(const IVelaChatInWebinar&) = default;
    ~IVelaChatInWebinar() = default;
};
