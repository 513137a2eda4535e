#pragma once

#include <optional>
#include <string>

#include "ui/Image.h"

// Loads the avatar pictures of contacts from their files, falling back to the
// default avatar.
//
// Not built yet: the two loaders its callers use answer nil.
class VPAvatarLoader {
public:
    // The picture at the path when it is a valid avatar file; nil otherwise.
    static ui::ImageRef imageWithPath(const std::optional<std::string>&) { return nullptr; }
    // The picture at the path, else the default avatar; nil when neither.
    static ui::ImageRef normalImage(const std::optional<std::string>&) { return nullptr; }
};
