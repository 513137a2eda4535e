#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

#include "BenchModule.h"
#include "annotation/VMAnnotationMgr.h"
#include "confui/test/ReadyMeeting.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimShare.h"
#include "ui/Event.h"

namespace {

constexpr int kMoves = 10'000;
// The conference's share status while the local user's share is sent.
constexpr int32_t kMonitorBenchSending = 2;

// Three annotation managers that only count what they hear stand in the UI
// manager's list, the one operation the meeting's UI manager is given in
// place of its own, so that the monitor's own fan-out shows (what the real
// managers do with a click is measured by AnnotationClickBench).
struct MonitorBenchAnnotation final : VMAnnotationMgr {
    void receiveCGEvent(const ui::Event&) override { ++heard; }
    uint64_t heard { 0 };
};

// The ready meeting the module brought up, its UI made again by the loader
// on a UI manager that hands out the three annotation managers; everything
// else (the meeting window, the share manager, the monitor) is the meeting's own.
std::shared_ptr<confui::test::UIMgrStandIn> readyMeetingWithAnnotations(BenchModule& module,
                                                                        const std::vector<std::shared_ptr<VMAnnotationMgr>>& annotations)
{
    confui::test::makeLocalUser(module.layer().confApp());
    auto uiMgr = confui::test::UIMgrStandIn::takeOver();
    uiMgr->swap(&VPConfUIMgr::annotationMgrArray, annotations);
    return confui::test::makeMeetingReady(module.layer()) ? uiMgr : nullptr;
}

// 10,000 mouse moves through the monitor's fan-out, every other one while the
// local user shares with three annotation managers. Reported: the mean and the
// 99th-percentile time per event, in microseconds.
void BM_MouseMoveFanOut(benchmark::State& state)
{
    BenchModule module;
    const auto annotation = std::make_shared<MonitorBenchAnnotation>();
    auto uiMgr = readyMeetingWithAnnotations(module, { annotation, std::make_shared<MonitorBenchAnnotation>(),
                                                       std::make_shared<MonitorBenchAnnotation>() });
    auto monitor = managers::eventMonitorMgr();
    if (!uiMgr || !monitor) {
        state.SkipWithError("the meeting did not get ready with its event monitor");
        return;
    }
    auto& share = module.layer().confApp().share();
    auto move = ui::Event::mouseEvent(ui::EventType::MouseMoved, ui::Point { 300, 200 });

    std::vector<double> micros;
    micros.reserve(kMoves);
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < kMoves; ++i) {
            share.setShareStatus(i % 2 == 1 ? kMonitorBenchSending : 0);
            const auto start = std::chrono::steady_clock::now();
            monitor->HandleMouseEvent(*move);
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        module.layer().calls().clear();
    }
    share.setShareStatus(0);
    std::sort(micros.begin(), micros.end());
    state.counters["mean_us"] = std::accumulate(micros.begin(), micros.end(), 0.0) / static_cast<double>(micros.size());
    state.counters["p99_us"] = micros[static_cast<size_t>(0.99 * static_cast<double>(micros.size()))];
    // Every move while sharing reaches each annotation manager: 0.5 per move.
    state.counters["annotation_per_move"] = static_cast<double>(annotation->heard) / kMoves;
}
BENCHMARK(BM_MouseMoveFanOut)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
