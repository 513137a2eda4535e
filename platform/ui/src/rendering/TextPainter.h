#pragma once

#include <string>

#include <cairo.h>

#include "FontFaceCache.h"
#include "base/Value.h"
#include "ui/AffineTransform.h"
#include "ui/Color.h"

namespace ui::rendering {

// Draws a text drawing: lays the text out in its rect with the text-measuring
// service (line breaks, wrapping, line heights) and places every glyph at the
// advance the service measured, so that drawn text takes the room its
// measurements gave it. Lines start at the top of the rect (or are centred
// in it), upright whichever way the view's coordinates run, clipped to the rect.
class TextPainter {
public:
    explicit TextPainter(FontFaceCache& faces)
        : m_faces(faces)
    {
    }

    // `toDevice` maps the rect's coordinates to the device; a null colour draws black.
    void paint(cairo_t* cr, const std::string& text, const Rect& rect, const base::Dictionary& attributes,
               const Color* color, const AffineTransform& toDevice);

private:
    FontFaceCache& m_faces;
};

} // namespace ui::rendering
