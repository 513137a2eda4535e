#include "core/VMUserHelper.h"

#include "base/Singleton.h"

namespace {
// Not built yet: the factory makes no helper, so the slot stays empty until a
// test puts one there. A reset of the process state between tests empties it.
base::Singleton<VMUserHelper>& sharedUserHelper()
{
    static base::Singleton<VMUserHelper> helper([] { return std::shared_ptr<VMUserHelper>(); });
    return helper;
}
} // namespace

VMUserHelper* VMUserHelper::sharedHelper() { return sharedUserHelper().get(); }

void VMUserHelper::setSharedInstance(std::shared_ptr<VMUserHelper> helper) { sharedUserHelper().setForTesting(std::move(helper)); }
