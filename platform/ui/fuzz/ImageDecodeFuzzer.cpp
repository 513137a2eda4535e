// Image files from disk, the pasteboard and servers through the PNG, JPEG and
// BMP decoders. Any bytes give an image or none; a decoded image, written as
// PNG (lossless), decodes to the same pixels (checked up to a size that keeps
// each run short: a few bytes can describe an image of millions of pixels).
#include <cstdint>
#include <cstdlib>

#include "ui/BitmapImageRep.h"

constexpr uint64_t kLargestRoundTrip = 1024 * 1024;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto image = ui::BitmapImageRep::imageRepWithData(base::Bytes(data, data + size));
    if (!image || uint64_t(image->pixelsWide()) * uint64_t(image->pixelsHigh()) > kLargestRoundTrip)
        return 0;
    const auto png = image->representationUsingType(ui::BitmapImageRep::FileType::PNG);
    const auto again = png ? ui::BitmapImageRep::imageRepWithData(*png) : nullptr;
    if (!again || again->pixelsWide() != image->pixelsWide() || again->pixelsHigh() != image->pixelsHigh()
        || again->bitmapData() != image->bitmapData())
        std::abort();
    return 0;
}
