#pragma once

#include <cstdint>

#include "business/MeetingHistoryParticipant.h"
#include "qorlib/QorString.h"

// One meeting of the user's meeting history: a past meeting with its local or
// cloud recordings. Implemented by the business layer, which owns the item;
// never deleted through this interface.
class ITNMeetingHistoryItem {
public:
    using QorString = Qor::CStringT<char>;

    virtual int32_t GetType() = 0;                 // 0
    virtual int64_t GetMeetingNumber() = 0;        // 1
    virtual const QorString& GetMeetingTopic() = 0; // 2
    // Seconds since 1970 UTC.
    virtual int64_t GetJoinedTime() = 0;           // 3
    virtual uint32_t GetDurationInMinutes() = 0;   // 4
    virtual uint32_t GetParticipantCount() = 0;    // 5
    // Fills `participant` for the index; NO for an index the item rejects.
    virtual bool GetParticipantAt(uint32_t index, MeetingHistoryParticipant_s& participant) = 0; // 6
    virtual int64_t GetHistoryID() = 0;            // 7
    virtual bool HasRecording() = 0;               // 8
    // The recording paths joined by ";" (web addresses for a cloud recording,
    // percent-escaped file paths for a local one).
    virtual const QorString& GetRecordingPath() = 0; // 9
    virtual bool IsCMR() = 0;                      // 10

protected:
    ITNMeetingHistoryItem() = default;
    ITNMeetingHistoryItem(const ITNMeetingHistoryItem&) = default;
    ITNMeetingHistoryItem& operator=(const ITNMeetingHistoryItem&) = default;
    ~ITNMeetingHistoryItem() = default;
};
