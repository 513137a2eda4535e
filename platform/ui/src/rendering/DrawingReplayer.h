#pragma once

#include <vector>

#include <cairo.h>

#include "ImagePainter.h"
#include "TextPainter.h"
#include "ui/GraphicsContext.h"

namespace ui::rendering {

// Replays what a view recorded in its drawRect (fills, strokes, paths,
// clips, gradients, images, text, shadows, saved and restored states) onto a
// Cairo context. Each operation carries the transform that was in effect, from
// the view's own coordinates; `viewToDevice` places those on the device.
class DrawingReplayer {
public:
    DrawingReplayer(TextPainter& text, ImagePainter& images, double scale)
        : m_text(text)
        , m_images(images)
        , m_scale(scale)
    {
    }

    void replay(cairo_t* cr, const std::vector<DrawOperation>& operations, const AffineTransform& viewToDevice);

private:
    void clip(cairo_t* cr, const DrawOperation& op, const AffineTransform& toDevice);
    void paint(cairo_t* cr, const DrawOperation& op, const AffineTransform& toDevice);
    // The operation's own marks, without its shadow.
    void paintShape(cairo_t* cr, const DrawOperation& op, const AffineTransform& toDevice);
    void paintGradient(cairo_t* cr, const DrawOperation& op);

    TextPainter& m_text;
    ImagePainter& m_images;
    double m_scale;
};

} // namespace ui::rendering
