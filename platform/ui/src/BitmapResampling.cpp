// Resampling a bitmap or an image with a chosen interpolation: shrinking at high quality
// averages the whole footprint of each new pixel, so that thin lines and fine
// detail of a large picture survive instead of being skipped over.
#include "ui/ImageScaling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {
namespace {

// The overlap of source pixel `index` with the span [start, end).
double bitmapResamplingOverlap(int index, double start, double end)
{
    return std::max(0.0, std::min(end, double(index + 1)) - std::max(start, double(index)));
}

// The average of the source pixels under the new pixel's footprint, weighted
// by how much of each it covers; colours are averaged premultiplied so that
// transparent pixels do not darken their neighbours.
BitmapImageRep::Pixel bitmapResamplingAreaAverage(const BitmapImageRep& source, double x0, double x1, double y0,
                                                  double y1)
{
    std::array<double, 4> sum {};
    double area = 0;
    for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y) {
        const double wy = bitmapResamplingOverlap(y, y0, y1);
        for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
            const double w = wy * bitmapResamplingOverlap(x, x0, x1);
            const BitmapImageRep::Pixel p = source.colorAt(x, y);
            const double alpha = p.alpha / 255.0;
            sum[0] += w * p.red * alpha;
            sum[1] += w * p.green * alpha;
            sum[2] += w * p.blue * alpha;
            sum[3] += w * p.alpha;
            area += w;
        }
    }
    auto byte = [](double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    if (area <= 0 || sum[3] <= 0)
        return {};
    const double coverage = sum[3] / 255.0;
    return { byte(sum[0] / coverage), byte(sum[1] / coverage), byte(sum[2] / coverage), byte(sum[3] / area) };
}

} // namespace

BitmapImageRepRef resampledBitmap(const BitmapImageRep& bitmap, int pixelsWide, int pixelsHigh,
                                  ImageInterpolation interpolation)
{
    const int width = bitmap.pixelsWide(), height = bitmap.pixelsHigh();
    const bool shrinking = pixelsWide <= width && pixelsHigh <= height;
    if (interpolation != ImageInterpolation::High || !shrinking)
        return bitmap.resized(pixelsWide, pixelsHigh);
    auto result = BitmapImageRep::create(pixelsWide, pixelsHigh);
    if (!result)
        return nullptr;
    const double sx = double(width) / pixelsWide, sy = double(height) / pixelsHigh;
    for (int y = 0; y < pixelsHigh; ++y)
        for (int x = 0; x < pixelsWide; ++x)
            result->setColorAt(x, y, bitmapResamplingAreaAverage(bitmap, x * sx, (x + 1) * sx, y * sy, (y + 1) * sy));
    return result;
}

ImageRef imageScaledToSize(const Image& image, Size size, ImageInterpolation interpolation)
{
    if (interpolation != ImageInterpolation::High || !image.bitmap() || image.isVector() || image.isPlaceholder())
        return image.imageScaledToSize(size);
    const int width = int(std::lround(size.width)), height = int(std::lround(size.height));
    if (width <= 0 || height <= 0)
        return nullptr;
    auto bitmap = resampledBitmap(*image.bitmap(), width, height, interpolation);
    if (!bitmap)
        return nullptr;
    auto scaled = Image::imageWithBitmap(bitmap);
    scaled->setSize(size);
    return scaled;
}

std::vector<std::string> imageUnfilteredTypes() { return { "png", "jpg", "jpeg", "jpe", "bmp" }; }

} // namespace ui
