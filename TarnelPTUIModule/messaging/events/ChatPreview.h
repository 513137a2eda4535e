#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct MessageStyleItem_s;

// The one-line preview of a chat's last message in the chats list: a label
// for messages that are not text, and a body whose styled ranges show their
// emoji codes.
namespace chat_preview {

// The English key of the label for a message type ("[Image]" for 1, 5, 6
// and 12 ...); nil for a type that shows its body.
std::optional<std::string> labelKeyForType(int32_t type);
// The key for a call message of a one-to-one chat (50, 51, 52, 53); nil otherwise.
std::optional<std::string> callKeyForType(int32_t type);

// The body with its style items applied: an item replaces its range by the
// short name of its built-in emoji. An item counts only when
// 0 <= start < end <= the body's length (UTF-16), 0 <= index <= 19 and its
// range overlaps no item placed before it; anything else from the messenger
// leaves the body as it is. Linear in the body and the items.
std::string applyStyleItems(const std::string& body, const std::vector<MessageStyleItem_s>& items);

} // namespace chat_preview
