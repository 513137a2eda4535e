/*
 * Decodes image data together with its Exif orientation and makes thumbnails from it. The stored
 * pixels stay as decoded; orientation is applied only to a thumbnail, after scaling, by looking up
 * for each displayed pixel the stored pixel it comes from.
 */
#include "ui/ImageSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ExifOrientation.h"
#include "FileBytes.h"

namespace ui {

namespace {

// Where the displayed pixel (x, y) of a w x h stored image comes from, for
// each Exif orientation; 5 to 8 swap the sides.
std::pair<int, int> storedPosition(int orientation, int x, int y, int w, int h)
{
    switch (orientation) {
    case 2: return { w - 1 - x, y };
    case 3: return { w - 1 - x, h - 1 - y };
    case 4: return { x, h - 1 - y };
    case 5: return { y, x };
    // For a stored 4 x 2 image shown as 2 x 4, displayed (0, 0) comes from stored (0, 1): the
    // bottom left corner moves to the top left, a quarter turn clockwise.
    case 6: return { y, h - 1 - x };
    case 7: return { w - 1 - y, h - 1 - x };
    case 8: return { w - 1 - y, x };
    default: return { x, y };
    }
}

bool swapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

} // namespace

ImageSource::ImageSource(BitmapImageRepRef image, int orientation)
    : m_image(std::move(image))
    , m_orientation(orientation)
{
}

ImageSourceRef ImageSource::imageSourceWithData(const base::Bytes& data)
{
    auto image = BitmapImageRep::imageRepWithData(data);
    if (!image)
        return nullptr;
    // Data without an orientation is taken as 1, stored upright.
    return ImageSourceRef(new ImageSource(std::move(image), exif::jpegOrientation(data).value_or(1)));
}

ImageSourceRef ImageSource::imageSourceWithURL(const std::filesystem::path& path)
{
    auto data = files::readFileBytes(path);
    return data ? imageSourceWithData(*data) : nullptr;
}

std::vector<std::string> ImageSource::readableFileTypes() { return { "png", "jpg", "jpeg", "jpe", "bmp", "dib", "gif" }; }

BitmapImageRepRef ImageSource::thumbnailWithMaxPixelSize(int maxPixelSize, bool applyOrientation) const
{
    if (maxPixelSize < 1)
        return nullptr;
    int width = m_image->pixelsWide(), height = m_image->pixelsHigh();
    // Capped at 1 so that small images are never enlarged: 4000 x 3000 with a limit of 1000 gives
    // 0.25 and 1000 x 750, while 200 x 100 is copied as it is. The limit applies to the longer
    // side, so it still holds after orientation swaps the sides.
    double scale = std::min(1.0, double(maxPixelSize) / std::max(width, height));
    auto side = [scale](int pixels) { return std::max(1, int(std::lround(pixels * scale))); };
    auto scaled = scale < 1.0 ? m_image->resized(side(width), side(height)) : m_image->copy();
    if (!scaled || !applyOrientation || m_orientation == 1)
        return scaled;
    return orientedBitmap(*scaled, m_orientation);
}

BitmapImageRepRef ImageSource::orientedBitmap(const BitmapImageRep& bitmap, int orientation)
{
    int w = bitmap.pixelsWide(), h = bitmap.pixelsHigh();
    bool swapped = swapsSides(orientation);
    auto result = BitmapImageRep::create(swapped ? h : w, swapped ? w : h);
    for (int y = 0; y < result->pixelsHigh(); ++y) {
        for (int x = 0; x < result->pixelsWide(); ++x) {
            auto [sx, sy] = storedPosition(orientation, x, y, w, h);
            result->setColorAt(x, y, bitmap.colorAt(sx, sy));
        }
    }
    return result;
}

} // namespace ui
