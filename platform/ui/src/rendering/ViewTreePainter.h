#pragma once

#include <cairo.h>

#include "DrawingReplayer.h"
#include "ui/View.h"

namespace ui::rendering {

// Paints a view tree back to front: each visible view at its frame (flipped
// views, scrolled bounds), clipped to its bounds together with its subviews,
// with its alpha and its layer's opacity, background colour, corner radius,
// contents and border, and what its drawRect draws. Hidden views and their
// subviews leave no pixels.
class ViewTreePainter {
public:
    ViewTreePainter(DrawingReplayer& replayer, ImagePainter& images)
        : m_replayer(replayer)
        , m_images(images)
    {
    }

    // Paints `root` at the origin of `baseToDevice`'s coordinates.
    void paintRoot(cairo_t* cr, View& root, const AffineTransform& baseToDevice);

private:
    void paintView(cairo_t* cr, View& view, const AffineTransform& viewToDevice);
    void paintLayerBackground(cairo_t* cr, const Layer& layer, const Rect& bounds, const AffineTransform& viewToDevice);
    void paintLayerBorder(cairo_t* cr, const Layer& layer, const Rect& bounds);
    void paintSubviews(cairo_t* cr, View& view, const AffineTransform& viewToDevice);

    DrawingReplayer& m_replayer;
    ImagePainter& m_images;
};

} // namespace ui::rendering
