#pragma once

#include <filesystem>
#include <string>

namespace base {

// Makes a new folder that only this user may enter, in the system's temporary
// folder, named `prefix` followed by six random characters. Answers the empty
// path when none can be made.
std::filesystem::path makePrivateTemporaryFolder(const std::string& prefix);

} // namespace base
