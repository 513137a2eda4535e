// What the chat window's all-files page and the chat search results cost:
// 5,000 of the user's files arrive one at a time as "kIM_NewPersonalFile"
// (each goes in at its time, in both lists), and a message search answers
// with 99 hits that the results panel lists and draws.
// Reported: the time of one insertion around 100 files and around 5,000,
// and the time from the answer to the 99 rows shown.
// Checked: both lists hold every file once, newest first; the panel lists
// all 99 hits.

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "base/NotificationCenter.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaFileInterface.h"
#include "business/IVelaMessenger.h"
#include "business/IVelaMessengerUI.h"
#include "business/MessengerUIRecords.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "chatwindows/VMChatContentViewController.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "sim/SimBuddy.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using QorString = Qor::CStringT<char>;
constexpr int64_t kFilesNoon = 1699963200000;
// Also the modulus in arrivingFileTime. It shares no factor with 7,919, so each file gets its own
// minute; a count divisible by 7,919 would give them all the same time.
constexpr int kFilesArriving = 5'000;
constexpr int kFilesWindow = 20;
constexpr int kMessageHits = 99;

// The files arrive out of time order, so that most go in between others.
int64_t arrivingFileTime(int index) { return kFilesNoon - int64_t(index * 7'919 % kFilesArriving) * 60'000; }

// Puts the file into the simulated file manager under its ID. The notification posted later
// carries nothing but that ID, so the file must be stored, with its answers set, before it is
// announced.
void addArrivingFile(sim::SimFileContentMgr& files, const std::string& id, int64_t time)
{
    sim::SimFile& file = files.addFile(QorString(id), QorString("ann@x"), QorString("m-" + id));
    file.setAnswer(&IVelaFileInterface::GetFileName, QorString(id + ".pdf"));
    // The owner is the JID set as the messenger's own user, which is why the run expects each file
    // in myFiles as well as in allFiles.
    file.setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("me@x"));
    file.setAnswer(&IVelaFileInterface::GetFileType, int32_t { 2 });
    file.setAnswer(&IVelaFileInterface::GetTimeStamp, time);
}

// Walks the rows once from the top and throws at the first fault, so a bad list fails the run
// instead of yielding a figure. Two files with equal times pass the order check.
void checkFileList(const ContentsFileList& list, size_t expected)
{
    std::set<std::string> seen;
    // Starts at the largest value so that the first file row passes whatever its time.
    int64_t last = INT64_MAX;
    for (const auto& row : list.rows) {
        // Rows without a file item are neither checked for order nor counted towards the expected
        // total.
        if (!row->fileItem())
            continue;
        if (row->timeStamp() > last)
            throw std::runtime_error("the files are out of order");
        last = row->timeStamp();
        // A missing web file ID counts as an empty one, so a second file without an ID is reported
        // as a duplicate.
        if (!seen.insert(row->fileItem()->webFileID().value_or("")).second)
            throw std::runtime_error("a file is listed twice");
    }
    if (seen.size() != expected)
        throw std::runtime_error("the list holds " + std::to_string(seen.size()) + " files, not " + std::to_string(expected));
}

