/*
 * Bounds-checked helpers for text ranges, characters and dictionary entries, which give an empty
 * or false result when the input is out of range or absent.
 */
#include "chatview/input/InputText.h"

#include <algorithm>

namespace chat_input {

base::Range clampedRange(base::Range range, uint64_t length)
{
    // The location is cut first so that the subtraction cannot wrap: with length 10, {8, 5}
    // becomes {8, 2} and {12, 3} becomes {10, 0}.
    const uint64_t location = std::min(range.location, length);
    return { location, std::min(range.length, length - location) };
}

bool isWhitespaceOrLineEnd(char16_t unit)
{
    return base::CharacterSet::whitespaceAndNewlineCharacterSet().contains(unit);
}

std::string stringOf(const base::Dictionary& dictionary, std::string_view key)
{
    const base::Value* value = dictionary.find(key);
    return value ? value->stringValue() : std::string();
}

bool endsAt(const std::u16string& text, uint64_t end, std::u16string_view suffix)
{
    // The size tests come before end - suffix.size(), which is unsigned and would wrap for a
    // suffix longer than the text before `end`.
    return !suffix.empty() && end <= text.size() && suffix.size() <= end
        && std::u16string_view(text).substr(end - suffix.size(), suffix.size()) == suffix;
}

} // namespace chat_input
