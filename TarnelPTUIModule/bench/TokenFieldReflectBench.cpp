// What laying out the recipient token field costs with many recipients: 500
// tokens in the field, one more chosen, then `reflect`, which finds each
// chosen entry's token among the existing ones (a search per entry, so the
// work grows with the square of the count) and lays out every row. Reported:
// the time per reflect.

#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"

#include "base/RunLoop.h"
#include "chatlists/VMTokenScrollView.h"
#include "chatlists/VMTokenView.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
constexpr int kTokens = 500;

void BM_TokenFieldReflectWith500Tokens(benchmark::State& state)
{
    base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
    auto scroll = VMTokenScrollView::create(ui::Rect(0, 0, 500, 120));
    auto tokens = VMTokenView::create(ui::Rect(0, 0, 498, 0));
    scroll->setDocumentView(tokens);
    for (int i = 0; i < kTokens; ++i)
        tokens->arrangedObjects().emplace_back("Recipient " + std::to_string(i));
    tokens->reflect();
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        tokens->arrangedObjects().emplace_back("One more recipient");
        const auto start = Clock::now();
        tokens->reflect();
        total += microsecondsSince(start);
        ++runs;
        state.PauseTiming();
        tokens->arrangedObjects().pop_back();
        tokens->reflect();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(tokens->rows());
    state.counters["us_per_reflect"] = runs ? total / double(runs) : 0;
    state.counters["rows"] = double(tokens->rows());
}

BENCHMARK(BM_TokenFieldReflectWith500Tokens)->Unit(benchmark::kMicrosecond);

} // namespace
