#include "ui/ImageBitmapDrawing.h"

#include "ui/Image.h"

namespace ui {

BitmapImageRepRef drawImageIntoRGBABitmap(const Image& image, int pixelsWide, int pixelsHigh)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0)
        return nullptr;
    if (static_cast<uint64_t>(pixelsWide) * static_cast<uint64_t>(pixelsHigh) > BitmapImageRep::kMaxPixels)
        return nullptr;
    const BitmapImageRepRef source = image.bitmapForPixelSize(pixelsWide, pixelsHigh);
    if (!source)
        return nullptr;
    // The copy operation replaces every pixel, so the drawn bitmap is the
    // source's pixels at the new size, with their alpha as it was.
    if (source->pixelsWide() == pixelsWide && source->pixelsHigh() == pixelsHigh)
        return source->copy();
    return source->resized(pixelsWide, pixelsHigh);
}

} // namespace ui
