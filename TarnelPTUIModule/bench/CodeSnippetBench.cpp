// What re-rendering the code snippets of a long conversation costs once the
// editor add-on is installed: the live list holds 20,000 messages of which
// 200 are snippets shown with their download tip; refreshAllCodeSnippetMsg
// walks the pane's message IDs, asks the session for each one's type and
// drops the tip of every snippet. Reported: the time of one refresh and how
// many snippets it changed. The list holds 200 app cards as well (a head,
// four fields and three actions each), which the refresh walks past.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "ChatListSupport.h"
#include "ChatPaneSupport.h"

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "business/FileContentMgr.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "core/VMMessageAdapter.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "emoji/VMDownloadMgr.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimMessage.h"
#include "sim/SimMessageTemplate.h"
#include "ui/AttributedString.h"
#include "ui/RTF.h"
#include "ui/TextStorage.h"
#include "ptui/test/CodeSnippetAddOn.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
// One ID serves three places that must agree: the pane's session, the key of every card template,
// and the group ID set on each card message.
constexpr const char* kSnippetSession = "snippets@x";
// Has to stay a multiple of kEvery, since the checks expect exactly kSnippetChat / kEvery snippets
// and as many cards. With 20,060 messages there would be a 201st card, at 20,050, while the
// quotient stayed 200, and the run would throw.
constexpr int kSnippetChat = 20'000;
// Every 100th message is a snippet (200 in all) and, at offset 50, a card.
constexpr int kEvery = 100;
// Both slots must lie below kEvery and differ. A shared slot would make the session call a message
// a snippet while the pane received it as a card.
constexpr int kSnippetSlot = 99;
constexpr int kCardSlot = 50;
constexpr int kAppMessage = 14;
constexpr int kCardFields = 4;
constexpr int kCardActions = 3;

bool isSnippet(int i) { return i % kEvery == kSnippetSlot; }
bool isCard(int i) { return i % kEvery == kCardSlot; }
// Session messages and card templates are both filed under this ID, so message 150 is "m150" in
// either place.
std::string messageID(int i) { return std::string("m").append(std::to_string(i)); }

// The template of the i-th message, an app card: a head, fields and actions.
void addCardTemplate(sim::SimMessageTemplateHelper& templates, int i)
{
    // A template is filed under session and message ID together. One made for message 50 belongs
    // to "m50" of kSnippetSession and to no other message.
    sim::SimMessageTemplate& card = templates.addTemplate(sim::TemplateText(kSnippetSession),
                                                          sim::TemplateText(messageID(i)));
    card.makeHead().text = sim::TemplateText(std::string("Build ").append(std::to_string(i)));
    sim::SimTemplateFields& fields = card.body().addFields();
    for (int f = 0; f < kCardFields; ++f) {
        sim::SimTemplateFieldItem& field = fields.addItem();
        field.key = sim::TemplateText(std::string("Field ").append(std::to_string(f)));
        field.text = sim::TemplateText("a value of a few words");
    }
    sim::SimTemplateActions& actions = card.body().addActions();
    for (int a = 0; a < kCardActions; ++a) {
        sim::SimTemplateActionItem& action = actions.addItem();
        action.text = sim::TemplateText(std::string("Action ").append(std::to_string(a)));
        action.event = sim::TemplateText(std::string("/action ").append(std::to_string(a)));
    }
}

// Every snippet's files are on disk: one small rich text.
class BenchSnippetFiles final : public VMCodeSnippetUploadDownloadMgr {
public:
    // The answer is put together once, up front, so a request for a snippet's files costs no disk
    // access here. Only the RTF path names a file that the benchmark writes.
    explicit BenchSnippetFiles(const std::filesystem::path& rtf)
        : m_files(base::Dictionary { { "RTFFilePath", rtf.string() }, { "CodeFilePath", "/code.py" },
                                     { "CodeFileName", "code.py" }, { "CodeType", "Python" },
                                     { "TotalLine", int64_t(12) } })
    {
    }
    // Both arguments are ignored: whichever snippet is asked for, the result is a filled
    // dictionary, so no snippet counts as still to be downloaded.
    std::optional<base::Dictionary> getCodeSnippetFileDict(const std::string&, const std::string&) override
    {
        return m_files;
    }

private:
    base::Dictionary m_files;
};

std::filesystem::path writeSnippetFile()
{
    // The name is fixed, so a file left by an earlier run is overwritten, not added to.
    const auto path = std::filesystem::temp_directory_path() / "vela-code-snippet-bench.rtf";
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before the path is handed out.
    std::ofstream(path, std::ios::binary) << ui::RtfWriter::write(ui::AttributedString("print(1)"));
    return path;
}

// The snippets that still show their download tip.
int snippetsWithTip(VMChatMessagesTextView& list)
{
    int count = 0;
    // The range is read from the text storage on each call and spans the whole list, so the count
    // holds for the list as it is now, before or after a refresh.
    list.enumerateCellsOfKind<VMPTCodeSnippetCell>({ 0, list.textStorage()->length() },
                                                   [&](const std::shared_ptr<VMPTCodeSnippetCell>& cell, base::Range) {
                                                       count += cell->needShowDownloadUI() ? 1 : 0;
                                                       // Returned for cells without a tip too, as the walk
                                                       // has to reach all the snippets and not end at the
                                                       // first one that has changed.
                                                       return true;
                                                   });
    return count;
}

