#pragma once

// One meeting of the user's meeting history. Its operations are declared with
// the features that call them. Implemented by the business layer; never
// deleted through this interface.
class ITNMeetingHistoryItem {
protected:
    ITNMeetingHistoryItem() = default;
    ITNMeetingHistoryItem(const ITNMeetingHistoryItem&) = default;
    ITNMeetingHistoryItem& operator=(const ITNMeetingHistoryItem&) = default;
    ~ITNMeetingHistoryItem() = default;
};
