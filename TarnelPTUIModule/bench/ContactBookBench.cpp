// What the contact book costs at 100, 1,000 and 10,000 contacts (or group
// chats) once it has been read: the presence-ordered list asked again after
// one contact's presence changed, asked again with nothing changed, and the
// group-chat list after one group chat changed. Each figure says how many
// business calls one contact (or group chat) costs per answer.

#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BoundSink.h"

#include "business/IVelaBuddy.h"
#include "business/IVelaGroup.h"
#include "core/PTManagers.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "sim/SimBusinessLayer.h"

namespace {

using BookText = Qor::CStringT<char>;

std::string contactJID(int i) { return "contact" + std::to_string(i) + "@x"; }
std::string groupID(int i) { return "group" + std::to_string(i) + "@conference.x"; }

// The simulated layer with a book of contacts of mixed presence and as many
// group chats of two members, bound as the module binds it, with the bridge
// that hands the messenger's events to the facade.
class BoundBook {
public:
    explicit BoundBook(int size)
        : m_size(size)
    {
        auto& messenger = m_bound.messenger();
        std::set<BookText> buddies;
        for (int i = 0; i < size; ++i) {
            auto& buddy = messenger.addBuddy(BookText(contactJID(i).c_str()));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, BookText(("Contact " + std::to_string(i * 7919 % size)).c_str()));
            buddy.setAnswer(&IVelaBuddy::GetPresence, i % 5);
            buddies.insert(BookText(contactJID(i).c_str()));
            m_contacts.push_back(&buddy);
        }
        messenger.setMyBuddies(std::move(buddies));
        for (int g = 0; g < size; ++g) {
            auto& group = messenger.addGroup(BookText(groupID(g).c_str()), BookText(("Group " + std::to_string(g)).c_str()));
            group.setAnswer(&IVelaGroup::IsRoom, true);
            group.setAnswer(&IVelaGroup::AmIInGroup, true);
            group.setMembers({ m_contacts[g], m_contacts[(g + 1) % size] });
        }
        m_bound.layer().calls().setCountOnly(true);
        facade().getAllFriendsSortWithPresence();
        facade().getAllGroups();
        m_bound.layer().calls().clear();
    }

    VMMessengerAdapter& facade() { return *ptmanagers::messengerAdapter(); }
    sim::SimMessenger& messenger() { return m_bound.messenger(); }
    VMIMMsgSinkWrapper& bridge() { return *m_bridge; }
    sim::SimBuddy& contact(int i) { return *m_contacts[i]; }

    void report(benchmark::State& state, const char* perWhat)
    {
        const double calls = static_cast<double>(m_bound.layer().calls().total()) / static_cast<double>(state.iterations());
        state.counters["calls_per_answer"] = calls;
        state.counters[perWhat] = calls / m_size;
    }

private:
    int m_size;
    BoundSink m_bound;
    std::vector<sim::SimBuddy*> m_contacts;
    std::shared_ptr<VMIMMsgSinkWrapper> m_bridge = VMIMMsgSinkWrapper::create();
};

void BM_PresenceOrderAfterOnePresenceChange(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    BoundBook book(size);
    int round = 0;
    for (auto _ : state) {
        const std::string jid = contactJID(round % size);
        book.contact(round % size).setAnswer(&IVelaBuddy::GetPresence, (round + 1) % 5);
        ++round;
        book.bridge().onBuddyInfoUpdated(jid, true);
        auto friends = book.facade().getAllFriendsSortWithPresence();
        benchmark::DoNotOptimize(friends.size());
    }
    book.report(state, "calls_per_contact");
}
BENCHMARK(BM_PresenceOrderAfterOnePresenceChange)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PresenceOrderUnchanged(benchmark::State& state)
{
    BoundBook book(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto friends = book.facade().getAllFriendsSortWithPresence();
        benchmark::DoNotOptimize(friends.size());
    }
    book.report(state, "calls_per_contact");
}
BENCHMARK(BM_PresenceOrderUnchanged)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_GroupChatsAfterOneGroupChange(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    BoundBook book(size);
    int round = 0;
    for (auto _ : state) {
        const std::string id = groupID(round++ % size);
        book.bridge().onGroupInfoChangedWithId(id);
        auto groups = book.facade().getAllGroups();
        benchmark::DoNotOptimize(groups.size());
    }
    book.report(state, "calls_per_group");
}
BENCHMARK(BM_GroupChatsAfterOneGroupChange)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
