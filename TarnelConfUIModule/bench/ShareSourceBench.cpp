// Shares of eight participants starting and stopping in turn, in
// dual-monitor mode with several sharers allowed at once: each event goes
// from the business layer through the share event sink and the sharing hub,
// which routes it between the ready meeting's own window and its
// second-monitor window.
// Reported: the time per event, and the windows left showing a share that
// stopped (must be 0).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>

#include "BenchModule.h"
#include "VCommonUI/VMSpeecher.h"
#include "business/IQorShareEventSink.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimVideo.h"
#include "ui/Screen.h"

namespace {

constexpr uint32_t kShareBenchFirstSharer = confui::test::kLocalUserId + 1;
constexpr uint32_t kShareBenchSharers = 8;
constexpr int32_t kShareBenchSeveralSharers = 3;
constexpr const char* kShareBenchDualMonitorKey = "VelaDualMonitor";

// The user whose share a window's share view shows; 0 when it shows none.
uint32_t shownShare(const std::shared_ptr<VPConfSharingMainViewController>& view, bool showing)
{
    return view && showing ? view->getShareViewUserId() : 0;
}

// The ready meeting the module brought up on two screens, on a machine fast
// enough for a second window, with the user's second-monitor setting on: the
// meeting's own window manager and second window show the shares.
class ShareSourceMeeting {
public:
    ShareSourceMeeting()
        : m_module([](sim::SimBusinessLayer& layer) {
            ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25 },
                                     ui::ScreenDescription { ui::Rect(1440, 0, 1280, 800) } });
            layer.confApp().share().setShareSettingType(kShareBenchSeveralSharers);
            layer.confApp().video().setPerformance(sim::SimVideo::Performance { 1, 1, 1 });
        })
    {
        sim::SimMeetingRoster::joinMeeting(layer(), confui::test::kLocalUserId, kShareBenchSharers);
        if (auto* helper = VPConfHelper::sharedConfHelper())
            helper->setSettingBoolValueForKey(kShareBenchDualMonitorKey, true);
        m_ready = confui::test::makeMeetingReady(layer());
        for (uint32_t i = 0; i < kShareBenchSharers; ++i)
            start(kShareBenchFirstSharer + i);
        BenchModule::advance(1.0);
    }
    ShareSourceMeeting(const ShareSourceMeeting&) = delete;
    ShareSourceMeeting& operator=(const ShareSourceMeeting&) = delete;

    // Why the meeting cannot be measured; none when it can.
    static const char* whyNot(bool ready)
    {
        if (!ready)
            return "the meeting did not get ready";
        auto uiMgr = managers::uiMgr();
        if (!uiMgr || !uiMgr->isDualMode() || !managers::auxUIMgr() || !managers::mainUIMgr())
            return "the meeting has no second window";
        return nullptr;
    }
    bool ready() const { return m_ready; }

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
    static int showingWindows()
    {
        int showing = 0;
        for (const uint32_t shown : shownShares())
            showing += shown != 0 ? 1 : 0;
        return showing;
    }
    // Windows showing a share that no longer runs.
    int staleWindows()
    {
        const auto& received = layer().confApp().share().receivedSources();
        const std::set<uint32_t> running { received.begin(), received.end() };
        int stale = 0;
        for (const uint32_t shown : shownShares())
            if (shown != 0 && !running.contains(shown))
                ++stale;
        return stale;
    }

private:
    // The shares the meeting window and the second window show.
    static std::array<uint32_t, 2> shownShares()
    {
        auto main = managers::mainUIMgr();
        auto aux = managers::auxUIMgr();
        return { main ? shownShare(main->sharingViewController(), main->isWindowShowingSharing()) : 0,
                 aux ? shownShare(aux->viewSharingController(), !aux->isWindowShowingVideo()) : 0 };
    }

    BenchModule m_module;
    bool m_ready { false };
};

// 1,000 events per round: a sharer stops, then starts again, in turn over
// the eight sharers.
void BM_ShareSourcesStartAndStop(benchmark::State& state)
{
    ShareSourceMeeting meeting;
    if (const char* why = ShareSourceMeeting::whyNot(meeting.ready())) {
        state.SkipWithError(why);
        return;
    }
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
    state.counters["windows_showing"] = ShareSourceMeeting::showingWindows();
}
BENCHMARK(BM_ShareSourcesStartAndStop)->Unit(benchmark::kMillisecond);

} // namespace
