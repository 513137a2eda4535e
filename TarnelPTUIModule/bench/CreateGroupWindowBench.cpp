// What the create-group window costs on a large account: a group-mode fill
// with 20,000 contacts (the first 1,000 become candidates) and a group of
// 2,000 members, then typing "a", "ab", "abc" into its search.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "PreMeetingBenchModule.h"

#include "business/IVelaBuddy.h"
#include "chatwindows/VMChatCreateGroupWindowController.h"
#include "messaging/VPFriend.h"
#include "ui/SearchField.h"

namespace {

using GroupText = Qor::CStringT<char>;
constexpr int kGroupBenchContacts = 20000;
constexpr int kGroupBenchMembers = 2000;

std::shared_ptr<VPFriend> groupBenchPerson(const std::string& jid, const std::string& name)
{
    auto info = VPFriend::init();
    info->setJID(jid);
    info->setFriendName(name);
    return info;
}

// A scrambled name, so that the candidates arrive out of order.
std::string groupBenchName(int i) { return "abc " + std::to_string(i * 7919 % 100003); }

// Holds one window for the whole benchmark. Contacts come from the messenger, while group members
// are kept here and passed in at each fill.
class BenchGroupWindow {
public:
    // The messenger knows the user and all buddies before the window is made, so the first fill
    // already sees the full account.
    BenchGroupWindow()
    {
        auto& messenger = m_module.layer().ptApp().messenger();
        messenger.setMyself("me@x");
        std::set<GroupText> buddies;
        for (int i = 0; i < kGroupBenchContacts; ++i) {
            const std::string jid = "c" + std::to_string(i) + "@x";
            // Every screen name starts with "abc ", so all three search keys match every contact
            // and no keystroke shortens the result.
            messenger.addBuddy(GroupText(jid.c_str())).setAnswer(&IVelaBuddy::GetScreenName, GroupText(groupBenchName(i).c_str()));
            buddies.insert(GroupText(jid.c_str()));
        }
        messenger.setMyBuddies(std::move(buddies));
        // The offset of 5 gives member m0 the name of contact c5, "abc 39595", but "m" and "c"
        // JIDs never coincide, so no contact is already a member.
        for (int i = 0; i < kGroupBenchMembers; ++i)
            m_members.push_back(groupBenchPerson("m" + std::to_string(i) + "@x", groupBenchName(i + 5)));
        // The JID must be the one given to setMyself, so that window and messenger agree on who
        // the user is.
        m_window = VMChatCreateGroupWindowController::initWithMyInfo(groupBenchPerson("me@x", "Me"));
        m_module.layer().calls().setCountOnly(true);
    }
    // The window is cleaned up and released while the module it was created under still exists.
    ~BenchGroupWindow()
    {
        m_window->cleanUp();
        m_window.reset();
    }

    // Passes the same members each time, so repeated fills do equal work on a window that is
    // already filled after the first.
    void fill() { m_window->initDataWithGroupContacts(m_members, std::string("Team"), "g@conference", "me@x", false); }
    // Sets the field before calling the handler, which is given the field and not the text.
    void type(const std::string& text)
    {
        m_window->searchField()->setStringValue(text);
        m_window->controlTextDidChange(*m_window->searchField());
    }
    VMChatCreateGroupWindowController& window() { return *m_window; }

private:
    PreMeetingBenchModule m_module;
    std::vector<std::shared_ptr<VPFriend>> m_members;
    std::shared_ptr<VMChatCreateGroupWindowController> m_window;
};

void BM_CreateGroupWindowGroupModeFill(benchmark::State& state)
{
    BenchGroupWindow bench;
    for (auto _ : state)
        bench.fill();
    // Both sizes are read after the loop and describe the last fill; they confirm how much data
    // the reported time stands for.
    state.counters["candidates"] = static_cast<double>(bench.window().allContacts().size());
    state.counters["members"] = static_cast<double>(bench.window().listContacts().size());
}
BENCHMARK(BM_CreateGroupWindowGroupModeFill)->Unit(benchmark::kMillisecond);

// Three keystrokes and the clearing: the time per keystroke is a quarter.
void BM_CreateGroupWindowSearchKeystrokes(benchmark::State& state)
{
    BenchGroupWindow bench;
    // Filling happens once, outside the timed loop, so only the search is measured.
    bench.fill();
    for (auto _ : state) {
        bench.type("a");
        bench.type("ab");
        bench.type("abc");
        // Clearing brings back the full list, so the next "a" starts from the same state as the
        // first.
        bench.type("");
    }
}
BENCHMARK(BM_CreateGroupWindowSearchKeystrokes)->Unit(benchmark::kMillisecond);

} // namespace
