// What the phone tab's two lists cost: the call history reloaded with 5,000
// calls (the history helper's fetch and order, the table's reload and the
// rows a 576-point panel shows), as on every added call while the history is
// visible; and the contact search list filled with 256 matches (the
// messenger's most), as on every key typed in the number field.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "PreMeetingBenchModule.h"

#include "business/CallHistoryMgr.h"
#include "business/IVelaBuddy.h"
#include "phone/history/VMHistoryCellView.h"
#include "phone/history/VMSIPCallHistoryView.h"
#include "phone/search/VMSIPUserSearchView.h"
#include "sim/SimCallHistoryMgr.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/TableView.h"

namespace {

using BenchText = Qor::CStringT<char>;

constexpr int kHistorySize = 5000;
constexpr int kContacts = 300;
constexpr long kVisibleRows = 10;

void BM_CallHistoryReload(benchmark::State& state)
{
    PreMeetingBenchModule module;
    auto& store = module.layer().ptApp().callHistoryMgr();
    for (int i = 0; i < kHistorySize; ++i) {
        vCallHistory_s call;
        call.callType = i % 3 + 1;
        call.direction = i % 2 + 1;
        call.callID = BenchText(("call-" + std::to_string(i)).c_str());
        call.callNumber = BenchText(("415555" + std::to_string(1000 + i % 9000)).c_str());
        call.callState = i % 4;
        // Stored in no order of time, so that the fetch has to sort.
        call.startTime = 1'765'500'000'000LL + static_cast<int64_t>((i * 7919) % kHistorySize) * 60'000;
        store.AddCallHistory(call);
    }
    auto history = VMSIPCallHistoryView::create(ui::Rect(0, 0, 360, 576));
    for (auto _ : state) {
        history->updteUI();
        for (long row = 0; row < kVisibleRows; ++row)
            benchmark::DoNotOptimize(history->tableView()->viewAtColumn(0, row, true));
    }
    state.counters["rows"] = static_cast<double>(history->historyCalls().size());
    history->cleanUp();
}
BENCHMARK(BM_CallHistoryReload)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ContactSearchFill(benchmark::State& state)
{
    PreMeetingBenchModule module;
    auto& messenger = module.layer().ptApp().messenger();
    messenger.setMyself(BenchText("me@example.com"));
    for (int i = 0; i < kContacts; ++i) {
        auto& buddy = messenger.addBuddy(BenchText(("ann" + std::to_string(i) + "@example.com").c_str()));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, BenchText(("Ann " + std::to_string(i)).c_str()));
        buddy.setAnswer(&IVelaBuddy::GetSipPhoneNumber, BenchText(("41555" + std::to_string(10000 + i)).c_str()));
    }
    auto list = VMSIPUserSearchView::create(ui::Rect(0, 0, 360, 450));
    int listed = 0;
    for (auto _ : state) {
        listed = list->setSearchDataByKey("ann");
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = listed;
    list->cleanUp();
}
BENCHMARK(BM_ContactSearchFill)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
