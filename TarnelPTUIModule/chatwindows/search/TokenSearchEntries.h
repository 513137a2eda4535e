#pragma once

#include <string>

#include "base/Value.h"

// The entries of a chat search box's value: contact or group tokens
// (dictionaries) and typed text (strings).
namespace token_search {

// The box's active placeholders: searching everywhere, and in one chat.
inline constexpr const char* kAllConversationsHint = "You can search messages and files in all of your conversations";
inline constexpr const char* kOneChatHint = "Search files or messages";

// Only the typed text of the value (tokens removed).
base::Array textEntries(const base::Value& value);
// The value after pasting `pasted`: the pasted text replaces the typed text
// and a leading token stays ([first, pasted] for two entries, [token, pasted]
// for one token, else [pasted]).
base::Array valueAfterPaste(const base::Value& value, const std::string& pasted);

} // namespace token_search
