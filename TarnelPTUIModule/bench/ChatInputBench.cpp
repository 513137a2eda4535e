// What the pane's change handling costs on a long input: a box of 4,000
// characters holding 50 tokens (mentions and emoji cells in turn), one
// character typed at its end at a time, each typed character running the
// pane's textDidChange (the uniform attributes over the whole text, the
// command and emoji checks, the typing status). Reported: the time per
// textDidChange, and per whole typed character (the change checks included).

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "LongChatInput.h"
#include "PreMeetingBenchModule.h"

#include "chatview/VMChatViewController.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/TextStorage.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
constexpr int kTypedCharacters = 200;
constexpr const char* kInputSession = "input@x";

void BM_ChatInputTextDidChange(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        module.layer().ptApp().messenger().setMyself("me@x");
        module.layer().ptApp().messenger().addSession(kInputSession);
        module.layer().calls().setCountOnly(true);
        auto host = std::make_shared<long_chat_input::WindowHost>(kInputSession);
        auto pane = host->showPane();
        auto box = pane->inputTextView();
        if (!box)
            throw std::runtime_error("the pane has no input box");
        box->textStorage()->setAttributedString(long_chat_input::make());
        box->setSelectedRange({ box->textStorage()->length(), 0 });

        double changes = 0;
        double typed = 0;
        for (int i = 0; i < kTypedCharacters; ++i) {
            const auto began = Clock::now();
            pane->textDidChange(*box);
            changes += microsecondsSince(began);
            const auto typing = Clock::now();
            box->insertText("x");
            typed += microsecondsSince(typing);
        }
        state.counters["us_per_textDidChange"] = changes / kTypedCharacters;
        state.counters["us_per_typed_character"] = typed / kTypedCharacters;
        pane->cleanUp();
    }
}

} // namespace

BENCHMARK(BM_ChatInputTextDidChange)->Iterations(1)->Unit(benchmark::kMillisecond);
