// What the chat pane spends when the session's unread marks change: a live
// list of 20,000 messages, all of them the session's, 50 of them marked; one
// onSessionMarkUnreadUpdate (every listed message's header redrawn with its
// mark) is timed, as is the reminder update it schedules. The simulated
// session finds a message by walking its messages: the time of the same
// 20,000 lookups alone is reported as the simulation's share.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "ChatPaneSupport.h"

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "base/Date.h"
#include "base/Notification.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "chatview/VMChatViewController.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VMMessageAdapter.h"
#include "sim/SimChatSession.h"
#include "sim/SimMessage.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using MessageRef = VMChatViewController::MessageRef;
using QorText = Qor::CStringT<char>;
constexpr const char* kMarksSession = "marks@x";
constexpr int kMarks = 50;
constexpr int kUpdates = 3;

int64_t serverTimeOf(int i) { return 1'700'000'000'000 + 60'000LL * i; }

// The i-th message as the session holds it and as the list shows it.
MessageRef addMessage(sim::SimChatSession& session, int i)
{
    const std::string id = "m" + std::to_string(i);
    const std::string guid = "g" + std::to_string(i);
    const std::string body = "message number " + std::to_string(i) + " with a few words of text";
    const auto time = static_cast<uint64_t>(serverTimeOf(i));
    sim::SimMessage& stored = session.addMessage(QorText(id));
    stored.setAnswer(&IVelaMessage::GetXMPPGuid, QorText(guid));
    stored.setAnswer(&IVelaMessage::GetServerSideTime, time);
    stored.setAnswer(&IVelaMessage::GetSenderID, QorText("bob@x"));
    stored.setAnswer(&IVelaMessage::GetBody, QorText(body));
    stored.setAnswer(&IVelaMessage::IsSupportedMessage, true);
    auto message = VMMessageAdapter::init();
    message->m_msgID = id;
    message->m_XMPPGuid = guid;
    message->svrSideTime = time;
    message->m_senderID = "bob@x";
    message->m_senderName = "Bob";
    message->m_msgType = 0;
    message->m_msgBody = body;
    message->m_timeStamp = base::Date(static_cast<double>(time) / 1000);
    message->m_isSupportedMessage = true;
    return message;
}

void BM_ChatPaneMarkUnreadUpdate(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<MessageRef> messages;
        std::vector<int64_t> marks;
        chat_pane_bench::ShownChatPane shown(kMarksSession, [&](sim::SimChatSession& session) {
            for (int i = 0; i < count; ++i)
                messages.push_back(addMessage(session, i));
            for (int k = 0; k < kMarks; ++k)
                marks.push_back(serverTimeOf(k * (count / kMarks)));
            session.setMarkedUnreadTimes(marks);
            session.setAnswer(&IVelaChatSession::IsMessageMarkUnread, false);
        });
        VMChatViewController& pane = shown.pane();
        const auto filling = Clock::now();
        for (const auto& message : messages)
            pane.receiveMessage(message, true, false);
        state.counters["s_fill"] = microsecondsSince(filling) / 1e6;
        if (pane.messageCount() != messages.size())
            throw std::runtime_error("a message did not reach the list");
        double fastest = 0;
        for (int run = 0; run < kUpdates; ++run) {
            const auto began = Clock::now();
            pane.onSessionMarkUnreadUpdate(base::Notification("kIM_ChatSessionUnreadUpdate"));
            const double took = microsecondsSince(began);
            fastest = run == 0 ? took : std::min(fastest, took);
        }
        // The simulation's share: the same lookups alone.
        auto session = pane.getChatSession();
        auto lookups = Clock::now();
        for (const auto& message : messages)
            if (!session->getMessageByID(message->m_msgID))
                throw std::runtime_error("the session lost a message");
        const double lookupsTook = microsecondsSince(lookups);
        const auto began = Clock::now();
        pane.updateMarkUnreadReminderView();
        const double reminder = microsecondsSince(began);
        if (pane.favoriteMsgRemindView()->isHidden())
            throw std::runtime_error("the marks above the view were not counted");
        state.counters["ms_per_update"] = fastest / 1000;
        state.counters["ms_session_lookups"] = lookupsTook / 1000;
        state.counters["us_reminder"] = reminder;
    }
}

} // namespace

BENCHMARK(BM_ChatPaneMarkUnreadUpdate)->Arg(2'000)->Arg(5'000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);
