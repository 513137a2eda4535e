#include "sim/SimTemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace sim {

SimTemporaryFolder::SimTemporaryFolder(const std::string& prefix)
{
    const std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern, std::error_code(errno, std::generic_category()));
    m_path = name.data();
}

SimTemporaryFolder::~SimTemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace sim
