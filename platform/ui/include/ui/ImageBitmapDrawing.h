#pragma once

#include "ui/BitmapImageRep.h"

namespace ui {

class Image;

// Draws a whole image into a new 32-bit RGBA bitmap (8 bits per sample, alpha
// not premultiplied, 4 x width bytes per row, rows from the top) of the given
// size in pixels, stretched to fill it with the copy operation at full
// opacity, as drawing into a bitmap graphics context does. Null for an image
// without pixels (unreadable, a placeholder) or a size of 0 or above
// BitmapImageRep::kMaxPixels.
BitmapImageRepRef drawImageIntoRGBABitmap(const Image& image, int pixelsWide, int pixelsHigh);

// The bytes between the starts of two rows of such a bitmap.
inline int bytesPerRowOfRGBABitmap(const BitmapImageRep& bitmap) { return bitmap.pixelsWide() * 4; }

} // namespace ui
