#pragma once

#include <cstdint>

namespace sim {

class SimBusinessLayer;

// A user's working day as the simulated business layer offers it to the
// demo: one account that signs in by e-mail, the user's calendar of three
// upcoming meetings (the first hosted by the user, starting soon), and one
// recording in the meeting history. The meeting helper then answers a
// request for its upcoming list or its history by reporting the listing
// done, as the service does once it has them.
class SimWorkingDay {
public:
    static constexpr const char* kEmail = "alex.morgan@example.com";
    static constexpr const char* kPassword = "Harbour-Lights-42";
    static constexpr const char* kName = "Alex Morgan";
    // The user's own meeting, first in the list.
    static constexpr int64_t kOwnMeetingNumber = 4155550123;
    static constexpr const char* kOwnMeetingTopic = "Design review";
    static constexpr int64_t kRecordingHistoryId = 7001;
    static constexpr const char* kRecordingTopic = "Sprint planning";

    // Fills the layer's accounts, calendar and history; `now` is the clock's
    // seconds since 1970, from which the meetings' start times count.
    static void seed(SimBusinessLayer& business, int64_t now);
    // The meeting's sharing: the service answers the user's own share
    // starting and stopping.
    static void seedSharing(SimBusinessLayer& business);
};

} // namespace sim
