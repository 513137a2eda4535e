#pragma once

#include <string>

#include "base/Value.h"
#include "ui/AttributedString.h"
#include "ui/Geometry.h"
#include "ui/ParagraphStyle.h"

// Text attributes in one call: the colour, the font and a paragraph style
// with the alignment. A null colour or font is left out.
ui::TextAttributes stringAttributesWithColor(const ui::ColorRef& color, const ui::FontRef& font,
                                             ui::TextAlignment alignment);

// Draws a text in a rectangle of the current graphics context with those
// attributes, as an attributed string draws itself; null attributes draw it
// plain (the default font and colour). The recorded operation carries the
// attributes under "font", "pointSize", "foregroundColor", "alignment" and
// "lineBreakMode" (the platform's numbers), each only when set. Nothing
// happens outside a drawing pass.
void drawStringInRect(std::string text, const ui::Rect& rect, const ui::TextAttributes* attributes);

// The attributes as drawStringInRect records them.
base::Dictionary drawingAttributes(const ui::TextAttributes& attributes);
