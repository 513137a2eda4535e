#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchModule.h"
#include "audio/VMRecordMgr.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace {

constexpr uint32_t kRecordBenchOthers = 49;
const ui::Rect kRecordBenchScreen { 0, 0, 2560, 1440 };

// The ready meeting the module brought up on a large screen, its window
// filling it, 49 others in it, receiving the first one's share with the
// strip's thumbnails beside it (the user turned off showing a share side by
// side with the videos): the meeting's own recording manager rebuilds the
// layout from the thumbnails the strip shows and sends it on every call.
class RecordContentBenchMeeting {
public:
    RecordContentBenchMeeting()
        : m_module([](sim::SimBusinessLayer&) {
            ui::Screen::setScreens({ ui::ScreenDescription { kRecordBenchScreen, ui::Screen::kDefaultMenuBarHeight } });
        })
    {
        auto& layer = m_module.layer();
        sim::SimMeetingRoster::joinMeeting(layer, confui::test::kLocalUserId, kRecordBenchOthers);
        m_ready = confui::test::makeMeetingReady(layer);
        if (auto window = managers::confWindow())
            window->setFrame(kRecordBenchScreen, true);
        if (auto* helper = VPConfHelper::sharedConfHelper())
            helper->setShouldSharingWithSplitView(false);
        m_ready = m_ready && layer.confApp().share().participantStartsSharing(confui::test::kLocalUserId + 1);
        BenchModule::advance(1.0);
    }

    // Why the meeting cannot be measured; empty when it can.
    const char* whyNot() const
    {
        if (!m_ready)
            return "the meeting did not get ready with the share";
        if (!managers::recordMgr())
            return "the meeting has no recording manager";
        return nullptr;
    }
    // The thumbnail positions the strip gives the recording layout.
    static size_t thumbnails()
    {
        auto strip = managers::thumbnailController();
        return strip && strip->videosMgr() ? strip->videosMgr()->getVideosArrayForRecording().size() : 0;
    }
    uint64_t calls() const { return m_module.calls(); }

private:
    BenchModule m_module;
    bool m_ready { false };
};

// One layout update per floating-window move: the time of one call (10,000
// calls) and the business calls it makes.
void BM_RecordContentUpdate(benchmark::State& state)
{
    RecordContentBenchMeeting meeting;
    if (const char* why = meeting.whyNot()) {
        state.SkipWithError(why);
        return;
    }
    auto record = managers::recordMgr();
    const uint64_t before = meeting.calls();
    for (auto _ : state)
        record->setRecordContent(0);
    state.counters["business_calls_per_update"] =
        static_cast<double>(meeting.calls() - before) / static_cast<double>(state.iterations());
    state.counters["thumbnails"] = static_cast<double>(RecordContentBenchMeeting::thumbnails());
}
BENCHMARK(BM_RecordContentUpdate)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace
