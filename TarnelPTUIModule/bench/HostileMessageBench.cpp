// What one received message costs when its sender made it heavy: 1,000 and
// 10,000 links (each its own attribute run), 100 and 1,000 mentions of the
// group's members, 5,000 and 50,000 emoji records in the chat list's preview,
// and an app message's XML body with as many attributes as outside XML may
// hold. A message goes through the pane's receiveMessage (its
// runs built, mentions made tokens, links found, laid out in the list), a body
// through the reader. Reported: the message's size, the time, and the time per
// kilobyte, which stays within a factor of two between the sizes when the cost
// grows with the message alone.

#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "ChatPaneSupport.h"

#include "XmlElementTags.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/MessageStyleRecords.h"
#include "chatview/VMChatViewController.h"
#include "core/VMMessageAdapter.h"
#include "messaging/body/ChatXMLBody.h"
#include "messaging/events/ChatPreview.h"
#include "sim/SimGroup.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using MessageRef = VMChatViewController::MessageRef;
using BenchText = Qor::CStringT<char>;
constexpr const char* kHostileGroup = "hostile@conference.x";

MessageRef receivedMessage(std::string body, std::vector<std::string> atList = {})
{
    auto message = VMMessageAdapter::init();
    message->m_msgID = "heavy";
    message->m_senderID = "sender@x";
    message->m_senderName = "Sender";
    message->m_msgType = 0;
    message->m_msgBody = std::move(body);
    message->m_timeStamp = base::Date::now();
    message->m_isUnread = true;
    message->m_isSupportedMessage = true;
    if (!atList.empty())
        message->m_atList = std::move(atList);
    return message;
}

// A group chat of `members` members shown in its pane, the members listed.
class HostileGroupPane {
public:
    explicit HostileGroupPane(int members)
    {
        auto& messenger = m_shown.module().layer().ptApp().messenger();
        std::vector<IVelaBuddy*> buddies;
        for (int i = 0; i < members; ++i) {
            auto& buddy = messenger.addBuddy(BenchText(jidOf(i).c_str()));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, BenchText(nameOf(i).c_str()));
            buddies.push_back(&buddy);
        }
        auto& group = messenger.addGroup(kHostileGroup, "Everyone here");
        group.setMembers(buddies);
        m_shown.session().setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
        pane().updateGroupUserList();
        if (pane().allMembers().size() != static_cast<size_t>(members))
            throw std::runtime_error("the pane did not list the group's members");
    }

    static std::string jidOf(int i) { return "member" + std::to_string(i) + "@x"; }
    static std::string nameOf(int i) { return "Member " + std::to_string(i); }
    VMChatViewController& pane() { return m_shown.pane(); }

private:
    chat_pane_bench::ShownChatPane m_shown { kHostileGroup, [](sim::SimChatSession& session) {
                                                session.setAnswer(&IVelaChatSession::IsGroup, true);
                                            } };
};

void report(benchmark::State& state, const std::string& body, double microseconds)
{
    const double kilobytes = double(body.size()) / 1024.0;
    state.counters["KB"] = kilobytes;
    state.counters["ms"] = microseconds / 1000.0;
    state.counters["us_per_KB"] = microseconds / kilobytes;
}

void receiveInPane(benchmark::State& state, VMChatViewController& pane, const MessageRef& message)
{
    const std::string body = *message->m_msgBody;
    const auto began = Clock::now();
    pane.receiveMessage(message, true, true);
    const double microseconds = microsecondsSince(began);
    if (pane.messageCount() != 1)
        throw std::runtime_error("the message did not reach the list");
    report(state, body, microseconds);
}

void BM_ReceiveMessageWithLinks(benchmark::State& state)
{
    std::string body;
    for (int i = 0; i < state.range(0); ++i)
        body += "http://a.b/" + std::to_string(i) + " ";
    for (auto _ : state) {
        chat_pane_bench::ShownChatPane shown("links@x");
        receiveInPane(state, shown.pane(), receivedMessage(body));
    }
}

// Each mention names a member, after a line of words.
void BM_ReceiveMessageWithMentions(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::string body;
    std::vector<std::string> atList;
    for (int i = 0; i < count; ++i) {
        body += "@" + HostileGroupPane::nameOf(i) + " the quick brown fox jumps over the lazy dog, again and again. ";
        atList.push_back(HostileGroupPane::jidOf(i));
    }
    for (auto _ : state) {
        HostileGroupPane shown(count);
        receiveInPane(state, shown.pane(), receivedMessage(body, atList));
    }
}

// The chat list's preview of a message whose emoji records are many: a record
// every three characters.
void BM_PreviewWithEmojiRecords(benchmark::State& state)
{
    std::string body;
    std::vector<MessageStyleItem_s> records;
    for (int i = 0; i < state.range(0); ++i) {
        MessageStyleItem_s record;
        record.start = static_cast<int32_t>(body.size());
        record.end = record.start + 2;
        records.push_back(record);
        body += "xx ";
    }
    for (auto _ : state) {
        const auto began = Clock::now();
        benchmark::DoNotOptimize(chat_preview::applyStyleItems(body, records));
        report(state, body, microsecondsSince(began));
    }
}

std::string cardWithAttributes(size_t perElement, size_t elements)
{
    std::string card = "<msg><title><p>";
    for (size_t e = 0; e < elements; ++e) {
        card += "<span";
        for (size_t i = 0; i < perElement; ++i)
            card += " a" + std::to_string(i) + "=\"x\"";
        card += ">T</span>";
    }
    return card + "</p></title></msg>";
}

// 0: one element at the bound per element; 1: the bound in all, spread over
// elements at the bound; 2: the hostile body of 40,000 attributes, refused.
void BM_ChatXMLBodyAtTheAttributeBound(benchmark::State& state)
{
    const size_t perElement = kMaxXmlAttributesPerElement;
    const std::string bodies[] = { cardWithAttributes(perElement, 1),
                                   cardWithAttributes(perElement, kMaxXmlAttributes / perElement),
                                   cardWithAttributes(40'000, 1) };
    const std::string& body = bodies[state.range(0)];
    for (auto _ : state) {
        const auto began = Clock::now();
        const chat_xml::Body read = chat_xml::readBody(body);
        report(state, body, microsecondsSince(began));
        state.counters["read"] = read.failed ? 0 : 1;
    }
}

} // namespace

BENCHMARK(BM_ReceiveMessageWithLinks)->Arg(1'000)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveMessageWithMentions)->Arg(100)->Arg(1'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewWithEmojiRecords)->Arg(5'000)->Arg(50'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatXMLBodyAtTheAttributeBound)->Arg(0)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);
