// What the contact and chat events cost on a large account: rebuilding the
// contacts panel's groups (10,000 contacts in 50 directory groups), building
// the chats list of 2,000 chats whose last messages carry 10 styled ranges
// each, listing every contact once, and looking for a group chat by members
// that no group has.

#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BoundSink.h"

#include "base/Singleton.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaBuddyGroup.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessage.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/MessageStyleRecords.h"
#include "messaging/VMIMChatUIEvents.h"
#include "messaging/VMIMUserListEvents.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/SimBusinessLayer.h"

namespace {

using EventText = Qor::CStringT<char>;
// Must stay above kChats and at least two above kGroupChatsOfAccount, because the chats take their
// partners and members from these contacts by index.
constexpr int kBuddies = 10000;
// Contacts are dealt out by index modulo this count, which gives 10,000 / 50 = 200 members per
// group.
constexpr int kBuddyGroups = 50;
constexpr int kChats = 2000;
constexpr int kGroupChatsOfAccount = 400;
constexpr int kStylesPerMessage = 10;

// The simulated layer bound to a sink as the module binds it, in directory
// mode, with the contacts spread over the groups and the chats: the first
// kGroupChatsOfAccount chats are group chats of three members, the rest one-to-one.
class BoundAccount {
public:
    BoundAccount()
    {
        m_bound.layer().ptApp().setAnswer(&ITNPTAppPrimaryAPI::IsDirectoryModeON, true);
        // Contacts come first: addChats looks its buddies up by JID and needs them to be in the
        // messenger already.
        addContacts();
        addChats();
        // Set last, once the account is complete, so it applies to the calls the benchmarks make.
        m_bound.layer().calls().setCountOnly(true);
    }

private:
    sim::SimMessenger& messenger() { return m_bound.messenger(); }

    void addContacts()
    {
        std::set<EventText> jids;
        std::vector<std::vector<IVelaBuddy*>> members(kBuddyGroups);
        for (int i = 0; i < kBuddies; ++i) {
            const std::string jid = "contact" + std::to_string(i) + "@x";
            auto& buddy = messenger().addBuddy(EventText(jid.c_str()));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, EventText(("Contact " + std::to_string(i)).c_str()));
            jids.insert(EventText(jid.c_str()));
            // Contacts 0, 50, 100 and so on land in group 0, and contact 9,999 in group 49, so
            // neighbours in the numbering are in different groups.
            members[static_cast<size_t>(i % kBuddyGroups)].push_back(&buddy);
        }
        messenger().setMyBuddies(std::move(jids));
        for (int g = 0; g < kBuddyGroups; ++g) {
            auto& group = messenger().addBuddyGroup(EventText(("group" + std::to_string(g)).c_str()), 3);
            group.setAnswer(&IVelaBuddyGroup::GetGroupName, EventText(("Group " + std::to_string(g)).c_str()));
            // Members are handed over in one go per group, after the loop above has created every
            // buddy they point to.
            group.setMembers(members[static_cast<size_t>(g)]);
        }
    }

