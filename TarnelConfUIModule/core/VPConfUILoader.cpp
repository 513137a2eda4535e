#include "core/VPConfUILoader.h"

namespace {
std::shared_ptr<VPConfUILoader>& sharedLoader()
{
    static std::shared_ptr<VPConfUILoader> loader;
    return loader;
}
} // namespace

void VPConfUILoader::initUILoader() { }

VPConfUILoader* VPConfUILoader::sharedInstance() { return sharedLoader().get(); }

void VPConfUILoader::setSharedInstance(std::shared_ptr<VPConfUILoader> loader) { sharedLoader() = std::move(loader); }
