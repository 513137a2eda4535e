// What painting behind the conversation list's text costs as the chat grows:
// on lists of 1,000 and 20,000 text messages (blocks of 1 to 5 from 10
// senders), the background of the visible rectangle (800 x 600 at the end of
// the chat, where the list is shown, and at its start) is drawn repeatedly
// into a recording context: bubbles, square corners and the hover time of a
// hovered message. Reported: microseconds per draw of the visible rectangle
// on each list (equal when drawing walks only what it shows).

#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "ChatListSupport.h"

#include "chatview/VMChatMessagesTextView.h"
#include "ui/GraphicsContext.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using chat_list_bench::ChatList;

constexpr int kBubbleDraws = 200;
constexpr double kVisibleHeight = 600;

// Microseconds per background draw of the rect, averaged over kBubbleDraws.
double drawMicroseconds(VMChatMessagesTextView& view, const ui::Rect& visible)
{
    ui::GraphicsContext context;
    ui::GraphicsContext::CurrentScope scope(&context);
    view.drawViewBackgroundInRect(visible); // lays the rect's text out once, untimed
    const auto began = Clock::now();
    for (int i = 0; i < kBubbleDraws; ++i) {
        context.clearOperations();
        view.drawViewBackgroundInRect(visible);
    }
    const double time = microsecondsSince(began) / kBubbleDraws;
    benchmark::DoNotOptimize(context.operations().size());
    return time;
}

// The draws per rect on a list of `count` messages, one of them hovered.
void measure(benchmark::State& state, int count, const std::string& label)
{
    ChatList chat;
    chat.append(count);
    chat.sizeToText();
    VMChatMessagesTextView& view = chat.view();
    view.setHoveredIndex(view.hoverIndex() - 1);
    const ui::Rect bounds = view.bounds();
    const double width = bounds.size.width;
    state.counters["us_per_draw_end_" + label] =
        drawMicroseconds(view, { 0, bounds.size.height - kVisibleHeight, width, kVisibleHeight });
    state.counters["us_per_draw_start_" + label] = drawMicroseconds(view, { 0, 0, width, kVisibleHeight });
}

void BM_MessageBubblesDrawVisibleRect(benchmark::State& state)
{
    for (auto _ : state) {
        {
            // Fonts, formatters and the allocator warmed up before anything is timed.
            ChatList warmUp;
            warmUp.append(200);
            warmUp.sizeToText();
            drawMicroseconds(warmUp.view(), { 0, 0, 800, kVisibleHeight });
        }
        measure(state, 1'000, "1k");
        measure(state, 20'000, "20k");
    }
}

} // namespace

BENCHMARK(BM_MessageBubblesDrawVisibleRect)->Iterations(1)->Unit(benchmark::kMillisecond);
