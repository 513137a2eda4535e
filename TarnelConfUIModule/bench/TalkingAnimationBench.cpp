// The participants panel's computer-audio talking animation: a meeting of 40
// listed people (40 row views in the panel's window), 10 of them talking on
// computer audio, the panel showing, and 60 s of manual-clock time on the
// shared 0.01 s timer. Reported: microseconds per animation tick (one run of
// the 0.03 s handler, which animates the talkers' rows) and the ticks run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "BenchModule.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VMHCTableView.h"
#include "participants/VPHCWindowController.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "ui/Window.h"

namespace {

constexpr uint32_t kAnimMyUserId = 16;
constexpr uint32_t kAnimConfReady = 8;
constexpr uint32_t kAnimUsers = 40;
constexpr uint32_t kAnimTalkers = 10;
constexpr double kAnimSeconds = 60;

// Handed to BenchModule's constructor to fill the meeting before the ready status is raised. Index
// 0 is the local user with id 16; indexes 1 to 39 get ids 1001 to 1039, so no id repeats.
void addAnimatedMeeting(sim::SimBusinessLayer& layer)
{
    auto& conf = layer.confApp();
    conf.setMyUserId(kAnimMyUserId);
    conf.confStatus().setMyUserId(kAnimMyUserId);
    conf.options().popupParticipantWindow = true;
    for (uint32_t index = 0; index < kAnimUsers; ++index) {
        const uint32_t id = index == 0 ? kAnimMyUserId : 1000 + index;
        auto& info = conf.addUser(id).info();
        info.screenName = Qor::CStringT<char>(("User " + std::to_string(index)).c_str());
        info.audioStatus.audioType = 0;
        // With 10 talkers, indexes 1 to 10 are unmuted and talking, 11 to 39 are muted and silent,
        // and the local user is unmuted but silent.
        info.audioStatus.isMuted = index > kAnimTalkers;
        info.audioStatus.isTalking = index >= 1 && index <= kAnimTalkers;
    }
}

void BM_TalkingAnimationTick(benchmark::State& state)
{
    BenchModule module(addAnimatedMeeting);
    module.layer().raiseConfStatus(kAnimConfReady, 0);
    BenchModule::advance(1.0);
    auto panel = managers::plistMgr();
    auto main = managers::mainUIMgr();
    if (!panel || !main) {
        // SkipWithError only marks the run as failed; the return is what keeps the null pointers
        // from being used below.
        state.SkipWithError("no participants panel");
        return;
    }
    main->openParticipantPanel();
    // The height follows the user count: 40 * 40 + 300 = 1900.
    if (auto window = panel->window())
        window->setFrame(ui::Rect(0, 0, 400, kAnimUsers * 40 + 300), true);
    panel->updateUI();
    auto* timer = VMTimer::shareTimer_0_01();
    // The entry is found by the panel's address together with the tag. Without it there would be
    // no ticks to count, so the run is skipped.
    auto item = timer ? timer->getTimerItemWithObserve(panel.get(), VPHCWindowController::kVoipTalkingTimerTag) : nullptr;
    if (!item) {
        state.SkipWithError("the talking animation does not run");
        return;
    }
    uint64_t ticks = 0;
    double seconds = 0;
    for (auto _ : state) {
        // The count keeps growing across rounds, so each round adds only its difference.
        const uint64_t before = item->repeatCount();
        const auto start = std::chrono::steady_clock::now();
        // This is simulated time: a round costs only the work that falls due in those 60 s, and
        // anything else due then is timed along with the handler.
        BenchModule::advance(kAnimSeconds);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks += item->repeatCount() - before;
    }
    // At 0.03 s a round has about 2000 ticks, so 0.1 s of real time would give about 50 us per
    // tick. No ticks reports 0 instead of dividing by zero.
    state.counters["us_per_animation_tick"] = ticks ? seconds * 1e6 / static_cast<double>(ticks) : 0;
    state.counters["animation_ticks_per_60s"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
    state.counters["row_views"] = static_cast<double>(panel->tableView()->numberOfRows());
    state.counters["talkers"] = static_cast<double>(panel->voipTalkingArray().size());
}
BENCHMARK(BM_TalkingAnimationTick)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
