#pragma once

// The header line of a message in the meeting's chat. Every header shows the
// message's time only while the class's switch is on: the chat turns it on
// while the pointer is over the messages.
class VMPTIMInMeetingHeaderCell {
public:
    static bool showingDateTime();
    static void setShowingDateTime(bool showing);
};
