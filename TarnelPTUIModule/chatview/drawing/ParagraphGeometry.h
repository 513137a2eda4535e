#pragma once

#include <cstdint>

#include "base/Strings.h"
#include "ui/Geometry.h"

namespace ui {
class LayoutManager;
}

// Where a message of the conversation list lies: every message is one paragraph.
namespace chat_drawing {

// The union of the used rects of the paragraph's lines, in text-container
// coordinates; the zero rect when none of it is laid out.
ui::Rect usedRectOfParagraph(ui::LayoutManager& layout, base::Range paragraph);

// The same for the paragraph holding a character; the zero rect past the end.
ui::Rect usedRectOfParagraphAtIndex(ui::LayoutManager& layout, uint64_t index);

// Rounded to single precision, as the platform's geometry stores it.
inline double singlePrecision(double value) { return static_cast<float>(value); }

} // namespace chat_drawing
