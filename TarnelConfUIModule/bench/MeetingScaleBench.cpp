// The in-meeting module at the size of a large meeting, brought up as the host
// brings it up (the message-queue service, the simulated business layer, the
// module's entry points, the real UI manager and its managers), the meeting
// made ready in speaker view. The business layer only counts its calls, so
// the module's own cost shows. Reported per case: the time and the business
// calls; both should stay nearly flat as the meeting grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TNConfUI/module/TNConfUIModule.h"
#include "VCommonUI/VMSpeecher.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "business/ConfUIRecords.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/ModuleBringUp.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

constexpr uint32_t kScaleMyUserId = 16778240;
constexpr uint32_t kScaleConfReady = 8;
constexpr uint32_t kScaleRosterEvent = 2;
constexpr uint32_t kScaleJoined = 1;

// The settings store and the other per-user files go to a folder of the
// benchmark's own, removed at exit.
class ScaleHome {
public:
    ScaleHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vela-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        m_folder = pattern;
        for (auto [name, sub] : { std::pair { "XDG_CONFIG_HOME", "config" }, { "XDG_DATA_HOME", "data" }, { "XDG_RUNTIME_DIR", "runtime" } }) {
            std::filesystem::create_directories(m_folder / sub);
            setenv(name, (m_folder / sub).c_str(), 1);
        }
    }
    ~ScaleHome()
    {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    ScaleHome(const ScaleHome&) = delete;
    ScaleHome& operator=(const ScaleHome&) = delete;

private:
    std::filesystem::path m_folder;
};

void useScaleHome()
{
    static ScaleHome home;
}

// A meeting of `users` people (the local user among them) on a fresh
// platform state, the module up and the meeting ready; down again on
// destruction.
class ScaleMeeting {
public:
    explicit ScaleMeeting(uint32_t users)
        : m_nextUserId(kScaleMyUserId + users)
    {
        useScaleHome();
        base::Log::setMinimumLevel(base::LogLevel::Warning);
        base::SingletonRegistry::resetAll();
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        m_layer = std::make_unique<sim::SimBusinessLayer>(sim::SimBusinessLayer::Options {});
        m_layer->registerOn(*QorMQ_CreateService());
        m_bringUp = std::make_unique<sim::ModuleBringUp>(*m_layer);
        m_bringUp->startUp({ { "in-meeting", &InitModule, &TermModule } });
        m_layer->calls().setCountOnly(true);
        sim::SimMeetingRoster::joinMeeting(*m_layer, kScaleMyUserId, users > 0 ? users - 1 : 0);
        m_layer->raiseConfStatus(kScaleConfReady, 0);
        advance(1.0);
    }
    ~ScaleMeeting()
    {
        m_bringUp.reset();
        m_layer.reset();
        QorMQ_DestroyService();
        base::SingletonRegistry::resetAll();
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        base::Log::setMinimumLevel(m_logLevel);
    }
    ScaleMeeting(const ScaleMeeting&) = delete;
    ScaleMeeting& operator=(const ScaleMeeting&) = delete;

    sim::SimBusinessLayer& layer() { return *m_layer; }
    uint64_t calls() const { return m_layer->calls().total(); }
    void advance(double seconds) { base::RunLoop::main()->advance(seconds); }
    // What the run loop has ready now, without time passing.
    void turn() { base::RunLoop::main()->advance(0); }
    uint32_t newUserId() { return m_nextUserId++; }
    bool inSpeakerView() const
    {
        auto main = managers::mainUIMgr();
        return main && !main->isWallViewMode();
    }
    // Speech and its log are not what is measured.
    void forgetSpeech() { VMSpeecher::clearSpokenStrings(); }

private:
    base::LogLevel m_logLevel { base::Log::minimumLevel() };
    std::unique_ptr<sim::SimBusinessLayer> m_layer;
    std::unique_ptr<sim::ModuleBringUp> m_bringUp;
    uint32_t m_nextUserId;
};

void reportPer(benchmark::State& state, const char* name, double calls, double per)
{
    state.counters[name] = calls / per;
}

