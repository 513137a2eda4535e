// What a messenger event costs on its way through the sink and the bridge to
// the real event objects, on an account of 500 contacts: 10,000 mixed events
// (presence changes, received messages, typing, group changes, uploads,
// deleted files, finished history requests), each followed by a last-message
// change, the messenger's most frequent event. The last-message refreshes
// must leave exactly one pending perform behind.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BoundSink.h"

#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "business/IVelaBuddy.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMIMUserListEvents.h"
#include "messaging/sink/VMIMMessageSink.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/SimBusinessLayer.h"

namespace {

using BridgeEventText = Qor::CStringT<char>;
constexpr int kBridgeContacts = 500;
constexpr int kBridgeMixedEvents = 10'000;
constexpr int kBridgeEventKinds = 7;

// The simulated layer bound to a sink as the module binds it, with the contacts.
class BoundMessenger {
public:
    BoundMessenger()
    {
        auto& messenger = m_bound.layer().ptApp().messenger();
        for (int i = 0; i < kBridgeContacts; ++i) {
            m_jids.emplace_back(("contact" + std::to_string(i) + "@x").c_str());
            messenger.addBuddy(m_jids.back()).setAnswer(&IVelaBuddy::GetScreenName, BridgeEventText("Contact"));
        }
        m_bound.layer().calls().setCountOnly(true);
    }
    const BridgeEventText& jid(int i) const { return m_jids[static_cast<size_t>(i % kBridgeContacts)]; }

private:
    BoundSink m_bound;
    std::vector<BridgeEventText> m_jids;
};

void mixedEvent(VMIMMessageSink& sink, const BoundMessenger& account, int i)
{
    const BridgeEventText& jid = account.jid(i);
    switch (i % kBridgeEventKinds) {
    case 0: return sink.OnBuddyPresenceUpdated(jid);
    case 1: return sink.OnMessageReceived(jid, jid, BridgeEventText("m"));
    case 2: return sink.OnInputStateChanged(jid, 1);
    case 3: return sink.OnGroupInfoChanged(BridgeEventText("group@conference"));
    case 4: return sink.OnUploadProgress(BridgeEventText("upload"), 50, 1024, 8000);
    case 5: return sink.OnFileMessageDeleted(jid, BridgeEventText("m"));
    default: return sink.Confirm_HistoryReqComplete(BridgeEventText("history"), jid, 0, 20);
    }
}

void BM_SinkEventsThroughTheBridge(benchmark::State& state)
{
    BoundMessenger account;
    auto bridge = VMIMMsgSinkWrapper::create();
    VMIMMessageSink& sink = *bridge->getIMSink();
    const void* userList = bridge->userListEvents().get();
    base::RunLoop* loop = base::RunLoop::main();
    size_t pending = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBridgeMixedEvents; ++i) {
            mixedEvent(sink, account, i);
            sink.OnLastMessagesChanged();
        }
        state.PauseTiming();
        // Received messages also ask for the chats list's rebuild; what stays
        // is the last-message refresh.
        loop->cancelPerforms(userList, "updateChatSessionList", base::Value());
        pending = loop->pendingPerformCount(userList);
        loop->cancelPerforms(userList);
        state.ResumeTiming();
    }
    state.counters["pending_last_message_performs"] = static_cast<double>(pending);
    if (pending != 1)
        state.SkipWithError(("the last-message refreshes left " + std::to_string(pending) + " pending performs, not one").c_str());
    state.counters["time_per_event"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2.0 * kBridgeMixedEvents,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    bridge->cleanup();
}
BENCHMARK(BM_SinkEventsThroughTheBridge)->Unit(benchmark::kMillisecond);

} // namespace
