#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How caption text is cleaned and cut. Caption lines in the caption windows
// each end with one paragraph separator (U+2029) after any separator inside
// the line has been removed and the line trimmed.
namespace captions {

// U+2029 in UTF-8.
inline constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

std::string removingParagraphSeparators(std::string_view text);
// Leading and trailing white space and line breaks removed.
std::string trimmed(std::string_view text);
// Trimmed, every U+2029 (and every "\n" when asked) removed, one U+2029 appended.
std::string captionLine(std::string_view text, bool dropLineFeeds = false);

// An input that holds at most `limit` UTF-16 units: what may be inserted in
// place of `replacedLength` units of an input of `currentLength` units.
// nullopt: the replacement fits and goes in as asked. Otherwise the part of
// it that fits (possibly empty), never ending in the first half of a
// surrogate pair, so that a cut never leaves half a character behind.
std::optional<std::string> fittingReplacement(uint64_t currentLength, uint64_t replacedLength,
                                              std::string_view replacement, uint64_t limit);

} // namespace captions
