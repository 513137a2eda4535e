/*
 * Measures the cost of posting when 1,200 observers are registered, for one name and for all 60.
 * Setup stays outside the timed loops, and the observers' callbacks count the deliveries reported
 * as items.
 */
#include <array>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/NotificationCenter.h"

namespace {

constexpr int kNames = 60;
constexpr int kObserversPerName = 20;

// A center with kNames names of kObserversPerName observers each, every
// observer with its own identity, as a large window hierarchy registers them.
class PopulatedCenter {
public:
    // The callbacks capture this and observers are registered by addresses inside the object, so
    // it must not be copied or moved.
    PopulatedCenter()
    {
        for (int n = 0; n < kNames; ++n)
            names.push_back("BenchNotification" + std::to_string(n));
        // Each name takes 20 consecutive addresses: name 2, observer 5 registers as
        // &observers[45].
        for (int n = 0; n < kNames; ++n)
            for (int o = 0; o < kObserversPerName; ++o)
                center.addObserver(&observers[n * kObserversPerName + o], names[n], nullptr,
                                   [this](const base::Notification&) { ++deliveries; });
    }

    base::NotificationCenter center;
    std::vector<std::string> names;
    std::array<char, kNames * kObserversPerName> observers {};
    int64_t deliveries { 0 };
};

void BM_PostOneName(benchmark::State& state)
{
    PopulatedCenter populated;
    for (auto _ : state)
        populated.center.post(populated.names[kNames / 2]);
    benchmark::DoNotOptimize(populated.deliveries);
    state.SetItemsProcessed(populated.deliveries);
}
BENCHMARK(BM_PostOneName);

void BM_PostAllNames(benchmark::State& state)
{
    PopulatedCenter populated;
    for (auto _ : state)
        for (const auto& name : populated.names)
            populated.center.post(name);
    benchmark::DoNotOptimize(populated.deliveries);
    // One iteration posts to 60 * 20 = 1,200 observers; counting deliveries keeps the rate
    // comparable with BM_PostOneName.
    state.SetItemsProcessed(populated.deliveries);
}
BENCHMARK(BM_PostAllNames);

} // namespace
