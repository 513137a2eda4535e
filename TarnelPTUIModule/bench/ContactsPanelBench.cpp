// What the main window's contacts-and-chats panel costs on a large account:
// a full rebuild of the contacts tree (50 groups of 100 members and a company
// group of 20,000) with the messenger calls it makes, 500 renames that move
// rows, and searching "a", "ab", "abc" with a 200-contact directory answer
// merged for the last key.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "PreMeetingBenchModule.h"

#include "business/IVelaBuddy.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "messaging/VPFriend.h"
#include "ui/SearchField.h"

namespace {

using PanelText = Qor::CStringT<char>;
using PanelFriends = std::vector<std::shared_ptr<VPFriend>>;
// The tree holds 5,000 group rows plus the company group. Their JIDs ("g0m0@x", "co0@x") differ
// from the messenger's own "c0@x" buddies, so the people in the tree are not among the buddies
// registered below.
constexpr int kPanelGroups = 50;
constexpr int kPanelGroupMembers = 100;
constexpr int kPanelCompanyMembers = 20000;
constexpr int kPanelRenames = 500;
constexpr int kPanelMessengerContacts = 2000;
constexpr int kPanelDirectoryAnswer = 200;

// Each call makes a new object. A rename therefore reaches the panel as a different VPFriend that
// carries the JID of an existing member.
std::shared_ptr<VPFriend> panelPerson(const std::string& jid, const std::string& name)
{
    auto info = VPFriend::init();
    info->setJID(jid);
    info->setFriendName(name);
    return info;
}

// A scrambled name, so that members arrive out of order.
std::string panelName(int i) { return "Member " + std::to_string(i * 7919 % 100003); }

// The module brought up with a panel made as the main window makes it, and
// the groups the buddy-list events hand it.
class BenchPanel {
public:
    // Buddies and member lists are complete before the panel is created, and count-only logging
    // goes on last, after all the setup calls.
    BenchPanel()
    {
        auto& messenger = m_module.layer().ptApp().messenger();
        std::set<PanelText> buddies;
        for (int i = 0; i < kPanelMessengerContacts; ++i) {
            const std::string jid = "c" + std::to_string(i) + "@x";
            auto& buddy = messenger.addBuddy(PanelText(jid.c_str()));
            // "abc 0" to "abc 1999" begin with each of the three typed keys, so no keystroke
            // narrows this set.
            buddy.setAnswer(&IVelaBuddy::GetScreenName, PanelText(("abc " + std::to_string(i)).c_str()));
            buddies.insert(PanelText(jid.c_str()));
        }
        messenger.setMyBuddies(std::move(buddies));
        for (int g = 0; g < kPanelGroups; ++g) {
            // Adding g to the index makes neighbouring groups share names under different JIDs:
            // g0m1 and g1m0 are both "Member 7919". Rows must be told apart by JID, not by name.
            PanelFriends members;
            for (int i = 0; i < kPanelGroupMembers; ++i)
                members.push_back(panelPerson("g" + std::to_string(g) + "m" + std::to_string(i) + "@x", panelName(i + g)));
            m_groups.push_back(std::move(members));
        }
        for (int i = 0; i < kPanelCompanyMembers; ++i)
            m_company.push_back(panelPerson("co" + std::to_string(i) + "@x", panelName(i)));
        // The names contain "abc", so the answer fits the key it is merged for, and the "dir" JIDs
        // repeat none of the people above.
        for (int i = 0; i < kPanelDirectoryAnswer; ++i)
            m_directory.push_back(panelPerson("dir" + std::to_string(i) + "@x", "abc dir " + std::to_string(i)));
        m_panel = VMPTIMContentViewController::create();
        m_module.layer().calls().setCountOnly(true);
    }
    // cleanUp runs while the module is still alive; the body of the destructor finishes before any
    // member is destroyed.
    ~BenchPanel()
    {
        m_panel->cleanUp();
        m_panel.reset();
    }

    sim::SimBusinessLayer& layer() { return m_module.layer(); }
    VMPTIMContentViewController& panel() { return *m_panel; }

    // Clear, add the groups, then finish: the finishing call closes the batch and has to follow
    // the last group. The same VPFriend objects are handed over on every rebuild.
    void rebuild()
    {
        m_panel->cleanUpAllUesrContacts();
        for (int g = 0; g < kPanelGroups; ++g)
            m_panel->addGroupWithGroupID("group" + std::to_string(g), "Group", m_groups[static_cast<size_t>(g)], false, false, -1);
        m_panel->addGroupWithGroupID(std::string("Contacts"), "Company Contacts", m_company, false, true, -1);
        m_panel->fininshUpdateAllUserContacts();
    }
    // The text is set first because the handler receives only the field and has to read the new
    // key from it. Calling the handler directly puts its work inside the timed loop.
    void type(const std::string& text)
    {
        m_panel->searchField()->setStringValue(text);
        m_panel->controlTextDidChange(*m_panel->searchField());
    }
    const PanelFriends& group(size_t index) const { return m_groups[index]; }
    const PanelFriends& directory() const { return m_directory; }

private:
    // Declared first so that it is destroyed last, after the panel and the people.
    PreMeetingBenchModule m_module;
    std::vector<PanelFriends> m_groups;
    PanelFriends m_company;
    PanelFriends m_directory;
    std::shared_ptr<VMPTIMContentViewController> m_panel;
};

void BM_ContactsPanelFullRebuild(benchmark::State& state)
{
    BenchPanel bench;
    // Drops what the constructor logged, so the counter covers rebuilds only.
    bench.layer().calls().clear();
    for (auto _ : state)
        bench.rebuild();
    state.counters["messenger_calls"] = static_cast<double>(bench.layer().calls().total()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ContactsPanelFullRebuild)->Unit(benchmark::kMillisecond);

void BM_ContactsPanelRenamesThatMoveRows(benchmark::State& state)
{
    BenchPanel bench;
    bench.rebuild();
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPanelRenames; ++i) {
            // The indices repeat after 100 steps, so the 500 renames fall on 100 members, five
            // times each. For example, i = 37 and i = 137 both pick member 37 of group 37.
            const auto& member = bench.group(static_cast<size_t>(i % kPanelGroups))[static_cast<size_t>(i % kPanelGroupMembers)];
            // The round shifts every name, so a repeated iteration still changes something: i = 1
            // gives "Member 45483" in round 0 and "Member 53402" in round 1.
            bench.panel().updateFriend(panelPerson(*member->JID(), panelName(i * 31 + round)), false);
        }
        ++round;
    }
}
BENCHMARK(BM_ContactsPanelRenamesThatMoveRows)->Unit(benchmark::kMillisecond);

void BM_ContactsPanelSearchWithDirectoryMerge(benchmark::State& state)
{
    BenchPanel bench;
    bench.rebuild();
    // The rebuild above fills the tree but must not count towards the search's messenger calls.
    bench.layer().calls().clear();
    for (auto _ : state) {
        bench.type("a");
        bench.type("ab");
        bench.type("abc");
        // The key equals the text just typed, and the merge comes before the field is cleared, so
        // the answer belongs to the current search.
        bench.panel().addSearchResultFromWeb(bench.directory(), "abc");
        // Returns the panel to its unsearched state for the next iteration. This step is part of
        // both the time and the call count.
        bench.type("");
    }
    state.counters["messenger_calls"] = static_cast<double>(bench.layer().calls().total()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ContactsPanelSearchWithDirectoryMerge)->Unit(benchmark::kMillisecond);

} // namespace