void BM_PersonalFilesArriving(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto& messenger = module.layer().ptApp().messenger();
        messenger.setMyself(QorString("me@x")).setAnswer(&IVelaBuddy::GetScreenName, QorString("Me"));
        messenger.addBuddy(QorString("me@x")).setAnswer(&IVelaBuddy::GetScreenName, QorString("Me"));
        VPPTAppInterfaceAdapter::sharedMessengerAdapter()->getMySelfJID();
        // Registered as at the messenger's sign-in, which also has the facade read its buddies again.
        ptmanagers::imMessageHelper()->resetIMSink();
        // The whole stock of files is created ahead of the timed loop, which keeps the
        // simulation's setup out of the insertion times.
        auto& files = module.layer().ptApp().fileContentMgr();
        for (int i = 0; i < kFilesArriving; ++i)
            addArrivingFile(files, "p" + std::to_string(i), arrivingFileTime(i));

        auto page = VMChatContentViewController::create();
        page->setIsVisable(true);
        page->allFilesButtonClicked();
        std::vector<double> times;
        times.reserve(kFilesArriving);
        for (int i = 0; i < kFilesArriving; ++i) {
            // The clock covers building the notification's dictionary as well as what runs inside
            // post.
            const auto began = Clock::now();
            base::NotificationCenter::defaultCenter()->post("kIM_NewPersonalFile", {},
                                                           base::Dictionary { { "fileID", "p" + std::to_string(i) } });
            times.push_back(microsecondsSince(began));
        }
        // Averages samples 90 to 109, centred on the 100th arrival, because a single insertion is
        // too short to time steadily.
        state.counters["us_insert_at_100"] = bench_timing::averageOf(times, 100 - kFilesWindow / 2, kFilesWindow);
        // The last 20 samples, 4,980 to 4,999, taken when the lists are almost full.
        state.counters["us_insert_at_5000"]
            = bench_timing::averageOf(times, kFilesArriving - kFilesWindow, kFilesWindow);
        // Both lists are checked after the last sample, so the walk adds nothing to the two
        // counters.
        checkFileList(page->allFiles(), kFilesArriving);
        checkFileList(page->myFiles(), kFilesArriving);
        page->cleanUp();
    }
}

void BM_MessageSearchAnswer(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto& messenger = module.layer().ptApp().messenger();
        messenger.setMyself(QorString("me@x"));
        messenger.setAnswer(&IVelaMessenger::SearchMessages, true);
        ptmanagers::imMessageHelper()->resetIMSink();
        auto window = ui::Window::create(ui::Rect(0, 0, 500, 700), 0);
        auto panel = VMChatSearchResultViewCtrl::create();
        panel->view()->setFrame(window->contentView()->bounds());
        window->contentView()->addSubview(panel->view());
        window->makeKeyAndOrderFront();
        // The search has to start before the answer is raised, since the answer must carry the
        // request ID the panel holds from it.
        panel->startSearchWithSearchInfo(base::Dictionary { { "info", base::Value(base::Array { base::Value("hello") }) } });

        std::vector<MessageSearchResult_s> hits;
        for (int i = 0; i < kMessageHits; ++i) {
            MessageSearchResult_s hit;
            hit.sessionID = QorString("ann@x");
            hit.messageID = QorString("m" + std::to_string(i));
            hit.senderJID = QorString("ann@x");
            hit.senderName = QorString("Ann");
            hit.body = QorString("hello, this is message number " + std::to_string(i) + " of the search");
            hit.searchKey = QorString("hello");
            // Each hit is a minute older than the one before, so the answer arrives newest first.
            hit.timeStamp = kFilesNoon - i * 60'000LL;
            // The body opens with the five letters of the search key, hence 0 and 5.
            hit.positions = { 0, 5 };
            hits.push_back(hit);
        }
        const auto began = Clock::now();
        // raise returning false is taken to mean that no sink is registered, which is what
        // resetIMSink above provides for.
        if (!module.layer().raise(&ns_vela_messager::IVelaMessengerUI::OnMessageSearchReturn,
                                  QorString(panel->searchMessagesRequestID().value_or("")), 0u, hits))
            throw std::runtime_error("the messenger's sink is not registered");
        // Drawing is forced here, before the clock is read, so the figure includes showing the
        // rows and not just filling the table.
        window->display();
        state.counters["ms_show_99_hits"] = microsecondsSince(began) / 1000;
        if (panel->messagesTableView()->numberOfRows() != kMessageHits)
            throw std::runtime_error("the panel does not list every hit");
        panel->cleanUp();
        window->close();
    }
}

} // namespace

// One iteration already makes all 5,000 insertions, and the counters are assigned rather than
// summed, so further iterations would only overwrite them.
BENCHMARK(BM_PersonalFilesArriving)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MessageSearchAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);
