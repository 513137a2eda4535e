#pragma once

#include <string>

#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/ParagraphStyle.h"

namespace ui {

// The text a box of that size shows of `text` in `font`, with an ellipsis
// where the rest gives way: a truncating line-break mode ends (or starts,
// or splits) each too-wide line with one; a wrapping text asked to truncate
// its last visible line keeps the lines that fit whole and ends the last of
// them with one when more text follows. Lines that stay are kept apart by
// line breaks, so the text lays out in the box as they were laid out.
// Anything else comes back as it was.
std::string truncatedTextForBox(const std::string& text, const FontRef& font, Size box, LineBreakMode mode,
                                bool truncatesLastVisibleLine);

} // namespace ui
