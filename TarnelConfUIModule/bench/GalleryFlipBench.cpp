// A page flip of a full 49-tile gallery in a meeting of N, on the module
// brought up as the host brings it up (the real UI manager, meeting window
// and managers), over the simulated business layer counting its calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "PTSettingsKeys.h"
#include "PTSettingsStore.h"
#include "TNConfUI/module/TNConfUIModule.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/ModuleBringUp.h"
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

// A fresh platform state in a folder of its own, as a test fixture makes it.
class FlipPlatform {
public:
    FlipPlatform()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vela-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        m_dir = pattern;
        for (auto [name, sub] : { std::pair { "XDG_CONFIG_HOME", "config" }, { "XDG_DATA_HOME", "data" }, { "XDG_RUNTIME_DIR", "runtime" } }) {
            std::filesystem::create_directories(m_dir / sub);
            setenv(name, (m_dir / sub).c_str(), 1);
        }
        base::Log::setSink([](base::LogLevel, std::string_view, std::string_view) { });
        base::SingletonRegistry::resetAll();
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        ui::Screen::setScreens({ ui::ScreenDescription { kFlipScreen, ui::Screen::kDefaultMenuBarHeight } });
    }
    ~FlipPlatform()
    {
        base::SingletonRegistry::resetAll();
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        base::Log::setSink(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    FlipPlatform(const FlipPlatform&) = delete;
    FlipPlatform& operator=(const FlipPlatform&) = delete;

private:
    std::filesystem::path m_dir;
};

// The module up on the simulated layer, a meeting of `others` made ready,
// the meeting window filling a large screen and showing the gallery.
class FlipMeeting {
public:
    explicit FlipMeeting(uint32_t others, bool gallery = true)
    {
        m_layer->registerOn(*QorMQ_CreateService());
        m_layer->confApp().video().setCanShow49WallView(true);
        m_bringUp = std::make_unique<sim::ModuleBringUp>(*m_layer);
        m_bringUp->startUp({ { "in-meeting", &InitModule, &TermModule } });
        m_layer->calls().setCountOnly(true);
        PTSettingsStore::writeBool(kEnableShow49WallViewKey, true);
        sim::SimMeetingRoster::joinMeeting(*m_layer, kFlipMyUserId, others);
        m_layer->raiseConfStatus(kFlipConfReady, 0);
        advance(1.0);
        if (auto window = VPConfUIMgr::sharedMainWindow())
            window->setFrame(kFlipScreen, true);
        advance(1.0);
        if (auto main = managers::mainUIMgr(); main && gallery)
            main->toggleWallViewMode();
        advance(1.0);
    }
    ~FlipMeeting()
    {
        m_layer->calls().setCountOnly(false);
        m_bringUp.reset();
        m_layer.reset();
        QorMQ_DestroyService();
    }
    FlipMeeting(const FlipMeeting&) = delete;
    FlipMeeting& operator=(const FlipMeeting&) = delete;

    static void advance(double seconds) { base::RunLoop::main()->advance(seconds); }
    sim::SimBusinessLayer& layer() { return *m_layer; }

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
    FlipPlatform m_platform;
    std::unique_ptr<sim::SimBusinessLayer> m_layer = std::make_unique<sim::SimBusinessLayer>();
    std::unique_ptr<sim::ModuleBringUp> m_bringUp;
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
