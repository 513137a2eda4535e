// The chat window's recipient list in a meeting of 1,000 participants: the
// rebuild that follows every 0.5-second roster batch (a new list from the
// roster, swapped in, the recipient selected again) and the search that runs
// on each keystroke in the recipient pop-up. Reported: the median and
// 99th-percentile time of a rebuild and of a search, and the business calls
// one rebuild makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "BenchModule.h"
#include "VCommonUI/VMSearchField.h"
#include "chat/VPConfChatMgr.h"
#include "chat/window/VPChatInMeetingWindowCtrl.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"
#include "ui/TreeNode.h"

namespace {

constexpr uint32_t kRecipientBenchUsers = 1000;
constexpr uint32_t kRecipientBenchFirstId = 1000;
const char* const kRecipientBenchTyped = "Participant 12";

double recipientBenchPercentile(std::vector<double> samples, double fraction)
{
    const auto at = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, samples.begin() + static_cast<long>(at));
    return samples[at];
}

template<typename Work>
double recipientBenchMicros(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void BM_RecipientListRebuildAndSearch(benchmark::State& state)
{
    BenchModule module([](sim::SimBusinessLayer& layer) {
        confui::test::makeLocalUser(layer.confApp());
        for (uint32_t i = 0; i < kRecipientBenchUsers; ++i)
            layer.confApp().addUser(kRecipientBenchFirstId + i).info().screenName
                = Qor::CStringT<char>(("Participant " + std::to_string(i)).c_str());
    });
    if (!confui::test::makeMeetingReady(module.layer()) || !managers::chatMgr()) {
        state.SkipWithError("the meeting did not get ready");
        return;
    }
    auto controller = managers::chatMgr()->chatInMeetingWindowController();
    controller->selectFriendById(static_cast<int32_t>(kRecipientBenchFirstId + 500), std::nullopt, true);
    std::vector<double> rebuilds;
    std::vector<double> searches;
    uint64_t callsPerRebuild = 0;
    const std::string typed = kRecipientBenchTyped;
    for (auto _ : state) {
        module.layer().calls().clear();
        rebuilds.push_back(recipientBenchMicros([&] { controller->updateUserList(); }));
        callsPerRebuild = module.calls();
        for (size_t length = 1; length <= typed.size(); ++length) {
            controller->searchField()->setStringValue(typed.substr(0, length));
            searches.push_back(recipientBenchMicros([&] { controller->onSearch(); }));
        }
        controller->searchField()->setStringValue("");
    }
    state.counters["rebuild_median_us"] = recipientBenchPercentile(rebuilds, 0.5);
    state.counters["rebuild_p99_us"] = recipientBenchPercentile(rebuilds, 0.99);
    state.counters["search_median_us"] = recipientBenchPercentile(searches, 0.5);
    state.counters["search_p99_us"] = recipientBenchPercentile(searches, 0.99);
    state.counters["business_calls_per_rebuild"] = static_cast<double>(callsPerRebuild);
    state.counters["rows"] = static_cast<double>(controller->userNodes() ? controller->userNodes()->count() : 0);
}

} // namespace

BENCHMARK(BM_RecipientListRebuildAndSearch)->Iterations(20)->Unit(benchmark::kMillisecond);
