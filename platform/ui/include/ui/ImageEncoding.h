#pragma once

#include <optional>

#include "base/Value.h"
#include "ui/BitmapImageRep.h"

// Encodings of a bitmap beyond the PNG and BMP of representationUsingType.
namespace ui {

// JPEG at a compression factor from 0.0 (smallest file) to 1.0 (best
// quality); JPEG has no alpha, so the pixels are drawn over white. Nullopt
// only when the encoder fails.
std::optional<base::Bytes> JPEGRepresentation(const BitmapImageRep& bitmap, float compressionFactor);
// A one-frame GIF: up to 255 colours are kept exactly, more are reduced to
// 255; pixels of alpha below 128 become the transparent colour. Nullopt for a
// bitmap wider or higher than a GIF holds (65,535 pixels).
std::optional<base::Bytes> GIFRepresentation(const BitmapImageRep& bitmap);

} // namespace ui
