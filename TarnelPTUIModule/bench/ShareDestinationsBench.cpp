// What the share destination picker's list costs: the unfiltered list over
// the 5,000 chats of the real chat window (each looked up as a session for
// its group flag and checked for blocking and end-to-end refusal), then 256
// directory results merged into the list for the typed text (each checked
// against the list for a duplicate). Reports ms per refreshDestinationsBy:
// and per merge.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/PTManagers.h"
#include "emoji/VMShareTokenFieldController.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VPFriend.h"
#include "qorlib/Time.h"
#include "sim/SimBuddy.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessage.h"
#include "sim/SimMessenger.h"

namespace {

using ShareBenchText = Qor::CStringT<char>;
constexpr int kShareChats = 5'000;
// Also the exact number of rows the merge has to add for the run to count as valid.
constexpr int kShareWebResults = 256;
constexpr int kShareRepeats = 5;

// Gives each chat a buddy, a session and one message, all tied to the same JID. Chat 7 is
// "peer7@x", named "Peer 7", with the message "m7".
void addShareChats(sim::SimMessenger& messenger)
{
    messenger.setMyself("me@x");
    std::vector<ShareBenchText> opened;
    for (int i = 0; i < kShareChats; ++i) {
        const std::string jid = "peer" + std::to_string(i) + "@x";
        auto& buddy = messenger.addBuddy(ShareBenchText(jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, ShareBenchText("Peer " + std::to_string(i)));
        auto& session = messenger.addSession(ShareBenchText(jid));
        session.setAnswer(&IVelaChatSession::GetSessionBuddy, static_cast<IVelaBuddy*>(&buddy));
        // Timestamps are one second apart and rise with the index: chat 0 has 1,700,000,000,000 ms
        // and chat 4,999 has 1,700,004,999,000 ms, so no two chats tie on time.
        session.addMessage(ShareBenchText("m" + std::to_string(i)))
            .setAnswer(&IVelaMessage::GetTimeStamp, Qor::Time::FromMilliseconds(1'700'000'000'000LL + i * 1'000LL));
        opened.emplace_back(jid);
    }
    // Lists all 5,000 sessions, in the order of creation, which is oldest message first.
    messenger.setLastOpenedSessions(opened);
}

// The names start with "Peer" to fit the typed text, while the "far" JIDs differ from every chat's
// "peer" JID, so no entry duplicates a chat by JID.
std::vector<std::shared_ptr<VPFriend>> directoryResults()
{
    std::vector<std::shared_ptr<VPFriend>> found;
    for (int i = 0; i < kShareWebResults; ++i) {
        auto entry = VPFriend::init();
        entry->setJID("far" + std::to_string(i) + "@x");
        entry->setFriendName("Peer far " + std::to_string(i));
        entry->setPresence(3);
        found.push_back(entry);
    }
    return found;
}

void BM_ShareDestinations(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        addShareChats(module.layer().ptApp().messenger());
        ptmanagers::chatMgr()->createChatWindow();
        // The returned window is not used; the call is made for what asking for it does, before
        // anything is timed.
        if (auto chatWindow = ptmanagers::chatMgr()->chatWindowController())
            chatWindow->window();
        auto chats = ptmanagers::chatMgr()->getAllChats();
        // A null list is reported as 0 chats instead of being dereferenced.
        const double chatsListed = chats ? double(chats->size()) : 0;
        auto picker = VMShareTokenFieldController::create();
        double refresh = 0;
        for (int i = 0; i < kShareRepeats; ++i) {
            const auto began = bench_timing::Clock::now();
            // The empty text asks for the unfiltered list. The five times are summed and later
            // divided by kShareRepeats and by 1,000: a total of 10,000 microseconds is reported as
            // 2 ms.
            picker->refreshDestinationsBy("");
            refresh += bench_timing::microsecondsSince(began);
        }
        const size_t listed = picker->destinations().size();
        // Typed before the merge and untimed, with the same text that the merge is given; the row
        // count taken next is the baseline for the check after it.
        picker->tokenView()->insertText("peer");
        const size_t matched = picker->destinations().size();
        const auto results = directoryResults();
        const auto began = bench_timing::Clock::now();
        picker->addSearchResultFromWeb(results, "peer");
        const double merge = bench_timing::microsecondsSince(began);
        // Exactly 256 new rows are required, so a result dropped, or taken for a duplicate, marks
        // the run as failed. The rest of the body still runs, including the teardown below.
        if (picker->destinations().size() != matched + kShareWebResults)
            state.SkipWithError("the directory results were not merged");
        state.counters["ms_per_refreshDestinationsBy_5000_chats"] = refresh / kShareRepeats / 1000;
        state.counters["rows_unfiltered"] = double(listed);
        state.counters["chats_of_the_chat_window"] = chatsListed;
        state.counters["ms_per_merge_256_results"] = merge / 1000;
        state.counters["rows_after_merge"] = double(picker->destinations().size());
        // The picker is released before the chat window is cleaned up, and both before the module
        // goes at the end of the body.
        picker.reset();
        if (auto window = ptmanagers::chatMgr()->chatWindowController())
            window->cleanUp();
    }
}
// One iteration, as each would build the 5,000 chats again; the repeats that average the refresh
// are inside the body.
BENCHMARK(BM_ShareDestinations)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
