#pragma once

#include <filesystem>
#include <string>

namespace base {

// A path in `folder` that nothing takes yet, a dangling symbolic link
// counting as taken: folder/name itself, else "<stem>(n)<.extension>" (the
// last extension only, "a.tar(1).gz") or, for a name without an extension,
// "<name>(n)", with the first n from 1 that is free. The name is used as
// given: a caller with a name from elsewhere makes it one component first.
std::filesystem::path freePathInFolder(const std::filesystem::path& folder, const std::string& name);

} // namespace base
