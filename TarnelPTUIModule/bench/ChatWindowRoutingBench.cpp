// What routing incoming messages through the chat window costs: 2,000 chat
// rows, then 1,000 messages spread over 300 of those sessions arriving within
// 0.4 s of virtual time, each through the real window (row to the top,
// unread counts, the pending re-sort moved on). Reports the time per message,
// the time of the one sort that follows the burst, and the messenger's
// session look-ups per message.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "base/RunLoop.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/VMMessageAdapter.h"
#include "qorlib/Time.h"
#include "sim/SimBuddy.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessage.h"
#include "sim/SimMessenger.h"
#include "sim/test/TypedCallLog.h"

namespace {

using RoutingBenchText = Qor::CStringT<char>;
constexpr int kRoutingRows = 2'000;
constexpr int kRoutingMessages = 1'000;
constexpr int kRoutingSessions = 300;
constexpr double kRoutingBurst = 0.4;

std::string routingJID(int i) { return "peer" + std::to_string(i) + "@x"; }

void addRoutingChats(sim::SimMessenger& messenger)
{
    messenger.setMyself("me@x");
    std::vector<RoutingBenchText> opened;
    for (int i = 0; i < kRoutingRows; ++i) {
        const std::string jid = routingJID(i);
        auto& buddy = messenger.addBuddy(RoutingBenchText(jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, RoutingBenchText("Peer " + std::to_string(i)));
        auto& session = messenger.addSession(RoutingBenchText(jid));
        session.setAnswer(&IVelaChatSession::GetSessionBuddy, static_cast<IVelaBuddy*>(&buddy));
        session.setAnswer(&IVelaChatSession::GetUnreadMessageCount, 1u);
        session.addMessage(RoutingBenchText("m" + std::to_string(i)))
            .setAnswer(&IVelaMessage::GetTimeStamp, Qor::Time::FromMilliseconds(1'700'000'000'000LL + i * 1'000LL));
        opened.emplace_back(jid);
    }
    messenger.setLastOpenedSessions(opened);
}

// The sort the burst ends with, timed on its own.
class RoutingBenchWindow final : public VMChatWindowController {
public:
    static std::shared_ptr<RoutingBenchWindow> make()
    {
        std::shared_ptr<RoutingBenchWindow> made(new RoutingBenchWindow());
        made->window();
        return made;
    }
    void sortChatsList() override
    {
        const auto began = bench_timing::Clock::now();
        VMChatWindowController::sortChatsList();
        sortMicroseconds += bench_timing::microsecondsSince(began);
        ++sorts;
    }
    double sortMicroseconds { 0 };
    int sorts { 0 };
};

void BM_ChatWindowRouteMessages(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        addRoutingChats(module.layer().ptApp().messenger());
        auto window = RoutingBenchWindow::make();
        if (!window->getChatsNode() || window->getChatsNode()->count() != kRoutingRows)
            state.SkipWithError("the chats list did not get every chat");
        auto message = VMMessageAdapter::init();
        window->sorts = 0; // the list's own sort as it opened is not the burst's
        window->sortMicroseconds = 0;
        module.layer().calls().clear();
        const double step = kRoutingBurst / kRoutingMessages;
        const auto began = bench_timing::Clock::now();
        for (int i = 0; i < kRoutingMessages; ++i) {
            window->receiveMessage(message, routingJID((i * 7) % kRoutingSessions), true, true);
            base::RunLoop::main()->advance(step);
        }
        const double routing = bench_timing::microsecondsSince(began);
        const sim::test::TypedCallLog calls(module.layer().calls());
        const double lookups = double(calls.count(&IVelaMessenger::GetSessionByID));
        base::RunLoop::main()->advance(1.0);
        state.counters["us_per_message"] = routing / kRoutingMessages;
        state.counters["us_one_sort_2000_rows"] = window->sortMicroseconds;
        state.counters["sorts_after_burst"] = window->sorts;
        state.counters["getSessionByID_per_message"] = lookups / kRoutingMessages;
        window->cleanUp();
    }
}
BENCHMARK(BM_ChatWindowRouteMessages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
