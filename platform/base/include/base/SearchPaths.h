#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace base {

// The platform's standard directories, with its numbers.
enum class SearchPathDirectory : uint32_t {
    Document = 9,
    Caches = 13,
    ApplicationSupport = 14,
    Downloads = 15,
    Desktop = 12,
};

// Where to look: the user's own folders and the machine's shared ones.
enum SearchPathDomainMask : uint32_t {
    UserDomainMask = 1,
    LocalDomainMask = 2,
    AllDomainsMask = 0xffff,
};

// The folders the platform names for a directory in the domains, the user's
// first, as the XDG base-directory rules place them (application support in
// the data home, caches in the cache home, documents and desktop in the home
// folder, downloads where the user-folder rules name it (StandardPaths::
// downloadsFolder); the machine's application support in /usr/local/share).
// Folders are named, not created. With `expandTilde` false the user's folders
// under the home folder start with "~".
std::vector<std::filesystem::path> searchPathForDirectoriesInDomains(SearchPathDirectory directory, uint32_t domainMask,
                                                                     bool expandTilde);

} // namespace base
