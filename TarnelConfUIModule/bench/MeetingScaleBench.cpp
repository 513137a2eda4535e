// The in-meeting module at the size of a large meeting, brought up as the host
// brings it up (the message-queue service, the simulated business layer, the
// module's entry points, the real UI manager and its managers), the meeting
// made ready in speaker view. The business layer only counts its calls, so
// the module's own cost shows. Reported per case: the time and the business
// calls; both should stay nearly flat as the meeting grows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BenchModule.h"
#include "VCommonUI/VMSpeecher.h"
#include "base/RunLoop.h"
#include "business/ConfUIRecords.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "toolbar/VPConfToolbarController.h"

namespace {

constexpr uint32_t kScaleMyUserId = 16778240;
constexpr uint32_t kScaleConfReady = 8;
constexpr uint32_t kScaleRosterEvent = 2;
constexpr uint32_t kScaleJoined = 1;

// A meeting of `users` people (the local user among them), the module up
// and the meeting ready; down again on destruction.
class ScaleMeeting {
public:
    explicit ScaleMeeting(uint32_t users)
        : m_nextUserId(kScaleMyUserId + users)
    {
        sim::SimMeetingRoster::joinMeeting(layer(), kScaleMyUserId, users > 0 ? users - 1 : 0);
        layer().raiseConfStatus(kScaleConfReady, 0);
        advance(1.0);
    }
    ScaleMeeting(const ScaleMeeting&) = delete;
    ScaleMeeting& operator=(const ScaleMeeting&) = delete;

    sim::SimBusinessLayer& layer() { return m_module.layer(); }
    uint64_t calls() const { return m_module.calls(); }
    static void advance(double seconds) { BenchModule::advance(seconds); }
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
    // The participants panel opened in its own floating window (docking it
    // beside the video is not built yet), filtered by `search` when that is
    // not empty.
    bool openParticipants(const std::string& search)
    {
        layer().confApp().options().popupParticipantWindow = true;
        auto main = managers::mainUIMgr();
        auto panel = managers::plistMgr();
        if (!main || !panel)
            return false;
        main->openParticipantPanel();
        advance(1.0);
        if (!search.empty()) {
            if (auto field = panel->searchField())
                field->setStringValue(search);
            panel->onSearch();
        }
        advance(1.0);
        return panel->isPlistViewShowing();
    }

private:
    BenchModule m_module;
    uint32_t m_nextUserId;
};

void reportPer(benchmark::State& state, const char* name, double total, double per)
{
    state.counters[name] = total / per;
}

// One participant joins and leaves the running meeting, each told through
// the sink as the conference module tells it, and the run loop takes one
// turn. The delayed work it leaves (the debounced refresh of every user's
// data among it, and the idle meeting's own) runs after each round, outside
// the timing; its calls and time are reported apart.
void measureJoinAndLeave(benchmark::State& state, ScaleMeeting& meeting)
{
    uint64_t rounds = 0, calls = 0, delayedCalls = 0;
    std::chrono::steady_clock::duration delayedTime {};
    for (auto _ : state) {
        const uint32_t userId = meeting.newUserId();
        const uint64_t before = meeting.calls();
        sim::SimMeetingRoster::participantJoins(meeting.layer(), userId, "Newcomer", true, false);
        sim::SimMeetingRoster::participantLeaves(meeting.layer(), userId);
        meeting.turn();
        const uint64_t after = meeting.calls();
        state.PauseTiming();
        calls += after - before;
        const auto delayedStart = std::chrono::steady_clock::now();
        meeting.advance(1.0);
        delayedTime += std::chrono::steady_clock::now() - delayedStart;
        delayedCalls += meeting.calls() - after;
        meeting.forgetSpeech();
        ++rounds;
        state.ResumeTiming();
    }
    reportPer(state, "calls_per_join_leave", static_cast<double>(calls), static_cast<double>(rounds));
    reportPer(state, "delayed_calls_per_second", static_cast<double>(delayedCalls), static_cast<double>(rounds));
    reportPer(state, "delayed_ms_per_second", std::chrono::duration<double, std::milli>(delayedTime).count(),
              static_cast<double>(rounds));
    state.counters["speaker_view"] = meeting.inSpeakerView() ? 1 : 0;
}

void BM_MeetingOneJoinAndLeave(benchmark::State& state)
{
    ScaleMeeting meeting(static_cast<uint32_t>(state.range(0)));
    measureJoinAndLeave(state, meeting);
}
BENCHMARK(BM_MeetingOneJoinAndLeave)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same with the participants panel open, without and with a search text
// (second argument 1: "er", which the newcomer's name and some others hold).
void BM_MeetingOneJoinAndLeaveParticipantsOpen(benchmark::State& state)
{
    ScaleMeeting meeting(static_cast<uint32_t>(state.range(0)));
    if (!meeting.openParticipants(state.range(1) != 0 ? "er" : "")) {
        state.SkipWithError("the participants panel did not open");
        return;
    }
    measureJoinAndLeave(state, meeting);
    auto panel = managers::plistMgr();
    state.counters["listed"] = panel ? static_cast<double>(panel->usersArray().size()) : 0;
    state.counters["shown"] = panel ? static_cast<double>(panel->displayUserArray().size()) : 0;
}
BENCHMARK(BM_MeetingOneJoinAndLeaveParticipantsOpen)
    ->ArgsProduct({ { 100, 1000, 10000 }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond);

// One participant joins and leaves with the participants panel open, without
// and with a search text (second argument 1: "er"), and the run loop goes on
// to the debounced refresh of every user's data that the two schedule (half
// a second later), all of it timed together: what a join and a leave cost in
// a meeting of that size, the refresh included. Whatever else is due later
// runs after each round, outside the timing.
void BM_MeetingOneJoinAndLeaveAndTheRefreshParticipantsOpen(benchmark::State& state)
{
    constexpr double kRefreshDelay = 0.5;
    ScaleMeeting meeting(static_cast<uint32_t>(state.range(0)));
    if (!meeting.openParticipants(state.range(1) != 0 ? "er" : "")) {
        state.SkipWithError("the participants panel did not open");
        return;
    }
    uint64_t rounds = 0, calls = 0;
    for (auto _ : state) {
        const uint32_t userId = meeting.newUserId();
        const uint64_t before = meeting.calls();
        sim::SimMeetingRoster::participantJoins(meeting.layer(), userId, "Newcomer", true, false);
        sim::SimMeetingRoster::participantLeaves(meeting.layer(), userId);
        meeting.advance(kRefreshDelay);
        state.PauseTiming();
        calls += meeting.calls() - before;
        meeting.advance(1.0);
        meeting.forgetSpeech();
        ++rounds;
        state.ResumeTiming();
    }
    reportPer(state, "calls_per_join_leave_and_refresh", static_cast<double>(calls), static_cast<double>(rounds));
    auto panel = managers::plistMgr();
    state.counters["listed"] = panel ? static_cast<double>(panel->usersArray().size()) : 0;
    state.counters["shown"] = panel ? static_cast<double>(panel->displayUserArray().size()) : 0;
}
BENCHMARK(BM_MeetingOneJoinAndLeaveAndTheRefreshParticipantsOpen)
    ->ArgsProduct({ { 100, 1000, 10000 }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond);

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
