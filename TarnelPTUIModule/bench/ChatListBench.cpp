// What the conversation list costs on a long chat: 20,000 text messages
// appended one by one (blocks of 1 to 5 from 10 senders, a new day every
// 500), each laid out as it arrives; then lookups by ID of the newest, the
// middle and the oldest message; then 20-message pages of older messages put
// in front, each laid out. The time per append is reported over the first
// 1,000 and the last 1,000 appends (flat when appending does not grow with
// the list), and the time per page on a list of 1,000 and of 20,000
// messages (equal when a page costs in proportion to the page only).

#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ChatListSupport.h"

#include "chatview/VMChatMessagesTextView.h"

namespace {

using bench_timing::averageOf;
using bench_timing::medianOf;
using chat_list_bench::ChatList;
using chat_list_bench::Clock;
using chat_list_bench::microsecondsSince;

constexpr int kChatMessages = 20'000;
constexpr int kChatWindow = 1'000;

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
            warmUp.insertPages(start);
        }
        ChatList small;
        small.append(kChatWindow, start);
        const double smallPage = small.insertPages(start);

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
        state.counters["us_per_page_on_20k"] = chat.insertPages(start);
        state.counters["chars"] = double(chat.view().textStorage()->length());
    }
}

} // namespace

BENCHMARK(BM_ChatListAppendLookupAndPages)->Iterations(1)->Unit(benchmark::kMillisecond);
