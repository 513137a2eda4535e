// A received 1920 x 1080 share at zoom 2.0 in a 1000 x 600 viewport of the
// real meeting window: the viewport scrolls 10,000 times (each a bounds
// change of the scroll view's clip view), and each change tells the renderer
// the visible part of the content. Reported: the time per change and the
// visible-content calls per change (must be 1).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchModule.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/viewing/VPConfSharingContent.h"
#include "sharing/viewing/VPConfSharingScrollView.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimUser.h"
#include "ui/ClipView.h"

namespace {

constexpr uint32_t kViewportBenchMyUserId = 16778240;
constexpr uint32_t kViewportBenchSharer = 7;
constexpr uint32_t kViewportBenchConfReady = 8;
constexpr int kViewportBenchChanges = 10000;

class ShareViewportMeeting {
public:
    ShareViewportMeeting()
    {
        sim::SimMeetingRoster::joinMeeting(layer(), kViewportBenchMyUserId, 3);
        layer().raiseConfStatus(kViewportBenchConfReady, 0);
        BenchModule::advance(1.0);
        auto& share = layer().confApp().share();
        layer().confApp().addUser(kViewportBenchSharer).info().shareStatus.isSharing = 1;
        share.addReceivedSource(kViewportBenchSharer).answers().set(&IQorShareSource::IsReceivingFromSource, true);
        share.setContentSize(kViewportBenchSharer, 1920, 1080);
        m_controller = managers::sharingViewController();
        if (!m_controller)
            return;
        m_controller->setFZoomInZoomOutFactor(2.0f);
        m_controller->startSharingViewWithUserId(kViewportBenchSharer);
        m_controller->scrollView()->setFrame(ui::Rect(0, 0, 1000, 600));
        m_controller->layoutSharingContent();
    }

    sim::SimBusinessLayer& layer() { return m_module.layer(); }
    bool ready() const { return m_controller && m_controller->contentView()->frame().size == ui::Size(3840, 2160); }
    // One bounds change of the clip view: the viewport moves along the content.
    void change(int i)
    {
        const double x = (i * 37) % 2800;
        const double y = (i * 23) % 1500;
        m_controller->scrollView()->contentView()->setBoundsOrigin({ x, y });
    }
    // Visible-content calls per change, over `changes` changes with every call kept.
    double visibleCallsPerChange(int changes)
    {
        auto& log = layer().calls();
        log.setCountOnly(false);
        log.clear();
        for (int i = 1; i <= changes; ++i)
            change(i);
        const auto made = log.calls(sim::operationKey(&IQorShareAPI::SetVisibleContent)).size();
        log.setCountOnly(true);
        return static_cast<double>(made) / changes;
    }

private:
    BenchModule m_module;
    std::shared_ptr<VPConfSharingMainViewController> m_controller;
};

void BM_ShareViewportChanges(benchmark::State& state)
{
    ShareViewportMeeting meeting;
    if (!meeting.ready()) {
        state.SkipWithError("the meeting window made no received-share view");
        return;
    }
    uint64_t changes = 0;
    for (auto _ : state) {
        for (int i = 0; i < kViewportBenchChanges; ++i)
            meeting.change(i);
        changes += kViewportBenchChanges;
    }
    state.counters["time_per_change"] = benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["visible_calls_per_change"] = meeting.visibleCallsPerChange(100);
}
BENCHMARK(BM_ShareViewportChanges)->Unit(benchmark::kMillisecond);

} // namespace
