#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/Clock.h"
#include "base/RunLoop.h"
#include "base/Timer.h"

namespace {

// Schedules 10,000 one-shot timers with spread-out due times and runs the
// manual clock past all of them.
void BM_ScheduleAndFire10000Timers(benchmark::State& state)
{
    for (auto _ : state) {
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        auto* loop = base::RunLoop::main();
        int fired = 0;
        std::vector<std::shared_ptr<base::Timer>> timers;
        timers.reserve(10'000);
        for (int i = 0; i < 10'000; ++i) {
            timers.push_back(base::Timer::create(0.001 * (i % 997), false, [&](base::Timer&) { ++fired; }));
            loop->addTimer(timers.back());
        }
        loop->advance(1.0);
        benchmark::DoNotOptimize(fired);
    }
}
BENCHMARK(BM_ScheduleAndFire10000Timers)->Unit(benchmark::kMillisecond);

// Delayed performs scheduled and cancelled by target, the pattern of views
// that debounce their refreshes.
void BM_PerformAndCancel(benchmark::State& state)
{
    base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
    auto* loop = base::RunLoop::main();
    int target = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            loop->performAfterDelay(&target, "refresh", i, 0.1, [] { });
        loop->cancelPerforms(&target);
    }
}
BENCHMARK(BM_PerformAndCancel);

} // namespace
