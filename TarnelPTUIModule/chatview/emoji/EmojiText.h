#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Strings.h"
#include "ui/AttributedString.h"

class VMChatEmojiWindowController;
class VMPTEmojiCell;

// How the chat pane tells emoji in text: the text is walked by user-perceived
// characters (composed character sequences), ranges in UTF-16 units.
namespace chat_emoji {

// Whether the emoji font draws a whole sequence.
using Coverage = std::function<bool(std::string_view sequence)>;

// YES for what is never drawn as an emoji: the empty string, one ASCII,
// whitespace or newline character, and (as whole strings) " ", "*", "#" and
// the digits.
bool isNotAnEmoji(std::string_view text);

// Adds a range to ranges in text order, joining it to the last one when they
// touch: each range costs the text one attribute change.
void appendJoined(std::vector<base::Range>& ranges, base::Range range);

// The sequences of the text that take the emoji font (not filtered out and
// covered), those next to each other joined.
std::vector<base::Range> emojiFontRanges(std::string_view text, const Coverage& covered);

// Whether a message consists of emoji only (whitespace and line breaks
// aside): every other sequence is a custom emoji cell or covered. Longer
// texts than maxLength are never emoji only; the walk stops at the first
// sequence that is not an emoji.
bool isEmojiOnly(const ui::AttributedString& text, const Coverage& covered, uint64_t maxLength);

// The custom emoji cell of the sequence at the range when it is an
// attachment character; nil for anything else.
std::shared_ptr<VMPTEmojiCell> emojiCellAt(const ui::AttributedString& text, std::string_view sequence,
                                           base::Range range);

} // namespace chat_emoji
