// What the Settings window's one-second refresh of the meeting statistics
// costs with all four tables filled, and whether the memory in use stays flat
// over 1,000 refreshes (every table is built anew each tick).

#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "PreMeetingBenchModule.h"

#include "base/test/HeapInUse.h"

#include "business/StatisticRecords.h"
#include "core/PTManagers.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimConfApp.h"
#include "ui/Screen.h"

namespace {

constexpr int kStatisticsRefreshTicks = 1000;

std::vector<uint8_t> statisticsBenchRecord(size_t size)
{
    std::vector<uint8_t> bytes(size, 0);
    for (size_t offset = 24; offset + 4 <= size; offset += 4)
        bytes[offset] = static_cast<uint8_t>(offset);
    return bytes;
}

void BM_StatisticsRefreshTick(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        PreMeetingBenchModule module;
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25 } });
        sim::SimConfApp& conf = module.layer().confApp();
        conf.setMeetingRunning(true);
        conf.audio().setStatisticRecord(statisticsBenchRecord(kMediaStatisticRecordSize));
        conf.video().setStatisticRecord(statisticsBenchRecord(kMediaStatisticRecordSize));
        conf.share().setStatisticRecord(statisticsBenchRecord(kMediaStatisticRecordSize));
        conf.video().setSystemInfoRecord(statisticsBenchRecord(kSystemInfoRecordSize));
        auto login = ptmanagers::loginController();
        login->openSettingWindow(6);
        base::RunLoop::main()->advance(1.0);
        // The simulated layer's log of calls is not the client's memory: it
        // only counts them here, as the host's long meetings do. (A kept log
        // grows with every tick, and its clear() keeps the deque's index.)
        module.layer().calls().clear();
        module.layer().calls().setCountOnly(true);
        const double before = static_cast<double>(base::test::heapBytesInUse());
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        for (int tick = 0; tick < kStatisticsRefreshTicks; ++tick)
            base::RunLoop::main()->advance(1.0);
        const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        const double after = static_cast<double>(base::test::heapBytesInUse());
        state.counters["us_per_tick"] = micros / kStatisticsRefreshTicks;
        state.counters["bytes_in_use_before"] = before;
        state.counters["bytes_in_use_after"] = after;
        login->destroySettingWindow();
        module.shutDown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StatisticsRefreshTick)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
