#include "video/VPAvatarImageHelper.h"

#include <filesystem>
#include <system_error>

#include "VCommonUI/VPBundleHelper.h"

namespace {

constexpr double kMaxAvatarWidth = 4000;
constexpr double kMaxAvatarHeight = 2500;

bool isUsableAvatar(const ui::ImageRef& image)
{
    if (!image || !image->isValid())
        return false;
    const ui::Size size = image->size();
    return size.width > 0 && size.width <= kMaxAvatarWidth && size.height > 0 && size.height <= kMaxAvatarHeight;
}

} // namespace

ui::ImageRef VPAvatarImageHelper::getAvatarByPath(std::string_view path, bool hasDownloaded)
{
    std::error_code error;
    if (!path.empty() && hasDownloaded && std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
        auto image = ui::Image::imageWithContentsOfFile(std::filesystem::path(path));
        if (isUsableAvatar(image))
            return image;
    }
    return VPBundleHelper::resBundleImageForResource("Avatar_Default", "png");
}
