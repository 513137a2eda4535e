/*
 * Walks a view tree depth first, carrying a matrix from each view's coordinates to the device. For
 * a view, paintView() sets the clip, paints the layer's background, replays what the view
 * recorded, paints the subviews and ends with the border, so that the border lies on top. Cairo's
 * state is saved before the clip and restored after the subviews, which makes clips nest.
 */
#include "ViewTreePainter.h"

#include "../ViewGeometry.h"
#include "CairoConversions.h"
#include "ui/Color.h"

namespace ui::rendering {

namespace {

bool clipIsEmpty(cairo_t* cr)
{
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return x2 <= x1 || y2 <= y1;
}

} // namespace

void ViewTreePainter::paintRoot(cairo_t* cr, View& root, const AffineTransform& baseToDevice)
{
    if (root.isHidden())
        return;
    // Only the size of the root's frame is used, so its position has to come from baseToDevice.
    // The last argument says that the surrounding space is not flipped.
    AffineTransform local = localToSuperview(Rect(Point {}, root.frame().size), root.bounds(), root.isFlipped(), false);
    paintView(cr, root, local.appending(baseToDevice));
}

void ViewTreePainter::paintView(cairo_t* cr, View& view, const AffineTransform& viewToDevice)
{
    Layer* layer = view.layer();
    double opacity = view.alphaValue() * (layer ? layer->opacity : 1);
    if (opacity <= 0)
        return;
    const Rect bounds = view.bounds();
    cairo_save(cr);
    setMatrix(cr, viewToDevice);
    if (layer && layer->masksToBounds && layer->cornerRadius > 0)
        appendRoundedRect(cr, bounds, layer->cornerRadius);
    else
        cairo_rectangle(cr, bounds.minX(), bounds.minY(), bounds.width(), bounds.height());
    cairo_clip(cr);
    // Nothing of this view or its subviews could show, so the whole branch is skipped and its
    // drawing code is not called.
    if (clipIsEmpty(cr)) {
        cairo_restore(cr);
        return;
    }
    // The view and its subviews are drawn opaque into a group that is faded once. Fading each on
    // its own would let a view show through the subviews lying over it.
    if (opacity < 1)
        cairo_push_group(cr);
    if (layer)
        paintLayerBackground(cr, *layer, bounds, viewToDevice);
    GraphicsContext recorder;
    view.drawSelfInContext(recorder);
    m_replayer.replay(cr, recorder.operations(), viewToDevice);
    paintSubviews(cr, view, viewToDevice);
    if (layer) {
        // Replaying the view's drawing may have left another matrix in place.
        setMatrix(cr, viewToDevice);
        paintLayerBorder(cr, *layer, bounds);
    }
    if (opacity < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, opacity);
    }
    cairo_restore(cr);
}

void ViewTreePainter::paintSubviews(cairo_t* cr, View& view, const AffineTransform& viewToDevice)
{
    // Goes through a copy, so that drawing code that changes the list of subviews does not upset
    // the loop.
    for (const auto& sub : std::vector<ViewRef>(view.subviews())) {
        if (sub->isHidden())
            continue;
        AffineTransform local = localToSuperview(sub->frame(), sub->bounds(), sub->isFlipped(), view.isFlipped());
        paintView(cr, *sub, local.appending(viewToDevice));
    }
}

void ViewTreePainter::paintLayerBackground(cairo_t* cr, const Layer& layer, const Rect& bounds,
                                           const AffineTransform& viewToDevice)
{
    if (layer.backgroundColor) {
        appendRoundedRect(cr, bounds, layer.cornerRadius);
        setSourceColor(cr, layer.backgroundColor.get(), *Color::clearColor());
        cairo_fill(cr);
    }
    if (layer.contents)
        m_images.paint(cr, *layer.contents, bounds, {}, 1, true, viewToDevice);
}

void ViewTreePainter::paintLayerBorder(cairo_t* cr, const Layer& layer, const Rect& bounds)
{
    if (layer.borderWidth <= 0 || !layer.borderColor)
        return;
    // A stroke is centred on its path, so moving the path in by half the width keeps the border
    // inside the bounds. With width 2 and corner radius 8 the path has radius 7, and its outer
    // edge follows radius 8 again.
    double inset = layer.borderWidth / 2;
    appendRoundedRect(cr, rectInset(bounds, inset, inset), std::max(0.0, layer.cornerRadius - inset));
    cairo_set_line_width(cr, layer.borderWidth);
    setSourceColor(cr, layer.borderColor.get(), *Color::blackColor());
    cairo_stroke(cr);
}

} // namespace ui::rendering
