#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// The components of an entry's path when it stays inside the folder it is
// unpacked into: relative, no "..", no backslash, no NUL. "." and empty
// components are dropped. nullopt for an unsafe path.
std::optional<std::vector<std::string>> safeEntryComponents(std::string_view path);

// True for a link target that stays below the link's own folder: relative,
// not empty, without ".." components. Such links cannot lead out of the
// unpacked folder, however they are combined.
bool isSafeLinkTarget(std::string_view target);

} // namespace net
