#include "phone/VMCorvaneInteractionMgr.h"

#include "base/Singleton.h"

namespace {
base::Singleton<VMCorvaneInteractionMgr>& sharedVMCorvaneInteractionMgr()
{
    static base::Singleton<VMCorvaneInteractionMgr> instance([] { return VMCorvaneInteractionMgr::create(); });
    return instance;
}
} // namespace

VMCorvaneInteractionMgr* VMCorvaneInteractionMgr::sharedVMCorvaneMgr() { return sharedVMCorvaneInteractionMgr().get(); }

void VMCorvaneInteractionMgr::setSharedForTesting(std::shared_ptr<VMCorvaneInteractionMgr> instance) { sharedVMCorvaneInteractionMgr().setForTesting(std::move(instance)); }
