#include "core/VPConfHelper.h"

#include "base/Singleton.h"

namespace {
// Not built yet: the factory makes no helper, so the slot stays empty until a
// test puts one there. A reset of the process state between tests empties it.
base::Singleton<VPConfHelper>& sharedHelper()
{
    static base::Singleton<VPConfHelper> helper([] { return std::shared_ptr<VPConfHelper>(); });
    return helper;
}
} // namespace

VPConfHelper* VPConfHelper::sharedConfHelper() { return sharedHelper().get(); }

void VPConfHelper::setSharedInstance(std::shared_ptr<VPConfHelper> helper) { sharedHelper().setForTesting(std::move(helper)); }
