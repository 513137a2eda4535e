/*
 * Translates transforms, colours, paths and compositing modes into Cairo calls, and carries pixels
 * between bitmaps and Cairo image surfaces. Bitmaps hold RGBA bytes with straight alpha while the
 * surfaces hold premultiplied ARGB words, so both directions reorder channels and rescale colours.
 * Reading a surface back is split into bands of rows that are converted through
 * base::dispatch::apply.
 */
#include "CairoConversions.h"

#include <algorithm>
#include <cmath>

#include "PictureBands.h"
#include "base/Dispatch.h"

namespace ui::rendering {

cairo_matrix_t toCairoMatrix(const AffineTransform& t)
{
    cairo_matrix_t matrix;
    // Cairo takes xx, yx, xy, yy, x0, y0, so x' = m11 * x + m21 * y + tX. Swapping m12 and m21
    // would turn rotations the other way.
    cairo_matrix_init(&matrix, t.m11, t.m12, t.m21, t.m22, t.tX, t.tY);
    return matrix;
}

void setMatrix(cairo_t* cr, const AffineTransform& transform)
{
    cairo_matrix_t matrix = toCairoMatrix(transform);
    cairo_set_matrix(cr, &matrix);
}

// The sign of the determinant tells whether the axes are mirrored: the identity gives 1 and is
// top-down, while a y scale of -1 gives -1 and is not.
bool isTopDown(const AffineTransform& t) { return t.m11 * t.m22 - t.m12 * t.m21 > 0; }

void setSourceColor(cairo_t* cr, const Color* color, const Color& fallback)
{
    const Color& c = color ? *color : fallback;
    cairo_set_source_rgba(cr, c.redComponent(), c.greenComponent(), c.blueComponent(), c.alphaComponent());
}

void appendPath(cairo_t* cr, const BezierPath& path)
{
    for (const auto& element : path.elements()) {
        // How many points are valid depends on the type: one for a move or line, three for a curve
        // (two controls, then the end), none for a close.
        const Point* p = element.points;
        switch (element.type) {
        case BezierPath::ElementType::MoveTo:
            cairo_move_to(cr, p[0].x, p[0].y);
            break;
        case BezierPath::ElementType::LineTo:
            cairo_line_to(cr, p[0].x, p[0].y);
            break;
        case BezierPath::ElementType::CurveTo:
            cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case BezierPath::ElementType::ClosePath:
            cairo_close_path(cr);
            break;
        }
    }
}

void appendRoundedRect(cairo_t* cr, const Rect& rect, double radius)
{
    appendPath(cr, *BezierPath::bezierPathWithRoundedRect(rect, radius, radius));
}

cairo_operator_t toCairoOperator(CompositingOperation operation)
{
    switch (operation) {
    case CompositingOperation::Clear: return CAIRO_OPERATOR_CLEAR;
    case CompositingOperation::Copy: return CAIRO_OPERATOR_SOURCE;
    case CompositingOperation::SourceIn: return CAIRO_OPERATOR_IN;
    case CompositingOperation::SourceOut: return CAIRO_OPERATOR_OUT;
    case CompositingOperation::SourceAtop: return CAIRO_OPERATOR_ATOP;
    case CompositingOperation::DestinationOver: return CAIRO_OPERATOR_DEST_OVER;
    case CompositingOperation::DestinationIn: return CAIRO_OPERATOR_DEST_IN;
    case CompositingOperation::DestinationOut: return CAIRO_OPERATOR_DEST_OUT;
    case CompositingOperation::DestinationAtop: return CAIRO_OPERATOR_DEST_ATOP;
    case CompositingOperation::Xor: return CAIRO_OPERATOR_XOR;
    case CompositingOperation::PlusDarker: return CAIRO_OPERATOR_MULTIPLY;
    case CompositingOperation::PlusLighter: return CAIRO_OPERATOR_ADD;
    case CompositingOperation::SourceOver: break;
    }
    return CAIRO_OPERATOR_OVER;
}

namespace {

// Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. At alpha 255 the value
// comes back unchanged.
uint8_t premultiply(uint8_t value, uint8_t alpha) { return static_cast<uint8_t>((value * alpha + 127) / 255); }

uint8_t unpremultiply(uint32_t value, uint32_t alpha)
{
    // Alpha 0 has lost its colour and would divide by zero, so it gives 0. The cap catches a
    // colour larger than its alpha. Rounding loses a little: 100 at alpha 128 gives 25564 / 128 =
    // 199, where premultiply began with 200.
    return alpha == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (value * 255 + alpha / 2) / alpha));
}

// Cairo's premultiplied ARGB words of rows [first, last) as RGBA bytes into
// `out`, the whole picture's buffer.
void convertRows(const unsigned char* data, int stride, int width, int first, int last, uint8_t* out)
{
    // Each band starts at its own rows' offset, so bands write to separate parts of the buffer and
    // need no lock.
    out += size_t(first) * size_t(width) * 4;
    for (int y = first; y < last; ++y) {
        // The stride counts bytes and may exceed width * 4, so rows are found through it and not
        // by counting pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x, out += 4) {
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            // Most of a window is opaque: those pixels need no division.
            if (a == 255) {
                out[0] = static_cast<uint8_t>(argb >> 16);
                out[1] = static_cast<uint8_t>(argb >> 8);
                out[2] = static_cast<uint8_t>(argb);
            } else {
                out[0] = unpremultiply((argb >> 16) & 0xff, a);
                out[1] = unpremultiply((argb >> 8) & 0xff, a);
                out[2] = unpremultiply(argb & 0xff, a);
            }
            out[3] = static_cast<uint8_t>(a);
        }
    }
}

} // namespace

cairo_surface_t* surfaceFromBitmap(const BitmapImageRep& bitmap)
{
    int width = bitmap.pixelsWide(), height = bitmap.pixelsHigh();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface rather than a null pointer, so the status
    // must be checked before the data is used.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Direct pixel access must lie between this flush and the mark_dirty below, or Cairo may work
    // from stale contents.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const auto& pixels = bitmap.bitmapData();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Bitmap rows are packed without padding: at width 10, pixel (2, 1) starts at byte (10
            // + 2) * 4 = 48.
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            uint8_t a = p[3];
            row[x] = (uint32_t(a) << 24) | (uint32_t(premultiply(p[0], a)) << 16) | (uint32_t(premultiply(p[1], a)) << 8)
                | premultiply(p[2], a);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

BitmapImageRepRef bitmapFromSurface(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    if (width <= 0 || height <= 0)
        return nullptr;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    const size_t bands = pictureBands(width, height);
    // The lambda borrows local variables and rgba is moved away right after, so this relies on
    // apply returning only once all bands are done.
    base::dispatch::apply(bands, [&](size_t band) {
        convertRows(data, stride, width, firstRowOfBand(height, band, bands), firstRowOfBand(height, band + 1, bands), rgba.data());
    });
    return BitmapImageRep::imageRepWithPixels(width, height, std::move(rgba));
}

} // namespace ui::rendering
