/*
 * Filters a password field while it is edited and works out where the caret belongs afterwards. An
 * edit is first measured against the length limit, then filtered, and the caret is placed by
 * counting permitted characters instead of positions, since filtering may shift them. Text is
 * stored as UTF-8, whereas lengths, ranges and caret positions count UTF-16 units, so the
 * character walk tracks both.
 */
#include "scheduling/VPPasswordFormatter.h"

#include <algorithm>
#include <string_view>

#include "base/CharacterClass.h"
#include "base/Strings.h"

namespace {

constexpr std::u32string_view kExtraCharacters = U"_-@*";

// Calls `visit(codePoint, utf16Offset)` for each character of `text`, where
// the offset is that of the character's start.
template <class Visit>
void forEachCharacter(std::string_view text, Visit visit)
{
    uint64_t offset = 0;
    for (size_t byte = 0; byte < text.size();) {
        const base::Utf8Char c = base::decodeUtf8(text, byte);
        // A false from the visitor ends the walk early; the caret search uses this to stop at its
        // character.
        if (!visit(c.codePoint, offset))
            return;
        // Characters above 0xFFFF take a surrogate pair, so one standing between "a" and "b" gives
        // the offsets 0, 1 and 3.
        offset += c.codePoint > 0xFFFF ? 2 : 1;
        byte += c.size;
    }
}

uint64_t utf16Width(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

} // namespace

VPPasswordFormatterRef VPPasswordFormatter::create() { return VPPasswordFormatterRef(new VPPasswordFormatter()); }

bool VPPasswordFormatter::isAvailableCharacter(char32_t codePoint)
{
    return base::isCharacterInClass(codePoint, base::CharacterClass::Alphanumeric)
        || kExtraCharacters.find(codePoint) != std::u32string_view::npos;
}

std::string VPPasswordFormatter::stripNonDigits(const std::string& text)
{
    std::string kept;
    forEachCharacter(text, [&](char32_t codePoint, uint64_t) {
        if (isAvailableCharacter(codePoint))
            base::appendUtf8(kept, codePoint);
        return true;
    });
    return kept;
}

std::optional<std::string> VPPasswordFormatter::stringForObjectValue(const base::Value& object) const
{
    if (!object.isString() || object.stringValue().empty())
        return std::nullopt;
    return parseString(stripNonDigits(object.stringValue()));
}

bool VPPasswordFormatter::getObjectValue(base::Value& object, const std::string& text) const
{
    object = base::Value(stripNonDigits(text));
    return true;
}

uint64_t VPPasswordFormatter::formattedNewLocationFromOldFormatted(const std::string& oldFormatted,
                                                                   const std::string& newFormatted,
                                                                   uint64_t oldLocation, int64_t lengthAdded)
{
    int64_t kept = 0;
    forEachCharacter(oldFormatted, [&](char32_t codePoint, uint64_t offset) {
        if (offset >= oldLocation)
            return false;
        kept += isAvailableCharacter(codePoint) ? 1 : 0;
        return true;
    });
    // Typing "xy" after the "a" of "ab" gives 1 + 2 = 3; the third permitted character of "axyb"
    // is "y" at offset 2, so the caret becomes 3.
    const int64_t k = kept + lengthAdded;
    if (k <= 0)
        return 0;
    // The end is the answer if there are fewer than k permitted characters: "#" typed after "ab"
    // gives k = 3, but the filtered text has only two.
    uint64_t caret = base::utf16Length(newFormatted);
    int64_t seen = 0;
    forEachCharacter(newFormatted, [&](char32_t codePoint, uint64_t offset) {
        if (isAvailableCharacter(codePoint) && ++seen == k) {
            caret = offset + utf16Width(codePoint);
            return false;
        }
        return true;
    });
    return caret;
}

bool VPPasswordFormatter::isPartialStringValidProposedSelectedRange(std::string& partial, base::Range& selection,
                                                                   const std::string& original,
                                                                   base::Range originalSelection) const
{
    const uint64_t proposedLength = base::utf16Length(partial);
    // The length is taken before filtering, so characters about to be dropped count too. A
    // negative limit acts as 0 instead of wrapping to a huge unsigned value.
    if (proposedLength > static_cast<uint64_t>(std::max(m_maxLength, 0)))
        return false;
    std::string filtered = stringForObjectValue(base::Value(partial)).value_or(std::string());
    // Must be computed before selection.location is overwritten below. Backspace at the end of
    // "abc" moves the caret from 3 to 2, giving -1; replacing two characters with two leaves the
    // length unchanged, so the old selection's length, 2, is used.
    const int64_t added = proposedLength != base::utf16Length(original)
        ? static_cast<int64_t>(selection.location) - static_cast<int64_t>(originalSelection.location)
        : static_cast<int64_t>(originalSelection.length);
    selection.location = formattedNewLocationFromOldFormatted(original, filtered, originalSelection.location, added);
    partial = std::move(filtered);
    return true;
}
