#pragma once

#include <filesystem>
#include <system_error>

namespace base {

// Copies the regular file at `source` to `destination`, replacing a file
// there only once the copy is whole: the bytes go into a new temporary file in
// the destination's folder, which is then renamed over the destination (one
// step on the same file system). On any failure the destination is left as it
// was and the temporary file is removed. Answers the error, empty on success.
std::error_code copyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& destination);

} // namespace base
