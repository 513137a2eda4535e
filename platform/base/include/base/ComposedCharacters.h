#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/Strings.h"

namespace base {

// User-perceived characters (extended grapheme clusters): a letter with its
// combining marks, a flag, an emoji with its modifiers and joiners. Ranges are
// in UTF-16 units.

// The range of the character that holds UTF-16 position `index`; an index past
// the end gives {utf16Length(text), 0}.
Range rangeOfComposedCharacterSequenceAtIndex(std::string_view text, uint64_t index);
// `range` widened to whole characters at both ends (clamped to the text).
Range rangeOfComposedCharacterSequencesForRange(std::string_view text, Range range);
// Calls `visit` with each character's bytes and range, in order, until it
// returns false.
void enumerateComposedCharacterSequences(std::string_view text,
                                         const std::function<bool(std::string_view sequence, Range range)>& visit);
std::vector<Range> composedCharacterSequenceRanges(std::string_view text);

} // namespace base
