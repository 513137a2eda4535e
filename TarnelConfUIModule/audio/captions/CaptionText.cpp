/*
 * Turns caption text into lines closed by one U+2029 and limits how much of an insertion an input
 * accepts, counting in UTF-16 units.
 */
#include "audio/captions/CaptionText.h"

#include "base/Strings.h"

namespace captions {

std::string removingParagraphSeparators(std::string_view text)
{
    return base::stringByReplacingOccurrencesOfString(text, kParagraphSeparator, "");
}

std::string trimmed(std::string_view text)
{
    return base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet());
}

std::string captionLine(std::string_view text, bool dropLineFeeds)
{
    std::string line = removingParagraphSeparators(trimmed(text));
    if (dropLineFeeds)
        line = base::stringByReplacingOccurrencesOfString(line, "\n", "");
    // Appended even when nothing is left of the text, so empty input gives a lone separator.
    line += kParagraphSeparator;
    return line;
}

std::optional<std::string> fittingReplacement(uint64_t currentLength, uint64_t replacedLength,
                                              std::string_view replacement, uint64_t limit)
{
    // With 10 units, 3 replaced and a limit of 8, kept is 7 and room is 1. An emoji of two units
    // is then cut to its high surrogate, which is dropped too, leaving an empty string.
    const uint64_t kept = currentLength > replacedLength ? currentLength - replacedLength : 0;
    const uint64_t room = kept < limit ? limit - kept : 0;
    const std::u16string units = base::utf8ToUtf16(replacement);
    if (units.size() <= room)
        return std::nullopt;
    uint64_t cut = room;
    // A high surrogate at the end of the cut belongs to the character after it.
    if (cut > 0 && units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF)
        --cut;
    return base::utf16ToUtf8(std::u16string_view(units).substr(0, cut));
}

} // namespace captions
