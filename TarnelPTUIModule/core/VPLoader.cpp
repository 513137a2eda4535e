#include "core/VPLoader.h"

namespace {
std::shared_ptr<VPLoader>& sharedLoader()
{
    static std::shared_ptr<VPLoader> loader;
    return loader;
}
} // namespace

void VPLoader::initPTLoader() { }

VPLoader* VPLoader::sharedInstance() { return sharedLoader().get(); }

void VPLoader::setSharedInstance(std::shared_ptr<VPLoader> loader) { sharedLoader() = std::move(loader); }
