/*
 * Puts each picture through one check, isValidImagePath, before handing it out. imageWithPath
 * answers null for a refused file, and normalImage then tries the bundled default under the same
 * check. The class keeps no state of its own.
 */
#include "core/VPAvatarLoader.h"

#include <filesystem>

#include "VCommonUI/VPBundleHelper.h"

namespace {
bool fileExists(const std::string& path)
{
    // With an error code passed in, a failed lookup counts as a missing file instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}
} // namespace

std::string VPAvatarLoader::notificationName(const std::string& text) { return "AvatarLoaded_" + text; }

std::string VPAvatarLoader::defaultAvatarPath() { return VPBundleHelper::resBundlePathForResource("Avatar_Default", "png"); }

ui::ImageRef VPAvatarLoader::defaultAvatarImage() { return normalImage(defaultAvatarPath()); }

ui::ImageRef VPAvatarLoader::imageWithPath(const std::optional<std::string>& path)
{
    return isValidImagePath(path) ? ui::Image::imageWithContentsOfFile(*path) : nullptr;
}

ui::ImageRef VPAvatarLoader::normalImage(const std::optional<std::string>& path)
{
    if (ui::ImageRef image = imageWithPath(path))
        return image;
    return imageWithPath(defaultAvatarPath());
}

std::string VPAvatarLoader::resolveImagePath(const std::optional<std::string>& path)
{
    // Only existence is tested, so a path given back here can still be refused by imageWithPath.
    return path && fileExists(*path) ? *path : std::string();
}

bool VPAvatarLoader::isValidImagePath(const std::optional<std::string>& path)
{
    if (!path || path->empty() || !fileExists(*path))
        return false;
    const ui::ImageRef image = ui::Image::imageWithContentsOfFile(*path);
    if (!image)
        return false;
    const ui::Size size = image->size();
    // The limits themselves are allowed: 4000 x 2500 passes, 4001 x 2500 does not.
    if (size.width <= 0 || size.width > kMaximumWidth || size.height <= 0 || size.height > kMaximumHeight)
        return false;
    return image->isValid();
}
