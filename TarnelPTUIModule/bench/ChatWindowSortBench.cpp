// What ordering the chat window's chats list costs: 2,000 chat rows whose
// sessions all have a last message, sorted again from the reverse of their
// order each time. Reports the median time of one sort and the messenger's
// session lookups and last-message reads that one sort makes.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "chatwindows/VMChatWindowController.h"
#include "qorlib/Time.h"
#include "sim/SimBuddy.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessage.h"
#include "sim/SimMessenger.h"
#include "sim/test/TypedCallLog.h"

namespace {

using SortBenchText = Qor::CStringT<char>;
constexpr int kChatRows = 2'000;
constexpr int kSorts = 21;

void addChats(sim::SimMessenger& messenger)
{
    messenger.setMyself("me@x");
    for (int i = 0; i < kChatRows; ++i) {
        const std::string jid = "chat" + std::to_string(i) + "@x";
        auto& buddy = messenger.addBuddy(SortBenchText(jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, SortBenchText("Chat " + std::to_string(i)));
        auto& session = messenger.addSession(SortBenchText(jid));
        session.setAnswer(&IVelaChatSession::GetSessionBuddy, static_cast<IVelaBuddy*>(&buddy));
        session.setAnswer(&IVelaChatSession::GetUnreadMessageCount, 1u);
        // Some chats share a time stamp, as messages of one second do.
        session.addMessage(SortBenchText("m" + std::to_string(i)))
            .setAnswer(&IVelaMessage::GetTimeStamp, Qor::Time::FromMilliseconds(1'700'000'000'000LL + (i % 1'500) * 1'000LL));
    }
}

void reverseRows(const ui::TreeNodeRef& chats)
{
    std::vector<ui::TreeNodeRef> rows = chats->childNodes();
    chats->removeAllChildren();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        chats->appendChild(*row);
}

void BM_ChatWindowSortChats(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        addChats(module.layer().ptApp().messenger());
        auto window = VMChatWindowController::create();
        auto chats = window->getChatsNode();
        if (!chats || chats->count() != kChatRows)
            state.SkipWithError("the chats list did not get every chat");
        std::vector<double> times;
        for (int i = 0; i < kSorts && chats; ++i) {
            reverseRows(chats);
            module.layer().calls().clear();
            const auto began = bench_timing::Clock::now();
            window->sortChatsList();
            times.push_back(bench_timing::microsecondsSince(began));
        }
        const sim::test::TypedCallLog calls(module.layer().calls());
        state.counters["us_p50_sort_2000_rows"] = bench_timing::medianOf(times, 0, times.size());
        state.counters["getSessionByID_per_sort"] = double(calls.count(&IVelaMessenger::GetSessionByID));
        state.counters["getLastMessage_per_sort"] = double(calls.count(&IVelaChatSession::GetLastMessage));
        window->cleanUp();
    }
}
BENCHMARK(BM_ChatWindowSortChats)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
