// A page flip of a full 49-tile gallery in a meeting of N, on the module
// brought up as the host brings it up (the real UI manager, meeting window
// and managers), over the simulated business layer counting its calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "BenchModule.h"
#include "PTSettingsKeys.h"
#include "PTSettingsStore.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimVideo.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/gallery/VMConfWallView.h"
#include "video/VMConfWallViewController.h"

namespace {

constexpr uint32_t kFlipMyUserId = 16778240;
constexpr uint32_t kFlipConfReady = 8;
constexpr uint32_t kFlipPageTiles = 49;
const ui::Rect kFlipScreen { 0, 0, 2560, 1440 };

// The module up on the simulated layer, a meeting of `others` made ready,
// the meeting window filling a large screen and showing the gallery.
class FlipMeeting {
public:
    explicit FlipMeeting(uint32_t others, bool gallery = true)
        : m_module([](sim::SimBusinessLayer& layer) {
            ui::Screen::setScreens({ ui::ScreenDescription { kFlipScreen, ui::Screen::kDefaultMenuBarHeight } });
            layer.confApp().video().setCanShow49WallView(true);
        })
    {
        PTSettingsStore::writeBool(kEnableShow49WallViewKey, true);
        sim::SimMeetingRoster::joinMeeting(layer(), kFlipMyUserId, others);
        layer().raiseConfStatus(kFlipConfReady, 0);
        advance(1.0);
        if (auto window = managers::confWindow())
            window->setFrame(kFlipScreen, true);
        advance(1.0);
        if (auto main = managers::mainUIMgr(); main && gallery)
            main->toggleWallViewMode();
        advance(1.0);
    }
    FlipMeeting(const FlipMeeting&) = delete;
    FlipMeeting& operator=(const FlipMeeting&) = delete;

    static void advance(double seconds) { BenchModule::advance(seconds); }
    sim::SimBusinessLayer& layer() { return m_module.layer(); }

    static std::shared_ptr<VMConfWallViewController> gallery() { return managers::wallViewController(); }
    static std::shared_ptr<VMConfWallView> grid()
    {
        auto controller = gallery();
        return controller ? controller->wallView() : nullptr;
    }

    // Pages 0 and 1 in turn: both are full.
    void flip()
    {
        click();
        base::RunLoop::main()->runPending();
    }
    // The click alone: the module's own work, without the display pass.
    void click()
    {
        auto view = grid();
        if (m_onSecondPage)
            view->onPreviousButtonClicked();
        else
            view->onNextButtonClicked();
        m_onSecondPage = !m_onSecondPage;
    }

    std::string whyNotReady()
    {
        auto controller = gallery();
        if (!controller || !grid() || grid()->isHidden())
            return "the gallery does not show";
        if (controller->getVideoViewIDs().size() != kFlipPageTiles)
            return "the page holds " + std::to_string(controller->getVideoViewIDs().size()) + " tiles";
        if (controller->getTotalPageCount() < 2)
            return "the gallery has one page";
        return {};
    }

private:
    BenchModule m_module;
    bool m_onSecondPage { false };
};

// Time and business calls of one flip; the settling of the delayed work a
// flip leaves (the relayout after it, the idle timers) is not timed.
void BM_GalleryPageFlip(benchmark::State& state)
{
    const auto others = static_cast<uint32_t>(state.range(0));
    FlipMeeting meeting(others);
    if (auto why = meeting.whyNotReady(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    auto& calls = meeting.layer().calls();
    uint64_t flipCalls = 0;
    uint64_t flips = 0;
    for (auto _ : state) {
        const uint64_t before = calls.total();
        meeting.flip();
        flipCalls += calls.total() - before;
        ++flips;
        state.PauseTiming();
        FlipMeeting::advance(0.6);
        state.ResumeTiming();
    }
    state.counters["participants"] = static_cast<double>(others + 1);
    state.counters["business_calls_per_flip"] = flips ? static_cast<double>(flipCalls) / static_cast<double>(flips) : 0;
}
BENCHMARK(BM_GalleryPageFlip)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMicrosecond);

// The click of a flip alone: what the module does for it, without the
// window's display pass that the run-loop turn after it makes (the platform's).
void BM_GalleryPageFlipHandling(benchmark::State& state)
{
    const auto others = static_cast<uint32_t>(state.range(0));
    FlipMeeting meeting(others);
    if (auto why = meeting.whyNotReady(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    auto& calls = meeting.layer().calls();
    uint64_t flipCalls = 0;
    uint64_t flips = 0;
    for (auto _ : state) {
        const uint64_t before = calls.total();
        meeting.click();
        flipCalls += calls.total() - before;
        ++flips;
        state.PauseTiming();
        FlipMeeting::advance(0.6);
        state.ResumeTiming();
    }
    state.counters["participants"] = static_cast<double>(others + 1);
    state.counters["business_calls_per_flip"] = flips ? static_cast<double>(flipCalls) / static_cast<double>(flips) : 0;
}
BENCHMARK(BM_GalleryPageFlipHandling)->Arg(100)->Arg(1'000)->Arg(5'000)->Unit(benchmark::kMicrosecond);

// One participant joins (with video) and leaves again in speaker view: the
// thumbnail strip's and the gallery's lists follow both.
void BM_TileListsJoinAndLeave(benchmark::State& state)
{
    const auto others = static_cast<uint32_t>(state.range(0));
    FlipMeeting meeting(others, false);
    auto& calls = meeting.layer().calls();
    const uint32_t guest = kFlipMyUserId + others + 100;
    uint64_t eventCalls = 0;
    uint64_t rounds = 0;
    for (auto _ : state) {
        const uint64_t before = calls.total();
        sim::SimMeetingRoster::participantJoins(meeting.layer(), guest, "Guest", true, false);
        sim::SimMeetingRoster::participantLeaves(meeting.layer(), guest);
        base::RunLoop::main()->runPending();
        eventCalls += calls.total() - before;
        ++rounds;
        state.PauseTiming();
        FlipMeeting::advance(0.6);
        state.ResumeTiming();
    }
    state.counters["participants"] = static_cast<double>(others + 1);
    state.counters["business_calls_per_join_and_leave"] = rounds ? static_cast<double>(eventCalls) / static_cast<double>(rounds) : 0;
}
BENCHMARK(BM_TileListsJoinAndLeave)->Arg(10)->Arg(1'000)->Unit(benchmark::kMicrosecond);

} // namespace
