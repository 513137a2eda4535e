#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Strings.h"
#include "base/Value.h"

// Small helpers of the chat input boxes' text handling.
namespace chat_input {

// The range cut to a text of that length.
base::Range clampedRange(base::Range range, uint64_t length);
// White space, a tab or any line or paragraph end.
bool isWhitespaceOrLineEnd(char16_t unit);
// The dictionary's text under the key; "" when absent.
std::string stringOf(const base::Dictionary& dictionary, std::string_view key);
// Whether the UTF-16 text ends at `end` with `suffix`.
bool endsAt(const std::u16string& text, uint64_t end, std::u16string_view suffix);

} // namespace chat_input
