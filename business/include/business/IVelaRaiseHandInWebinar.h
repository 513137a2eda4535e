#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// Raised hands of a webinar's attendees. Implemented by the business layer;
// never deleted through this interface.
class IVelaRaiseHandInWebinar {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
    virtual int Reserved_2() { return 0; }                          // 2
    // The number of attendees with a raised hand.
    virtual int32_t GetRaisedHandCount() = 0;                       // 3
    virtual bool IsMyHandRaised() = 0;                              // 4
    virtual int RaiseMyHand() = 0;                                  // 5
    // Lowers a hand: the attendee named as text (a messaging id or a user id
    // in decimal), empty for the user's own.
    virtual int LowerHand(const QorString& userId) = 0;             // 6
    // Lowers every attendee's hand.
    virtual int LowerAllHands() = 0;                                // 7

protected:
    IVelaRaiseHandInWebinar() = default;
    IVelaRaiseHandInWebinar(const IVelaRaiseHandInWebinar&) = default;
    IVelaRaiseHandInWebinar& operator=(const IVelaRaiseHandInWebinar&) = default;
    ~IVelaRaiseHandInWebinar() = default;
};
