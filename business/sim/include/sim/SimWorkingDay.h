#pragma once

#include <cstdint>
#include <filesystem>

namespace sim {

class SimBusinessLayer;

// A user's working day as the simulated business layer offers it to the
// demo: one account that signs in by e-mail, has the messenger (chats, shared
// files and code snippets on; one colleague among its contacts and a chat
// with her) and a phone (a SIP account in the web configuration), the user's
// calendar of three
// upcoming meetings (the first hosted by the user, starting soon), and one
// recording in the meeting history. The service lists both once the user
// signed in, and answers a request for its upcoming list or its history by
// reporting the listing done, as it does once it has them; in a meeting, the
// conference answers the host's commands about participants
// (SimHostControls), holds arrivals in a waiting room, and the user's settings
// keep the participants list in a window of its own and the meeting controls
// always shown. When the user ends their own meeting for everyone, the
// service ends it, and the history gains the meeting with its local
// recording: a real movie in the recording folder, the format the recording
// converter reads. The meetings the user schedules join the upcoming list.
class SimWorkingDay {
public:
    static constexpr const char* kEmail = "alex.morgan@example.com";
    static constexpr const char* kPassword = "Harbour-Lights-42";
    static constexpr const char* kName = "Alex Morgan";
    // The user's phone number, the user name of their SIP account.
    static constexpr const char* kSipUserName = "4155550142";
    // The user's own messenger address, and the colleague among the user's
    // contacts, whose chat with the user holds a few messages.
    static constexpr const char* kMyJID = "alex.morgan@xmpp.example.com";
    static constexpr const char* kColleagueJID = "priya.nair@xmpp.example.com";
    static constexpr const char* kColleagueName = "Priya Nair";
    static constexpr const char* kColleagueEmail = "priya.nair@example.com";
    static constexpr int32_t kPresenceOnline = 3;
    // The user's own meeting, first in the list.
    static constexpr int64_t kOwnMeetingNumber = 4155550123;
    static constexpr const char* kOwnMeetingTopic = "Design review";
    static constexpr int64_t kRecordingHistoryId = 7001;
    static constexpr const char* kRecordingTopic = "Sprint planning";

    // The conference command that ends the meeting for everyone.
    static constexpr int32_t kEndMeetingForAllCommand = 52;
    // The local recording of the user's own meeting: the movie the recording
    // service writes into each recording's folder as it stops (as long as it
    // recorded), and the folder under the user's recording folder that the
    // meeting's last recording is saved in when the meeting ends for all.
    static constexpr const char* kOwnRecordingFolder = "Design review";
    static constexpr const char* kOwnRecordingFile = "meeting.vela";
    static constexpr int64_t kOwnRecordingHistoryId = 7002;

    // Fills the layer's accounts, calendar and history; `now` is the clock's
    // seconds since 1970, from which the meetings' start times count. Local
    // recordings are written under `recordingFolder` (none: the meeting's
    // end adds it to the history without a recording).
    static void seed(SimBusinessLayer& business, int64_t now, const std::filesystem::path& recordingFolder = {});

    // The meeting's recording service and caption stream: local recordings
    // of the user's own meeting go to a temporary folder of the run, removed
    // with the business layer.
    static void seedRecordingAndCaptions(SimBusinessLayer& business);
    static constexpr const char* kRecordPathPrefix = "vela-recordings-";
    // The meeting's sharing: the service answers the user's own share
    // starting and stopping.
    static void seedSharing(SimBusinessLayer& business);
    // The meetings the user schedules: the service takes each into the
    // upcoming list under the next number from this one, with its invitation
    // (topic, start, link, ID and password), and reports it scheduled and the
    // list listed again a moment later.
    static void seedScheduling(SimBusinessLayer& business);
    static constexpr int64_t kFirstScheduledMeetingNumber = 4155550211;
    // The account's messenger: its options, contacts and chat, connecting
    // once the module hands over its sink.
    static void seedMessenger(SimBusinessLayer& business, int64_t now);

private:
    // The end of the user's own meeting, "End Meeting for All": a moment
    // after the command, the conference reports the meeting ended, the recording is
    // written and the history gains the meeting, reported to the pre-meeting
    // module as a new history listing (schedule event 5).
    static void seedMeetingEnd(SimBusinessLayer& business, const std::filesystem::path& recordingFolder);
};

} // namespace sim
