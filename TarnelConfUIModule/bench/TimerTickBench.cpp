#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Clock.h"
#include "base/RunLoop.h"
#include "core/VMTimer.h"

namespace {

// One tick of a 0.1 s shared timer carrying 1,000 entries of mixed
// intervals: each tick adds the period to every entry and runs the ones due.
void BM_TimerTickWith1000Entries(benchmark::State& state)
{
    base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
    auto timer = VMTimer::create(0.1f);
    std::vector<int> observers(1'000);
    uint64_t runs = 0;
    for (size_t i = 0; i < observers.size(); ++i)
        timer->addObserver(&observers[i], i, 0.1f * static_cast<float>(1 + i % 10), 0, [&runs](uint64_t, float) { ++runs; });
    for (auto _ : state)
        timer->onTimer();
    benchmark::DoNotOptimize(runs);
    state.counters["entries"] = static_cast<double>(timer->itemCount());
    timer->cleanUp();
}
BENCHMARK(BM_TimerTickWith1000Entries)->Unit(benchmark::kMicrosecond);

} // namespace
