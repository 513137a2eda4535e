#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/Image.h"

class VMMessageAdapter;

// The texts and the group picture that announce a new chat message (the
// floating bubble and the system's notifications).
namespace chat_alert {

// The message's text for an alert: the body with its emoji shown as codes,
// then, for a supported message, the text of its type (group wording in a
// group) and the encrypted-message text for an encrypted message not yet
// readable (state 7). With `lockedScreen` a supported message first reads as
// the locked-screen text, which a type text replaces. `emojiOnlyWhenReadable`
// skips the emoji codes of an encrypted message that is not readable.
std::string composeText(const VMMessageAdapter& message, bool isGroup, bool lockedScreen = false,
                        bool emojiOnlyWhenReadable = false);

// The title of a group message: "<sender> in <group>" (an empty group title
// reads "Group").
std::string groupTitle(const std::optional<std::string>& senderName, const std::optional<std::string>& sessionTitle);

// Types 11 and 14 are notification messages, worded "<sender>: <text>".
bool isNotificationMessage(int32_t type);
std::string notificationLine(const std::optional<std::string>& senderName, const std::string& text);

// The group icon drawn round with the session's mark; nil when the icon's
// artwork is missing.
ui::ImageRef groupIcon(const std::string& sessionID);

} // namespace chat_alert
