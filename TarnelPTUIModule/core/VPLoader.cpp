#include "core/VPLoader.h"

#include "base/Singleton.h"

namespace {
// Where the root lives once initPTLoader has made it: it is never made on
// first use, so calls before initPTLoader reach nothing. A reset of the
// process state between tests empties it.
std::shared_ptr<VPLoader>& sharedLoader()
{
    static base::Singleton<std::shared_ptr<VPLoader>> slot([] { return std::make_shared<std::shared_ptr<VPLoader>>(); });
    return *slot.get();
}
} // namespace

// Not built yet: there is no root to make, so the slot stays empty.
void VPLoader::initPTLoader() { }

VPLoader* VPLoader::sharedInstance() { return sharedLoader().get(); }

void VPLoader::setSharedInstance(std::shared_ptr<VPLoader> loader) { sharedLoader() = std::move(loader); }
