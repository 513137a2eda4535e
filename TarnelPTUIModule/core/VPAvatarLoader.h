#pragma once

#include <optional>
#include <string>

#include "ui/Image.h"

// Loads the avatar pictures of contacts from their files, falling back to the
// default avatar, and refuses files that are not usable pictures (missing,
// undecodable, empty or larger than 4000 x 2500 points).
class VPAvatarLoader {
public:
    static constexpr double kMaximumWidth = 4000;
    static constexpr double kMaximumHeight = 2500;

    // "AvatarLoaded_<text>".
    static std::string notificationName(const std::string& text);
    static std::string defaultAvatarPath();
    static ui::ImageRef defaultAvatarImage();
    // The picture at the path when it is a valid avatar file; nil otherwise.
    static ui::ImageRef imageWithPath(const std::optional<std::string>& path);
    // The picture at the path, else the default avatar; nil when neither.
    static ui::ImageRef normalImage(const std::optional<std::string>& path);
    // The path when a file is there, else "".
    static std::string resolveImagePath(const std::optional<std::string>& path);
    static bool isValidImagePath(const std::optional<std::string>& path);
};
