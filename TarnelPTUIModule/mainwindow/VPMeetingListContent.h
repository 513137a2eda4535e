#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"

// One row of the meeting list: an upcoming meeting, a calendar event, the
// calendar-configuration row or a recorded meeting. The meaning of the three
// texts depends on the kind of row (first line, second line, detail block for
// an upcoming row; topic, joined time, recording paths for a recorded one).
class VPMeetingListContent : public base::Object {
public:
    static std::shared_ptr<VPMeetingListContent> create();
    // The calendar-configuration row: upcoming, no text, every number 0.
    static std::shared_ptr<VPMeetingListContent> calendarConfigItem();

    std::optional<std::string> meetingTopic;
    std::optional<std::string> meetingTime;
    std::optional<std::string> meetingInfos;
    int64_t numberOfMeeting { 0 };
    std::optional<std::string> meetingNumberString;
    int64_t originalMeetingNumber { 0 };
    std::optional<std::string> originalMeetingNumberString;
    std::optional<std::string> pmiUrl;
    bool isCMR { false };
    bool isUpcoming { false };
    std::optional<std::vector<std::string>> recordedPaths;
    bool isFromCalendar { false };
    std::optional<std::string> host;
    bool isCalendarConfigItem { false };
    std::optional<base::Date> startTime;
    std::optional<base::Date> endTime;
    int64_t rowIndex { 0 };

    int64_t originalMeetingNumberOrNumberOfMeeting() const { return originalMeetingNumber != 0 ? originalMeetingNumber : numberOfMeeting; }
    // NO for a calendar row; else whether the business item of the number
    // uses the personal meeting ID (asked of the list helper).
    bool isPMI() const;
    // A recurring meeting has no time line.
    bool isRecurrence() const { return !meetingTime || meetingTime->empty(); }
    std::string description() const;

protected:
    VPMeetingListContent() = default;
};

using VPMeetingListContentRef = std::shared_ptr<VPMeetingListContent>;
