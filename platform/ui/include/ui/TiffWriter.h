#pragma once

#include <optional>

#include "base/Value.h"
#include "ui/Image.h"

namespace ui {

// Writes pictures as baseline TIFF: one uncompressed strip of 8-bit RGBA
// pixels with unassociated alpha, little-endian, as the pasteboard's TIFF
// type and the TIFF data of an image carry them.
class TiffWriter {
public:
    // Nullopt for an image without pixels (invalid); a vector image is drawn at its size.
    static std::optional<base::Bytes> write(const Image& image);
    static base::Bytes write(const BitmapImageRep& bitmap);
};

} // namespace ui
