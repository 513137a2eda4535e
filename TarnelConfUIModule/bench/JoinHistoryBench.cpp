// Fills the join history with 5,000 meetings, half of them repeats, and
// measures how long the join window takes to read it into its list and to
// build and open its drop-down: the business layer neither caps nor
// de-duplicates the history, so both must stay well within a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "TNConfUI/CTNConfUI.h"
#include "dialogs/VPConfJoinByIDController.h"
#include "sim/CallLog.h"
#include "sim/SimConfApp.h"

namespace {

constexpr int kHistoryEntries = 5000;

sim::SimConfApp::JoinHistory makeJoinHistory()
{
    sim::SimConfApp::JoinHistory history;
    for (int i = 0; i < kHistoryEntries / 2; ++i) {
        const std::string id = i % 10 == 0 ? "room." + std::to_string(i) : std::to_string(100000000 + i * 7919);
        history.emplace_back(id, i % 3 == 0 ? "" : "Weekly sync " + std::to_string(i));
    }
    for (int i = 0; i < kHistoryEntries / 2; ++i) // the repeats, in another order
        history.push_back(history[static_cast<size_t>((i * 37) % (kHistoryEntries / 2))]);
    return history;
}

// The join window over a simulated meeting service holding the history.
class JoinWindowBench {
public:
    JoinWindowBench()
    {
        m_confApp.setJoinHistory(makeJoinHistory());
        m_sink.SetConfMgrAPI(&m_confApp);
        g_pConfUI = &m_sink;
        m_controller = VPConfJoinByIDController::create();
    }
    ~JoinWindowBench()
    {
        m_controller->cleanUp();
        g_pConfUI = nullptr;
    }
    VPConfJoinByIDController& controller() { return *m_controller; }

private:
    sim::CallLog m_log;
    sim::SimConfApp m_confApp { m_log };
    CTNConfUI m_sink;
    std::shared_ptr<VPConfJoinByIDController> m_controller;
};

void BM_JoinHistoryList(benchmark::State& state)
{
    JoinWindowBench bench;
    for (auto _ : state)
        bench.controller().updateHistoryMeetingList();
    state.counters["shown"] = static_cast<double>(bench.controller().historyMeetingListArray().size());
}
BENCHMARK(BM_JoinHistoryList)->Unit(benchmark::kMillisecond);

void BM_JoinHistoryDropDown(benchmark::State& state)
{
    JoinWindowBench bench;
    bench.controller().updateHistoryMeetingList();
    for (auto _ : state)
        bench.controller().onHistoryMeetingListButtonClicked();
}
BENCHMARK(BM_JoinHistoryDropDown)->Unit(benchmark::kMillisecond);

} // namespace
