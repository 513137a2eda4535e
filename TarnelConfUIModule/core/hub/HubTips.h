#pragma once

// The tips and texts the notification hub's reactions show, and what they ask
// the meeting's query helper.

#include <optional>
#include <string>
#include <string_view>

class VPConfHelper;

namespace hub_reaction {

// A tip (not shown while the user shares) and a forced tip.
void tip(const std::string& text);
void forcedTip(const std::string& text);
// The localized text, nothing when it localizes to an empty text.
std::optional<std::string> localized(std::string_view key);

// The meeting's query helper, null while there is none, and whether this
// attendee only views the meeting.
VPConfHelper* confHelper();
bool isViewOnly();

} // namespace hub_reaction
