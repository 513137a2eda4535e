// What sending a long input costs: 4,000 characters holding 50 tokens
// (mentions and built-in emoji in turn) typed into a chat pane's input box
// and sent through the send action (the checks, the split, the flattening
// into body, mention list and style list, and the messenger's send).
// Reported: the time per flatten-and-send.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "LongChatInput.h"
#include "PreMeetingBenchModule.h"

#include "business/IVelaMessenger.h"
#include "chatview/VMChatViewController.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/TextStorage.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
constexpr const char* kSendSession = "send@x";
constexpr int kSends = 200;

void BM_ChatSendFlattenAndSend(benchmark::State& state)
{
    const ui::AttributedString input = long_chat_input::make();
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto& messenger = module.layer().ptApp().messenger();
        messenger.setMyself("me@x");
        messenger.setConnected(true);
        messenger.addSession(kSendSession);
        module.layer().calls().setCountOnly(true);
        auto host = std::make_shared<long_chat_input::WindowHost>(kSendSession);
        auto pane = host->showPane();
        double total = 0;
        for (int i = 0; i < kSends; ++i) {
            pane->setInputContent(input);
            const auto began = Clock::now();
            pane->onSendMessage();
            total += microsecondsSince(began);
            if (pane->inputTextView()->textStorage()->length() != 0)
                throw std::runtime_error("the input was not sent");
        }
        state.counters["us_per_send"] = total / kSends;
        pane->cleanUp();
        pane.reset();
        host.reset();
    }
}

} // namespace

BENCHMARK(BM_ChatSendFlattenAndSend)->Iterations(1)->Unit(benchmark::kMillisecond);
