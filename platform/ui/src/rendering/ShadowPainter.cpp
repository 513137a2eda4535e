/*
 * Makes a shadow from a shape's coverage alone. paint() has the caller draw the shape into an
 * 8-bit mask as large as the target, blurs that mask in place, and then pours the shadow's colour
 * through it at the offset. The caller draws the shape itself afterwards, over the shadow.
 */
#include "ShadowPainter.h"

#include <cmath>
#include <vector>

#include "CairoConversions.h"
#include "ui/Color.h"

namespace ui::rendering {

namespace {

// One pass of a box blur along a row or a column of an 8-bit mask.
void boxBlurLine(unsigned char* data, int count, ptrdiff_t step, int radius, std::vector<unsigned char>& scratch)
{
    scratch.resize(static_cast<size_t>(count));
    int window = 2 * radius + 1;
    int sum = 0;
    auto at = [&](int i) -> int { return i < 0 || i >= count ? 0 : data[i * step]; };
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<size_t>(i)] = static_cast<unsigned char>(sum / window);
        sum += at(i + radius + 1) - at(i - radius);
    }
    for (int i = 0; i < count; ++i)
        data[i * step] = scratch[static_cast<size_t>(i)];
}

} // namespace

void ShadowPainter::blur(cairo_surface_t* mask, int radius)
{
    if (radius <= 0)
        return;
    // Direct access to the pixels needs a flush before it and cairo_surface_mark_dirty after it,
    // or Cairo may work from stale contents.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
    int stride = cairo_image_surface_get_stride(mask);
    std::vector<unsigned char> scratch;
    // Three box passes come close to a Gaussian of the blur radius.
    int box = std::max(1, radius / 3);
    // Rows and then columns in each pass give a square blur. A radius of 6 gives a box radius of
    // 2, a window of 5 samples.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxBlurLine(data + static_cast<ptrdiff_t>(y) * stride, width, 1, box, scratch);
        for (int x = 0; x < width; ++x)
            boxBlurLine(data + x, height, stride, box, scratch);
    }
    cairo_surface_mark_dirty(mask);
}

void ShadowPainter::paint(cairo_t* cr, const Shadow& shadow, double scale, const std::function<void(cairo_t*)>& drawShape)
{
    // A target that is not an image surface reports a size of 0, and then no shadow is drawn.
    cairo_surface_t* target = cairo_get_target(cr);
    int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    if (width <= 0 || height <= 0)
        return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* maskContext = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_set_matrix(maskContext, &matrix);
    drawShape(maskContext);
    cairo_destroy(maskContext);
    blur(mask, static_cast<int>(std::lround(shadow.blurRadius * scale)));

    auto fallback = Color::blackColor()->colorWithAlphaComponent(1.0 / 3);
    cairo_save(cr);
    // The mask is already in device pixels, so it is placed without a transform. Device y runs
    // down, hence the negated height: an offset height of 3 at scale 2 moves the shadow up 6
    // pixels.
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    setSourceColor(cr, shadow.color.get(), *fallback);
    cairo_mask_surface(cr, mask, shadow.offset.width * scale, -shadow.offset.height * scale);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

} // namespace ui::rendering
