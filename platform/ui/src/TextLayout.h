#pragma once

#include <optional>
#include <vector>

#include "GlyphMetrics.h"
#include "ui/AttributedString.h"

namespace ui {

struct TextLayoutResult {
    std::vector<LineFragment> lines;
    Size used;
};

// The glyphs a truncating line hides: `count` glyphs from `first` (positions
// in the line) give way to one ellipsis.
struct Truncation {
    size_t first { 0 };
    size_t count { 0 };
};

// What a line whose glyphs advance so far must hide to fit in width with an
// ellipsis ellipsisWidth wide: its head, its tail, or its middle (as much of
// both ends as fits, the head taking the odd glyph). None when the line fits,
// or when the mode does not truncate.
std::optional<Truncation> truncationToFit(const std::vector<double>& advances, double width, double ellipsisWidth,
                                          LineBreakMode mode);

// The character that stands in for truncated text.
inline constexpr char32_t kEllipsisCharacter = 0x2026;

// Lays text out in a container, the way the measurer describes it. Each
// paragraph's style places its lines (indents, text blocks); a truncating
// paragraph is one line as wide as its visible glyphs and the ellipsis.
// `emptyFont` gives the height of the one line of an empty text.
TextLayoutResult layoutText(const AttributedString& text, Size container, double lineFragmentPadding,
                            GlyphMetrics& metrics, const FontRef& emptyFont);

} // namespace ui
