/*
 * Sorts picture files by extension, shrinks JPEG data toward a size and stores encoded pictures in
 * the picture folder. Bytes made by jpegNearTarget can go to writeNewPicture, which creates the
 * folder, takes a free name and hands back the path. The file system queries do not throw on a
 * file system error: they answer 0 or false instead.
 */
#include "chatview/PictureFiles.h"

#include <fstream>
#include <system_error>

#include "base/Date.h"
#include "base/DateFormatter.h"
#include "base/FreeFileName.h"
#include "base/StandardPaths.h"
#include "base/Strings.h"
#include "ui/ImageEncoding.h"

namespace picture_files {

namespace {

std::string timeStamp()
{
    base::DateFormatter formatter;
    formatter.setDateFormat("yyyy_MM_dd_HHmmss");
    return formatter.stringFromDate(base::Date::now());
}

} // namespace

// Only a name without a real extension gives no type: "photo" and "photo." both stop at the size
// test. Any extension other than GIF or PNG falls through to 1, so "a.bmp" and "a.jpg" get the
// same answer.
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

// A missing or unreadable file gives 0, which passes an upper size limit, so callers that care
// must test for existence first.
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

std::optional<base::Bytes> jpegNearTarget(const ui::BitmapImageRep& bitmap, int* encodings)
{
    // Counts the full-quality encoding too. The loop adds at most nine more, so the count ends
    // between 1 and 10; at factor 0.1 the data is returned even if it is still above the target.
    int made = 1;
    auto data = ui::JPEGRepresentation(bitmap, 1.0f);
    // Single precision, as the factors were always stepped: 0.9 ... 0.1, then stop.
    for (float factor = 0.9f; data && data->size() > kTargetPictureBytes && factor > 0.09f; factor -= 0.1f) {
        data = ui::JPEGRepresentation(bitmap, factor);
        ++made;
    }
    if (encodings)
        *encodings = made;
    return data;
}

std::optional<std::filesystem::path> writeNewPicture(const base::Bytes& data, bool isGIF)
{
    const auto folder = pictureFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !isFolder(folder))
        return std::nullopt;
    const auto path = freePictureName(folder, isGIF);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    // Closing flushes the buffered bytes, so the stream is tested only afterwards; a test before
    // it could miss a failed last write.
    out.close();
    if (!out)
        return std::nullopt;
    return path;
}

} // namespace picture_files
