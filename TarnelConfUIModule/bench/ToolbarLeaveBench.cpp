#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "SimulatedMeeting.h"
#include "base/Clock.h"
#include "base/RunLoop.h"
#include "core/VMTimer.h"
#include "core/VPConfHelper.h"
#include "sim/SimConfApp.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

// A meeting of `users` participants with the meeting window's toolbar
// controller (its toolbar view, strip and tips manager) over it.
class ToolbarLeaveMeeting : public SimulatedMeeting {
public:
    explicit ToolbarLeaveMeeting(int64_t users)
        : m_clock(std::make_shared<base::ManualClock>())
    {
        base::RunLoop::resetMainForTesting(m_clock);
        for (int64_t i = 0; i < users; ++i)
            layer().confApp().addUser(static_cast<uint32_t>(i + 1));
        layer().confApp().setMyUserId(1);
        toolbar = VPConfToolbarController::create();
    }
    ~ToolbarLeaveMeeting()
    {
        toolbar->cleanUp();
        toolbar.reset();
        VMTimer::setSharedTimer_0_1(nullptr);
        VPConfHelper::setSharedInstance(nullptr);
    }
    // Lets the pending raise-hand refresh run.
    void passHalfASecond() { base::RunLoop::main()->advance(0.5); }

    std::shared_ptr<VPConfToolbarController> toolbar;

private:
    std::shared_ptr<base::ManualClock> m_clock;
};

// 1,000 departures told to the toolbar controller in a burst, as the
// notification hub tells them: each refreshes the Participants button and
// lays the toolbar out, and the first schedules the one raise-hand refresh
// that the rest find pending. Reported: the time per departure, the
// business-layer calls each makes, and how many refreshes the burst left
// scheduled.
void BM_ToolbarUserLeftById(benchmark::State& state)
{
    constexpr int kLeaves = 1000;
    const int64_t users = state.range(0);
    ToolbarLeaveMeeting meeting(users);
    int64_t pendingRefreshes = 0;
    double businessCallsPerLeave = 0;
    for (auto _ : state) {
        for (int leave = 0; leave < kLeaves; ++leave)
            meeting.toolbar->userLeftById(static_cast<uint32_t>(leave % users + 1));
        state.PauseTiming();
        VMTimer* timer = VMTimer::shareTimer_0_1();
        pendingRefreshes = timer && timer->isExistObserver(meeting.toolbar.get(), VPConfToolbarController::kHandTipTimerTag) ? 1 : 0;
        businessCallsPerLeave = static_cast<double>(meeting.calls().size()) / kLeaves;
        meeting.passHalfASecond();
        meeting.calls().clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLeaves);
    state.counters["time_per_leave"] = benchmark::Counter(static_cast<double>(state.iterations() * kLeaves),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                        benchmark::Counter::OneK::kIs1000);
    state.counters["pending_hand_refreshes"] = static_cast<double>(pendingRefreshes);
    state.counters["business_calls_per_leave"] = businessCallsPerLeave;
    state.SetComplexityN(users);
}
BENCHMARK(BM_ToolbarUserLeftById)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
