#pragma once

// A meeting as the business layer describes it (number, topic, times, options).
// Its operations are declared with the features that call them. Implemented
// by the business layer; never deleted through this interface.
class ITNMeetingItem {
protected:
    ITNMeetingItem() = default;
    ITNMeetingItem(const ITNMeetingItem&) = default;
    ITNMeetingItem& operator=(const ITNMeetingItem&) = default;
    ~ITNMeetingItem() = default;
};
