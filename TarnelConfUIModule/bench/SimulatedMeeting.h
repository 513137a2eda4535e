#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "TNConfUI/CTNConfUI.h"
#include "sim/SimBusinessLayer.h"

// The simulated business layer behind the module's sink, installed as the
// process's sink while it lives: benchmarks reach the meeting as the module
// does, through the sink's conference interface.
class SimulatedMeeting {
public:
    SimulatedMeeting()
    {
        m_sink.SetConfMgrAPI(m_layer.confMgrAPI());
        g_pConfUI = &m_sink;
    }
    ~SimulatedMeeting() { g_pConfUI = nullptr; }
    SimulatedMeeting(const SimulatedMeeting&) = delete;
    SimulatedMeeting& operator=(const SimulatedMeeting&) = delete;

    sim::SimBusinessLayer& layer() { return m_layer; }
    sim::CallLog& calls() { return m_layer.calls(); }

private:
    sim::SimBusinessLayer m_layer;
    CTNConfUI m_sink;
};

// Times `call` over a meeting of `users` participants and reports the
// business-layer calls it makes per participant: for a linear walk the time
// grows with the meeting while the calls per participant stay flat. The call
// log is emptied now and then (outside the timing) so it does not grow
// without bound.
template <class Call>
void measurePerUser(benchmark::State& state, SimulatedMeeting& meeting, int64_t users, Call call)
{
    constexpr size_t kClearLogAbove = 1'000'000;
    meeting.calls().clear();
    call();
    const double callsPerUser = static_cast<double>(meeting.calls().size()) / static_cast<double>(users);
    for (auto _ : state) {
        benchmark::DoNotOptimize(call());
        if (meeting.calls().size() > kClearLogAbove) {
            state.PauseTiming();
            meeting.calls().clear();
            state.ResumeTiming();
        }
    }
    state.counters["business_calls_per_user"] = callsPerUser;
    state.counters["users"] = static_cast<double>(users);
    state.SetComplexityN(users);
}
