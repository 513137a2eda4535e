#pragma once

#include <string_view>

#include "ui/Image.h"

// The meeting's named images. Only the lookup by name is here yet; the image
// sets of the video tiles come with them.
class VPConfImageHelper {
public:
    // The image of that name from the shared framework's resources; null when
    // there is none.
    static ui::ImageRef getConfImage(std::string_view name);
};
