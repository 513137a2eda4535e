#pragma once

#include <cstdint>

class VMButton;

// What the toolbar's buttons and menus read of the local user and the
// meeting, afresh at every call; everything answers NO when the interface
// behind it is missing.
namespace toolbar_state {

// Audio types of the user's audio record.
constexpr int32_t kAudioComputer = 0;
constexpr int32_t kAudioTelephone = 1;
constexpr int32_t kAudioNone = 2;

struct LocalUser {
    bool exists { false };
    bool viewOnly { false };
    bool mayTalk { false };
    bool host { false };
    bool coHost { false };
    int32_t audioType { kAudioNone };
    bool muted { false };
    // A view-only attendee who may not talk and has audio: the text button
    // takes the audio button's place.
    bool listensOnly() const { return viewOnly && !mayTalk && audioType != kAudioNone; }
    // A view-only attendee whom the host does not let talk.
    bool mayNotTalk() const { return viewOnly && !mayTalk; }
};

LocalUser readLocalUser();
bool inBreakoutRoom();
// The Leave button's title: "Leave Breakout Room" in a breakout room, else
// "End Meeting" for the host and "Leave Meeting" for everyone else.
const char* leaveTitle();
bool amIHostByUsers();
// Sets a button's normal and pressed images by resource name.
void setButtonImages(VMButton& button, const char* normal, const char* press);

// The webinar raise-hand interface's view of my hand (NO without it), and the
// hand button's toggle: lowers a raised hand, else raises it; true when the
// interface took the request.
bool isMyHandRaised();
bool toggleMyHand();

} // namespace toolbar_state
