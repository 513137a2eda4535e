#pragma once

#include <cstdint>
#include <string>

namespace sim {

class SimBusinessLayer;

// The participants a host manages, as the conference tells the in-meeting
// sink about them: people arriving in the waiting room, raising and lowering
// hands; and what the conference does a moment after the host's user
// commands (admitting someone from the waiting room or putting them there,
// muting a participant, raising or lowering a hand): the participant changes
// and the sink hears of it as it hears of any such change.
class SimHostControls {
public:
    // The user commands the conference answers.
    static constexpr int32_t kRaiseHand = 35;
    static constexpr int32_t kLowerHand = 36;
    static constexpr int32_t kPutInWaitingRoom = 41;
    static constexpr int32_t kAdmit = 42;
    static constexpr int32_t kMuteUser = 46;

    // A participant arrives in the waiting room: listed with the silent-mode
    // state of a waiting user and told as a roster join. False when no sink is there.
    static bool participantWaits(SimBusinessLayer& business, uint32_t userId, const std::string& name, bool video,
                                 bool muted);
    // The participant leaves the waiting room into the meeting (or goes back
    // to it): told as an update of that participant. False for an unknown
    // participant or without a sink.
    static bool waitingRoomChanged(SimBusinessLayer& business, uint32_t userId, bool waiting);
    // The participant raised or lowered a hand (user 0 is the local user).
    static bool handChanged(SimBusinessLayer& business, uint32_t userId, bool raised);

    // From now on the conference answers the commands above; others only go
    // to the call log. It hears them through the call log's listeners, so a
    // log that only counts calls gets no answers. The answers stop with the layer.
    static void answerCommands(SimBusinessLayer& business);
    // What the conference does for one command at once (answerCommands
    // calls it the conference's report delay later, SimConfApp::kReportDelay); false for a command it does not answer.
    static bool answerCommand(SimBusinessLayer& business, int32_t cmd, uint32_t userId);
};

} // namespace sim
