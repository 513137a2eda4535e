/*
 * Turns a file path into what an upload row shows, a size text and a type icon, and decides
 * whether the file may be uploaded. The size text and the decision both rest on fileSize, which
 * gives 0 instead of throwing.
 */
#include "chatlists/upload/FileUploadPath.h"

#include <cstdio>
#include <system_error>

#include "ui/FilePackage.h"
#include "ui/FileTypeIcon.h"

namespace file_upload {

namespace {
constexpr uint64_t kKilo = 1024;
constexpr uint64_t kMega = 1048576;

uint64_t fileSize(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return 0;
    const uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<uint64_t>(size);
}
} // namespace

// The divisions are made in single precision, as the sizes are shown.
std::string sizeDescription(uint64_t bytes)
{
    char text[32];
    if (bytes >= kMega) {
        // 1,572,864 bytes give "1.50 MB".
        std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(static_cast<float>(bytes) / static_cast<float>(kMega)));
        return text;
    }
    if (bytes == 0)
        return "0 KB";
    if (bytes <= kKilo)
        return "1 KB";
    // The cast drops the fraction: 1,536 bytes and 2,047 bytes both show "1 KB".
    std::snprintf(text, sizeof text, "%u KB", static_cast<unsigned>(static_cast<float>(bytes) / static_cast<float>(kKilo)));
    return text;
}

std::string sizeDescriptionOfPath(const std::filesystem::path& path) { return sizeDescription(fileSize(path)); }

ui::ImageRef icon(const std::filesystem::path& path)
{
    const std::string extension = path.extension().string();
    // The leading dot is cut off. The empty case is kept apart because substr(1) on an empty
    // string throws.
    return ui::iconForFileType(extension.empty() ? extension : extension.substr(1));
}

bool isUploadable(const std::filesystem::path& path)
{
    if (ui::isFilePackageAtPath(path))
        return false;
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return false;
    return fileSize(path) < kSizeLimit;
}

} // namespace file_upload
