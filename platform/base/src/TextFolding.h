#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "base/TextCompare.h"

namespace base {

class Locale;

// A text folded for comparing and searching as the compare options ask:
// decomposed (unless Literal), width forms made ordinary, combining marks
// dropped (DiacriticInsensitive), case folded (CaseInsensitive, with the
// Turkish dotted and dotless i for Turkish and Azerbaijani). Each folded unit
// remembers the source character it came from, so that a match in the folded
// text maps back to a range of the source.
class FoldedText {
public:
    // Folds source[from, to), positions in UTF-16 units on code point boundaries.
    FoldedText(const icu::UnicodeString& source, int32_t from, int32_t to, CompareOptions options,
               const Locale* locale);

    const std::u16string& units() const { return m_units; }
    // The source character of folded unit `index`: where it starts and ends.
    int32_t sourceStart(size_t index) const { return m_sourceStart[index]; }
    int32_t sourceEnd(size_t index) const { return m_sourceEnd[index]; }
    // True when the source character at `position` folded to nothing (a mark
    // that the options ignore).
    bool droppedAt(int32_t position) const;

private:
    void append(const icu::UnicodeString& piece, int32_t start, int32_t end);

    std::u16string m_units;
    std::vector<int32_t> m_sourceStart;
    std::vector<int32_t> m_sourceEnd;
    int32_t m_from;
    std::vector<bool> m_dropped; // by source position - m_from
};

// The folded form of a whole text, without the map back.
std::u16string foldedUnits(const icu::UnicodeString& text, CompareOptions options, const Locale* locale);

} // namespace base
