#include "chatview/files/PictureFiles.h"

#include <system_error>

#include "base/Date.h"
#include "base/DateFormatter.h"
#include "base/FreeFileName.h"
#include "base/StandardPaths.h"
#include "base/Strings.h"

namespace picture_files {

namespace {

std::string timeStamp()
{
    base::DateFormatter formatter;
    formatter.setDateFormat("yyyy_MM_dd_HHmmss");
    return formatter.stringFromDate(base::Date::now());
}

} // namespace

std::optional<int32_t> pictureTypeOfPath(const std::filesystem::path& path)
{
    const std::string extension = path.extension().string();
    if (extension.size() < 2)
        return std::nullopt;
    if (base::caseInsensitiveEquals(extension, ".gif"))
        return 6;
    if (base::caseInsensitiveEquals(extension, ".png"))
        return 5;
    return 1;
}

std::filesystem::path pictureFolder() { return base::StandardPaths::homeFolder() / "Library" / "Logs" / "pelto" / "image"; }

std::filesystem::path freePictureName(const std::filesystem::path& folder, bool isGIF)
{
    return base::freePathInFolder(folder, "Screenshot" + timeStamp() + (isGIF ? ".gif" : ".jpg"));
}

uintmax_t fileSizeAt(const std::filesystem::path& path)
{
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

bool isFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace picture_files
