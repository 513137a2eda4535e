// What the group notification exceptions window costs on a large account:
// 5,000 group chats, 500 of them with their own rule. Reported: the time per
// build of the row list (groups collected from the messenger, exceptions read,
// rows sorted and joined on the background queue and handed to the table),
// and the time per keystroke of the six-character search "team 4" (filter,
// search rows built off the main thread, table reloaded).

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "base/BackgroundQueue.h"
#include "base/RunLoop.h"
#include "business/IVelaMessenger.h"
#include "business/NotificationSettingMgr.h"
#include "core/PTManagers.h"
#include "emoji/VMGroupSettingWindow.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMNotificationSettingHelper.h"
#include "sim/SimPTApp.h"
#include "ui/TableView.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using GroupText = Qor::CStringT<char>;
constexpr int kBenchGroups = 5'000;
constexpr int kBenchExceptions = 500;
constexpr const char* kBenchSearch = "team 4";

// Groups "g<i>@conf", named "Team <i>" (even i) or "Équipe <i>"; every tenth has its own rule.
void fillGroups(sim::SimPTApp& pt)
{
    NotificationSettingMgr::MucSettings exceptions;
    for (int i = 0; i < kBenchGroups; ++i) {
        const std::string id = "g" + std::to_string(i) + "@conf";
        const std::string name = (i % 2 ? "Équipe " : "Team ") + std::to_string(i);
        pt.messenger().addGroup(GroupText(id.c_str()), GroupText(name.c_str()));
        if (i % (kBenchGroups / kBenchExceptions) == 0)
            exceptions.push_back({ GroupText(id.c_str()), 1 + i % 3 });
    }
    pt.notificationSettingMgr().storeMucSettings(exceptions);
}

// The lists built off the main thread are handed back to the table.
void finishBuilding()
{
    base::dispatch::waitForBackgroundWork();
    base::RunLoop::main()->advance(0.01);
}

std::shared_ptr<VMGroupSettingWindow> openWindow(PreMeetingBenchModule& module)
{
    auto& pt = module.layer().ptApp();
    pt.messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
    fillGroups(pt);
    ptmanagers::chatMgr()->notifySettingHelper()->registerUICallBack();
    return VMGroupSettingWindow::initWithWindowNibName();
}

void BM_GroupExceptionsBuild(benchmark::State& state)
{
    PreMeetingBenchModule module;
    auto window = openWindow(module);
    double micros = 0;
    size_t builds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        window->updateUIWithGeneralSetting("All messages");
        finishBuilding();
        micros += microsecondsSince(start);
        ++builds;
    }
    state.counters["ms_per_build"] = micros / 1000.0 / double(builds);
    state.counters["rows"] = double(window->groupTable()->numberOfRows());
    window->cleanUp();
}
BENCHMARK(BM_GroupExceptionsBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GroupExceptionsSearch(benchmark::State& state)
{
    PreMeetingBenchModule module;
    auto window = openWindow(module);
    window->updateUIWithGeneralSetting("All messages");
    finishBuilding();
    const std::string search = kBenchSearch;
    double micros = 0;
    size_t keystrokes = 0;
    for (auto _ : state) {
        for (size_t typed = 1; typed <= search.size(); ++typed) {
            const auto start = Clock::now();
            window->searchField()->setStringValue(search.substr(0, typed));
            window->controlTextDidChange(*window->searchField());
            finishBuilding();
            micros += microsecondsSince(start);
            ++keystrokes;
        }
        state.counters["rows_found"] = double(window->groupTable()->numberOfRows());
        window->searchField()->setStringValue("");
        window->controlTextDidChange(*window->searchField());
    }
    state.counters["ms_per_keystroke"] = micros / 1000.0 / double(keystrokes);
    window->cleanUp();
}
BENCHMARK(BM_GroupExceptionsSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
