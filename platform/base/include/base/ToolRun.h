#pragma once

#include <filesystem>
#include <cstddef>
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

struct ToolOutput {
    int exitStatus { 0 };
    std::string output;
};

// Runs a program (a name is looked up on PATH) with the arguments as they
// stand, never through a shell, with standard input and error on /dev/null,
// and waits for it. Answers its exit status and the first `outputLimit` bytes
// of what it wrote to standard output (the rest is read and dropped, so the
// tool never blocks on a full pipe); nullopt when it could not start or did
// not exit normally.
std::optional<ToolOutput> runToolForOutput(const std::string& program, const std::vector<std::string>& arguments,
                                           size_t outputLimit);

} // namespace base