// One participant joins and leaves the running meeting, each told through
// the sink as the conference module tells it, and the run loop takes one
// turn. The delayed work it leaves (and the idle meeting's own) runs after
// each round, outside the timing; its calls are reported apart.
void BM_MeetingOneJoinAndLeave(benchmark::State& state)
{
    ScaleMeeting meeting(static_cast<uint32_t>(state.range(0)));
    uint64_t rounds = 0, calls = 0, delayedCalls = 0;
    for (auto _ : state) {
        const uint32_t userId = meeting.newUserId();
        const uint64_t before = meeting.calls();
        sim::SimMeetingRoster::participantJoins(meeting.layer(), userId, "Newcomer", true, false);
        sim::SimMeetingRoster::participantLeaves(meeting.layer(), userId);
        meeting.turn();
        const uint64_t after = meeting.calls();
        state.PauseTiming();
        calls += after - before;
        meeting.advance(1.0);
        delayedCalls += meeting.calls() - after;
        meeting.forgetSpeech();
        ++rounds;
        state.ResumeTiming();
    }
    reportPer(state, "calls_per_join_leave", static_cast<double>(calls), static_cast<double>(rounds));
    reportPer(state, "delayed_calls_per_second", static_cast<double>(delayedCalls), static_cast<double>(rounds));
    state.counters["speaker_view"] = meeting.inSpeakerView() ? 1 : 0;
}
BENCHMARK(BM_MeetingOneJoinAndLeave)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The whole meeting joins at once, as the conference module tells it when the
// local user enters a running meeting: one roster event with a join record
// for everyone, through the sink, the bus, the hub and every manager, and one
// run-loop turn. Each round starts from a meeting with only the local user.
void BM_MeetingWholeMeetingJoins(benchmark::State& state)
{
    const auto users = static_cast<uint32_t>(state.range(0));
    uint64_t rounds = 0, calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto meeting = std::make_unique<ScaleMeeting>(1);
        std::vector<QorRosterChange_s> joins;
        for (uint32_t i = 0; i < users; ++i) {
            const uint32_t userId = meeting->newUserId();
            auto& info = meeting->layer().confApp().addUser(userId).info();
            info.screenName = Qor::CStringT<char>(sim::SimMeetingRoster::participantName(i).c_str());
            joins.push_back({ userId, kScaleJoined });
        }
        const uint64_t before = meeting->calls();
        state.ResumeTiming();
        meeting->layer().raiseRosterEvent(kScaleRosterEvent, joins);
        meeting->turn();
        state.PauseTiming();
        calls += meeting->calls() - before;
        ++rounds;
        meeting.reset();
        state.ResumeTiming();
    }
    reportPer(state, "calls_per_joiner", static_cast<double>(calls), static_cast<double>(rounds * users));
    state.counters["time_per_joiner"] = benchmark::Counter(static_cast<double>(rounds * users),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MeetingWholeMeetingJoins)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// The toolbar told of one departure, as the hub tells it: the business
// queries it makes for it.
void BM_MeetingToolbarQueriesPerLeave(benchmark::State& state)
{
    ScaleMeeting meeting(static_cast<uint32_t>(state.range(0)));
    auto toolbar = managers::toolbarController();
    uint64_t rounds = 0, calls = 0;
    for (auto _ : state) {
        const uint64_t before = meeting.calls();
        if (toolbar)
            toolbar->userLeftById(kScaleMyUserId + 1);
        meeting.turn();
        state.PauseTiming();
        calls += meeting.calls() - before;
        ++rounds;
        meeting.advance(1.0);
        state.ResumeTiming();
    }
    reportPer(state, "toolbar_calls_per_leave", static_cast<double>(calls), static_cast<double>(rounds));
}
BENCHMARK(BM_MeetingToolbarQueriesPerLeave)->Arg(30)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// The meeting left alone for a second: the work its timers do.
void BM_MeetingIdleSecond(benchmark::State& state)
{
    ScaleMeeting meeting(static_cast<uint32_t>(state.range(0)));
    uint64_t rounds = 0, calls = 0;
    for (auto _ : state) {
        const uint64_t before = meeting.calls();
        meeting.advance(1.0);
        calls += meeting.calls() - before;
        ++rounds;
    }
    reportPer(state, "calls_per_second", static_cast<double>(calls), static_cast<double>(rounds));
}
BENCHMARK(BM_MeetingIdleSecond)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
