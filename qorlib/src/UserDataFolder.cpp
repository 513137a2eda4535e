#include "qorlib/UserDataFolder.h"

#include <cstdlib>

namespace Qor {

namespace {
std::filesystem::path dataHome()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return xdg;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "/") / ".local" / "share";
}
} // namespace

std::filesystem::path UserDataFolder() { return dataHome() / QOR_DATA_FOLDER_NAME; }

} // namespace Qor
