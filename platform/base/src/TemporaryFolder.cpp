/*
 * Makes a fresh folder in the system's temporary directory; an empty path means that a step
 * failed.
 */
#include "base/TemporaryFolder.h"

#include <stdlib.h>

namespace base {

std::filesystem::path makePrivateTemporaryFolder(const std::string& prefix)
{
    std::error_code error;
    const std::filesystem::path system = std::filesystem::temp_directory_path(error);
    if (error)
        return {};
    // mkdtemp rewrites the six X's in place, hence a mutable string.
    std::string pattern = (system / (prefix + "XXXXXX")).string();
    // mkdtemp makes the folder with mode 0700.
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

} // namespace base
