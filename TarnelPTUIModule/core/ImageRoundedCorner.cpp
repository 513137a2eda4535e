/*
 * Cuts an image's corners by clearing, in a new bitmap of the image's size, the pixels outside the
 * rounded rectangle.
 */
#include "core/ImageRoundedCorner.h"

#include <algorithm>
#include <cmath>

#include "ui/BitmapImageRep.h"

namespace {

// Whether the pixel centred at (x, y) lies inside the rectangle w x h with
// corners of radius r.
bool insideRoundedRect(double x, double y, double w, double h, double r)
{
    // Clamping finds the nearest point of the inner rectangle that lies r in from each side. With
    // r 10, (0.5, 0.5) clamps to (10, 10), and 90.25 + 90.25 is over 100, so the pixel is outside.
    const double cx = std::clamp(x, r, w - r);
    const double cy = std::clamp(y, r, h - r);
    const double dx = x - cx;
    const double dy = y - cy;
    return dx * dx + dy * dy <= r * r;
}

} // namespace

ui::ImageRef ImageRoundedCorner::roundedCornerImage(const ui::ImageRef& image, int64_t radius)
{
    if (!image || !image->bitmap())
        return nullptr;
    const auto source = image->bitmap();
    const int w = static_cast<int>(std::trunc(image->size().width));
    const int h = static_cast<int>(std::trunc(image->size().height));
    auto pixels = (source->pixelsWide() == w && source->pixelsHigh() == h) ? source->copy() : source->resized(w, h);
    if (!pixels)
        return nullptr;
    // Holding r to half the shorter side also keeps the clamp bounds above in order (r <= w - r).
    const double r = std::min<double>(static_cast<double>(std::max<int64_t>(radius, 0)), std::min(w, h) / 2.0);
    if (r > 0) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!insideRoundedRect(x + 0.5, y + 0.5, w, h, r))
                    pixels->setColorAt(x, y, {});
            }
        }
    }
    auto result = ui::Image::imageWithBitmap(pixels);
    // Restores the fraction that w and h lost.
    if (result)
        result->setSize(image->size());
    return result;
}
