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
#include "PreMeetingBenchModule.h"

#include "VCommonUI/VMPTTokenCells.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatWindowController.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/AttributedString.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
constexpr const char* kSendSession = "send@x";
constexpr size_t kInputLength = 4'000;
constexpr int kSendInputTokens = 50;
constexpr int kSends = 200;

class BenchInputBox final : public VMChatInputTextView {
public:
    static std::shared_ptr<BenchInputBox> create(const ui::Rect& frame)
    {
        std::shared_ptr<BenchInputBox> box(new BenchInputBox(frame));
        box->didCreate();
        return box;
    }

private:
    explicit BenchInputBox(const ui::Rect& frame)
        : VMChatInputTextView(frame)
    {
    }
};

// The chat window supplying the pane's input box.
class SendBenchWindowHost final : public VMChatWindowController {
public:
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 900, 600), ui::WindowStyle::Titled)); }
    bool isViewVisable(const std::string& sessionID) override { return sessionID == kSendSession; }
    VMChatPaneViews paneViews() override
    {
        VMChatPaneViews views;
        views.inputTextView = [](const ui::Rect& frame) { return BenchInputBox::create(frame); };
        return views;
    }
};

ui::AttributedString token(int i)
{
    if (i % 2) {
        auto cell = VMPTEmojiCell::create();
        cell->setIndex(i % 20);
        cell->setName(std::string(":smile:"));
        return cell->attachmentString();
    }
    auto cell = VMPTAtUserCell::create();
    cell->setName("@User " + std::to_string(i));
    cell->setJid("user" + std::to_string(i) + "@x");
    return cell->attachmentString();
}

// Words with a token after every 80th character, 4,000 UTF-16 units in all.
ui::AttributedString longSendInput()
{
    ui::AttributedString input;
    const std::string words = "the quick brown fox jumps over the lazy dog ";
    const size_t textPerToken = (kInputLength - kSendInputTokens) / kSendInputTokens;
    for (int i = 0; i < kSendInputTokens; ++i) {
        std::string text;
        while (text.size() < textPerToken)
            text += words;
        text.resize(textPerToken);
        input.append(text);
        input.append(token(i));
    }
    if (input.length() != kInputLength)
        throw std::logic_error("the input is not 4,000 characters long");
    return input;
}

void BM_ChatSendFlattenAndSend(benchmark::State& state)
{
    const ui::AttributedString input = longSendInput();
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto& messenger = module.layer().ptApp().messenger();
        messenger.setMyself("me@x");
        messenger.setConnected(true);
        messenger.addSession(kSendSession);
        module.layer().calls().setCountOnly(true);
        auto host = std::make_shared<SendBenchWindowHost>();
        auto pane = host->createViewControllerWithSessionID(kSendSession, false);
        host->addSessionWithViewController(pane);
        host->window()->makeKeyAndOrderFront();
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
