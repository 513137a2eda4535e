// What one tick of the pre-meeting idle pump costs against the simulated
// business layer: it runs ten times a second on the main thread, so it must
// stay short. The figure also says how many business calls a tick makes.

#include <memory>

#include <benchmark/benchmark.h>

#include "BoundSink.h"

#include "core/VPLoader.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/SimBusinessLayer.h"

namespace {

// The calls the simulated layer records are dropped now and then, so that
// the log's growth does not count.
constexpr size_t kCallLogLimit = 100000;

// A root without members: the tick needs none.
class BareRoot final : public VPLoader { };

// The simulated business layer bound to a sink as the module binds it.
class BoundPump {
public:
    sim::SimBusinessLayer& layer() { return m_bound.layer(); }

private:
    BoundSink m_bound;
};

void BM_IdlePumpTick(benchmark::State& state)
{
    BoundPump bound;
    auto root = std::make_shared<BareRoot>();
    bound.layer().calls().clear();
    size_t calls = 0;
    for (auto _ : state) {
        root->processIdleMessages();
        if (bound.layer().calls().size() >= kCallLogLimit) {
            state.PauseTiming();
            calls += bound.layer().calls().size();
            bound.layer().calls().clear();
            state.ResumeTiming();
        }
    }
    calls += bound.layer().calls().size();
    state.counters["calls_per_tick"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdlePumpTick);

} // namespace
