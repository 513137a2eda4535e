#pragma once

#include <cairo.h>

#include "TextPainter.h"
#include "ui/AffineTransform.h"
#include "ui/Image.h"

namespace ui::rendering {

// Draws an image into a rect: its pixels scaled (a source rect in the image's
// points picks a part), with an opacity. An image without pixels (artwork the
// project does not have, a file that cannot be read) shows as a neutral
// placeholder of the rect's size with the image's name, so that the layout
// around it stays readable.
class ImagePainter {
public:
    explicit ImagePainter(TextPainter& text)
        : m_text(text)
    {
    }

    // `toDevice` maps the rect's coordinates to the device. The image's top
    // row goes to the top of the rect; in flipped coordinates only when the
    // drawing asked to respect them, as the platform does.
    void paint(cairo_t* cr, const Image& image, const Rect& destination, const Rect& source, double fraction,
               bool respectFlipped, const AffineTransform& toDevice);
    void paintPlaceholder(cairo_t* cr, const std::string& name, const Rect& destination,
                          const AffineTransform& toDevice);

private:
    TextPainter& m_text;
};

} // namespace ui::rendering
