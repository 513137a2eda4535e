// Picture files chosen, pasted or dropped by the user (JPEG with Exif blocks,
// GIF, PNG, BMP): any bytes give a picture source or none; its orientation is
// 1 to 8, and its thumbnail fits the asked size with the sides turned as the
// orientation says.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "ui/ImageSource.h"

constexpr uint64_t kLargestThumbnailed = 1024 * 1024;
constexpr int kMaxPixelSize = 48;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto source = ui::ImageSource::imageSourceWithData(base::Bytes(data, data + size));
    if (!source)
        return 0;
    const auto& image = *source->image();
    if (source->orientation() < 1 || source->orientation() > 8)
        std::abort();
    if (uint64_t(image.pixelsWide()) * uint64_t(image.pixelsHigh()) > kLargestThumbnailed)
        return 0;
    const auto upright = source->thumbnailWithMaxPixelSize(kMaxPixelSize, true);
    const auto stored = source->thumbnailWithMaxPixelSize(kMaxPixelSize, false);
    if (!upright || !stored || std::max(stored->pixelsWide(), stored->pixelsHigh()) > kMaxPixelSize)
        std::abort();
    const bool swapped = source->orientation() >= 5;
    if (upright->pixelsWide() != (swapped ? stored->pixelsHigh() : stored->pixelsWide())
        || upright->pixelsHigh() != (swapped ? stored->pixelsWide() : stored->pixelsHigh()))
        std::abort();
    return 0;
}
