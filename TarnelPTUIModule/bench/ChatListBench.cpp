// What the conversation list costs on a long chat: 20,000 text messages
// appended one by one (blocks of 1 to 5 from 10 senders, a new day every
// 500), each laid out as it arrives; then lookups by ID of the newest, the
// middle and the oldest message; then 20-message pages of older messages put
// in front, each laid out. The time per append is reported over the first
// 1,000 and the last 1,000 appends (flat when appending does not grow with
// the list), and the time per page on a list of 1,000 and of 20,000
// messages (equal when a page costs in proportion to the page only).

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "ChatListBuilder.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "chatview/VMChatMessagesTextView.h"
#include "core/VMMessageAdapter.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

namespace {

using bench_timing::Clock;
using bench_timing::averageOf;
using bench_timing::microsecondsSince;
using bench_timing::medianOf;
using MessageRef = VMChatMessagesTextView::MessageRef;
using chat_bench::ChatList;
using chat_bench::chatMessage;

constexpr int kChatMessages = 20'000;
constexpr int kChatPageSize = 20;
constexpr int kChatPages = 10;
constexpr int kChatWindow = 1'000;

// Puts pages of older messages in front, each laid out; microseconds per page.
double insertPages(ChatList& chat, double start)
{
    VMChatMessagesTextView& view = chat.view();
    double total = 0;
    for (int page = 0; page < kChatPages; ++page) {
        std::vector<MessageRef> messages;
        const double pageStart = start - (page + 1) * 86400.0;
        for (int i = 0; i < kChatPageSize; ++i) {
            auto message = chatMessage(i, pageStart);
            message->m_msgID = std::string("p").append(std::to_string(page)).append("-").append(std::to_string(i));
            messages.push_back(message);
        }
        const auto began = Clock::now();
        const uint64_t before = view.textStorage()->length();
        view.insertMessages(messages);
        view.layoutManager()->ensureLayoutForCharacterRange({ 0, view.textStorage()->length() - before });
        total += microsecondsSince(began);
    }
    return total / kChatPages;
}

double lookupMicroseconds(VMChatMessagesTextView& view, const std::string& id)
{
    const auto began = Clock::now();
    const base::Range range = view.findMessageRangeWithMessageID(id);
    const double time = microsecondsSince(began);
    if (!range.found())
        throw std::runtime_error("message " + id + " not found");
    return time;
}

void BM_ChatListAppendLookupAndPages(benchmark::State& state)
{
    const double start = 1'700'000'000;
    for (auto _ : state) {
        {
            // Fonts, formatters and the allocator warmed up before anything is timed.
            ChatList warmUp;
            warmUp.append(kChatWindow, start);
            insertPages(warmUp, start);
        }
        ChatList small;
        small.append(kChatWindow, start);
        const double smallPage = insertPages(small, start);

        ChatList chat;
        const std::vector<double> appends = chat.append(kChatMessages, start);
        state.counters["us_per_append_first_1k"] = averageOf(appends, 0, kChatWindow);
        state.counters["us_per_append_last_1k"] = averageOf(appends, kChatMessages - kChatWindow, kChatWindow);
        state.counters["us_p50_append_first_1k"] = medianOf(appends, 0, kChatWindow);
        state.counters["us_p50_append_last_1k"] = medianOf(appends, kChatMessages - kChatWindow, kChatWindow);
        state.counters["us_lookup_newest"] = lookupMicroseconds(chat.view(), "m" + std::to_string(kChatMessages - 1));
        state.counters["us_lookup_middle"] = lookupMicroseconds(chat.view(), "m" + std::to_string(kChatMessages / 2));
        state.counters["us_lookup_oldest"] = lookupMicroseconds(chat.view(), "m0");
        state.counters["us_per_page_on_1k"] = smallPage;
        state.counters["us_per_page_on_20k"] = insertPages(chat, start);
        state.counters["chars"] = double(chat.view().textStorage()->length());
    }
}

} // namespace

BENCHMARK(BM_ChatListAppendLookupAndPages)->Iterations(1)->Unit(benchmark::kMillisecond);
