// What copying a large contact group costs, and building the title of a
// group chat from its members' names: the contacts panel copies every group
// when it lists them, the chat list titles every unnamed group chat. Each
// figure also says how many business calls one member costs.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "TNPTUI/CTNPTUI.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "core/VMBuddyGroupAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/SimBuddyGroup.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimGroup.h"

namespace {

using QorString = Qor::CStringT<char>;
constexpr int kMembers = 1000;

// The simulated business layer with a group of kMembers contacts, bound to a
// sink as the module binds it, so that the adapters reach the messenger.
class BoundGroup {
public:
    BoundGroup()
        : m_buddyGroup(m_layer.calls(), "group")
        , m_group(m_layer.calls(), "group")
    {
        m_layer.registerOn(*QorMQ_CreateService());
        m_sink.SetMQService(QorMQ_GetService());
        m_sink.BindPTAppAPI();
        g_pPTUI = &m_sink;
        std::vector<IVelaBuddy*> members;
        for (int i = 0; i < kMembers; ++i) {
            const QorString jid(("member" + std::to_string(i) + "@x").c_str());
            auto& buddy = m_layer.ptApp().messenger().addBuddy(jid);
            buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(("Member " + std::to_string(i)).c_str()));
            members.push_back(&buddy);
        }
        m_buddyGroup.setMembers(members);
        m_group.setMembers(members);
        auto& session = m_layer.ptApp().messenger().addSession("group-chat");
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&m_group));
    }
    ~BoundGroup()
    {
        g_pPTUI = nullptr;
        m_layer.unregister();
        QorMQ_DestroyService();
    }

    sim::SimBusinessLayer& layer() { return m_layer; }
    sim::SimBuddyGroup& buddyGroup() { return m_buddyGroup; }

private:
    sim::SimBusinessLayer m_layer;
    CTNPTUI m_sink;
    sim::SimBuddyGroup m_buddyGroup;
    sim::SimGroup m_group;
};

void reportCallsPerMember(benchmark::State& state, BoundGroup& bound)
{
    const double calls = static_cast<double>(bound.layer().calls().size());
    state.counters["calls_per_member"] = calls / static_cast<double>(state.iterations()) / kMembers;
}

void BM_CopyBuddyGroup(benchmark::State& state)
{
    BoundGroup bound;
    bound.layer().calls().clear();
    for (auto _ : state) {
        auto group = VMBuddyGroupAdapter::initWithBuddyGroup(&bound.buddyGroup());
        benchmark::DoNotOptimize(group->getBuddyCount());
    }
    reportCallsPerMember(state, bound);
}
BENCHMARK(BM_CopyBuddyGroup)->Unit(benchmark::kMillisecond);

void BM_GroupChatTitle(benchmark::State& state)
{
    BoundGroup bound;
    auto session = VMMessageSessionAdapter::initWithMessageSession(
        bound.layer().ptApp().messenger().GetSessionByID("group-chat"));
    bound.layer().calls().clear();
    for (auto _ : state) {
        auto title = session->getSessionTitle();
        benchmark::DoNotOptimize(title);
    }
    reportCallsPerMember(state, bound);
}
BENCHMARK(BM_GroupChatTitle)->Unit(benchmark::kMillisecond);

} // namespace
