#include "core/VPConfUILoader.h"

#include "base/Singleton.h"

namespace {
// Where the loader lives once initUILoader has made it: it is never made on
// first use, so calls before initUILoader reach nothing. A reset of the
// process state between tests empties it.
std::shared_ptr<VPConfUILoader>& sharedLoader()
{
    static base::Singleton<std::shared_ptr<VPConfUILoader>> slot(
        [] { return std::make_shared<std::shared_ptr<VPConfUILoader>>(); });
    return *slot.get();
}
} // namespace

// Not built yet: there is no loader to make, so the slot stays empty.
void VPConfUILoader::initUILoader() { }

void VPConfUILoader::uninitUILoader() { sharedLoader().reset(); }

VPConfUILoader* VPConfUILoader::sharedInstance() { return sharedLoader().get(); }

void VPConfUILoader::setSharedInstance(std::shared_ptr<VPConfUILoader> loader) { sharedLoader() = std::move(loader); }
