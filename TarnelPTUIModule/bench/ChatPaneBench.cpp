// What a chat pane costs as its conversation grows: 1,000, 5,000 and 20,000
// live messages taken in one by one through receiveMessage (the duplicate
// filter, the unread rules, the list and its scroll to the end), then a pane
// showing the newest 20 that loads all the rest in 20-message pages through
// the real request path (scroll up at the top, the session's request, the
// answer). Reported: the time per message over the whole run and over its
// first and last 1,000 (flat when taking a message in does not grow with the
// conversation), and the time per page.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "ChatPaneSupport.h"

#include "TNPTUI/TNPTUIModule.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "business/IVelaChatSession.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/VMMessageAdapter.h"
#include "core/VPLoader.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/ModuleBringUp.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/Window.h"

namespace {

using bench_timing::Clock;
using bench_timing::averageOf;
using bench_timing::microsecondsSince;
using MessageRef = VMChatViewController::MessageRef;
constexpr int kPaneSenders = 10;
constexpr int kPaneMessagesPerDay = 500;
constexpr int kPanePageSize = 20;
constexpr int kPaneWindow = 1'000;
constexpr const char* kPaneSession = "bench@x";

// The i-th message of the chat: senders in turn in blocks of three, a minute
// apart, a new day every 500 messages, ending now.
MessageRef paneMessage(int i, int count)
{
    const double end = base::Date::now().timeIntervalSince1970();
    const int fromEnd = count - 1 - i;
    auto message = VMMessageAdapter::init();
    message->m_msgID = "m" + std::to_string(i);
    const int sender = (i / 3) % kPaneSenders;
    message->m_senderID = "user" + std::to_string(sender) + "@x";
    message->m_senderName = "User " + std::to_string(sender);
    message->m_msgType = 0;
    message->m_msgBody = "message number " + std::to_string(i) + " with a few words of text";
    message->m_timeStamp = base::Date(end - (fromEnd / kPaneMessagesPerDay) * 86400.0 - (fromEnd % kPaneMessagesPerDay) * 60.0);
    message->m_isUnread = true;
    message->m_isSupportedMessage = true;
    return message;
}

std::vector<MessageRef> paneMessages(int count)
{
    std::vector<MessageRef> messages;
    for (int i = 0; i < count; ++i)
        messages.push_back(paneMessage(i, count));
    return messages;
}

// The chat's pane, shown, over a session that has older messages to page in.
class LoadedChatPane {
public:
    VMChatViewController& pane() { return m_shown.pane(); }
    // The session's next request goes out with that ID and no cached messages.
    void nextRequest(int number)
    {
        sim::SimChatSession::Page page;
        page.requestId = Qor::CStringT<char>("req-" + std::to_string(number));
        m_shown.session().setPage(page);
    }
    // The messaging layer's answer to the pane's request.
    void answer(const std::vector<MessageRef>& page, bool isFirst)
    {
        base::Array messages(page.begin(), page.end());
        pane().onSyncMessagesBack(base::Notification("kIM_SyncHistoryMessages_back", {},
                                                     base::Dictionary { { "sessionID", kPaneSession },
                                                                        { "requestID", pane().syncRequestID() },
                                                                        { "array", std::move(messages) },
                                                                        { "isFirst", isFirst },
                                                                        { "result", 0 } }));
    }

private:
    chat_pane_bench::ShownChatPane m_shown { kPaneSession, [](sim::SimChatSession& session) {
                                                session.setAnswer(&IVelaChatSession::ContainMoreMessages, true);
                                            } };
};

void BM_ChatPaneLiveMessages(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<MessageRef> messages = paneMessages(count);
    for (auto _ : state) {
        LoadedChatPane loaded;
        std::vector<double> times;
        times.reserve(messages.size());
        for (const auto& message : messages) {
            const auto began = Clock::now();
            loaded.pane().receiveMessage(message, true, true);
            times.push_back(microsecondsSince(began));
        }
        if (loaded.pane().messageCount() != messages.size())
            throw std::runtime_error("a message did not reach the list");
        state.counters["us_per_message"] = averageOf(times, 0, times.size());
        state.counters["us_first_1000"] = averageOf(times, 0, kPaneWindow);
        state.counters["us_last_1000"] = averageOf(times, times.size() - std::min<size_t>(kPaneWindow, times.size()), kPaneWindow);
    }
}

void BM_ChatPaneOlderPages(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<MessageRef> messages = paneMessages(count);
    for (auto _ : state) {
        LoadedChatPane loaded;
        int request = 0;
        loaded.nextRequest(++request);
        loaded.pane().reqestNewPageAfterOnlineAgain();
        loaded.answer({ messages.end() - kPanePageSize, messages.end() }, true);
        double total = 0;
        int pages = 0;
        for (int end = count - kPanePageSize; end > 0; end -= kPanePageSize) {
            const int begin = std::max(0, end - kPanePageSize);
            const std::vector<MessageRef> page(messages.begin() + begin, messages.begin() + end);
            loaded.nextRequest(++request);
            const auto began = Clock::now();
            if (!loaded.pane().scrollToShowMoreMessages())
                throw std::runtime_error("no page was asked for");
            loaded.answer(page, false);
            total += microsecondsSince(began);
            ++pages;
        }
        if (loaded.pane().messageCount() != messages.size())
            throw std::runtime_error("the pages did not bring every message");
        state.counters["pages"] = pages;
        state.counters["us_per_page"] = pages ? total / pages : 0;
    }
}

} // namespace

BENCHMARK(BM_ChatPaneLiveMessages)->Arg(1'000)->Arg(5'000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatPaneOlderPages)->Arg(1'000)->Arg(5'000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);
