#pragma once

#include <vector>

#include "ui/AttributedString.h"

namespace ui {

// A range of attributed text (UTF-16) and what takes its place.
struct TextReplacement {
    base::Range range;
    AttributedString text;
};

// The text with every range replaced at once, in one pass over the text and
// its runs however many replacements there are (replacing one at a time
// copies the whole text each time). The replacements come in the order of
// their ranges; one that starts before the end of the one before it, or past
// the end of the text, is left out, and a range reaching past the end is cut
// there. Text kept between the ranges keeps its attributes.
AttributedString replacingRanges(const AttributedString& text, const std::vector<TextReplacement>& replacements);

} // namespace ui
