#pragma once

#include <cstdint>

#include "ui/Image.h"

// Images with rounded corners (avatars, room pictures).
class ImageRoundedCorner {
public:
    // A new image of the same size whose corners are cut to quarter circles
    // of that radius; radius 0 keeps the plain rectangle. A radius above half
    // the shorter side is held to it (a circle or a capsule). Null for a null
    // or undecodable image.
    static ui::ImageRef roundedCornerImage(const ui::ImageRef& image, int64_t radius);
};
