/*
 * Puts off the end of the meeting by a short timer and then leads the UI loader through it: the
 * reason first, then the teardown, then the notice of the end, and the release last. The reason
 * travels inside the timer's callback, which uses this object directly.
 */
#include "core/VMConfLifeTimeMgr.h"

#include "base/Singleton.h"
#include "core/VPConfUILoader.h"

namespace {

constexpr double kLeaveDelay = 0.1;

base::Singleton<VMConfLifeTimeMgr>& sharedLifeTimeSlot()
{
    static base::Singleton<VMConfLifeTimeMgr> manager([] { return VMConfLifeTimeMgr::create(); });
    return manager;
}

} // namespace

std::shared_ptr<VMConfLifeTimeMgr> VMConfLifeTimeMgr::create()
{
    // The constructor is protected, so std::make_shared could not reach it.
    return std::shared_ptr<VMConfLifeTimeMgr>(new VMConfLifeTimeMgr());
}

VMConfLifeTimeMgr* VMConfLifeTimeMgr::sharedLifeTimeMgr() { return sharedLifeTimeSlot().get(); }

void VMConfLifeTimeMgr::leaveConference(int32_t reason)
{
    m_subscriptions.afterDelay(kLeaveDelay, [this, reason] { leaveConfAction(reason); });
}

// Each step asks for the loader again: a step may have released it.
void VMConfLifeTimeMgr::leaveConfAction(int32_t reason)
{
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->setMeetingLeaveReason(reason);
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->confirmAppshouldTerminate();
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->notifyConferenceEndedEvent();
    VPConfUILoader::uninitUILoader();
}
