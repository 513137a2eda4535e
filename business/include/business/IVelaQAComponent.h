#pragma once

#include <cstdint>
#include <vector>

#include "business/Forward.h"
#include "qorlib/QorString.h"

// Questions and answers of a webinar, and its attendees. Implemented by the
// business layer; never deleted through this interface.
class IVelaQAComponent {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    // The local user's messaging id.
    virtual const QorString& GetMyJID() = 0;                        // 1
    virtual int Reserved_2() { return 0; }                          // 2
    virtual int Reserved_3() { return 0; }                          // 3
    virtual int Reserved_4() { return 0; }                          // 4
    virtual int Reserved_5() { return 0; }                          // 5
    virtual int Reserved_6() { return 0; }                          // 6
    virtual int Reserved_7() { return 0; }                          // 7
    virtual int Reserved_8() { return 0; }                          // 8
    virtual int Reserved_9() { return 0; }                          // 9
    virtual int Reserved_10() { return 0; }                         // 10
    virtual int Reserved_11() { return 0; }                         // 11
    virtual int Reserved_12() { return 0; }                         // 12
    virtual int Reserved_13() { return 0; }                         // 13
    virtual int Reserved_14() { return 0; }                         // 14
    virtual int Reserved_15() { return 0; }                         // 15
    virtual int Reserved_16() { return 0; }                         // 16
    virtual int Reserved_17() { return 0; }                         // 17
    virtual int Reserved_18() { return 0; }                         // 18
    virtual int Reserved_19() { return 0; }                         // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual int Reserved_21() { return 0; }                         // 21
    virtual int Reserved_22() { return 0; }                         // 22
    virtual int Reserved_23() { return 0; }                         // 23
    virtual int Reserved_24() { return 0; }                         // 24
    virtual int Reserved_25() { return 0; }                         // 25
    virtual int Reserved_26() { return 0; }                         // 26
    virtual int Reserved_27() { return 0; }                         // 27
    virtual int Reserved_28() { return 0; }                         // 28
    virtual int Reserved_29() { return 0; }                         // 29
    virtual int Reserved_30() { return 0; }                         // 30
    virtual int Reserved_31() { return 0; }                         // 31
    virtual int Reserved_32() { return 0; }                         // 32
    // The messaging id of a user id; empty when the user has none.
    virtual QorString GetJIDByUserId(uint32_t userId) = 0;          // 33
    virtual int Reserved_34() { return 0; }                         // 34
    // The attendee of a messaging id; null when there is none.
    virtual IVelaQABuddy* GetAttendeeByJID(const QorString& jid) = 0; // 35
    virtual int Reserved_36() { return 0; }                         // 36
    virtual int32_t GetAttendeeCount() = 0;                         // 37
    // Null past the end.
    virtual IVelaQABuddy* GetAttendeeAt(int32_t index) = 0;         // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual int Reserved_40() { return 0; }                         // 40
    virtual int Reserved_41() { return 0; }                         // 41
    virtual int Reserved_42() { return 0; }                         // 42
    // Fills `buddies` with the attendees whose names match; answers their number.
    virtual int32_t GetFilterBuddyList(const QorString& filter, std::vector<IVelaQABuddy*>& buddies) = 0; // 43
    // The attendee of a user id; null when there is none.
    virtual IVelaQABuddy* GetAttendeeByUserId(uint32_t userId) = 0;  // 44
    // Read after a webinar message was refused: 0 when the chat is not ready.
    virtual int32_t GetChatStatus() = 0;                             // 45

protected:
    IVelaQAComponent() = default;
    IVelaQAComponent(const IVelaQAComponent&) = default;
    IVelaQAComponent& operator=(const IVelaQAComponent&) = default;
    ~IVelaQAComponent() = default;
};
