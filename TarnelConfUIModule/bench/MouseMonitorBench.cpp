#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

#include "TNConfUI/CTNConfUI.h"
#include "annotation/VMAnnotationMgr.h"
#include "base/Clock.h"
#include "base/RunLoop.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimBusinessLayer.h"
#include "ui/Event.h"

namespace {

constexpr int kMoves = 10'000;

struct MonitorBenchAnnotation final : VMAnnotationMgr {
    void receiveCGEvent(const ui::Event&) override { ++heard; }
    uint64_t heard { 0 };
};

struct MonitorBenchShareMgr final : VMShareMgr { };

struct MonitorBenchMainUIMgr final : VMMainUIMgr { };

// Three annotation managers, a share manager and the meeting window manager
// (its side panel closed) in the UI manager's place.
struct MonitorBenchUIMgr final : VPConfUIMgr {
    std::shared_ptr<VMMainUIMgr> main { new MonitorBenchMainUIMgr() };
    std::shared_ptr<VMShareMgr> share { new MonitorBenchShareMgr() };
    std::vector<std::shared_ptr<VMAnnotationMgr>> annotations { std::make_shared<MonitorBenchAnnotation>(),
                                                                std::make_shared<MonitorBenchAnnotation>(),
                                                                std::make_shared<MonitorBenchAnnotation>() };
    std::shared_ptr<VMMainUIMgr> mainUIMgr() const override { return main; }
    std::shared_ptr<VMShareMgr> shareMgr() const override { return share; }
    const std::vector<std::shared_ptr<VMAnnotationMgr>>& annotationMgrArray() const override { return annotations; }
};

struct MonitorBenchHelper final : VPConfHelper {
    bool sharing { false };
    bool isSendingSharing() const override { return sharing; }
};

// 10,000 mouse moves through the monitor's fan-out, every other one while the
// local user shares with three annotation managers. Reported: the mean and the
// 99th-percentile time per event, in microseconds.
void BM_MouseMoveFanOut(benchmark::State& state)
{
    base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
    sim::SimBusinessLayer layer;
    CTNConfUI sink;
    sink.SetConfMgrAPI(layer.confMgrAPI());
    g_pConfUI = &sink;
    auto uiMgr = std::shared_ptr<MonitorBenchUIMgr>(new MonitorBenchUIMgr());
    auto helper = std::shared_ptr<MonitorBenchHelper>(new MonitorBenchHelper());
    VPConfUIMgr::setSharedInstance(uiMgr);
    VPConfHelper::setSharedInstance(helper);
    auto monitor = VMEventMonitorMgr::create();
    auto move = ui::Event::mouseEvent(ui::EventType::MouseMoved, ui::Point(300, 200));

    std::vector<double> micros;
    micros.reserve(kMoves);
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < kMoves; ++i) {
            helper->sharing = i % 2 == 1;
            const auto start = std::chrono::steady_clock::now();
            monitor->HandleMouseEvent(*move);
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        layer.calls().clear();
    }
    std::sort(micros.begin(), micros.end());
    state.counters["mean_us"] = std::accumulate(micros.begin(), micros.end(), 0.0) / static_cast<double>(micros.size());
    state.counters["p99_us"] = micros[static_cast<size_t>(0.99 * static_cast<double>(micros.size()))];

    VPConfUIMgr::setSharedInstance(nullptr);
    VPConfHelper::setSharedInstance(nullptr);
    g_pConfUI = nullptr;
}
BENCHMARK(BM_MouseMoveFanOut)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
