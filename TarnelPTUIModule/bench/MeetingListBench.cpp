// What keeping the main window's meeting list current costs at 100, 1,000
// and 10,000 upcoming meetings (one in ten recurring, the personal meeting
// first), with a quarter as many calendar events and half as many
// recordings (half of them in the cloud). Each step is timed alone many
// times on one loaded list; the p50 and p99 of those runs are reported with
// the business calls of one run, so that the growth from 100 to 10,000 shows
// whether a step costs the same per row (a listing) or the same at any size
// (a switch between the lists, the buttons following a call).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "PreMeetingBenchModule.h"

#include "TNPTUI/TNPTUIModule.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "business/ITNMeetingHistoryItem.h"
#include "business/ITNMeetingItem.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTSinkEventHandler.h"
#include "mainwindow/VMCalendarUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListMainController.h"
#include "mainwindow/list/VPMeetingListItemView.h"
#include "qorlib/IQorMessageQueueService.h"
#include "scheduling/VMCalendarProvider.h"
#include "signin/VPLoginWindowController.h"
#include "sim/ModuleBringUp.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimPTApp.h"

namespace {

using ListText = Qor::CStringT<char>;

// A calendar that reports what the bench hands it.
class BenchCalendar final : public VMCalendarProvider {
public:
    explicit BenchCalendar(IVelaCalendarSinkInterface* sink)
        : sink(sink)
    {
    }
    bool RefreshMeetingList() override { return false; }
    void SetCalendarType(int32_t) override { }
    bool IsCalendarBusy() override { return false; }
    void OnCalendarEvent(int, int, void*) override { }
    IVelaCalendarSinkInterface* sink;
};

// The pre-meeting module brought up as the host does (fresh platform state,
// a manual clock, per-user files in a temporary folder), the simulated layer
// loaded with `meetings` upcoming meetings and the other lists in proportion,
// the main window made by the sign-in controller, and the three listings
// delivered. From then on the layer only counts its calls.
class LoadedMeetingList {
public:
    explicit LoadedMeetingList(int meetings)
    {
        VMCalendarProvider::setFactory([this](int32_t, IVelaCalendarSinkInterface* sink) {
            auto calendar = std::make_unique<BenchCalendar>(sink);
            m_calendar = calendar.get();
            return calendar;
        });
        loadMeetings(meetings);
        loadRecordings(meetings / 2);
        openMainWindow();
        VPPTSinkEventHandler::notifyObject("Noti_PT_List_Meeting", base::Value(0));
        VPPTSinkEventHandler::notifyObject("Noti_PT_List_History", base::Value(0));
        readCalendar(meetings / 4);
        base::RunLoop::main()->advance(VPMeetingListMainController::kButtonsDelay);
        m_module.layer().calls().setCountOnly(true);
    }
    ~LoadedMeetingList()
    {
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
        m_module.shutDown();
        VMCalendarProvider::setFactory(nullptr);
    }
    LoadedMeetingList(const LoadedMeetingList&) = delete;
    LoadedMeetingList& operator=(const LoadedMeetingList&) = delete;

    VPMeetingListMainController& list() { return *m_main->meetingListController(); }
    size_t rows() { return list().displayingList().size(); }
    size_t businessCalls() { return m_module.layer().calls().total(); }

private:
    void loadMeetings(int count)
    {
        auto& meetings = m_module.layer().ptApp().meetingHelper();
        const auto now = static_cast<int64_t>(base::Date::now().timeIntervalSince1970());
        auto& personal = meetings.addMeeting(1, ListText("1"));
        personal.setAnswer(&ITNMeetingItem::IsPersonalMeetingID, true);
        personal.setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { 3 });
        for (int i = 1; i < count; ++i) {
            const int64_t number = 100'000'000 + i;
            auto& item = meetings.addMeeting(number, ListText(std::to_string(number).c_str()));
            item.setAnswer(&ITNMeetingItem::GetMeetingTopic, ListText(("Meeting " + std::to_string(i * 7919 % count)).c_str()));
            item.setAnswer(&ITNMeetingItem::GetScheduleType, int32_t { i % 10 == 0 ? 3 : 2 });
            item.setAnswer(&ITNMeetingItem::GetStartTime, now + (i * 7919 % count) * 600 - 3600);
            item.setAnswer(&ITNMeetingItem::GetDurationInMinutes, 30u);
        }
    }
    void loadRecordings(int count)
    {
        auto& meetings = m_module.layer().ptApp().meetingHelper();
        for (int i = 0; i < count; ++i) {
            auto& item = meetings.addHistory(i + 1);
            item.setAnswer(&ITNMeetingHistoryItem::GetMeetingTopic, ListText(("Recorded " + std::to_string(i)).c_str()));
            item.setAnswer(&ITNMeetingHistoryItem::GetRecordingPath, ListText(("/rec/meeting%20" + std::to_string(i) + ".mp4").c_str()));
            if (i % 2 == 1) {
                item.setAnswer(&ITNMeetingHistoryItem::IsCMR, true);
                item.setAnswer(&ITNMeetingHistoryItem::GetMeetingNumber, int64_t { 200'000'000 } + i);
            }
        }
    }
    void openMainWindow()
    {
        VPLoginWindowController& login = *ptmanagers::loginController();
        login.setMakers({ [this] {
                             m_main = VPMainWindowController::create();
                             return m_main;
                         },
                          nullptr });
        login.createMainWindow();
        m_main->window();
    }
    void readCalendar(int count)
    {
        ptmanagers::calendarUtilHelper()->setCalendarType(1);
        GOOGCalendarEventList events(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            events[static_cast<size_t>(i)]._summary = ListText(("Event " + std::to_string(i)).c_str());
            events[static_cast<size_t>(i)]._meetNo = 900'000'000 + i;
            events[static_cast<size_t>(i)]._start_time = ListText("2030-01-01T10:00:00Z");
            events[static_cast<size_t>(i)]._end_time = ListText("2030-01-01T10:30:00Z");
        }
        if (m_calendar)
            m_calendar->sink->OnListCalendarReady(0, &events);
        base::RunLoop::main()->runPending();
    }

