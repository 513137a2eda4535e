#pragma once

#include <cstdint>
#include <optional>

class IQorUser;
class IQorUserList;

// Which of the participants panel's lists a user belongs in, read from the
// business layer's user: the rules a full rebuild of the lists applies to
// every user, and a refresh of one changed user applies to that user.
namespace plist_rules {

// The business layer's user of the id; null when none.
IQorUser* qorUser(uint32_t userId);
// The business layer's list of the meeting's users; null when none.
IQorUserList* qorUserList();
bool inBreakoutSession();
// Listed in the panel: shown, not waiting, in this breakout session's room, not a view-only attendee.
bool isListedUser(IQorUser& user, bool inBreakoutSession);
// Unmuted, with audio, talking: its audio type (0 computer, 1 telephone), else none.
std::optional<int32_t> talkingAudioType(IQorUser& user);
// Has audio and is unmuted.
bool isUnmutedWithAudio(IQorUser& user);
// Ranks among the recent talkers: talks, and is neither host, co-host,
// moderator nor raising a hand.
bool isRankedTalker(IQorUser& user);
// Cloud recording runs (the record manager says so).
bool isCloudRecording();
// Shown as recording: not waiting, and host or co-host while cloud recording
// runs, or recording locally.
bool isRecorder(IQorUser& user, bool cloudRecording);

} // namespace plist_rules
