// Opens the exchange pop-up over 1,050 entries (50 rooms of 20 participants,
// each room's entry first) and types a three-letter search. Reported: the
// time on the run loop's clock until every batch has arrived, the wall time
// of the whole fill, and the wall time of the filter per keystroke.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchModule.h"
#include "breakout/list/VMBOUserInfo.h"
#include "breakout/list/VMListView.h"
#include "breakout/popups/VMBOExchangeDlg.h"
#include "breakout/rooms/VMBOAttendeeListItem.h"
#include "breakout/rooms/VMBOSessionListItem.h"

namespace {

// Each iteration gives a new dialog the same prebuilt rows, turns the run loop until the dialog's
// delay array is empty, then sets each search text and calls the search handler directly. The
// figures are overwritten per iteration, so the counters show the last one.
constexpr int kExchangeRooms = 50;
constexpr int kExchangeMembers = 20;
constexpr double kExchangeStep = 0.01;
const char* const kExchangeKeystrokes[] = { "a", "an", "ann" };

VMBOExchangeDlg::Rows exchangeEntries()
{
    // Ignoring case, "a" is in seven of these names (not Louis), while "an" and "ann" are each in
    // five, as Bernard and Oskar drop out.
    static const char* const names[] = { "Anna", "Bernard", "Joanna", "Hannah", "Louis", "Marianne", "Oskar", "Yann" };
    VMBOExchangeDlg::Rows rows;
    for (int room = 0; room < kExchangeRooms; ++room) {
        auto entry = VMBOSessionListItem::create();
        entry->setSessionName("Room " + std::to_string(room + 1));
        rows.push_back(entry);
        for (int member = 0; member < kExchangeMembers; ++member) {
            auto info = VMBOUserInfo::create();
            // The index runs on across rooms, which keeps names and GUIDs unique: room 2, member 3
            // gives 43, so "Hannah 43" with GUID "g43".
            const int at = room * kExchangeMembers + member;
            info->setUserName(std::string(names[at % 8]) + " " + std::to_string(at));
            info->setGUID("g" + std::to_string(at));
            rows.push_back(VMBOAttendeeListItem::createWithInfo(info));
        }
    }
    return rows;
}

void BM_BreakoutExchangeFillAndSearch(benchmark::State& state)
{
    BenchModule module;
    const auto entries = exchangeEntries();
    double clockSeconds = 0;
    double fillMs = 0;
    double keystrokeMs = 0;
    for (auto _ : state) {
        auto dialog = VMBOExchangeDlg::create();
        const auto start = std::chrono::steady_clock::now();
        // The dialog is created before the clock starts, so the fill time covers this call and the
        // run-loop turns below.
        dialog->setSessionData(ui::Point(600, 350), 60, ui::Rect(100, 100, 400, 500), entries);
        clockSeconds = 0;
        while (!dialog->delayArray().empty()) {
            BenchModule::advance(kExchangeStep);
            // Counted in whole steps, so the result is a multiple of 0.01 s.
            clockSeconds += kExchangeStep;
        }
        fillMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        double total = 0;
        for (const char* text : kExchangeKeystrokes) {
            dialog->searchField()->setStringValue(text);
            // Taken after the text is set, so that only the search handler is timed.
            const auto typed = std::chrono::steady_clock::now();
            dialog->onSearch();
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - typed).count();
        }
        // The divisor must match the number of entries in kExchangeKeystrokes.
        keystrokeMs = total / 3;
        benchmark::DoNotOptimize(dialog->listView()->displayArray()->size());
        dialog->cleanUp();
    }
    state.counters["clock_s_until_all_batches"] = clockSeconds;
    state.counters["fill_wall_ms"] = fillMs;
    state.counters["filter_ms_per_keystroke"] = keystrokeMs;
}

} // namespace

BENCHMARK(BM_BreakoutExchangeFillAndSearch)->Iterations(3)->Unit(benchmark::kMillisecond);