    PreMeetingBenchModule m_module;
    std::shared_ptr<VPMainWindowController> m_main;
    BenchCalendar* m_calendar { nullptr };
};

double percentile(std::vector<double> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(at, samples.size() - 1)];
}

// Runs `step` `count` times on the loaded list (after `prepare`, untimed),
// each run timed alone, and reports the median and the 99th percentile in
// milliseconds with the rows, and the median per row in microseconds.
template <class Prepare, class Step>
void timeSamples(benchmark::State& state, int count, Prepare prepare, Step step)
{
    LoadedMeetingList loaded(static_cast<int>(state.range(0)));
    auto prepared = prepare(loaded);
    std::vector<double> samples;
    const size_t callsBefore = loaded.businessCalls();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            step(loaded, prepared);
            samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    const double calls = static_cast<double>(loaded.businessCalls() - callsBefore) / static_cast<double>(samples.size());
    state.counters["calls"] = calls;
    state.counters["calls_per_row"] = loaded.rows() ? calls / static_cast<double>(loaded.rows()) : 0;
    state.counters["p50_ms"] = percentile(samples, 0.5);
    state.counters["p99_ms"] = percentile(samples, 0.99);
    state.counters["rows"] = static_cast<double>(loaded.rows());
    state.counters["p50_us_per_row"] = loaded.rows() ? percentile(samples, 0.5) * 1000 / static_cast<double>(loaded.rows()) : 0;
}

template <class Step>
void timeSamples(benchmark::State& state, int count, Step step)
{
    timeSamples(state, count, [](LoadedMeetingList&) { return 0; }, [&step](LoadedMeetingList& loaded, int) { step(loaded); });
}

// Shows the recorded list and makes the row view of every row.
std::vector<std::shared_ptr<VPMeetingListItemView>> showRecordedRowViews(LoadedMeetingList& loaded)
{
    loaded.list().outlets().meetingListType->setSelectedSegment(VPMeetingListMainController::kRecordedSegment);
    loaded.list().onSwitchMeetingListType();
    ui::TableView& table = *loaded.list().outlets().meetingListTableView;
    std::vector<std::shared_ptr<VPMeetingListItemView>> views;
    for (long row = 0; row < table.numberOfRows(); ++row) {
        if (auto view = std::dynamic_pointer_cast<VPMeetingListItemView>(table.viewAtColumn(0, row, true)))
            views.push_back(std::move(view));
    }
    return views;
}

// A listing arrives: the upcoming rows are rebuilt, merged with the
// calendar's, ordered and shown, and the table scrolls.
void BM_MeetingListRebuildAndSort(benchmark::State& state)
{
    timeSamples(state, 10, [](LoadedMeetingList&) {
        VPPTSinkEventHandler::notifyObject("Noti_PT_List_Meeting", base::Value(0));
        base::RunLoop::main()->advance(VPMeetingListMainController::kButtonsDelay);
    });
}
BENCHMARK(BM_MeetingListRebuildAndSort)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MeetingListScrollTarget(benchmark::State& state)
{
    timeSamples(state, 100, [](LoadedMeetingList& loaded) { benchmark::DoNotOptimize(loaded.list().getNeedScrollPos()); });
}
BENCHMARK(BM_MeetingListScrollTarget)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The row views of the recorded list, one pass of their buttons with the
// mouse over each (which asks the list whether the row is in the cloud).
void BM_MeetingListRecordedRowButtons(benchmark::State& state)
{
    timeSamples(state, 5, showRecordedRowViews, [](LoadedMeetingList&, const std::vector<std::shared_ptr<VPMeetingListItemView>>& views) {
        for (const auto& view : views) {
            view->setHovered(true);
            view->setHovered(false);
        }
    });
}
BENCHMARK(BM_MeetingListRecordedRowButtons)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A call-status change: the rows' buttons follow it once the delayed
// messages to the row views have come.
void BM_MeetingListButtonsByCallStatus(benchmark::State& state)
{
    timeSamples(state, 100, [](LoadedMeetingList& loaded) {
        loaded.list().updateButtonsByCallStatus();
        base::RunLoop::main()->advance(VPMeetingListMainController::kButtonsDelay);
    });
}
BENCHMARK(BM_MeetingListButtonsByCallStatus)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One switch between the upcoming and the recorded list, each timed alone,
// the directions taking turns, the delayed button refresh included.
void BM_MeetingListSegmentSwitch(benchmark::State& state)
{
    int switches = 0;
    timeSamples(state, 20, [&switches](LoadedMeetingList& loaded) {
        ui::SegmentedControl& control = *loaded.list().outlets().meetingListType;
        control.setSelectedSegment(switches++ % 2 == 0 ? VPMeetingListMainController::kRecordedSegment
                                                       : VPMeetingListMainController::kUpcomingSegment);
        loaded.list().onSwitchMeetingListType();
        base::RunLoop::main()->advance(VPMeetingListMainController::kButtonsDelay);
    });
}
BENCHMARK(BM_MeetingListSegmentSwitch)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
