// What rebuilding a group chat's member list costs for a group of 1,000
// members: read the group's members, make one record per member, ask for
// presence, sort them by name and refresh the member count. Reported: the
// time of one `updateGroupUserList` on a shown group pane.

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "ChatPaneSupport.h"
#include "PreMeetingBenchModule.h"

#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "chatview/VMChatViewController.h"
#include "sim/SimBuddy.h"
#include "sim/SimChatSession.h"
#include "sim/SimGroup.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using QorString = Qor::CStringT<char>;
constexpr const char* kGroupSession = "bench@conference";
constexpr int kRebuilds = 20;

// A group of `count` members with names in no particular order, a tenth of
// them the user's contacts.
void makeGroup(sim::SimMessenger& messenger, int count)
{
    messenger.setMyself("me@x");
    auto& group = messenger.addGroup(kGroupSession, "Bench");
    auto& session = messenger.addSession(kGroupSession);
    session.setAnswer(&IVelaChatSession::IsGroup, true);
    session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
    group.setAnswer(&IVelaGroup::GetOwnerJID, QorString("m0@x"));
    std::vector<IVelaBuddy*> members;
    std::set<QorString> contacts;
    for (int i = 0; i < count; ++i) {
        const std::string jid = "m" + std::to_string(i) + "@x";
        auto& buddy = messenger.addBuddy(QorString(jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString("Member " + std::to_string((i * 7919) % count)));
        members.push_back(&buddy);
        if (i % 10 == 0)
            contacts.insert(QorString(jid));
    }
    group.setMembers(std::move(members));
    messenger.setMyBuddies(std::move(contacts));
}

void BM_GroupMemberListRebuild(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PreMeetingBenchModule module;
        makeGroup(module.layer().ptApp().messenger(), count);
        module.layer().calls().setCountOnly(true);
        auto host = std::make_shared<chat_pane_bench::BenchChatWindowHost>(kGroupSession);
        auto pane = host->createViewControllerWithSessionID(kGroupSession, false);
        host->addSessionWithViewController(pane);
        host->window()->makeKeyAndOrderFront();
        if (pane->allMembers().size() != static_cast<size_t>(count))
            throw std::runtime_error("the member list is not complete");
        const auto began = Clock::now();
        for (int rebuild = 0; rebuild < kRebuilds; ++rebuild)
            pane->updateGroupUserList();
        state.counters["us_per_rebuild"] = microsecondsSince(began) / kRebuilds;
        pane->cleanUp();
        pane.reset();
        host.reset();
    }
}

} // namespace

BENCHMARK(BM_GroupMemberListRebuild)->Arg(1'000)->Iterations(1)->Unit(benchmark::kMillisecond);
