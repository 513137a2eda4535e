/*
 * Owns a private temporary folder for its lifetime: the constructor makes it or throws, and the
 * destructor deletes it with its contents.
 */
#include "sim/SimTemporaryFolder.h"

#include <cerrno>
#include <system_error>

#include "base/TemporaryFolder.h"

namespace sim {

SimTemporaryFolder::SimTemporaryFolder(const std::string& prefix)
{
    m_path = base::makePrivateTemporaryFolder(prefix);
    if (m_path.empty())
        throw std::filesystem::filesystem_error("cannot make a temporary folder", prefix, std::error_code(errno, std::generic_category()));
}

SimTemporaryFolder::~SimTemporaryFolder()
{
    std::error_code ignored;
    // Passing an error code reports deletion failures there instead of throwing from a destructor.
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace sim
