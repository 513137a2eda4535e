// Shares of eight participants starting and stopping in turn, in
// dual-monitor mode with several sharers allowed at once: each event goes
// from the business layer through the share event sink and the sharing hub,
// which routes it between the meeting window and the second-monitor window.
// Reported: the time per event, and the windows left showing a share that
// stopped (must be 0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "BenchModule.h"
#include "VCommonUI/VMSpeecher.h"
#include "business/IQorShareEventSink.h"
#include "confui/test/MainUIFactoryStandIn.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIFactory.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr uint32_t kShareBenchMyUserId = 16778240;
constexpr uint32_t kShareBenchFirstSharer = kShareBenchMyUserId + 1;
constexpr uint32_t kShareBenchSharers = 8;
constexpr int32_t kShareBenchSeveralSharers = 3;
constexpr uint32_t kShareBenchConfReady = 8;

// A window's share view: only the user it shows.
struct BenchShareView final : VPConfSharingMainViewController {
    ui::ViewRef sharingVideo() const override { return video; }
    uint32_t getShareViewUserId() const override { return shown; }
    uint32_t shown { 0 };
    ui::ViewRef video { ui::View::create(ui::Rect(0, 0, 10, 10)) };
};

// The second-monitor window, showing what it is told to.
struct BenchAuxUIMgr final : VMAuxUIMgr {
    std::shared_ptr<VPConfSharingMainViewController> viewSharingController() const override { return view; }
    std::shared_ptr<ui::Window> auxWindow() const override { return window; }
    void startReceivingShareWithUserId(uint32_t userId) override { view->shown = userId; }
    void stopReceivingShareWithUserId(uint32_t userId) override
    {
        if (view->shown == userId)
            view->shown = 0;
    }
    std::shared_ptr<BenchShareView> view { std::make_shared<BenchShareView>() };
    ui::WindowRef window { ui::Window::create(ui::Rect(1440, 0, 800, 600), 0) };
};

class ShareSourceMeeting {
public:
    ShareSourceMeeting()
        : m_module([](sim::SimBusinessLayer& layer) {
            ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25 },
                                     ui::ScreenDescription { ui::Rect(1440, 0, 1280, 800) } });
            layer.confApp().share().setShareSettingType(kShareBenchSeveralSharers);
        })
    {
        sim::SimMeetingRoster::joinMeeting(layer(), kShareBenchMyUserId, kShareBenchSharers);
        layer().raiseConfStatus(kShareBenchConfReady, 0);
        BenchModule::advance(1.0);
        auto mainFactory = confui::test::MainUIFactoryStandIn::create();
        mainFactory->answerWith(&VMMainUIFactory::createSharingViewController,
                                [this](const ui::ViewRef&) -> std::shared_ptr<VPConfSharingMainViewController> { return m_mainView; });
        m_main = confui::test::MainUIMgrStandIn::create(mainFactory);
        m_main->watch(&VMMainUIMgr::startReceivingShareWithUserId, [this](uint32_t userId) { m_mainView->shown = userId; });
        m_main->watch(&VMMainUIMgr::stopReceivingShareWithUserId, [this](uint32_t userId) {
            if (m_mainView->shown == userId)
                m_mainView->shown = 0;
        });
        auto factory = confui::test::UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createMainUIMgr, std::shared_ptr<VMMainUIMgr>(m_main));
        m_ui = confui::test::UIMgrStandIn::takeOver(factory);
        m_ui->answer(&VPConfUIMgr::isDualMode, true);
        m_ui->swap(&VPConfUIMgr::auxUIMgr, std::shared_ptr<VMAuxUIMgr>(m_aux));
        for (uint32_t i = 0; i < kShareBenchSharers; ++i)
            start(kShareBenchFirstSharer + i);
    }
    ~ShareSourceMeeting() { confui::test::UIMgrStandIn::uninstall(); }
    ShareSourceMeeting(const ShareSourceMeeting&) = delete;
    ShareSourceMeeting& operator=(const ShareSourceMeeting&) = delete;

    sim::SimBusinessLayer& layer() { return m_module.layer(); }
    IQorShareEventSink* sink() { return layer().confApp().share().eventSink(); }
    void start(uint32_t userId)
    {
        layer().confApp().share().addReceivedSource(userId);
        layer().raise(&IQorShareEventSink::OnNewShareSourceStarted, static_cast<int32_t>(userId));
    }
    void stop(uint32_t userId)
    {
        layer().confApp().share().removeReceivedSource(userId);
        layer().raise(&IQorShareEventSink::OnShareSourceStopped, static_cast<int32_t>(userId));
    }
    // Windows showing a share (of the two).
    int showingWindows() const { return (m_mainView->shown != 0 ? 1 : 0) + (m_aux->view->shown != 0 ? 1 : 0); }
    // Windows showing a share that no longer runs.
    int staleWindows() const
    {
        const auto& running = runningSources();
        int stale = 0;
        for (const uint32_t shown : { m_mainView->shown, m_aux->view->shown })
            if (shown != 0 && !running.contains(shown))
                ++stale;
        return stale;
    }

private:
    std::set<uint32_t> runningSources() const
    {
        const auto& received = const_cast<ShareSourceMeeting*>(this)->layer().confApp().share().receivedSources();
        return { received.begin(), received.end() };
    }

    BenchModule m_module;
    std::shared_ptr<BenchShareView> m_mainView { std::make_shared<BenchShareView>() };
    std::shared_ptr<BenchAuxUIMgr> m_aux { std::make_shared<BenchAuxUIMgr>() };
    std::shared_ptr<confui::test::MainUIMgrStandIn> m_main;
    std::shared_ptr<confui::test::UIMgrStandIn> m_ui;
};

// 1,000 events per round: a sharer stops, then starts again, in turn over
// the eight sharers.
void BM_ShareSourcesStartAndStop(benchmark::State& state)
{
    ShareSourceMeeting meeting;
    constexpr int kEvents = 1000;
    uint64_t events = 0;
    int stale = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEvents / 2; ++i) {
            const uint32_t userId = kShareBenchFirstSharer + static_cast<uint32_t>(i) % kShareBenchSharers;
            meeting.stop(userId);
            stale += meeting.staleWindows();
            meeting.start(userId);
        }
        events += kEvents;
        state.PauseTiming();
        VMSpeecher::clearSpokenStrings();
        state.ResumeTiming();
    }
    state.counters["time_per_event"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["stale_windows"] = stale;
    state.counters["sink_registered"] = meeting.sink() ? 1 : 0;
    state.counters["windows_showing"] = meeting.showingWindows();
}
BENCHMARK(BM_ShareSourcesStartAndStop)->Unit(benchmark::kMillisecond);

} // namespace