int cardsIn(VMChatMessagesTextView& list)
{
    int count = 0;
    list.enumerateCellsOfKind<VMPTCommonAppCell>({ 0, list.textStorage()->length() },
                                                 [&](const std::shared_ptr<VMPTCommonAppCell>&, base::Range) {
                                                     ++count;
                                                     return true;
                                                 });
    return count;
}

void BM_CodeSnippetRefresh(benchmark::State& state)
{
    // Written once for all passes and removed after the loop, because the shared file manager set
    // in each pass hands out this path.
    const auto rtf = writeSnippetFile();
    for (auto _ : state) {
        // The add-on must be absent while the messages arrive, or the snippets would not start out
        // with the download tip that the refresh is meant to drop.
        ptui::test::placeCodeSnippetAddOn(false);
        chat_pane_bench::ShownChatPane shown(kSnippetSession, [](sim::SimChatSession& session) {
            // Only snippets and cards get a message in the session: 99 and 50, 199 and 150, and so
            // on, 400 in all. The other 19,600 exist only as the adapters passed to the pane
            // further down.
            for (int i = 0; i < kSnippetChat; ++i) {
                if (isSnippet(i))
                    session.addMessage(Qor::CStringT<char>(messageID(i)))
                        .setAnswer(&IVelaMessage::GetMessageType, int32_t(VMChatViewController::kSendCodeSnippet));
                else if (isCard(i))
                    session.addMessage(Qor::CStringT<char>(messageID(i)))
                        .setAnswer(&IVelaMessage::GetMessageType, int32_t(kAppMessage));
            }
        });
        // After the module's bring-up, which resets the process's shared objects.
        VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(std::make_shared<BenchSnippetFiles>(rtf));
        auto& ptApp = shown.module().layer().ptApp();
        // The options are answered before the first message is received, so the whole list is
        // built under the same settings.
        ptApp.messenger().setAnswer(&IVelaMessenger::GetCodeSnippetOption, 1);
        ptApp.messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
        ptApp.fileContentMgr().setAnswer(&FileContentMgr::GetContentsOption, 1);
        // Visits 50, 150 and so on up to 19,950, the same 200 indexes that isCard accepts, so each
        // card's template is in place before its message is received.
        for (int i = kCardSlot; i < kSnippetChat; i += kEvery)
            addCardTemplate(ptApp.messageTemplateHelper(), i);
        VMChatViewController& pane = shown.pane();
        // The type set on each adapter has to match the one its session message answers with,
        // since the pane is given the former and the refresh asks for the latter.
        for (int i = 0; i < kSnippetChat; ++i) {
            auto message = chat_list_bench::chatMessage(i, chat_list_bench::kChatStart);
            if (isSnippet(i))
                message->m_msgType = VMChatViewController::kSendCodeSnippet;
            if (isCard(i)) {
                message->m_msgType = kAppMessage;
                // Ties the card to its template, which was added under this same session ID.
                message->m_msgGroupID = kSnippetSession;
            }
            pane.receiveMessage(message, false, false);
        }
        // Without this check a list that never showed the tips would give a quick refresh with
        // nothing to change, and its time would look like a good result.
        if (snippetsWithTip(*pane.textView()) != kSnippetChat / kEvery)
            throw std::runtime_error("the snippets do not show their download tip");
        if (cardsIn(*pane.textView()) != kSnippetChat / kEvery)
            throw std::runtime_error("the app cards are not in the list");

        // From here on the add-on counts as installed. The switch and the flag come before the
        // clock starts, so the time covers the refresh call alone.
        ptui::test::placeCodeSnippetAddOn(true);
        pane.setIChatViewFlag(VMChatViewController::kRefreshCodeSnippetsFlag);
        const auto began = Clock::now();
        pane.refreshAllCodeSnippetMsg();
        // Taken before the snippets are counted again, so the walk over the list is not part of
        // the figure. Dividing by 1000 turns microseconds into milliseconds: 2,000 becomes 2.
        state.counters["ms_refresh"] = microsecondsSince(began) / 1000;
        // The 200 snippets less those that still show a tip. The check below throws if one is
        // left, so a run that completes reports 200.
        state.counters["snippets_changed"] = kSnippetChat / kEvery - snippetsWithTip(*pane.textView());
        if (snippetsWithTip(*pane.textView()) != 0)
            throw std::runtime_error("a snippet kept its download tip");
    }
    // The add-on's state and the shared file manager belong to the whole process, so both are put
    // back for the benchmarks that run after this one. The file goes last, once the manager naming
    // it has been replaced.
    ptui::test::placeCodeSnippetAddOn(false);
    VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(nullptr);
    std::filesystem::remove(rtf);
}

} // namespace

// One pass is fixed because each builds a chat of 20,000 messages first. The library's own time
// includes that set-up, so ms_refresh is the figure to read.
BENCHMARK(BM_CodeSnippetRefresh)->Iterations(1)->Unit(benchmark::kMillisecond);
