#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// A webinar attendee as the Q&A component knows them. Implemented by the
// business layer; never deleted through this interface.
class IVelaQABuddy {
public:
    using QorString = Qor::CStringT<char>;

    // The attendee's messaging id.
    virtual const QorString& GetJID() = 0;                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual const QorString& GetScreenName() = 0;                   // 2
    virtual uint32_t GetUserId() = 0;                               // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual bool IsHandRaised() = 0;                                // 5
    // The attendee has left the webinar.
    virtual bool HasLeft() = 0;                                     // 6
    // What the attendee told of themselves on registering; empty when nothing.
    virtual const QorString& GetDetail() = 0;                       // 7
    // The attendee's client can be allowed to talk.
    virtual bool CanTempTalk() = 0;                                 // 8
    // The host allows the attendee to talk now.
    virtual bool IsTempTalking() = 0;                               // 9
    // The attendee's microphone is on while allowed to talk.
    virtual bool IsAudioOn() = 0;                                   // 10
    // The attendee keeps the webinar window in front (attention tracking).
    virtual bool IsAttentive() = 0;                                 // 11
    // 0 when the chat lists the attendee as a recipient.
    virtual int32_t IsExcludedFromChat() = 0;                        // 12

protected:
    IVelaQABuddy() = default;
    IVelaQABuddy(const IVelaQABuddy&) = default;
    IVelaQABuddy& operator=(const IVelaQABuddy&) = default;
    ~IVelaQABuddy() = default;
};
