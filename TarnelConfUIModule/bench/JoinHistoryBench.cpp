// Fills the join history with 5,000 meetings, half of them repeats, and
// reports in milliseconds how long the join window takes to read it into its
// list and to build and open its drop-down: the business layer neither caps
// nor de-duplicates the history, so both must stay well within a frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "TNConfUI/CTNConfUI.h"
#include "dialogs/VPConfJoinByIDController.h"
#include "sim/CallLog.h"
#include "sim/SimConfApp.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 5000;
constexpr int kRounds = 7;

sim::SimConfApp::JoinHistory makeHistory()
{
    sim::SimConfApp::JoinHistory history;
    for (int i = 0; i < kEntries / 2; ++i) {
        const std::string id = i % 10 == 0 ? "room." + std::to_string(i) : std::to_string(100000000 + i * 7919);
        history.emplace_back(id, i % 3 == 0 ? "" : "Weekly sync " + std::to_string(i));
    }
    for (int i = 0; i < kEntries / 2; ++i) // the repeats, in another order
        history.push_back(history[static_cast<size_t>((i * 37) % (kEntries / 2))]);
    return history;
}

template <class Work>
double fastestMilliseconds(Work work)
{
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

} // namespace

int main()
{
    sim::CallLog log;
    sim::SimConfApp confApp(log);
    confApp.setJoinHistory(makeHistory());
    CTNConfUI sink;
    sink.SetConfMgrAPI(&confApp);
    g_pConfUI = &sink;

    auto controller = VPConfJoinByIDController::create();
    const double listMs = fastestMilliseconds([&] { controller->updateHistoryMeetingList(); });
    const double menuMs = fastestMilliseconds([&] { controller->onHistoryMeetingListButtonClicked(); });
    std::printf("join history of %d entries (%zu shown): updateHistoryMeetingList %.2f ms, drop-down menu %.2f ms\n", kEntries,
                controller->historyMeetingListArray().size(), listMs, menuMs);
    controller->cleanUp();
    g_pConfUI = nullptr;
    return 0;
}
