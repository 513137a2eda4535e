// The presenter's remote-control window with 1,000 participants able to take
// control: 1,000 more join and 200 leave within 0.4 s of manual time, each
// forwarded by the remote-control manager. Reported: the time for the burst,
// the refreshes it ends in (must be 1), the same-participant queries it asks
// the conference, and the time of a one-character search over the 1,000
// entries the window started with.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "BenchModule.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "annotation/remote/VMRCSearchField.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sim/Operation.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimUser.h"

namespace {

constexpr uint32_t kRCBenchMe = 16778240;
constexpr uint32_t kRCBenchConfReady = 8;
constexpr uint32_t kRCBenchFirst = 100000;
constexpr uint32_t kRCBenchListed = 1000;
constexpr uint32_t kRCBenchJoins = 1000;
constexpr uint32_t kRCBenchLeaves = 200;
constexpr double kRCBenchBurst = 0.4;

class RemoteControlWindowMeeting {
public:
    RemoteControlWindowMeeting()
    {
        sim::SimMeetingRoster::joinMeeting(layer(), kRCBenchMe, 3);
        layer().raiseConfStatus(kRCBenchConfReady, 0);
        BenchModule::advance(1.0);
        layer().confApp().share().setShareStatus(2);
        for (uint32_t i = 0; i < kRCBenchListed + kRCBenchJoins; ++i)
            addController(kRCBenchFirst + i);
        m_remote = managers::getRemoteControlMgr();
        m_window = m_remote ? m_remote->createRemoteControlWindow() : nullptr;
        if (!m_window)
            return;
        // Only the first thousand were there when the window opened.
        m_remote->reloadRemoteControlWindowData();
        auto all = m_window->userlistArray();
        all.resize(kRCBenchListed);
        m_window->setUserlistArray(all);
        m_window->setShowUserArray(all);
        m_window->updateUI();
    }

    bool ready() const { return m_window != nullptr; }

    // The burst, spread evenly over 0.4 s; the refreshes pending at its end.
    size_t joinAndLeave()
    {
        const double step = kRCBenchBurst / (kRCBenchJoins + kRCBenchLeaves);
        for (uint32_t i = 0; i < kRCBenchJoins; ++i) {
            m_remote->userJoinById(kRCBenchFirst + kRCBenchListed + i);
            BenchModule::advance(step);
        }
        for (uint32_t i = 0; i < kRCBenchLeaves; ++i) {
            m_remote->userLeftById(kRCBenchFirst + i);
            BenchModule::advance(step);
        }
        return base::RunLoop::main()->pendingPerformCount(static_cast<const void*>(m_window.get()));
    }
    void search(const std::string& keyword)
    {
        m_window->searchField()->setStringValue(keyword);
        m_window->search();
    }
    uint64_t sameUserQueries() const { return m_sameUserQueries; }
    // From now on the same-participant queries are counted (the log keeps
    // no entries: it only tells the counter).
    void countSameUserQueries()
    {
        auto& log = layer().calls();
        log.clear();
        log.setKeptLimit(0);
        log.setCountOnly(false);
        const sim::OperationKey sameUser = sim::operationKey(&IQorConfStatus::IsSameUser);
        log.setListener([this, sameUser](const sim::CallRecord& record) {
            if (record.key == sameUser)
                ++m_sameUserQueries;
        });
    }

private:
    sim::SimBusinessLayer& layer() { return m_module.layer(); }
    void addController(uint32_t userId)
    {
        auto& user = layer().confApp().addUser(userId);
        user.info().screenName = Qor::CStringT<char>(("Participant " + std::to_string(userId)).c_str());
        user.answers().set(&IQorUser::GetCapabilities, 1u);
    }

    BenchModule m_module;
    std::shared_ptr<VMRemoteControlMgr> m_remote;
    std::shared_ptr<VMRemoteControlWindowController> m_window;
    uint64_t m_sameUserQueries { 0 };
};

double rcBenchMillisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_RemoteControlWindowRosterBurst(benchmark::State& state)
{
    double burstMs = 0;
    double searchMs = 0;
    size_t refreshes = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto meeting = std::make_unique<RemoteControlWindowMeeting>();
        if (!meeting->ready()) {
            state.SkipWithError("the remote-control manager made no window");
            return;
        }
        searchMs += rcBenchMillisecondsOf([&] { meeting->search("7"); });
        meeting->search("");
        state.ResumeTiming();
        burstMs += rcBenchMillisecondsOf([&] { refreshes = meeting->joinAndLeave(); });
        state.PauseTiming();
        meeting.reset();
        state.ResumeTiming();
        ++runs;
    }
    // The queries are counted apart, in one more burst: telling a counter of
    // every call costs more than the window does.
    RemoteControlWindowMeeting counted;
    counted.countSameUserQueries();
    counted.joinAndLeave();
    state.counters["burst_ms"] = burstMs / runs;
    state.counters["refreshes"] = static_cast<double>(refreshes);
    state.counters["same_user_queries"] = static_cast<double>(counted.sameUserQueries());
    state.counters["search_1_char_ms"] = searchMs / runs;
}
BENCHMARK(BM_RemoteControlWindowRosterBurst)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
