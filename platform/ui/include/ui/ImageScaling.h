#pragma once

#include <string>
#include <vector>

#include "ui/BitmapImageRep.h"
#include "ui/Geometry.h"
#include "ui/Image.h"

namespace ui {

// How pixels are resampled to another size, with the platform's numbers.
// High averages every source pixel a new pixel covers when shrinking (no
// source pixel is skipped); enlarging, and the other choices, are bilinear.
enum class ImageInterpolation { Default = 0, None = 1, Low = 2, High = 3, Medium = 4 };

// The bitmap resampled to that many pixels; null for an invalid size.
BitmapImageRepRef resampledBitmap(const BitmapImageRep& bitmap, int pixelsWide, int pixelsHigh,
                                  ImageInterpolation interpolation);
// The image redrawn at that size with the interpolation (what
// imageScaledToSize does, with a choice of quality); null as there.
ImageRef imageScaledToSize(const Image& image, Size size, ImageInterpolation interpolation);
// The file extensions of the pictures an image can be made from.
std::vector<std::string> imageUnfilteredTypes();

} // namespace ui
