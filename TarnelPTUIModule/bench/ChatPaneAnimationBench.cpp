// What one tick of a chat pane's download clock costs on a long
// conversation: a live list of 1,000 and 20,000 text messages holding five
// pictures whose files download, one of them (the newest) in view. Each tick
// steps the five cells, finds the characters in view and looks at their
// attachments only, and redraws the list once. Reported: the time per tick
// through the run loop (flat when the tick does not grow with the
// conversation) and the time of the in-view check alone.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "ChatListSupport.h"
#include "ChatPaneSupport.h"

#include "VCommonUI/VMPTIMMediaCells.h"
#include "base/RunLoop.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "core/VMMessageAdapter.h"
#include "ui/AttributedString.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
constexpr const char* kAnimationSession = "bench@x";
constexpr int kAnimatedPictures = 5;
constexpr int kTicks = 2'000;
constexpr double kDownloadTick = 0.03;

// The picture cell the list made for a message, found from the list's end.
std::shared_ptr<VMPTIMImageCell> pictureCellOf(VMChatMessagesTextView& list, const std::string& id)
{
    std::shared_ptr<VMPTIMImageCell> found;
    const auto& storage = list.textStorage();
    storage->enumerateAttribute(ui::TextAttribute::Attachment, { 0, storage->length() },
                                ui::AttributedString::Direction::Backwards,
                                [&](const ui::TextAttributes& attributes, base::Range) {
                                    if (attributes.attachment)
                                        if (auto cell = std::dynamic_pointer_cast<VMPTIMImageCell>(attributes.attachment->cell))
                                            if (cell->messageID() == id)
                                                found = cell;
                                    return !found;
                                });
    return found;
}

// The pane's live list filled with `count` messages, laid out, shown at its
// end; every count/5-th message, the last one included, a picture whose
// download animates.
void fillWithDownloadingPictures(VMChatViewController& pane, int count)
{
    VMChatMessagesTextView& list = *pane.textView();
    std::vector<std::string> pictures;
    for (int i = 0; i < count; ++i) {
        auto message = chat_list_bench::chatMessage(i, chat_list_bench::kChatStart);
        if ((count - 1 - i) % (count / kAnimatedPictures) == 0) {
            message->m_msgType = 1;
            pictures.push_back(*message->m_msgID);
        }
        list.addMessage(message);
    }
    list.layoutManager()->ensureLayoutForCharacterRange({ 0, list.textStorage()->length() });
    list.sizeToFit();
    list.scrollToEndOfDocument();
    for (const std::string& id : pictures) {
        auto cell = pictureCellOf(list, id);
        if (!cell)
            throw std::runtime_error("no picture cell for " + id);
        pane.addAnimatedCell(cell);
    }
    if (!pane.hasAnimationInVisableRect(true))
        throw std::runtime_error("the newest picture is not in view");
}

// Microseconds per tick of the download clock over kTicks ticks.
double timePerTick()
{
    const auto began = Clock::now();
    for (int tick = 0; tick < kTicks; ++tick)
        base::RunLoop::main()->advance(kDownloadTick);
    return microsecondsSince(began) / kTicks;
}

void BM_ChatPaneDownloadTick(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        chat_pane_bench::ShownChatPane shown(kAnimationSession);
        fillWithDownloadingPictures(shown.pane(), count);
        state.counters["us_per_tick"] = timePerTick();
        state.counters["us_per_tick_check_only"] = [&] {
            const auto began = Clock::now();
            for (int tick = 0; tick < kTicks; ++tick)
                benchmark::DoNotOptimize(shown.pane().hasAnimationInVisableRect(true));
            return microsecondsSince(began) / kTicks;
        }();
        if (!shown.pane().isDownloadClockRunning())
            throw std::runtime_error("the download clock stopped");
    }
}

} // namespace

BENCHMARK(BM_ChatPaneDownloadTick)->Arg(1'000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);
