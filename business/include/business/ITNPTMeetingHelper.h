#pragma once

#include "qorlib/QorString.h"

// The business layer's meeting helper: the user's meeting list and the
// defaults for scheduling. Implemented by the business layer; never deleted
// through this interface.
class ITNPTMeetingHelper {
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
    // Applies the defaults set since the last call (such as the topic of slot 54).
    virtual void ApplyMeetingDefaults() = 0;                        // 11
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
    virtual int Reserved_33() { return 0; }                         // 33
    virtual int Reserved_34() { return 0; }                         // 34
    // Instant meetings use the personal meeting ID.
    virtual bool IsAlwaysUsePMI() = 0;                              // 35
    virtual void SetAlwaysUsePMI(bool enable) = 0;                  // 36
    virtual int Reserved_37() { return 0; }                         // 37
    virtual int Reserved_38() { return 0; }                         // 38
    virtual int Reserved_39() { return 0; }                         // 39
    virtual int Reserved_40() { return 0; }                         // 40
    virtual int Reserved_41() { return 0; }                         // 41
    virtual int Reserved_42() { return 0; }                         // 42
    virtual int Reserved_43() { return 0; }                         // 43
    virtual int Reserved_44() { return 0; }                         // 44
    virtual int Reserved_45() { return 0; }                         // 45
    virtual int Reserved_46() { return 0; }                         // 46
    virtual int Reserved_47() { return 0; }                         // 47
    virtual int Reserved_48() { return 0; }                         // 48
    virtual int Reserved_49() { return 0; }                         // 49
    virtual int Reserved_50() { return 0; }                         // 50
    virtual int Reserved_51() { return 0; }                         // 51
    virtual int Reserved_52() { return 0; }                         // 52
    virtual int Reserved_53() { return 0; }                         // 53
    virtual void SetDefaultMeetingTopic(const QorString& topic) = 0; // 54

protected:
    ITNPTMeetingHelper() = default;
    ITNPTMeetingHelper(const ITNPTMeetingHelper&) = default;
    ITNPTMeetingHelper& operator=(const ITNPTMeetingHelper&) = default;
    ~ITNPTMeetingHelper() = default;
};
