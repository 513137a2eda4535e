#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace base {

// Runs a tool in the given working directory (the calling process's own
// stays as it is, so other threads are not disturbed) and waits for it, the
// arguments passed as they stand, never through a shell. The exit status;
// nullopt when it could not start or did not exit normally.
std::optional<int> runToolAndWait(const std::filesystem::path& tool, const std::vector<std::string>& arguments,
                                  const std::filesystem::path& workingDirectory);

} // namespace base
