#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

// A participant's audio state.
struct QorAudioStatus_s {
    int32_t audioType { 0 };
    bool isMuted { false };
};

// One participant of the running meeting. Implemented by the business layer;
// never deleted through this interface.
class IQorUser {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                          // 0
    virtual int Reserved_1() { return 0; }                          // 1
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
    // The user's audio: how it is connected and whether it is muted.
    virtual QorAudioStatus_s GetAudioStatus() = 0;               // 16
    virtual int Reserved_17() { return 0; }                         // 17
    virtual int Reserved_18() { return 0; }                         // 18
    virtual int Reserved_19() { return 0; }                         // 19
    virtual int Reserved_20() { return 0; }                         // 20
    virtual int Reserved_21() { return 0; }                         // 21
    virtual int Reserved_22() { return 0; }                         // 22
    virtual int Reserved_23() { return 0; }                         // 23
    // The large picture's local path; empty when there is none.
    virtual const QorString& GetBigPicturePath() = 0;            // 24
    virtual const QorString& GetPicturePath() = 0;               // 25
    virtual bool IsPictureDownloaded() = 0;                      // 26
    virtual int Reserved_27() { return 0; }                         // 27
    virtual int Reserved_28() { return 0; }                         // 28
    // Joined by telephone only.
    virtual bool IsPureCallInUser() = 0;                         // 29
    // A room system (H.323 or SIP).
    virtual bool IsH323User() = 0;                               // 30

protected:
    IQorUser() = default;
    IQorUser(const IQorUser&) = default;
    IQorUser& operator=(const IQorUser&) = default;
    ~IQorUser() = default;
};
