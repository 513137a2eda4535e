/*
 * Times single meeting events against a live gallery in a simulated meeting. A meeting object
 * brings the module up, fills the roster, switches the window to the gallery and hooks counters
 * into the tile maker and the call log. Its run then draws random events, applies each through the
 * simulated roster, the gallery's page buttons or the window frame, and drains the main run loop
 * before stopping the clock. Samples collect per event kind and become benchmark counters at the
 * end. The readiness check has to pass before the run starts.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchModule.h"
#include "PTSettingsKeys.h"
#include "PTSettingsStore.h"
#include "base/RunLoop.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimVideo.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/gallery/VMConfWallVideoView.h"
#include "video/gallery/VMConfWallView.h"
#include "video/VMConfWallViewController.h"

namespace {

constexpr uint32_t kParticipants = 2'000;
constexpr int kEvents = 1'000;
constexpr int kResizeSteps = 200;
const ui::Rect kGalleryBenchScreen { 0, 0, 1920, 1080 };

enum class EventKind { Join, Leave, VideoOn, VideoOff, Speaker, NextPage, PreviousPage, Resize };

// The report looks names up with at(), which throws for a kind without an entry, so a new event
// kind needs a name here too.
const std::map<EventKind, const char*> kEventNames {
    { EventKind::Join, "join" }, { EventKind::Leave, "leave" }, { EventKind::VideoOn, "video_on" },
    { EventKind::VideoOff, "video_off" }, { EventKind::Speaker, "speaker" }, { EventKind::NextPage, "next_page" },
    { EventKind::PreviousPage, "previous_page" }, { EventKind::Resize, "resize" },
};

// The ready meeting the module brought up, its window filling a 1920 x 1080
// screen in gallery view of 49 tiles, and what each event the conference
// sends (or the user makes) costs the meeting's own gallery and managers.
class GalleryBenchMeeting {
public:
    GalleryBenchMeeting()
        : m_module([](sim::SimBusinessLayer& layer) {
            ui::Screen::setScreens({ ui::ScreenDescription { kGalleryBenchScreen, ui::Screen::kDefaultMenuBarHeight } });
            layer.confApp().video().setCanShow49WallView(true);
            layer.confApp().video().setPerformance(sim::SimVideo::Performance { 1, 0, 0 });
        })
    {
        PTSettingsStore::writeBool(kEnableShow49WallViewKey, true);
        sim::SimMeetingRoster::joinMeeting(layer(), confui::test::kLocalUserId, kParticipants);
        // Holds the ids from the local id + 1 to the local id + 2000. The local user is left out,
        // so no random event makes that user leave.
        for (uint32_t index = 0; index < kParticipants; ++index)
            m_everyone.push_back(confui::test::kLocalUserId + 1 + index);
        m_nextId = confui::test::kLocalUserId + kParticipants + 1;
        m_ready = confui::test::makeMeetingReady(layer());
        if (auto window = managers::confWindow())
            window->setFrame(kGalleryBenchScreen, true);
        if (auto main = managers::mainUIMgr())
            main->enterWallViewMode();
        // A second of run-loop time passes before the tile maker is replaced below, so tiles made
        // during this start-up are not in the count.
        BenchModule::advance(1.0);
        // The tiles the gallery makes are counted as it makes them.
        if (auto view = wall())
            view->setVideoViewMaker([this](const ui::Rect& frame, uint32_t userId) {
                ++m_tilesCreated;
                return VMConfWallVideoView::create(frame, userId);
            });
        // The same-user questions are counted as the layer hears them; it
        // keeps no call.
        layer().calls().setCountOnly(false);
        layer().calls().setKeptLimit(0);
        layer().calls().setListener([this](const sim::CallRecord& record) {
            if (record.operation == "IsSameUser")
                ++m_sameUserCalls;
        });
    }
    // The listener captures this object, and m_module is destroyed after the counters it writes
    // to. Clearing it first keeps calls made during the module's teardown from touching members
    // that are gone.
    ~GalleryBenchMeeting() { layer().calls().setListener(nullptr); }
    GalleryBenchMeeting(const GalleryBenchMeeting&) = delete;
    GalleryBenchMeeting& operator=(const GalleryBenchMeeting&) = delete;

    // Returns null when the gallery is up, otherwise the text to skip the benchmark with.
    const char* whyNot() const
    {
        if (!m_ready)
            return "the meeting did not get ready";
        auto main = managers::mainUIMgr();
        if (!main || !main->isWallViewMode() || !wall())
            return "the meeting window shows no gallery";
        return nullptr;
    }

    void run(benchmark::State& state)
    {
        // The fixed seed gives the same sequence of events on each run with the same standard
        // library, so results can be compared.
        std::mt19937 random(42);
        for (int i = 0; i < kEvents; ++i)
            timed(pickEvent(random), random);
        for (int i = 0; i < kResizeSteps; ++i)
            timed(EventKind::Resize, random);
        report(state);
    }

private:
    sim::SimBusinessLayer& layer() { return m_module.layer(); }
    // Looked up afresh on each use instead of being kept; null when there is no wall controller.
    static std::shared_ptr<VMConfWallView> wall()
    {
        auto controller = managers::wallViewController();
        return controller ? controller->wallView() : nullptr;
    }

    static EventKind pickEvent(std::mt19937& random)
    {
        // Resize is left out because it gets its own series after the mixed events. Each of the
        // seven kinds here gets about 143 of the 1,000 draws.
        static constexpr EventKind kinds[] = { EventKind::Join, EventKind::Leave, EventKind::VideoOn, EventKind::VideoOff,
                                               EventKind::Speaker, EventKind::NextPage, EventKind::PreviousPage };
        return kinds[std::uniform_int_distribution<size_t>(0, std::size(kinds) - 1)(random)];
    }

    // The list must not be empty, or size() - 1 wraps around. It starts with 2,000 ids and at most
    // 1,000 events can remove one, so at least 1,000 remain.
    uint32_t anyOf(const std::vector<uint32_t>& ids, std::mt19937& random) const
    {
        return ids[std::uniform_int_distribution<size_t>(0, ids.size() - 1)(random)];
    }

    void apply(EventKind kind, std::mt19937& random)
    {
        switch (kind) {
        case EventKind::Join:
            sim::SimMeetingRoster::participantJoins(layer(), m_nextId, sim::SimMeetingRoster::participantName(m_nextId), true, false);
            m_everyone.push_back(m_nextId++);
            break;
        case EventKind::Leave: {
            const uint32_t id = anyOf(m_everyone, random);
            // Forgetting the id keeps later events from picking someone who has left. Ids are not
            // reused either, since m_nextId only grows.
            std::erase(m_everyone, id);
            sim::SimMeetingRoster::participantLeaves(layer(), id);
            break;
        }
        case EventKind::VideoOn:
            sim::SimMeetingRoster::participantVideo(layer(), anyOf(m_everyone, random), true);
            break;
        case EventKind::VideoOff:
            sim::SimMeetingRoster::participantVideo(layer(), anyOf(m_everyone, random), false);
            break;
        case EventKind::Speaker:
            sim::SimMeetingRoster::activeSpeaker(layer(), anyOf(m_everyone, random));
            break;
        case EventKind::NextPage:
            if (auto view = wall())
                view->onNextButtonClicked();
            break;
        case EventKind::PreviousPage:
            if (auto view = wall())
                view->onPreviousButtonClicked();
            break;
        case EventKind::Resize:
            resizeStep();
            break;
        }
    }

    void resizeStep()
    {
        // Narrows the window by 4 per step and starts over after 100: step 0 gives 1920, step 1
        // gives 1916, step 99 gives 1524, step 100 gives 1920 again. The 200 steps make two such
        // sweeps.
        const double width = kGalleryBenchScreen.size.width - 4.0 * (m_resizes++ % 100);
        if (auto window = managers::confWindow())
            window->setFrame(ui::Rect(0, 0, width, kGalleryBenchScreen.size.height), true);
    }

    // The event and the work it leaves for the main thread's next turn.
    void timed(EventKind kind, std::mt19937& random)
    {
        const uint64_t sameUserBefore = m_sameUserCalls;
        const auto start = std::chrono::steady_clock::now();
        apply(kind, random);
        base::RunLoop::main()->runPending();
        // The clock is read before the samples are stored, so growing the vectors is not measured.
        // Picking a random participant and updating m_everyone happen inside apply and are.
        const auto elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        m_durations[kind].push_back(elapsed);
        m_sameUserPerEvent[kind].push_back(static_cast<double>(m_sameUserCalls - sameUserBefore));
    }

    // Takes a copy because it sorts. The index is the fraction times the count, cut to a whole
    // number and capped at the last element: of 200 values, 0.5 picks index 100 and 0.99 picks
    // index 198, the second largest.
    static double percentile(std::vector<double> values, double fraction)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
    }

    void report(benchmark::State& state) const
    {
        // Only kinds that occurred have an entry, and timed() fills both maps together, so the
        // at() on the second map finds its key.
        for (const auto& [kind, durations] : m_durations) {
            const std::string name = kEventNames.at(kind);
            state.counters[name + "_median_us"] = percentile(durations, 0.5);
            state.counters[name + "_p99_us"] = percentile(durations, 0.99);
            state.counters[name + "_same_user_calls"] = percentile(m_sameUserPerEvent.at(kind), 0.5);
        }
        auto controller = managers::wallViewController();
        state.counters["gallery_tiles_created"] = m_tilesCreated;
        state.counters["gallery_tiles_shown"] = controller ? static_cast<double>(controller->getVideoViewIDs().size()) : 0;
    }

    // Declared first so that it is built before the other members and destroyed after them; the
    // constructor body already needs its layer.
    BenchModule m_module;
    bool m_ready { false };
    std::vector<uint32_t> m_everyone;
    uint32_t m_nextId { 0 };
    uint64_t m_sameUserCalls { 0 };
    int m_tilesCreated { 0 };
    int m_resizes { 0 };
    std::map<EventKind, std::vector<double>> m_durations;
    std::map<EventKind, std::vector<double>> m_sameUserPerEvent;
};

// A 2,000-participant meeting (every third without video), a 49-tile
// gallery filling a 1920 x 1080 screen: 1,000 mixed events, then 200 resize
// steps of the window. Reported per event kind: the median and
// 99th-percentile main-thread time and the median same-user queries; and the
// gallery tiles made (reuse keeps it small) and shown at the end.
void BM_GalleryUnderMeetingEvents(benchmark::State& state)
{
    for (auto _ : state) {
        GalleryBenchMeeting meeting;
        if (const char* why = meeting.whyNot()) {
            state.SkipWithError(why);
            return;
        }
        meeting.run(state);
    }
}
// One iteration is a whole run. The benchmark's own time therefore includes bringing the meeting
// up, and the per-event figures are in the counters, which a further iteration would overwrite.
BENCHMARK(BM_GalleryUnderMeetingEvents)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
