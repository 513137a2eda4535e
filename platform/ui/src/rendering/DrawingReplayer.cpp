/*
 * Plays a recorded list of drawing operations onto a Cairo context. replay walks the list in
 * order, keeps the save depth and sends clips to clip and drawings to paint, which adds the shadow
 * and compositing mode around paintShape. Each operation brings its own transform, combined with
 * viewToDevice, so the matrix is set anew for each clip or drawing instead of being built up.
 */
#include "DrawingReplayer.h"

#include <cmath>
#include <numbers>

#include "CairoConversions.h"
#include "ShadowPainter.h"

namespace ui::rendering {

using Kind = DrawOperation::Kind;

void DrawingReplayer::replay(cairo_t* cr, const std::vector<DrawOperation>& operations, const AffineTransform& viewToDevice)
{
    int depth = 0;
    for (const auto& op : operations) {
        AffineTransform toDevice = op.ctm.appending(viewToDevice);
        switch (op.kind) {
        case Kind::Save:
            cairo_save(cr);
            ++depth;
            break;
        case Kind::Restore:
            // A Restore without its Save is ignored; otherwise it would pop state that belongs to
            // the caller.
            if (depth > 0) {
                cairo_restore(cr);
                --depth;
            }
            break;
        case Kind::Concat:
        case Kind::SetShadow:
            break; // each drawing carries the transform and shadow in effect
        case Kind::Clip:
            clip(cr, op, toDevice);
            break;
        default:
            paint(cr, op, toDevice);
            break;
        }
    }
    // A drawing that saved more than it restored leaves nothing behind.
    for (; depth > 0; --depth)
        cairo_restore(cr);
}

void DrawingReplayer::clip(cairo_t* cr, const DrawOperation& op, const AffineTransform& toDevice)
{
    // No save here, unlike paint: the clip must outlast this call and narrow later drawings until
    // the enclosing Restore.
    setMatrix(cr, toDevice);
    if (op.path)
        appendPath(cr, *op.path);
    else
        cairo_rectangle(cr, op.rect.minX(), op.rect.minY(), op.rect.width(), op.rect.height());
    cairo_clip(cr);
}

void DrawingReplayer::paint(cairo_t* cr, const DrawOperation& op, const AffineTransform& toDevice)
{
    // Keeps this drawing's operator, matrix, source and line width from leaking into the next one.
    cairo_save(cr);
    cairo_set_operator(cr, toCairoOperator(op.compositing));
    if (op.shadow) {
        setMatrix(cr, toDevice);
        // The shadow goes down first so that the shape lies over it. Its mask is drawn by the same
        // paintShape, so text and images cast shadows in their own form.
        ShadowPainter::paint(cr, *op.shadow, m_scale, [&](cairo_t* mask) { paintShape(mask, op, toDevice); });
    }
    paintShape(cr, op, toDevice);
    cairo_restore(cr);
}

void DrawingReplayer::paintShape(cairo_t* cr, const DrawOperation& op, const AffineTransform& toDevice)
{
    const Color& black = *Color::blackColor();
    // Set again because cr may be the shadow's mask context, and because painting a shadow may
    // have changed the matrix.
    setMatrix(cr, toDevice);
    switch (op.kind) {
    case Kind::FillRect:
        cairo_rectangle(cr, op.rect.minX(), op.rect.minY(), op.rect.width(), op.rect.height());
        setSourceColor(cr, op.color.get(), black);
        cairo_fill(cr);
        break;
    case Kind::StrokeRect:
        cairo_rectangle(cr, op.rect.minX(), op.rect.minY(), op.rect.width(), op.rect.height());
        // The width is in the operation's coordinates, so the transform scales it along with the
        // rectangle.
        cairo_set_line_width(cr, op.lineWidth);
        setSourceColor(cr, op.color.get(), black);
        cairo_stroke(cr);
        break;
    case Kind::FillPath:
        if (op.path)
            appendPath(cr, *op.path);
        setSourceColor(cr, op.color.get(), black);
        cairo_fill(cr);
        break;
    case Kind::StrokePath:
        if (op.path)
            appendPath(cr, *op.path);
        cairo_set_line_width(cr, op.lineWidth);
        setSourceColor(cr, op.color.get(), black);
        cairo_stroke(cr);
        break;
    case Kind::Gradient:
        paintGradient(cr, op);
        break;
    case Kind::DrawImage:
        if (op.image)
            m_images.paint(cr, *op.image, op.rect, op.sourceRect, op.fraction, op.respectFlipped, toDevice);
        break;
    case Kind::DrawText:
        m_text.paint(cr, op.text, op.rect, op.attributes, op.color.get(), toDevice);
        break;
    default:
        break;
    }
}

// Along the angle (0: left to right, 90: bottom to top in the view's
// coordinates) from one edge of the rect to the other, through its centre.
void DrawingReplayer::paintGradient(cairo_t* cr, const DrawOperation& op)
{
    if (op.colors.empty() || op.rect.isEmpty())
        return;
    double radians = op.angle * std::numbers::pi / 180;
    double dx = std::cos(radians), dy = std::sin(radians);
    // Half the rectangle's extent along the gradient's direction. For 200 x 100, angle 0 gives
    // 100, angle 90 gives 50 and angle 45 about 106, so the end colours fall on edges or corners.
    double half = std::abs(op.rect.width() / 2 * dx) + std::abs(op.rect.height() / 2 * dy);
    double cx = op.rect.midX(), cy = op.rect.midY();
    cairo_pattern_t* pattern = cairo_pattern_create_linear(cx - dx * half, cy - dy * half, cx + dx * half, cy + dy * half);
    auto clear = Color::clearColor();
    size_t count = op.colors.size();
    for (size_t i = 0; i < count; ++i) {
        // Locations count only when there is one per colour; otherwise colours are spread evenly,
        // three of them at 0, 0.5 and 1. A single colour takes 0, which avoids dividing by zero.
        double location = op.locations.size() == count ? op.locations[i] : (count == 1 ? 0 : double(i) / double(count - 1));
        const Color& c = op.colors[i] ? *op.colors[i] : *clear;
        cairo_pattern_add_color_stop_rgba(pattern, location, c.redComponent(), c.greenComponent(), c.blueComponent(),
                                          c.alphaComponent());
    }
    cairo_rectangle(cr, op.rect.minX(), op.rect.minY(), op.rect.width(), op.rect.height());
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one made here.
    cairo_pattern_destroy(pattern);
}

} // namespace ui::rendering
