/*
 * Forwards idle and termination events to the assistant manager, and keeps the forwarding object
 * itself in one replaceable, process-wide slot.
 */
#include "phone/VMAssistantProcessHelper.h"

#include "base/Singleton.h"
#include "phone/assistant/VelaAssistantAppMgr.h"

namespace {

base::Singleton<VMAssistantProcessHelper>& sharedAssistantHelper()
{
    // A function static, so the slot is built on first use.
    static base::Singleton<VMAssistantProcessHelper> instance([] { return VMAssistantProcessHelper::create(); });
    return instance;
}

} // namespace

VMAssistantProcessHelper* VMAssistantProcessHelper::sharedInstance() { return sharedAssistantHelper().get(); }

void VMAssistantProcessHelper::setSharedInstance(std::shared_ptr<VMAssistantProcessHelper> helper)
{
    sharedAssistantHelper().setForTesting(std::move(helper));
}

std::shared_ptr<VMAssistantProcessHelper> VMAssistantProcessHelper::create()
{
    // The constructor is protected, so make_shared could not reach it.
    return std::shared_ptr<VMAssistantProcessHelper>(new VMAssistantProcessHelper());
}

void VMAssistantProcessHelper::energizeIdleProcess()
{
    if (VelaAssistantAppMgr* manager = VelaAssistantAppMgr::sharedManager())
        manager->EnergizeIdle();
}

// The call delegate is destroyed before the assistant is told to stop; keep that order. Without a
// manager there is nothing to take down.
void VMAssistantProcessHelper::onAppWilTerm()
{
    VelaAssistantAppMgr* manager = VelaAssistantAppMgr::sharedManager();
    if (!manager)
        return;
    manager->DestroySIPCallDelegate();
    manager->StopAssistant();
}
