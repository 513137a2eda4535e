#pragma once

#include <cstdint>

#include "base/Strings.h"
#include "ui/Geometry.h"

namespace ui {

class LayoutManager;
class View;

// Drawing laid-out text into the current graphics context, as a layout
// manager draws its glyphs for whoever shows them (a text view, or a cell
// that keeps a text system of its own): one text drawing per stretch of equal
// attributes on a line (line ends left out), each attachment through its
// cell with controlView as the view it draws in. The container's origin is
// put at `origin`. Nothing is drawn outside a drawing pass.
void drawGlyphsForGlyphRange(LayoutManager& layout, base::Range glyphs, Point origin, View* controlView);

// Where the attachment at a glyph is laid out, in its container's
// coordinates: its line's top, its x in the line, its laid-out size (zero
// when the glyph is no attachment).
Rect attachmentFrameForGlyphAtIndex(LayoutManager& layout, uint64_t glyph);

} // namespace ui
