#include "core/VPPTMediaHelper.h"

#include "base/Singleton.h"

namespace {
base::Singleton<VPPTMediaHelper>& sharedVPPTMediaHelper()
{
    static base::Singleton<VPPTMediaHelper> instance([] { return VPPTMediaHelper::create(); });
    return instance;
}
} // namespace

VPPTMediaHelper* VPPTMediaHelper::sharedMediaHelper() { return sharedVPPTMediaHelper().get(); }

void VPPTMediaHelper::setSharedForTesting(std::shared_ptr<VPPTMediaHelper> instance) { sharedVPPTMediaHelper().setForTesting(std::move(instance)); }
