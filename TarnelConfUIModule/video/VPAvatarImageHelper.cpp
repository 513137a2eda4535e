/*
 * Finds participants' pictures and turns picture paths into images fit to show. The path lookups
 * ask the conference API for the user and yield either the path the user reports or a name built
 * in the avatar cache folder; they do not check that the file exists. That check comes at loading,
 * where a single routine tests the file, decodes it and applies the size limit for the image
 * getters and the validity test alike. No state is kept, so each call reads the disk again.
 */
#include "video/VPAvatarImageHelper.h"

#include <filesystem>
#include <system_error>

#include "VCommonUI/VPBundleHelper.h"
#include "base/StandardPaths.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/VMConfHelper.h"
#include "qorlib/CFileName.h"

namespace {

constexpr double kMaxAvatarWidth = 4000;
constexpr double kMaxAvatarHeight = 2500;

bool isUsableAvatar(const ui::ImageRef& image)
{
    if (!image || !image->isValid())
        return false;
    // The limits are inclusive: 4000 x 2500 passes, 4001 x 2500 does not, and an image with a zero
    // side is refused.
    const ui::Size size = image->size();
    return size.width > 0 && size.width <= kMaxAvatarWidth && size.height > 0 && size.height <= kMaxAvatarHeight;
}

bool isExistingFile(std::string_view path)
{
    // The overload with an error code reports an unreadable path as false where the other one
    // would throw.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

// A file that is missing, truncated or no image at all loads as nothing.
ui::ImageRef loadUsableAvatar(std::string_view path)
{
    if (!isExistingFile(path))
        return nullptr;
    auto image = ui::Image::imageWithContentsOfFile(std::filesystem::path(path));
    return isUsableAvatar(image) ? image : nullptr;
}

std::optional<std::string> nonEmpty(std::string text)
{
    if (text.empty())
        return std::nullopt;
    return text;
}

} // namespace

ui::ImageRef VPAvatarImageHelper::getAvatarByPath(std::string_view path, bool hasDownloaded)
{
    if (auto image = getRealAvatarByPath(path, hasDownloaded))
        return image;
    return VPBundleHelper::resBundleImageForResource("Avatar_Default", "png");
}

ui::ImageRef VPAvatarImageHelper::getRealAvatarByPath(std::string_view path, bool hasDownloaded)
{
    // Until the download is reported complete the disk is not touched, so a half-written file is
    // not decoded.
    return hasDownloaded ? loadUsableAvatar(path) : nullptr;
}

std::optional<std::string> VPAvatarImageHelper::getUserAvatarPathByUser(uint32_t userId)
{
    auto* conf = VMConfHelper::getConfApi();
    auto* user = conf ? conf->GetUserById(userId) : nullptr;
    return user ? nonEmpty(user->GetPicturePath().str()) : std::nullopt;
}

std::optional<std::string> VPAvatarImageHelper::getUserAvatarPath(std::string_view text)
{
    // The identifier comes from the meeting's peers: one that would leave
    // the cache folder ("../x", "a/b") names no cached picture.
    const std::string fileName = "avatar_" + std::string(text);
    // The empty text needs its own test, because fileName always carries the prefix and so is
    // never empty.
    if (text.empty() || !base::StandardPaths::isSingleName(fileName))
        return std::nullopt;
    const auto folder = Qor::CFileName::GetSpecialDirectory(Qor::CFileName::kAvatarCacheFolder, 0);
    return folder.str() + "/" + fileName;
}

std::optional<std::string> VPAvatarImageHelper::getAvatarPathByUserID(uint32_t userId)
{
    auto* conf = VMConfHelper::getConfApi();
    // The list serves only as a sign that the meeting has one; the user itself is looked up
    // through the conference API.
    auto* list = conf ? conf->GetUserList() : nullptr;
    auto* user = list ? conf->GetUserById(userId) : nullptr;
    if (!user)
        return std::nullopt;
    return getUserAvatarPath(user->GetUserIdentifier().str());
}

bool VPAvatarImageHelper::isValidImagePath(std::string_view path) { return loadUsableAvatar(path) != nullptr; }
