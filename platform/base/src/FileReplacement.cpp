#include "base/FileReplacement.h"

#include <cerrno>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A new empty file beside `destination`, named after it and hidden; empty path on failure.
fs::path makeTemporaryBeside(const fs::path& destination, std::error_code& error)
{
    const fs::path folder = destination.has_parent_path() ? destination.parent_path() : fs::path(".");
    // Appended rather than "." + name: GCC 12's release build warns on that form (-Wrestrict).
    std::string hidden = ".";
    hidden += destination.filename().string();
    hidden += ".XXXXXX";
    const std::string pattern = (folder / hidden).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error.assign(errno, std::generic_category());
        return {};
    }
    ::close(fd);
    return fs::path(name.data());
}

} // namespace

namespace base {

std::error_code copyFileReplacing(const fs::path& source, const fs::path& destination)
{
    std::error_code error;
    if (!fs::is_regular_file(source, error))
        return error ? error : std::make_error_code(std::errc::invalid_argument);
    const fs::path temporary = makeTemporaryBeside(destination, error);
    if (error)
        return error;
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(temporary, destination, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return error;
}

} // namespace base
