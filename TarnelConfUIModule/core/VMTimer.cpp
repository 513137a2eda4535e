#include "core/VMTimer.h"

#include "base/Singleton.h"

namespace {
// Never made on first use: empty until a timer is put in place. A reset of
// the process state between tests empties them.
std::shared_ptr<VMTimer>& sharedTimerSlot(int which)
{
    static base::Singleton<std::shared_ptr<VMTimer>> oneSecond(
        [] { return std::make_shared<std::shared_ptr<VMTimer>>(); });
    static base::Singleton<std::shared_ptr<VMTimer>> tenthSecond(
        [] { return std::make_shared<std::shared_ptr<VMTimer>>(); });
    return which == 0 ? *oneSecond.get() : *tenthSecond.get();
}
} // namespace

VMTimer* VMTimer::shareTimer_1_0() { return sharedTimerSlot(0).get(); }
VMTimer* VMTimer::shareTimer_0_1() { return sharedTimerSlot(1).get(); }
void VMTimer::setSharedTimer_1_0(std::shared_ptr<VMTimer> timer) { sharedTimerSlot(0) = std::move(timer); }
void VMTimer::setSharedTimer_0_1(std::shared_ptr<VMTimer> timer) { sharedTimerSlot(1) = std::move(timer); }
