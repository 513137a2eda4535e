// What the chat manager's two busiest paths cost as the account grows
// (argument: 1x or 4x the data):
// - presence renewal: 5,000 expired JIDs against 5,000 one-to-one chats, of
//   which half are chats and 1,000 of the others are visible in the chat
//   window; one renewal per iteration;
// - incoming messages: 1,000 messages across 100 chats, each through the
//   real filter, the alert rules and the chat window.
// Both report the time per event (a JID, a message).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BoundSink.h"

#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatWindowController.h"
#include "messaging/VMChatMgr.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/SimBusinessLayer.h"

namespace {

using ChatBenchText = Qor::CStringT<char>;
// These are the sizes at 1x; both benchmarks multiply their counts by the argument.
constexpr int kExpiredJIDs = 5'000;
constexpr int kChatsForPresence = 5'000;
constexpr int kVisibleJIDs = 1'000;
constexpr int kMessages = 1'000;
constexpr int kMessageChats = 100;

// Sessions, views, senders and events all build their IDs here, so the same number leads to the
// same chat everywhere.
std::string chatJID(int i) { return "chat" + std::to_string(i) + "@x"; }

// The simulated layer bound to a sink as the module binds it.
class ChatBenchAccount {
public:
    // The messenger's answers are set here, so the account must be built before the chat manager
    // that works on it.
    ChatBenchAccount()
    {
        messenger().setAnswer(&IVelaMessenger::GetChatOption, 1);
        messenger().setMyself("me@x");
        m_bound.layer().calls().setCountOnly(true);
    }

    sim::SimMessenger& messenger() { return m_bound.messenger(); }

private:
    BoundSink m_bound;
};

// The end of the delivery path: it counts what arrives and does no display work, so the pane's own
// cost stays out of the figures.
class BenchChatView final : public VMChatViewController {
public:
    explicit BenchChatView(std::string sessionID) : m_sessionID(std::move(sessionID)) { }
    std::string sessionId() override { return m_sessionID; }
    void receiveMessage(const MessageRef&, bool, bool) override { ++received; }
    int received { 0 };

private:
    std::string m_sessionID;
};

// A chat window holding its sessions' views and showing some contacts.
class BenchChatWindow final : public VMChatWindowController {
public:
    std::shared_ptr<VMChatViewController> getChatController(const std::string& sessionID) override
    {
        // An unknown session gives null. The presence benchmark adds no views, so there every
        // lookup ends this way.
        auto found = views.find(sessionID);
        return found == views.end() ? nullptr : found->second;
    }
    void receiveMessage(const MessageRef& message, const std::string& sessionID, bool scroll, bool unread) override
    {
        // A message for a chat without a view is dropped here and shows up as a shortfall in the
        // delivered count.
        if (auto view = getChatController(sessionID))
            view->receiveMessage(message, scroll, unread);
    }
    // Returns a copy of the list on each call, and an empty list still counts as a value.
    std::optional<IDs> visableUserJids() override { return visible; }

    std::map<std::string, std::shared_ptr<VMChatViewController>> views;
    IDs visible;
};

// The maker hands out the caller's own window, so a benchmark can fill it beforehand and read its
// views afterwards. The window is created here, before any event is sent.
std::shared_ptr<VMChatMgr> makeChatMgr(std::shared_ptr<BenchChatWindow> window)
{
    VMChatMgr::Makers makers;
    makers.chatWindow = [window] { return window; };
    auto chats = VMChatMgr::create(makers);
    chats->createChatWindow();
    return chats;
}

void BM_ChatMgrPresenceRenewal(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    ChatBenchAccount account;
    auto window = std::make_shared<BenchChatWindow>();
    base::Array expired;
    for (int i = 0; i < kChatsForPresence * scale; ++i)
        account.messenger().addSession(ChatBenchText(chatJID(i)));
    // Half the expired JIDs are chats; of the others, kVisibleJIDs are shown.
    for (int i = 0; i < kExpiredJIDs * scale; ++i) {
        // Even numbers are chats and have a session, because as many sessions as expired JIDs were
        // added. At 1x that gives 2,500 chats; of the 2,500 contacts the first 1,000 are visible
        // and 1,500 are neither.
        const bool chat = i % 2 == 0;
        const std::string jid = chat ? chatJID(i) : "contact" + std::to_string(i) + "@x";
        expired.emplace_back(jid);
        if (!chat && static_cast<int>(window->visible.size()) < kVisibleJIDs * scale)
            window->visible.push_back(jid);
    }
    auto chats = makeChatMgr(window);
    const base::Dictionary info { { "type", 3 }, { "array", expired } };
    base::RunLoop* loop = base::RunLoop::main();
    for (auto _ : state) {
        base::NotificationCenter::defaultCenter()->post("kIM_NotifySubscribedPresenceExpired", {}, info);
        // Work that the notification leaves on the run loop is finished here, so it counts towards
        // this iteration and does not pile up for the next.
        loop->runPending();
    }
    // The inverted rate gives time per JID: two iterations at 1x are 10,000 JIDs, so 50 ms in all
    // would read as 5 microseconds.
    state.counters["time_per_jid"] = benchmark::Counter(static_cast<double>(state.iterations()) * kExpiredJIDs * scale,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    chats->cleanUp();
}
BENCHMARK(BM_ChatMgrPresenceRenewal)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ChatMgrIncomingMessages(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    ChatBenchAccount account;
    auto window = std::make_shared<BenchChatWindow>();
    // Chats and messages grow together, so a chat holds 10 messages at either scale.
    const int chatsCount = kMessageChats * scale;
    const int messages = kMessages * scale;
    for (int c = 0; c < chatsCount; ++c) {
        auto& session = account.messenger().addSession(ChatBenchText(chatJID(c)));
        window->views[chatJID(c)] = std::make_shared<BenchChatView>(chatJID(c));
        for (int m = 0; m < messages / chatsCount; ++m) {
            // The IDs m0 to m9 repeat in every chat, so a message is identified only together with
            // its session.
            auto& message = session.addMessage(ChatBenchText("m" + std::to_string(m)));
            message.setAnswer(&IVelaMessage::GetSenderID, ChatBenchText(chatJID(c)));
            message.setAnswer(&IVelaMessage::GetBody, ChatBenchText("hello there"));
            message.setAnswer(&IVelaMessage::IsUnread, true);
            message.setAnswer(&IVelaMessage::IsSupportedMessage, true);
        }
    }
    auto chats = makeChatMgr(window);
    for (auto _ : state) {
        // The chats take turns, so successive messages go to different chats. At 1x, i = 205 is
        // message m2 of chat 5; the highest index, 999 / 100 = 9, is the last one stored.
        for (int i = 0; i < messages; ++i)
            chats->receiveMessage(chatJID(i % chatsCount), chatJID(i % chatsCount), "m" + std::to_string(i / chatsCount));
    }
    // The views keep counting across iterations, which is why the expected total is multiplied by
    // them. The run loop is not turned here, so a delivery postponed to it would be missing from
    // the count.
    int delivered = 0;
    for (const auto& [id, view] : window->views)
        delivered += static_cast<BenchChatView&>(*view).received;
    if (delivered != messages * static_cast<int>(state.iterations()))
        state.SkipWithError("not every message reached its chat");
    state.counters["time_per_message"] = benchmark::Counter(static_cast<double>(state.iterations()) * messages,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    chats->cleanUp();
}
// Comparing 1x with 4x shows the growth: the time per message stays level if the cost is
// proportional to the messages, and rises if it also depends on the number of chats.
BENCHMARK(BM_ChatMgrIncomingMessages)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
