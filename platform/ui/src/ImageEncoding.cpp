/*
 * Passes a bitmap's width, height and RGBA bytes to the JPEG and GIF encoders, and hands an empty
 * result on to the caller unchanged.
 */
#include "ui/ImageEncoding.h"

#include "ImageCodecs.h"

namespace ui {

std::optional<base::Bytes> JPEGRepresentation(const BitmapImageRep& bitmap, float compressionFactor)
{
    return codecs::encodeJpeg(bitmap.pixelsWide(), bitmap.pixelsHigh(), bitmap.bitmapData(), compressionFactor);
}

std::optional<base::Bytes> GIFRepresentation(const BitmapImageRep& bitmap)
{
    return codecs::encodeGif(bitmap.pixelsWide(), bitmap.pixelsHigh(), bitmap.bitmapData());
}

} // namespace ui
