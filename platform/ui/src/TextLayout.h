#pragma once

#include <vector>

#include "GlyphMetrics.h"
#include "ui/AttributedString.h"

namespace ui {

struct TextLayoutResult {
    std::vector<LineFragment> lines;
    Size used;
};

// Lays text out in a container, the way the measurer describes it.
// `emptyFont` gives the height of the one line of an empty text.
TextLayoutResult layoutText(const AttributedString& text, Size container, double lineFragmentPadding,
                            GlyphMetrics& metrics, const FontRef& emptyFont);

} // namespace ui
