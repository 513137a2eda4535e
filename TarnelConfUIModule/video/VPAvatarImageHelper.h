#pragma once

#include <string_view>

#include "ui/Image.h"

// Participants' pictures for the video tiles and lists.
class VPAvatarImageHelper {
public:
    // The picture at the path once it is downloaded, loads, and is no larger
    // than 4000 x 2500; in every other case the default avatar.
    static ui::ImageRef getAvatarByPath(std::string_view path, bool hasDownloaded);
};
