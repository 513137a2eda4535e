// What turning a page of a chat's history costs with 1,000 stored messages:
// the history list is emptied and the page's 50 messages are laid out again.
// Reported: the time of one page change (the older-page and newer-page
// buttons in turn) on a shown one-to-one pane.

#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "ChatPaneSupport.h"

#include "business/IVelaMessage.h"
#include "chatview/VMChatViewController.h"
#include "qorlib/Time.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessage.h"
#include "ui/TabView.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using QorString = Qor::CStringT<char>;
constexpr const char* kHistoryChat = "bob@x";
constexpr int kPageChanges = 20;

// `count` stored messages from Bob, a minute apart, oldest first.
void storeMessages(sim::SimChatSession& session, int count)
{
    for (int i = 0; i < count; ++i) {
        auto& message = session.addMessage(QorString("m" + std::to_string(i)));
        message.setAnswer(&IVelaMessage::GetSenderID, QorString(kHistoryChat));
        message.setAnswer(&IVelaMessage::GetSessionID, QorString(kHistoryChat));
        message.setAnswer(&IVelaMessage::GetBody, QorString("message number " + std::to_string(i)));
        message.setAnswer(&IVelaMessage::GetTimeStamp, Qor::Time::FromMilliseconds(int64_t(1'700'000'000'000) + i * 60'000));
        message.setAnswer(&IVelaMessage::IsSupportedMessage, true);
    }
}

void BM_ChatHistoryPageChange(benchmark::State& state)
{
    const int stored = static_cast<int>(state.range(0));
    for (auto _ : state) {
        chat_pane_bench::ShownChatPane shown(kHistoryChat,
                                             [stored](sim::SimChatSession& session) { storeMessages(session, stored); });
        VMChatViewController& pane = shown.pane();
        pane.setShowMessageType(VMChatViewController::kShowHistoryPages);
        pane.mainTabView()->selectTabViewItemAtIndex(1);
        pane.loadHistory();
        if (pane.pageCount() != (stored + 49) / 50)
            throw std::runtime_error("the history is not paged");
        const auto began = Clock::now();
        for (int change = 0; change < kPageChanges; ++change)
            change % 2 == 0 ? pane.onPreviewPage() : pane.onNextPage();
        state.counters["us_per_page_change"] = microsecondsSince(began) / kPageChanges;
        pane.onCloseHistory();
    }
}

} // namespace

BENCHMARK(BM_ChatHistoryPageChange)->Arg(1'000)->Iterations(1)->Unit(benchmark::kMillisecond);
