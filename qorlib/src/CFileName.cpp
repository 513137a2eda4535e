/*
 * Works out two folder paths, logs under the library's data folder and avatars under the cache
 * home; another folder code or an empty cache home gives a default-constructed CFileName.
 */
#include "qorlib/CFileName.h"

#include "base/StandardPaths.h"
#include "qorlib/UserDataFolder.h"

namespace Qor {

CFileName CFileName::GetLogParentPath() { return CFileName((UserDataFolder() / "logs").c_str()); }

CFileName CFileName::GetSpecialDirectory(int32_t folder, int32_t /*flag*/)
{
    if (folder != kAvatarCacheFolder)
        return {};
    const auto cache = base::StandardPaths::cacheHome();
    if (cache.empty())
        return {};
    return CFileName((cache / "vela" / "avatars").c_str());
}

} // namespace Qor
