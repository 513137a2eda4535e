/*
 * Splits UTF-8 text into user-perceived characters and reports them as ranges counted in UTF-16
 * units, not bytes. The text is converted to UTF-16, ICU lists the boundaries, and neighbouring
 * boundaries form the ranges. The functions either widen a given range to whole characters or go
 * through all characters in order. The boundaries are worked out anew on each call, so a loop over
 * indexes costs far more than one enumeration.
 */
#include "base/ComposedCharacters.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>

#include "IcuSupport.h"

namespace base {

namespace {

// The boundaries of the user-perceived characters of `units`: 0, ..., length.
std::vector<int32_t> characterBoundaries(const icu::UnicodeString& units)
{
    // The list starts with 0 and next() adds each later boundary, the end included. Empty text
    // leaves just the 0, so loops starting at 1 find no character.
    std::vector<int32_t> boundaries { 0 };
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (icu_support::failed(status, "character boundaries")) {
        // Without the break rules every code point stands alone.
        for (int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1))
            boundaries.push_back(units.moveIndex32(i, 1));
        return boundaries;
    }
    breaks->setText(units);
    for (int32_t next = breaks->next(); next != icu::BreakIterator::DONE; next = breaks->next())
        boundaries.push_back(next);
    return boundaries;
}

Range rangeBetween(int32_t start, int32_t end)
{
    return { static_cast<uint64_t>(start), static_cast<uint64_t>(end - start) };
}

} // namespace

Range rangeOfComposedCharacterSequenceAtIndex(std::string_view text, uint64_t index)
{
    return rangeOfComposedCharacterSequencesForRange(text, { index, 0 });
}

Range rangeOfComposedCharacterSequencesForRange(std::string_view text, Range range)
{
    icu::UnicodeString units = icu_support::toIcu(text);
    auto length = static_cast<uint64_t>(units.length());
    // Past this test the start lies before the last boundary, so both searches below find an
    // element and the narrowing to 32 bits loses nothing.
    if (range.location >= length)
        return { length, 0 };
    std::vector<int32_t> boundaries = characterBoundaries(units);
    auto first = static_cast<int32_t>(range.location);
    auto last = static_cast<int32_t>(std::min(range.max(), length));
    // The boundary at or before the start, and the one at or after the end
    // (an empty range still takes the character it sits in).
    int32_t start = *std::prev(std::upper_bound(boundaries.begin(), boundaries.end(), first));
    // For "e", a combining accent and "x" the boundaries are 0, 2, 3. Range {1, 1} has first 1 and
    // last 2, searches from 1 and widens to {0, 2}; {1, 2} searches from 2 and gives {0, 3}.
    int32_t end = *std::upper_bound(boundaries.begin(), boundaries.end(), std::max(last - 1, first));
    return rangeBetween(start, end);
}

void enumerateComposedCharacterSequences(std::string_view text,
                                         const std::function<bool(std::string_view sequence, Range range)>& visit)
{
    icu_support::Utf16Text units(text);
    std::vector<int32_t> boundaries = characterBoundaries(units.units());
    for (size_t i = 1; i < boundaries.size(); ++i)
        if (!visit(units.slice(boundaries[i - 1], boundaries[i]), rangeBetween(boundaries[i - 1], boundaries[i])))
            return;
}

std::vector<Range> composedCharacterSequenceRanges(std::string_view text)
{
    std::vector<int32_t> boundaries = characterBoundaries(icu_support::toIcu(text));
    std::vector<Range> ranges;
    for (size_t i = 1; i < boundaries.size(); ++i)
        ranges.push_back(rangeBetween(boundaries[i - 1], boundaries[i]));
    return ranges;
}

} // namespace base
