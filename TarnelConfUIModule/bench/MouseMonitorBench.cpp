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
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/UIMgrStandIn.h"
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

// Three annotation managers, a share manager and the meeting window manager
// (its side panel closed) in the UI manager's place.
std::shared_ptr<confui::test::UIMgrStandIn> installMonitorBenchUIMgr()
{
    auto uiMgr = confui::test::UIMgrStandIn::install();
    uiMgr->swap(&VPConfUIMgr::mainUIMgr, confui::test::MainUIMgrStandIn::create());
    uiMgr->swap(&VPConfUIMgr::shareMgr, std::shared_ptr<VMShareMgr>(new MonitorBenchShareMgr()));
    uiMgr->swap(&VPConfUIMgr::annotationMgrArray,
                std::vector<std::shared_ptr<VMAnnotationMgr>> { std::make_shared<MonitorBenchAnnotation>(),
                                                                std::make_shared<MonitorBenchAnnotation>(),
                                                                std::make_shared<MonitorBenchAnnotation>() });
    return uiMgr;
}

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
    auto uiMgr = installMonitorBenchUIMgr();
    auto helper = std::shared_ptr<MonitorBenchHelper>(new MonitorBenchHelper());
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

    confui::test::UIMgrStandIn::uninstall();
    VPConfHelper::setSharedInstance(nullptr);
    g_pConfUI = nullptr;
}
BENCHMARK(BM_MouseMoveFanOut)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
