/*
 * Draws one image by mapping bitmap pixels to the destination rect and from there to the device.
 * paint() picks the bitmap (for a vector image, one made at the device size), works out which
 * pixels the source rect names, and paints them through a clip. Without a usable surface it hands
 * over to paintPlaceholder(), which draws a crossed box and has the text painter write the label.
 */
#include "ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "CairoConversions.h"
#include "ui/TextDrawingAttributes.h"

namespace ui::rendering {

namespace {

// The part of the bitmap a source rect (in the image's points, y up from the
// image's bottom) stands for, in pixels from the top-left; the whole bitmap
// for the zero rect.
Rect sourceInPixels(const Image& image, const BitmapImageRep& bitmap, const Rect& source)
{
    Rect whole { 0, 0, double(bitmap.pixelsWide()), double(bitmap.pixelsHigh()) };
    Size points = image.size();
    if (source.isEmpty() || points.width <= 0 || points.height <= 0)
        return whole;
    // Points are y up and pixel rows run down, so the top row comes from the source's maxY. For a
    // 100 x 50 point image with 200 x 100 pixels, source (10, 0, 20, 10) becomes x 20, y (50 - 10)
    // * 2 = 80, 40 wide and 20 high.
    double sx = whole.width() / points.width, sy = whole.height() / points.height;
    return { source.minX() * sx, (points.height - source.maxY()) * sy, source.width() * sx, source.height() * sy };
}

// How many device pixels the rect covers along each axis.
std::pair<int, int> devicePixels(const Rect& rect, const AffineTransform& toDevice)
{
    // The lengths of the transformed unit vectors, so that a rotation or a flip does not change
    // the result. At least one pixel is asked for on each axis.
    const double sx = std::hypot(toDevice.m11, toDevice.m12), sy = std::hypot(toDevice.m21, toDevice.m22);
    return { std::max(1, int(std::lround(rect.width() * sx))), std::max(1, int(std::lround(rect.height() * sy))) };
}

} // namespace

void ImagePainter::paint(cairo_t* cr, const Image& image, const Rect& destination, const Rect& source, double fraction,
                         bool respectFlipped, const AffineTransform& toDevice)
{
    if (destination.isEmpty() || fraction <= 0)
        return;
    auto bitmap = image.bitmap();
    if (image.isVector()) {
        // Drawn afresh at the destination's size, with the source rect taken
        // from that drawing.
        const auto [wide, high] = devicePixels(destination, toDevice);
        bitmap = image.bitmapForPixelSize(wide, high);
    }
    cairo_surface_t* surface = bitmap ? surfaceFromBitmap(*bitmap) : nullptr;
    if (!surface) {
        paintPlaceholder(cr, image.name(), destination, toDevice);
        return;
    }
    Rect pixels = sourceInPixels(image, *bitmap, source);
    bool topDown = isTopDown(toDevice) && respectFlipped;
    double scaleX = destination.width() / pixels.width(), scaleY = destination.height() / pixels.height();
    // Bottom-up, pixel row 0 lands on the rect's maxY and rows run downwards: 200 x 100 pixels
    // into (10, 20, 100, 50) scale by 0.5, taking row 0 to y 70 and row 100 to y 20.
    AffineTransform pixelsToUser { scaleX, 0, 0, topDown ? scaleY : -scaleY, destination.minX(),
                                   topDown ? destination.minY() : destination.maxY() };
    cairo_save(cr);
    setMatrix(cr, toDevice);
    // cairo_paint covers everything inside the clip, and padding repeats the edge pixels without
    // end, so this clip is what keeps the image within its rect and hides pixels outside the
    // source rect.
    cairo_rectangle(cr, destination.minX(), destination.minY(), destination.width(), destination.height());
    cairo_clip(cr);
    // Moves the source's corner to the origin, scales it into the rect, then goes to the device.
    // Cairo fixes a source to the matrix in force when it is set, so this must come before
    // cairo_set_source_surface.
    setMatrix(cr, AffineTransform::translation(-pixels.minX(), -pixels.minY()).appending(pixelsToUser).appending(toDevice));
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, std::clamp(fraction, 0.0, 1.0));
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void ImagePainter::paintPlaceholder(cairo_t* cr, const std::string& name, const Rect& destination,
                                    const AffineTransform& toDevice)
{
    cairo_save(cr);
    setMatrix(cr, toDevice);
    cairo_rectangle(cr, destination.minX(), destination.minY(), destination.width(), destination.height());
    cairo_set_source_rgba(cr, 0.88, 0.88, 0.88, 1);
    // Keeps the path, so that the outline below strokes the same rectangle.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.6, 0.6, 0.6, 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, destination.minX(), destination.minY());
    cairo_line_to(cr, destination.maxX(), destination.maxY());
    cairo_move_to(cr, destination.minX(), destination.maxY());
    cairo_line_to(cr, destination.maxX(), destination.minY());
    cairo_set_source_rgba(cr, 0.75, 0.75, 0.75, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The label grows with the box within limits: a height of 20 gives size 8, and from 27.5 up it
    // stays at 11.
    double size = std::clamp(destination.height() * 0.4, 6.0, 11.0);
    TextDrawingAttributes label { .font = Font::systemFontOfSize(size), .alignment = TextAlignment::Center,
                                  .centredVertically = true, .wraps = true };
    m_text.paint(cr, name.empty() ? "image" : name, destination, label.toDictionary(), Color::darkGrayColor().get(),
                 toDevice);
}

} // namespace ui::rendering
