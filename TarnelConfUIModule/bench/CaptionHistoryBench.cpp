// Appends caption lines to the caption viewer's and the typing window's
// histories, which keep every line of the meeting (no limit is set): the time
// of one append once a history holds 1,000 and 20,000 lines, and the memory
// the history holds then.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchModule.h"
#include "base/test/HeapInUse.h"
#include "VCommonUI/VMChatTextView.h"
#include "audio/captions/VMCCRecvWndCtrl.h"
#include "audio/captions/VPCloseCaptionWindowController.h"
#include "ui/TextStorage.h"

namespace {

std::string captionLine(int64_t index)
{
    return "Caption line " + std::to_string(index) + ": the speaker explains the next step of the plan.";
}

template <class Controller>
void appendToHistory(benchmark::State& state, const std::shared_ptr<Controller>& controller)
{
    BenchModule module;
    const int64_t lines = state.range(0);
    const size_t before = base::test::heapBytesInUse();
    for (int64_t i = 0; i < lines; ++i)
        controller->loadHistoryMsg(captionLine(i));
    const size_t held = base::test::heapBytesInUse() - before;
    int64_t next = lines;
    for (auto _ : state)
        controller->loadHistoryMsg(captionLine(next++));
    state.counters["linesHeld"] = static_cast<double>(lines);
    state.counters["bytesHeld"] = static_cast<double>(held);
    state.counters["bytesPerLine"] = static_cast<double>(held) / static_cast<double>(lines);
    controller->cleanUp();
}

void BM_CaptionViewerHistoryAppend(benchmark::State& state)
{
    appendToHistory(state, VMCCRecvWndCtrl::create());
}

void BM_CaptionTypingHistoryAppend(benchmark::State& state)
{
    appendToHistory(state, VPCloseCaptionWindowController::create());
}

} // namespace

BENCHMARK(BM_CaptionViewerHistoryAppend)->Arg(1000)->Arg(20000)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptionTypingHistoryAppend)->Arg(1000)->Arg(20000)->Iterations(200)->Unit(benchmark::kMicrosecond);
