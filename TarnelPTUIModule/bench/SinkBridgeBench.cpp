// What a messenger event costs on its way through the sink and the bridge to
// the real event objects, on an account of 500 contacts: 10,000 mixed events
// (presence changes, received messages, typing, group changes, uploads,
// deleted files, finished history requests), each followed by a last-message
// change, the messenger's most frequent event. The last-message refreshes
// must leave exactly one pending perform behind.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "TNPTUI/CTNPTUI.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "business/IVelaBuddy.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMIMUserListEvents.h"
#include "messaging/sink/VMIMMessageSink.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/SimBusinessLayer.h"

namespace {

using EventText = Qor::CStringT<char>;
constexpr int kContacts = 500;
constexpr int kMixedEvents = 10'000;
constexpr int kEventKinds = 7;

// The simulated layer bound to a sink as the module binds it, with the contacts.
class BoundMessenger {
public:
    BoundMessenger()
    {
        m_layer.registerOn(*QorMQ_CreateService());
        m_sink.SetMQService(QorMQ_GetService());
        m_sink.BindPTAppAPI();
        g_pPTUI = &m_sink;
        auto& messenger = m_layer.ptApp().messenger();
        for (int i = 0; i < kContacts; ++i) {
            m_jids.emplace_back(("contact" + std::to_string(i) + "@x").c_str());
            messenger.addBuddy(m_jids.back()).setAnswer(&IVelaBuddy::GetScreenName, EventText("Contact"));
        }
        m_layer.calls().setCountOnly(true);
    }
    ~BoundMessenger()
    {
        g_pPTUI = nullptr;
        m_layer.unregister();
        QorMQ_DestroyService();
        base::SingletonRegistry::resetAll();
    }
    const EventText& jid(int i) const { return m_jids[static_cast<size_t>(i % kContacts)]; }

private:
    sim::SimBusinessLayer m_layer;
    CTNPTUI m_sink;
    std::vector<EventText> m_jids;
};

void mixedEvent(VMIMMessageSink& sink, const BoundMessenger& account, int i)
{
    const EventText& jid = account.jid(i);
    switch (i % kEventKinds) {
    case 0: return sink.OnBuddyPresenceUpdated(jid);
    case 1: return sink.OnMessageReceived(jid, jid, EventText("m"));
    case 2: return sink.OnInputStateChanged(jid, 1);
    case 3: return sink.OnGroupInfoChanged(EventText("group@conference"));
    case 4: return sink.OnUploadProgress(EventText("upload"), 50, 1024, 8000);
    case 5: return sink.OnFileMessageDeleted(jid, EventText("m"));
    default: return sink.Confirm_HistoryReqComplete(EventText("history"), jid, 0, 20);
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
        for (int i = 0; i < kMixedEvents; ++i) {
            mixedEvent(sink, account, i);
            sink.OnLastMessagesChanged();
        }
        state.PauseTiming();
        pending = loop->pendingPerformCount(userList);
        loop->cancelPerforms(userList);
        state.ResumeTiming();
    }
    if (pending != 1)
        state.SkipWithError("the last-message refreshes did not leave exactly one pending perform");
    state.counters["pending_last_message_performs"] = static_cast<double>(pending);
    state.counters["time_per_event"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2.0 * kMixedEvents,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    bridge->cleanup();
}
BENCHMARK(BM_SinkEventsThroughTheBridge)->Unit(benchmark::kMillisecond);

} // namespace
