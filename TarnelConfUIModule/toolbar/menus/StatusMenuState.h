#pragma once

#include <cstdint>
#include <initializer_list>

#include "ui/MenuItem.h"

// What the status menu reads of the pre-meeting module over the bridge, and
// the pre-meeting commands it sends there. Without the pre-meeting module
// every answer is NO or 0 and an event goes nowhere.
namespace status_menu {

// The direct-share state bits.
constexpr int64_t kDirectShareAvailable = 1;
constexpr int64_t kDirectShareUsable = 2;
constexpr int64_t kDirectSharePresenting = 4;

// The pre-meeting module reaches the web service; a missing answer or one
// that is not a number counts as NO.
bool isSignedIn();
// The pre-meeting module is in a call.
bool isPTBusy();
int64_t directShareState();
// A direct share to a room system presents now (usable and presenting).
bool isDirectSharePresenting();
void sendPTEvent(int32_t type, int32_t subType);

// Nobody types the captions yet and I am host: the host picks the typist first.
bool hostPicksCaptionTypist();
// The share the user sends in the meeting is paused.
bool isMySharePaused();

// Adds the items that are offered (not null), in order; true when any was.
bool addItems(ui::Menu& menu, std::initializer_list<ui::MenuItemRef> items);
void addSeparator(ui::Menu& menu);

} // namespace status_menu
