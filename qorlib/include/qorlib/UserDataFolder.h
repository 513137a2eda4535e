#pragma once

#include <filesystem>

namespace Qor {

// The library's folder in the user's data folder: $XDG_DATA_HOME/<product>,
// with ~/.local/share when XDG_DATA_HOME is unset or not absolute (see
// base::StandardPaths). It is named, not created.
std::filesystem::path UserDataFolder();

} // namespace Qor
