// What the contact lists cost on a large account: the presence-ordered list
// of every contact, and the recent-first order of every contact's JID when a
// fifth of them have chats with a last message. Each figure also says how
// many business calls one contact costs.

#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BoundSink.h"

#include "base/Singleton.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessage.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "qorlib/IQorMessageQueueService.h"
#include "qorlib/Time.h"
#include "sim/SimBusinessLayer.h"

namespace {

using ContactText = Qor::CStringT<char>;
constexpr int kContacts = 10000;
constexpr int kContactsWithChats = 2000;

// The simulated layer with kContacts buddies of mixed presence, the first
// kContactsWithChats of them with a chat holding a last message, bound to a
// sink as the module binds it, so that the facade reaches the messenger.
class BoundContacts {
public:
    BoundContacts()
    {
        auto& messenger = m_bound.layer().ptApp().messenger();
        std::set<ContactText> buddies;
        for (int i = 0; i < kContacts; ++i) {
            const std::string jid = "contact" + std::to_string(i) + "@x";
            auto& buddy = messenger.addBuddy(ContactText(jid.c_str()));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, ContactText(("Contact " + std::to_string(i * 7919 % kContacts)).c_str()));
            buddy.setAnswer(&IVelaBuddy::GetPresence, i % 5);
            buddies.insert(ContactText(jid.c_str()));
            m_jids.push_back(jid);
            if (i < kContactsWithChats)
                messenger.addSession(ContactText(jid.c_str())).addMessage("last").setAnswer(&IVelaMessage::GetTimeStamp, Qor::Time::FromSeconds(i % 300));
        }
        messenger.setMyBuddies(std::move(buddies));
        m_bound.layer().calls().setCountOnly(true);
    }

    sim::SimBusinessLayer& layer() { return m_bound.layer(); }
    const std::vector<std::string>& jids() const { return m_jids; }
    VMMessengerAdapter& facade() { return *ptmanagers::messengerAdapter(); }

private:
    BoundSink m_bound;
    std::vector<std::string> m_jids;
};

void reportCallsPerContact(benchmark::State& state, BoundContacts& bound)
{
    const double calls = static_cast<double>(bound.layer().calls().total());
    state.counters["calls_per_contact"] = calls / static_cast<double>(state.iterations()) / kContacts;
}

void BM_AllFriendsSortedByPresence(benchmark::State& state)
{
    BoundContacts bound;
    bound.layer().calls().clear();
    for (auto _ : state) {
        auto friends = bound.facade().getAllFriendsSortWithPresence();
        benchmark::DoNotOptimize(friends.size());
    }
    reportCallsPerContact(state, bound);
}
BENCHMARK(BM_AllFriendsSortedByPresence)->Unit(benchmark::kMillisecond);

void BM_RecentFirstOverAllContacts(benchmark::State& state)
{
    BoundContacts bound;
    bound.layer().calls().clear();
    for (auto _ : state) {
        auto sorted = bound.facade().sortBudddies(bound.jids(), false);
        benchmark::DoNotOptimize(sorted->size());
    }
    reportCallsPerContact(state, bound);
}
BENCHMARK(BM_RecentFirstOverAllContacts)->Unit(benchmark::kMillisecond);

} // namespace
