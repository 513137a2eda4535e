/*
 * Holds the shared pop-up manager in a function-local singleton whose factory returns an empty
 * pointer, so a manager has to be handed in through setSharedInstanceForTesting before
 * sharedInstance can give one.
 */
#include "chatlists/VPHUDWindowManager.h"

#include "base/Singleton.h"

namespace {

// No manager is made until the tips are built.
base::Singleton<VPHUDWindowManager>& sharedManager()
{
    static base::Singleton<VPHUDWindowManager> instance([] { return std::shared_ptr<VPHUDWindowManager>(); });
    return instance;
}

} // namespace

VPHUDWindowManager* VPHUDWindowManager::sharedInstance() { return sharedManager().get(); }

void VPHUDWindowManager::setSharedInstanceForTesting(std::shared_ptr<VPHUDWindowManager> manager)
{
    sharedManager().setForTesting(std::move(manager));
}
