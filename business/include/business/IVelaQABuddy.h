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

protected:
    IVelaQABuddy() = default;
    IVelaQABuddy(const IVelaQABuddy&) = default;
    IVelaQABuddy& operator=(const IVelaQABuddy&) = default;
    ~IVelaQABuddy() = default;
};
