// What the notification contacts sheet costs on a large account: 5,000
// listable contacts and 500 saved exception contacts (450 of them contacts,
// 50 known people outside the list). Reported: the time per full reload
// (filter, order with the separator, 200 rows shown), the manager's
// GetContactList calls per reload (the saved set is read once per sort, not
// once per comparison), and the time per two-character search whose key
// 1,000 contacts match.

#include <memory>
#include <set>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "VCommonUI/VMTextField.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "business/NotificationSettingMgr.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "settings/VMNotiContactsWnd.h"
#include "settings/VMNotificationSettingHelper.h"
#include "settings/exceptions/VMNotiContactsView.h"
#include "sim/SimBuddy.h"
#include "sim/SimPTApp.h"
#include "sim/test/TypedCallLog.h"
#include "ui/TableView.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using ExceptionText = Qor::CStringT<char>;
constexpr int kExceptionBenchContacts = 5'000;
constexpr int kExceptionBenchSaved = 500;
// Saved contacts are every eleventh one, so the last is c4939. More than 455 would run past the
// 5,000 contacts and save JIDs that are not in the list.
constexpr int kExceptionBenchSavedContacts = 450;
// Only the "Ab" names can match the key "ab"; neither "Zed " names nor the JIDs contain it.
constexpr int kExceptionBenchMatches = 1'000;

// Contacts "c<i>@x"; the first 1,000 are named "Ab<i>", the others "Zed <i>".
void fillExceptionAccount(sim::SimPTApp& pt)
{
    std::set<ExceptionText> buddies;
    for (int i = 0; i < kExceptionBenchContacts; ++i) {
        const std::string jid = "c" + std::to_string(i) + "@x";
        const std::string name = (i < kExceptionBenchMatches ? "Ab" : "Zed ") + std::to_string(i);
        pt.messenger().addBuddy(ExceptionText(jid.c_str())).setAnswer(&IVelaBuddy::GetScreenName, ExceptionText(name.c_str()));
        buddies.insert(ExceptionText(jid.c_str()));
    }
    // The contact list is fixed here. Buddies added further down are known to the messenger but do
    // not belong to it.
    pt.messenger().setMyBuddies(buddies);
    NotificationSettingMgr::StringList saved;
    for (int i = 0; i < kExceptionBenchSaved; ++i) {
        const bool contact = i < kExceptionBenchSavedContacts;
        // Below 450 the JID is an existing contact, so i = 1 gives c11@x; from 450 on it is an
        // outsider such as out450@x.
        const std::string jid = contact ? "c" + std::to_string(i * 11) + "@x" : "out" + std::to_string(i) + "@x";
        // Only outsiders need a record of their own, and their screen name is simply their JID.
        // Adding contacts again here would touch buddies that already have names.
        if (!contact)
            pt.messenger().addBuddy(ExceptionText(jid.c_str())).setAnswer(&IVelaBuddy::GetScreenName, ExceptionText(jid.c_str()));
        saved.emplace_back(jid.c_str());
    }
    pt.notificationSettingMgr().storeContacts(saved);
}

void BM_ExceptionContactsReload(benchmark::State& state)
{
    PreMeetingBenchModule module;
    auto& pt = module.layer().ptApp();
    // The answer, the account and the callback registration are in place before the first use of
    // the shared window, so the sheet is created over complete data.
    pt.messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
    fillExceptionAccount(pt);
    ptmanagers::chatMgr()->notifySettingHelper()->registerUICallBack();
    // A reference into the shared window, valid only until releaseSharedInstance is called at the
    // end.
    VMNotiContactsView& view = *VMNotiContactsWnd::sharedInstance()->contactsView();

    auto& log = module.layer().calls();
    double micros = 0;
    size_t reloads = 0, listReads = 0;
    long rows = 0;
    for (auto _ : state) {
        // Emptied for each reload, before the clock starts, so the count below belongs to this
        // reload alone and the log does not grow across iterations.
        log.clear();
        const auto start = Clock::now();
        view.reloadData();
        micros += microsecondsSince(start);
        // Counting the logged calls comes after the time is taken, so it does not add to the
        // reload figure.
        listReads += sim::test::TypedCallLog(log).count(&NotificationSettingMgr::GetContactList);
        rows = view.tableView()->numberOfRows();
        ++reloads;
    }
    // Taken from the function's own clock, which leaves out clearing and counting the log; the
    // benchmark's own time includes both.
    state.counters["ms_per_reload"] = micros / 1000.0 / double(reloads);
    state.counters["GetContactList_per_reload"] = double(listReads) / double(reloads);
    state.counters["rows_shown"] = double(rows);
    // The full list behind the table, to compare with rows_shown, which counts only the rows the
    // table currently has.
    state.counters["rows_listed"] = double(view.dataArray().size());
    // Released while the module is still alive, which also lets the next benchmark start with a
    // new window and not one tied to this account.
    VMNotiContactsWnd::releaseSharedInstance();
}
BENCHMARK(BM_ExceptionContactsReload)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExceptionContactsTwoCharacterSearch(benchmark::State& state)
{
    PreMeetingBenchModule module;
    auto& pt = module.layer().ptApp();
    pt.messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
    fillExceptionAccount(pt);
    ptmanagers::chatMgr()->notifySettingHelper()->registerUICallBack();
    VMNotiContactsView& view = *VMNotiContactsWnd::sharedInstance()->contactsView();

    double micros = 0;
    size_t searches = 0;
    for (auto _ : state) {
        // Setting the text is not timed, only the handler's search. The field is not cleared in
        // between, so each iteration searches for the same key again.
        view.tfSearchField()->setStringValue("ab");
        const auto start = Clock::now();
        view.controlTextDidChange(*view.tfSearchField());
        micros += microsecondsSince(start);
        ++searches;
    }
    state.counters["ms_per_search"] = micros / 1000.0 / double(searches);
    // The result of the last search, which shows how many rows the time per search stands for.
    state.counters["rows_found"] = double(view.searchArray().size());
    VMNotiContactsWnd::releaseSharedInstance();
}
// With a fixed count of five, the averages above are taken over five searches on one account.
BENCHMARK(BM_ExceptionContactsTwoCharacterSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
