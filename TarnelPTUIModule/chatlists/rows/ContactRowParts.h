#pragma once

#include <cstdint>
#include <string>

#include "ui/Color.h"
#include "ui/Forward.h"

class VMPTRoundImageView;
class VMPTStatusImage;
class VPFriend;

// What the contact rows (contacts list, group member edit list, recent chats)
// share: the avatar, the presence icon and text, and their places.
namespace chatlists {

// The colour of a contact's presence text; null keeps the label's colour.
ui::ColorRef presenceColor(int64_t presence);

// The avatar of a contact: the downloaded photo, else one generated from the
// name and JID, else the stand-in picture of the photo's address; redrawn.
void fillContactAvatar(VMPTRoundImageView& avatar, const VPFriend& person);

// A contact that is no pending request: the icon shown with the contact's
// presence (or marked blocked) and the presence text in its colour ("Blocked"
// in red when blocked), sized to fit.
void fillContactPresence(VMPTStatusImage& icon, ui::TextField& text, const VPFriend& person, bool blocked);

// A pending contact: the icon hidden, "Waiting for approval" in orange, sized to fit.
void fillPendingPresence(VMPTStatusImage& icon, ui::TextField& text);

// The presence text's place in a row of that size: 5 points from the right
// edge for a pending contact, else 3 points left of the icon; centred
// vertically, rounded up.
void placePresenceText(ui::TextField& text, const VMPTStatusImage& icon, ui::Size rowSize, bool pending);

// The tooltip of a field: its text when the text is wider than the field, else none.
void toolTipWhenCut(ui::TextField& field);

// A contact row's background into the current context: light blue under the
// pointer, else white, with a light grey line along its bottom edge.
void drawContactRowBackground(const ui::Rect& dirtyRect, double rowWidth, bool entered);

} // namespace chatlists
