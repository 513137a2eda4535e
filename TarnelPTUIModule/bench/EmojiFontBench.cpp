// What drawing emoji in the emoji font costs: the list's pass over a message
// of 4,000 characters (words with an emoji after every ninth character), and
// one keystroke's pass over an input of 499 characters, the longest the
// input box sizes emoji in. The emoji font is registered and the font check
// covers the emoji of the text, as the system's colour emoji font does.

#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "LongChatInput.h"
#include "PreMeetingBenchModule.h"

#include "base/Strings.h"
#include "chatview/VMChatViewController.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "emoji/VMChatEmojiWindowController.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMSysEmojiMgr.h"
#include "messaging/VMChatMgr.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/AttributedString.h"
#include "ui/FontManager.h"
#include "ui/TextStorage.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
constexpr const char* kEmojiSession = "emoji@x";
constexpr int kPasses = 50;

// Covers every character from U+1F300 on, as the colour emoji font covers the emoji planes.
class PlaneEmojiCheck final : public VMSysEmojiMgr {
public:
    bool isInEmojiFont(const std::string& text) override
    {
        return !text.empty() && base::decodeUtf8(text, 0).codePoint >= 0x1F300;
    }
};

class BenchEmojiPicker final : public VMChatEmojiWindowController {
public:
    std::shared_ptr<VMSysEmojiMgr> sysEmojiMgr() override { return m_check; }

private:
    std::shared_ptr<VMSysEmojiMgr> m_check = std::make_shared<PlaneEmojiCheck>();
};


// Words with an emoji (two UTF-16 units) after every ninth character, `length` units long.
std::string textWithEmoji(size_t length)
{
    const std::string words = "the quick brown fox jumps over the lazy dog ";
    std::string text;
    size_t units = 0;
    for (size_t i = 0; units < length; ++i) {
        if (i % 10 == 9 && units + 2 <= length) {
            text += "\U0001F600";
            units += 2;
        } else {
            text += words[i % words.size()];
            ++units;
        }
    }
    return text;
}

void BM_EmojiFonts(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        module.layer().ptApp().messenger().setMyself("me@x");
        module.layer().ptApp().messenger().addSession(kEmojiSession);
        module.layer().calls().setCountOnly(true);
        ptmanagers::chatMgr()->setCustomEmojiMgr(VMCustomEmojiMgr::create(
            { [] { return std::shared_ptr<VMChatEmojiWindowController>(new BenchEmojiPicker()); } }));
        ui::FontManager::sharedFontManager()->registerFont(VMChatViewController::kEmojiFontName,
                                                           ui::Font::Face::SansRegular);
        auto host = std::make_shared<long_chat_input::WindowHost>(kEmojiSession);
        auto pane = host->showPane();

        const ui::AttributedString message(textWithEmoji(4'000) + "\u2029");
        if (message.length() != 4'001)
            throw std::logic_error("the message is not 4,000 characters long");
        double listPass = 0;
        for (int i = 0; i < kPasses; ++i) {
            ui::AttributedString run = message;
            const auto began = Clock::now();
            pane->changeEmojiStringFont(run);
            listPass += microsecondsSince(began);
        }

        auto box = pane->inputTextView();
        box->textStorage()->setAttributedString(ui::AttributedString(textWithEmoji(499)));
        if (box->textStorage()->length() != VMChatViewController::kEmojiFontMaxLength)
            throw std::logic_error("the input is not 499 characters long");
        double keystroke = 0;
        for (int i = 0; i < kPasses; ++i) {
            const auto began = Clock::now();
            pane->changeEmojchangeEmojiStringFont(*box->textStorage(), VMChatViewController::kEmojiInTextFontSize);
            keystroke += microsecondsSince(began);
        }
        state.counters["us_per_4000_char_message"] = listPass / kPasses;
        state.counters["us_per_499_char_keystroke"] = keystroke / kPasses;
        pane->cleanUp();
    }
}

} // namespace

BENCHMARK(BM_EmojiFonts)->Iterations(1)->Unit(benchmark::kMillisecond);
