#pragma once

#include "qorlib/QorString.h"

// Local and cloud recording of the running meeting.
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class IQorRecordAPI {
public:
    using QorString = Qor::CStringT<char>;

    virtual int Reserved_0() { return 0; }                         // 0
    virtual int Reserved_1() { return 0; }                         // 1
    virtual int Reserved_2() { return 0; }                         // 2
    virtual int Reserved_3() { return 0; }                         // 3
    // 1 while the local user records.
    virtual int32_t GetMyRecordingStatus() = 0;                     // 4
    // Someone records the meeting.
    virtual bool IsMeetingRecording() = 0;                          // 5
    virtual int Reserved_6() { return 0; }                         // 6
    virtual int Reserved_7() { return 0; }                         // 7
    virtual int Reserved_8() { return 0; }                         // 8
    virtual int Reserved_9() { return 0; }                         // 9
    virtual int Reserved_10() { return 0; }                        // 10
    virtual int Reserved_11() { return 0; }                        // 11
    // The local user may record.
    virtual bool CanRecord() = 0;                                   // 12
    virtual int Reserved_13() { return 0; }                        // 13
    virtual int Reserved_14() { return 0; }                        // 14
    virtual int Reserved_15() { return 0; }                        // 15
    virtual int Reserved_16() { return 0; }                        // 16
    virtual int Reserved_17() { return 0; }                        // 17
    virtual int Reserved_18() { return 0; }                        // 18
    virtual int Reserved_19() { return 0; }                        // 19
    virtual int Reserved_20() { return 0; }                        // 20
    virtual int Reserved_21() { return 0; }                        // 21
    // Whether the local recording at the path was converted; `hasAudioFile`
    // says whether it has a separate audio file.
    virtual bool IsTranscodeOk(const QorString& path, bool& hasAudioFile) = 0; // 22
    virtual int Reserved_23() { return 0; }                          // 23
    virtual int Reserved_24() { return 0; }                          // 24
    virtual int Reserved_25() { return 0; }                          // 25
    virtual int Reserved_26() { return 0; }                          // 26
    virtual int Reserved_27() { return 0; }                          // 27
    virtual int Reserved_28() { return 0; }                          // 28
    virtual int Reserved_29() { return 0; }                          // 29
    // The user the speaker view shows, so that the recording follows it.
    virtual int SetActiveVideoUser(uint32_t userId) = 0;             // 30
    // The folder local recordings (and saved captions) are written to; empty when none is set.
    virtual const QorString& GetRecordPath() = 0;                    // 31

protected:
    IQorRecordAPI() = default;
    IQorRecordAPI(const IQorRecordAPI&) = default;
    IQorRecordAPI& operator=(const IQorRecordAPI&) = default;
    ~IQorRecordAPI() = default;
};
