// What a mouse move over the conversation list costs: the pointer sweeps down
// the last screen of a chat of 1,000 and of 20,000 text messages (where a
// chat that follows its end shows), two points per move, and each move finds
// the message under the pointer and places or hides the hover buttons. The
// time per move is reported for both lists: equal when a move costs the same
// however long the chat is.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "ChatListSupport.h"

#include "chatview/VMChatMessagesTextView.h"
#include "ui/Event.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"

namespace {

using bench_timing::averageOf;
using bench_timing::medianOf;
using chat_list_bench::ChatList;
using chat_list_bench::Clock;
using chat_list_bench::microsecondsSince;

constexpr int kSmallChat = 1'000;
constexpr int kLongChat = 20'000;
constexpr int kMoves = 300;
constexpr double kScreenHeight = 600;
constexpr double kPointerX = 120; // over the messages' text column

// Microseconds per move over the last screen of the chat.
std::vector<double> sweepLastScreen(VMChatMessagesTextView& view)
{
    auto layout = view.layoutManager();
    const double bottom = layout->usedRectForTextContainer(view.textContainer().get()).size.height;
    std::vector<double> times;
    times.reserve(kMoves);
    for (int move = 0; move < kMoves; ++move) {
        const ui::Point inList { kPointerX, bottom - kScreenHeight + move * kScreenHeight / kMoves };
        auto event = ui::Event::mouseEvent(ui::EventType::MouseMoved, view.convertPointToView(inList, nullptr));
        const auto began = Clock::now();
        view.mouseMoved(*event);
        times.push_back(microsecondsSince(began));
    }
    return times;
}

void BM_ChatListMouseMove(benchmark::State& state)
{
    const double start = 1'700'000'000;
    for (auto _ : state) {
        {
            // Fonts, formatters and the allocator warmed up before anything is timed.
            ChatList warmUp;
            warmUp.append(kSmallChat, start);
            sweepLastScreen(warmUp.view());
        }
        ChatList small;
        small.append(kSmallChat, start);
        const std::vector<double> onSmall = sweepLastScreen(small.view());
        ChatList chat;
        chat.append(kLongChat, start);
        const std::vector<double> onLong = sweepLastScreen(chat.view());
        state.counters["us_per_move_1k"] = averageOf(onSmall, 0, kMoves);
        state.counters["us_per_move_20k"] = averageOf(onLong, 0, kMoves);
        state.counters["us_p50_move_1k"] = medianOf(onSmall, 0, kMoves);
        state.counters["us_p50_move_20k"] = medianOf(onLong, 0, kMoves);
        state.counters["more_button_shown_20k"] = chat.view().moreButton() ? 1 : 0;
    }
}

} // namespace

BENCHMARK(BM_ChatListMouseMove)->Iterations(1)->Unit(benchmark::kMillisecond);