    void addChats()
    {
        // A single extension with ten styles serves all the messages. It is sized here because the
        // loop below assigns by index.
        m_extension.styleItems.resize(kStylesPerMessage);
        // Ranges start four characters apart and do not overlap: the first has 0 and 2, the last
        // 36 and 38. All fit the 52-character body set below, which has to grow if more or longer
        // ranges are added.
        for (int s = 0; s < kStylesPerMessage; ++s)
            m_extension.styleItems[static_cast<size_t>(s)] = { "", s * 4, s * 4 + 2, 0, s % 20, "", "" };
        for (int i = 0; i < kChats; ++i) {
            // Chat 399 is "chat399@conference", and chat 400 is "contact400@x". The second form
            // must be spelled as in addContacts, since the one-to-one branch uses the session ID
            // itself to look up the buddy.
            const std::string id = i < kGroupChatsOfAccount ? "chat" + std::to_string(i) + "@conference" : "contact" + std::to_string(i) + "@x";
            auto& session = messenger().addSession(EventText(id.c_str()));
            if (i < kGroupChatsOfAccount) {
                auto& group = messenger().addGroup(EventText(id.c_str()), EventText("Chat"));
                // Three consecutive contacts: chat 0 has 0, 1 and 2, chat 399 has 399, 400 and
                // 401. Neighbouring chats share two members, yet no two have the same three.
                group.setMembers({ messenger().GetBuddyByJID(EventText(("contact" + std::to_string(i) + "@x").c_str()), 1, 1),
                                   messenger().GetBuddyByJID(EventText(("contact" + std::to_string(i + 1) + "@x").c_str()), 1, 1),
                                   messenger().GetBuddyByJID(EventText(("contact" + std::to_string(i + 2) + "@x").c_str()), 1, 1) });
                session.setAnswer(&IVelaChatSession::IsGroup, true);
                session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
            } else {
                session.setAnswer(&IVelaChatSession::GetSessionBuddy, messenger().GetBuddyByJID(EventText(id.c_str()), 1, 1));
            }
            auto& message = session.addMessage("last");
            message.setAnswer(&IVelaMessage::GetBody, EventText("ab cd ef gh ij kl mn op qr st uv wx yz and more text"));
            message.setAnswer(&IVelaMessage::GetSenderName, EventText("Sender"));
            // The address of the one shared extension, not a copy per message, so a change to its
            // styles would show in all 2,000 chats.
            message.setAnswer(&IVelaMessage::GetExtension, static_cast<void*>(&m_extension));
        }
    }

    BoundSink m_bound;
    // The messages point at this member, so an account has to stay where it was constructed and
    // must not be copied or moved.
    MessageExtension_s m_extension;
};

void BM_UpdateBuddyList(benchmark::State& state)
{
    // Built outside the loop, so creating the contacts and chats is not timed. One events object
    // serves all iterations, and whatever it keeps from one update is there for the next.
    BoundAccount account;
    auto events = VMIMUserListEvents::create();
    for (auto _ : state)
        events->updateBuddyList();
}
BENCHMARK(BM_UpdateBuddyList)->Unit(benchmark::kMillisecond);

void BM_ChatsListRows(benchmark::State& state)
{
    BoundAccount account;
    auto events = VMIMUserListEvents::create();
    for (auto _ : state) {
        auto rows = events->getFriendInfoListFromChatSessions();
        // Using the size keeps the compiler from treating the list as unneeded. Building and
        // releasing the rows both fall inside the timed loop.
        benchmark::DoNotOptimize(rows->size());
    }
}
BENCHMARK(BM_ChatsListRows)->Unit(benchmark::kMillisecond);

void BM_AllUsersArray(benchmark::State& state)
{
    // Although only contacts are listed, the account is the same as in the other benchmarks, chats
    // included, so the figures describe one set of data.
    BoundAccount account;
    auto events = VMIMUserListEvents::create();
    for (auto _ : state) {
        auto rows = events->getAllUsersArray();
        benchmark::DoNotOptimize(rows->size());
    }
}
BENCHMARK(BM_AllUsersArray)->Unit(benchmark::kMillisecond);

void BM_MissedGroupByMembers(benchmark::State& state)
{
    BoundAccount account;
    auto events = VMIMChatUIEvents::create();
    // Three IDs, as many as each group chat has members, so the member count alone rules no group
    // out. None of them is a contact of the account, so no group can match and end the search
    // early.
    const std::vector<std::string> nobody { "nobody1@x", "nobody2@x", "nobody3@x" };
    for (auto _ : state) {
        auto found = events->getGroupIdWithBuddyIDs(nobody);
        benchmark::DoNotOptimize(found.has_value());
    }
}
// No iteration count is set here, so the library repeats the search until it has run long enough
// for a steady time.
BENCHMARK(BM_MissedGroupByMembers)->Unit(benchmark::kMillisecond);

} // namespace
