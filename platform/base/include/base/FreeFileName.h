#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

// A path in `folder` that nothing takes yet, a dangling symbolic link
// counting as taken: folder/name itself, else "<stem>(n)<.extension>" (the
// last extension only, "a.tar(1).gz") or, for a name without an extension,
// "<name>(n)", with the first n from 1 that is free. The name is used as
// given: a caller with a name from elsewhere makes it one component first.
std::filesystem::path freePathInFolder(const std::filesystem::path& folder, const std::string& name);

// A name from elsewhere (a peer, a server) made one plain component to save
// under: cut at a NUL, only what follows the last '/' kept, leading dots
// dropped, so that "..", "../x" or "a/.." cannot lead out of the folder and
// no hidden file is made. Empty when nothing is left.
std::string plainFileName(std::string_view name);

} // namespace base
