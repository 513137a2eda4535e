#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "ui/Image.h"

// What a row of the upload window shows of a file path, and whether the
// file may be uploaded.
namespace file_upload {

// Files of this size or more are refused (512 MiB).
constexpr uint64_t kSizeLimit = 536870912;

// "0 KB", "1 KB" up to 1,024 bytes, whole KB below 1 MiB, "%.2f MB" from there.
std::string sizeDescription(uint64_t bytes);
// The size of the file at the path (0 when it cannot be read), described.
std::string sizeDescriptionOfPath(const std::filesystem::path& path);
// The desktop's icon for the file's type.
ui::ImageRef icon(const std::filesystem::path& path);
// Not a package (a bundle folder), and smaller than the limit.
bool isUploadable(const std::filesystem::path& path);

} // namespace file_upload
