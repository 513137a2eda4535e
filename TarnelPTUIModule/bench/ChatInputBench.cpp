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
#include "PreMeetingBenchModule.h"

#include "VCommonUI/VMPTTokenCells.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatWindowController.h"
#include "emoji/BuiltInEmojiCell.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
constexpr int kInputCharacters = 4'000;
constexpr int kInputTokens = 50;
constexpr int kTypedCharacters = 200;
constexpr const char* kInputSession = "bench@x";

// The chat window supplying the pane's input box.
class InputBenchHost final : public VMChatWindowController {
public:
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 900, 600), ui::WindowStyle::Titled)); }
    VMChatPaneViews paneViews() override
    {
        VMChatPaneViews views;
        views.inputTextView = [](const ui::Rect& frame) { return VMChatInputTextView::create(frame); };
        return views;
    }
};

// Text runs of equal length with a token after each: 4,000 characters in all.
ui::AttributedString longInput()
{
    const int textLength = (kInputCharacters - kInputTokens) / kInputTokens;
    ui::AttributedString text;
    for (int i = 0; i < kInputTokens; ++i) {
        text.append(std::string(static_cast<size_t>(textLength - 1), 'a') + " ");
        if (i % 2) {
            text.append(built_in_emoji::makeCell(i % 20, ":smile:", true)->attachmentString());
        } else {
            auto mention = VMPTAtUserCell::create();
            mention->setName("@Member " + std::to_string(i));
            mention->setJid("member" + std::to_string(i) + "@x");
            text.append(mention->attachmentString());
        }
    }
    return text;
}

void BM_ChatInputTextDidChange(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        module.layer().ptApp().messenger().setMyself("me@x");
        module.layer().ptApp().messenger().addSession(kInputSession);
        module.layer().calls().setCountOnly(true);
        auto host = std::make_shared<InputBenchHost>();
        auto pane = host->createViewControllerWithSessionID(kInputSession, false);
        auto box = pane->inputTextView();
        if (!box)
            throw std::runtime_error("the pane has no input box");
        box->textStorage()->setAttributedString(longInput());
        box->setSelectedRange({ box->textStorage()->length(), 0 });
        if (box->textStorage()->length() != kInputCharacters)
            throw std::runtime_error("the input is not 4,000 characters long");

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
