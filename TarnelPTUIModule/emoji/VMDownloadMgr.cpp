#include "emoji/VMDownloadMgr.h"

#include <mutex>
#include <set>

#include "base/Singleton.h"

namespace {

// The add-on types a test marked installed.
struct InstalledAddons {
    std::mutex lock;
    std::set<int> types;
};

base::Singleton<InstalledAddons>& installedAddons()
{
    static base::Singleton<InstalledAddons> instance([] { return std::make_shared<InstalledAddons>(); });
    return instance;
}

bool isAddonType(int type)
{
    return type == VMDownloadMgr::kCodeSnippetAddon || type == VMDownloadMgr::kRetinaImagesAddon
        || type == VMDownloadMgr::kPhoneAddon;
}

} // namespace

bool VMDownloadMgr::isInstalledForType(int type)
{
    InstalledAddons* addons = installedAddons().get();
    if (!addons || !isAddonType(type))
        return false;
    std::lock_guard guard(addons->lock);
    return addons->types.count(type) != 0;
}

void VMDownloadMgr::setInstalledForTesting(int type, bool installed)
{
    InstalledAddons* addons = installedAddons().get();
    if (!addons)
        return;
    std::lock_guard guard(addons->lock);
    if (installed)
        addons->types.insert(type);
    else
        addons->types.erase(type);
}
