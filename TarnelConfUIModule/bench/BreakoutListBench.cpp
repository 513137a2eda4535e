// Fills a breakout list the way the main dialog does: 2,000 rows added
// without a layout, then laid out twice. Reported: the time of each layout
// and the row frames the second one set (none moved, so 0 is expected).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "breakout/list/VMListItemView.h"
#include "breakout/list/VMListView.h"

namespace {

constexpr int kRows = 2000;

void BM_BreakoutListTwoLayouts(benchmark::State& state)
{
    double firstMs = 0;
    double secondMs = 0;
    double secondFrames = 0;
    for (auto _ : state) {
        auto list = VMListView::create(ui::Rect(0, 0, 300, 400));
        for (int i = 0; i < kRows; ++i) {
            auto row = VMListItemView::create(ui::Rect(0, 0, 300, 30));
            row->setOverlayBoarder(i % 3 == 0 ? 1 : 0);
            list->addItem(row, false);
        }
        auto start = std::chrono::steady_clock::now();
        list->reLayout();
        firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        list->reLayout();
        secondMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        secondFrames = static_cast<double>(list->framesSetByLastLayout());
        benchmark::DoNotOptimize(list->count());
    }
    state.counters["first_layout_ms"] = firstMs;
    state.counters["second_layout_ms"] = secondMs;
    state.counters["second_layout_frames_set"] = secondFrames;
}

} // namespace

BENCHMARK(BM_BreakoutListTwoLayouts)->Iterations(3)->Unit(benchmark::kMillisecond);
