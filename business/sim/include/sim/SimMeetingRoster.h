#pragma once

#include <cstdint>
#include <string>

namespace sim {

class SimBusinessLayer;
class SimUser;
class SimVideo;

// A believable meeting for demos and scenarios: the local user and named
// participants with audio and video states, joining, leaving and taking
// turns as the active speaker, each told to the in-meeting sink as the
// conference module tells it.
class SimMeetingRoster {
public:
    // The meeting's number as the title shows it.
    static constexpr const char* kMeetingNumber = "4155550123";

    // A participant's name by their place in the roster (0 first); names
    // repeat with a number after the list's length.
    static std::string participantName(uint32_t index);

    // The local user joins a meeting of `participants` others, whose ids
    // follow `myUserId`, all in the audio by computer; every third has video
    // off, every fifth is muted. The local user's audio is the computer's, or
    // none yet `withoutAudio`.
    // Tells the sink in one roster event; false when no sink is there.
    static bool joinMeeting(SimBusinessLayer& business, uint32_t myUserId, uint32_t participants,
                            bool withoutAudio = false);
    static bool participantJoins(SimBusinessLayer& business, uint32_t userId, const std::string& name, bool video,
                                 bool muted);
    static bool participantLeaves(SimBusinessLayer& business, uint32_t userId);
    // The participant speaks: the active speaker (and active video) moves to them.
    static bool activeSpeaker(SimBusinessLayer& business, uint32_t userId);
    // The participant writes to everyone: the message joins the
    // conference's chat under a new id ("chat-<n>"), sent now with the
    // sender's screen name, and the chat event names that id.
    static bool participantChats(SimBusinessLayer& business, uint32_t userId, const std::string& text);
    // The conference reports that the participant (the local user too) is
    // now muted or unmuted, or sends video or stopped it.
    static bool participantAudio(SimBusinessLayer& business, uint32_t userId, bool muted);
    static bool participantVideo(SimBusinessLayer& business, uint32_t userId, bool video);
    // The conference reports how the participant's audio is connected now
    // (0 the computer's, 1 a telephone, 2 none); for the local user the
    // audio interface answers the same.
    static bool participantAudioType(SimBusinessLayer& business, uint32_t userId, int32_t type);
    // The host puts the local user into the waiting room (or admits them):
    // the conference then says so when asked and tells the sink that the
    // local user's silent mode changed.
    static bool waitingRoom(SimBusinessLayer& business, bool waiting);

private:
    static SimUser& addParticipant(SimBusinessLayer& business, uint32_t userId, const std::string& name, bool video,
                                   bool muted);
    static void setVideoSource(SimVideo& video, uint32_t userId, bool sending);
};

} // namespace sim
