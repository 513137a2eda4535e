// Joins of a whole meeting delivered at once, as the business layer does when
// the local user enters a running meeting: one roster event with N join
// records goes through the sink, the bus and the ready meeting's own
// notification hub to every manager of that meeting a join reaches.
// Reported: the time per join, which should stay flat as the meeting grows
// from 10 to 1,000 users, and the joins announced per round (all of them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "BenchModule.h"
#include "VCommonUI/VMSpeecher.h"
#include "business/ConfUIRecords.h"
#include "confui/test/ReadyMeeting.h"
#include "qorlib/QorString.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"

namespace {

constexpr uint32_t kHubBenchRosterChange = 2;
constexpr uint32_t kHubBenchJoined = 1;
constexpr uint32_t kHubBenchLeft = 3;
// The announcement the hub makes last for each join it handled.
constexpr std::string_view kHubBenchJoinSpoken = "has joined the meeting";

// The ready meeting the module brought up, the local user alone in it, and
// the roster events that bring `users` others in and take them out again:
// the joins reach the meeting's own toolbar, participants list, side panel,
// share and recording managers through its notification hub.
class HubJoinMeeting {
public:
    explicit HubJoinMeeting(uint32_t users)
    {
        confui::test::makeLocalUser(layer().confApp());
        m_ready = confui::test::makeMeetingReady(layer());
        for (uint32_t i = 0; i < users; ++i)
            m_joins.push_back(QorRosterChange_s { confui::test::kLocalUserId + 1 + i, kHubBenchJoined });
    }
    HubJoinMeeting(const HubJoinMeeting&) = delete;
    HubJoinMeeting& operator=(const HubJoinMeeting&) = delete;

    bool ready() const { return m_ready; }
    // The others are in the conference, not yet told to the module.
    void arrive()
    {
        for (size_t i = 0; i < m_joins.size(); ++i)
            layer().confApp().addUser(m_joins[i].userId).info().screenName = Qor::CStringT<char>("Guest " + std::to_string(i));
    }
    void joinEveryone() { layer().raiseRosterEvent(kHubBenchRosterChange, m_joins); }
    // Everyone but the local user leaves, the delayed work of the round runs,
    // and what was spoken and called is forgotten.
    void leaveAndForget()
    {
        std::vector<QorRosterChange_s> leaves = m_joins;
        for (auto& change : leaves) {
            layer().confApp().removeUser(change.userId);
            change.changeCode = kHubBenchLeft;
        }
        layer().raiseRosterEvent(kHubBenchRosterChange, leaves);
        BenchModule::advance(1.0);
        layer().calls().clear();
        VMSpeecher::clearSpokenStrings();
    }
    // The joins the hub handled to the end since the last forget.
    static uint64_t joinsAnnounced()
    {
        const auto spoken = VMSpeecher::spokenStrings();
        return static_cast<uint64_t>(std::ranges::count_if(spoken, [](const std::string& text) {
            return text.find(kHubBenchJoinSpoken) != std::string::npos;
        }));
    }

private:
    sim::SimBusinessLayer& layer() { return m_module.layer(); }

    BenchModule m_module;
    bool m_ready { false };
    std::vector<QorRosterChange_s> m_joins;
};

void BM_HubJoinsOfAWholeMeeting(benchmark::State& state)
{
    const auto users = static_cast<uint32_t>(state.range(0));
    HubJoinMeeting meeting(users);
    if (!meeting.ready()) {
        state.SkipWithError("the meeting did not get ready");
        return;
    }
    uint64_t rounds = 0;
    uint64_t announced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        meeting.arrive();
        state.ResumeTiming();
        meeting.joinEveryone();
        ++rounds;
        state.PauseTiming();
        announced += HubJoinMeeting::joinsAnnounced();
        meeting.leaveAndForget();
        state.ResumeTiming();
    }
    state.counters["joins_reached"] = static_cast<double>(announced) / static_cast<double>(rounds);
    state.counters["time_per_join"] = benchmark::Counter(static_cast<double>(rounds * users),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(users);
}
BENCHMARK(BM_HubJoinsOfAWholeMeeting)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
