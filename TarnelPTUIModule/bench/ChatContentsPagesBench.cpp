// What a chat's contents pane costs as it fills: 2,000 shared files over 200
// days come in as 100 pages of 20 (the user scrolling to the end each time),
// then 500 file events (a new share, a status change, a deletion, in turn).
// Reported: the time of the first and the last page, and of one event.
// Checked: the days stay newest first, each day's files newest first, and
// no file is listed twice.

#include <set>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "base/NotificationCenter.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaFileInterface.h"
#include "chatlists/VMChatGroupContentViewController.h"
#include "chatlists/contents/ContentsDayTree.h"
#include "messaging/VMChatFileItemInfo.h"
#include "sim/SimBuddy.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using QorString = Qor::CStringT<char>;
// Times are in milliseconds. Noon minus at most nine minutes keeps the ten files of a day inside
// one UTC day.
constexpr const char* kContentsRoom = "room@conf";
constexpr int64_t kContentsNoon = 1699963200000;
constexpr int64_t kContentsDay = 86400000;
constexpr int kContentsRecords = 2'000;
constexpr int kContentsPerDay = 10;
constexpr int kContentsPage = 20;
constexpr int kContentsEvents = 500;

// The ID serves as the file's own ID and as the last argument of its share action, and the share
// carries the file's own time.
void addContentsFile(sim::SimFileContentMgr& files, const std::string& id, int64_t time)
{
    sim::SimFile& file = files.addFile(QorString(id), QorString(kContentsRoom));
    file.setAnswer(&IVelaFileInterface::GetFileName, QorString(id + ".pdf"));
    file.setAnswer(&IVelaFileInterface::GetOwnerJID, QorString("ann@x"));
    file.setAnswer(&IVelaFileInterface::GetFileType, int32_t { 2 });
    file.setAnswer(&IVelaFileInterface::GetTimeStamp, time);
    file.shareActions().add(time, QorString(kContentsRoom), QorString(id));
}

// Record 0 is the newest and times fall strictly as the number rises, so pages taken in record
// order arrive newest first. Record 25 lies 25 / 10 = 2 days and 25 % 10 = 5 minutes before noon.
int64_t contentsRecordTime(int record)
{
    return kContentsNoon - (record / kContentsPerDay) * kContentsDay - (record % kContentsPerDay) * 60'000LL;
}

// Page 3 holds records 60 to 79. With 20 files a page and 10 a day, a page covers two whole days.
// The answer has to be set before the pane asks for that page.
void answerContentsPage(sim::SimFileContentMgr& files, int page)
{
    FileContentMgr::FileList list;
    for (int i = page * kContentsPage; i < (page + 1) * kContentsPage; ++i) {
        const QorString id("r" + std::to_string(i));
        list.push_back({ id, QorString(kContentsRoom), id });
    }
    files.setQueryAnswer(list, false);
}

// Days newest first, files newest first within a day, each file once.
void checkContentsOrder(const VMChatContentsList& list, size_t expected)
{
    // The set spans all the days, so a file listed under two different days is caught too.
    std::set<std::string> seen;
    int64_t lastDay = INT64_MAX;
    for (const auto& group : list.root->childNodes()) {
        const int64_t day = contents_tree::groupNumber(*group);
        // The comparison is strict, so two groups with the same nonzero number fail as well. A
        // group numbered 0 passes here but still becomes lastDay, so no positive day may follow
        // it.
        if (day != 0 && day >= lastDay)
            throw std::runtime_error("the days are out of order");
        lastDay = day;
        int64_t lastTime = INT64_MAX;
        for (const auto& row : group->childNodes()) {
            auto info = row->representedAs<VMChatFileItemInfo>();
            // Equal times are allowed within a day; a row that holds no file info fails.
            if (!info || info->timeStamp() > lastTime)
                throw std::runtime_error("the files of a day are out of order");
            lastTime = info->timeStamp();
            if (!seen.insert(contents_tree::webIDOf(*info)).second)
                throw std::runtime_error("a file is listed twice");
        }
    }
    // Repeats have already thrown, so a difference here means files are missing or unexpected ones
    // are listed.
    if (seen.size() != expected)
        throw std::runtime_error("the list does not hold every file once");
}

void postContentsEvent(const char* name, base::Dictionary info)
{
    base::NotificationCenter::defaultCenter()->post(name, {}, std::move(info));
}

void BM_ChatContentsPages(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto& messenger = module.layer().ptApp().messenger();
        messenger.setMyself(QorString("me@x"));
        messenger.addBuddy(QorString("ann@x")).setAnswer(&IVelaBuddy::GetScreenName, QorString("Ann"));
        auto& files = module.layer().ptApp().fileContentMgr();
        for (int i = 0; i < kContentsRecords; ++i)
            addContentsFile(files, "r" + std::to_string(i), contentsRecordTime(i));

        auto pane = VMChatGroupContentViewController::initWithSessionID(kContentsRoom);
        pane->setIsNotRoom(false);
        pane->setIsOneToOneChat(false);
        // The first page is in place before the pane is made visible and asked for its files.
        answerContentsPage(files, 0);
        pane->setIsVisable(true);
        auto began = Clock::now();
        pane->showFiles();
        state.counters["ms_first_page"] = microsecondsSince(began) / 1000;
        const int pages = kContentsRecords / kContentsPage;
        // showFiles has taken page 0, so this runs from page 1 to 99. Each answer is prepared
        // before the clock restarts, and only page 99 is reported.
        for (int page = 1; page < pages; ++page) {
            answerContentsPage(files, page);
            began = Clock::now();
            pane->loadMoreFile();
            if (page == pages - 1)
                state.counters["ms_last_page"] = microsecondsSince(began) / 1000;
        }
        checkContentsOrder(pane->filesList(), kContentsRecords);

        size_t listed = kContentsRecords;
        began = Clock::now();
        // The 500 events make 167 shares, 167 status changes and 166 deletions, so 2,001 files are
        // expected at the end.
        for (int event = 0; event < kContentsEvents; ++event) {
            const int step = event / 3;
            if (event % 3 == 0) {
                const std::string id = "n" + std::to_string(step);
                // The extra 30 seconds put the new file just ahead of the record it is based on:
                // step 2 takes record 14 and lands between r13 and r14. The file is added before
                // the event, which carries only its ID.
                addContentsFile(files, id, contentsRecordTime(step * 7 % kContentsRecords) + 30'000);
                postContentsEvent("kIM_NewFileSharedByOthers", { { "fileID", id } });
                ++listed;
            } else if (event % 3 == 1) {
                // From step 154 the product wraps (154 * 13 = 2002 gives r2). Step 155 then names
                // r15, which step 7 deleted; such an update must not list the file again, or the
                // final count fails.
                postContentsEvent("kIM_FileStatusUpdate", { { "fileID", "r" + std::to_string(step * 13 % kContentsRecords) } });
            } else {
                // Deletions take the odd records 1, 3, 5 and so on up to 331, so no file is
                // deleted twice.
                postContentsEvent("kIM_FileDeleted", { { "fileID", "r" + std::to_string(step * 2 + 1) }, { "result", 0u } });
                --listed;
            }
        }
        // An average over all three kinds of event, including the building of the new files.
        state.counters["us_per_event"] = microsecondsSince(began) / kContentsEvents;
        checkContentsOrder(pane->filesList(), listed);
        pane->cleanUp();
    }
}

} // namespace

BENCHMARK(BM_ChatContentsPages)->Iterations(1)->Unit(benchmark::kMillisecond);
