#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/Value.h"

namespace ui {
class BitmapImageRep;
}

// Where the chat pane keeps the pictures it re-encodes, how it names them,
// and the size rules of what it sends.
namespace picture_files {

// Pictures of more bytes are refused (8 MB); files of more bytes too (512 MB - 1).
inline constexpr uintmax_t kMaxPictureBytes = 8388608;
inline constexpr uintmax_t kMaxFileBytes = 536870911;
// The local notice of a refused picture (the system's own text, not localized).
inline constexpr const char* kPictureTooLargeNotice = "The image size exceeds the limit (8MB). Please send it as a file.";

// The message type of a picture by its extension, regardless of case: 6 GIF,
// 5 PNG, 1 anything else; nullopt for a path without extension.
std::optional<int32_t> pictureTypeOfPath(const std::filesystem::path& path);
// Library/Logs/pelto/image/ in the user's home folder.
std::filesystem::path pictureFolder();
// "Screenshot" + the local time as yyyy_MM_dd_HHmmss + ".jpg" (".gif"), or,
// when that exists, the first free "Screenshot<time>(N).jpg" from N = 1.
std::filesystem::path freePictureName(const std::filesystem::path& folder, bool isGIF);
// The size of the file; 0 for a missing one.
uintmax_t fileSizeAt(const std::filesystem::path& path);
bool isFolder(const std::filesystem::path& path);

// A picture is re-encoded to stay about this size.
inline constexpr size_t kTargetPictureBytes = 1000000;
// JPEG at factor 1.0, then 0.9 down to 0.1 while larger than the target; the
// last one is kept whatever its size. Counts the encodings made in `encodings`.
std::optional<base::Bytes> jpegNearTarget(const ui::BitmapImageRep& bitmap, int* encodings = nullptr);
// Writes the data as a new picture of the picture folder, which is made when
// missing: its path, or nullopt when the folder or the file cannot be written.
std::optional<std::filesystem::path> writeNewPicture(const base::Bytes& data, bool isGIF);

} // namespace picture_files
