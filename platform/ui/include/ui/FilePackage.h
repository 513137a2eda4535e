#pragma once

#include <filesystem>

namespace ui {

// A file package: a folder that the desktop shows and handles as one file (an
// application bundle, a rich-text document with its pictures ...), known by
// its extension. File panels let the user choose a package where files may
// be chosen.
bool isFilePackageAtPath(const std::filesystem::path& path);

} // namespace ui
