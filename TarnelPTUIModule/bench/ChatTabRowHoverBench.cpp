// What hovering a group conversation row of the chat window costs: the row's
// tooltip lists the group's members, sorted again on every enter. A group of
// 50 and one of 5,000 members get 1,000 enters each; reported: microseconds
// per enter for both.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "business/IVelaBuddy.h"
#include "chatlists/VMChatTabItemView.h"
#include "messaging/VMChatTabItemInfo.h"
#include "messaging/VPFriend.h"
#include "sim/SimGroup.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using RowText = Qor::CStringT<char>;
constexpr int kEnters = 1'000;

// A group conversation row of the chat window for a group of that many members.
std::shared_ptr<VMChatTabItemView> groupRow(sim::SimMessenger& messenger, int members)
{
    const std::string groupID = "group" + std::to_string(members) + "@conference.x";
    std::vector<IVelaBuddy*> buddies;
    for (int i = members; i > 0; --i) {
        const std::string jid = groupID + ".member" + std::to_string(i);
        auto& buddy = messenger.addBuddy(RowText(jid.c_str()));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, RowText(("Member " + std::to_string(i)).c_str()));
        buddies.push_back(&buddy);
    }
    messenger.addGroup(RowText(groupID.c_str()), "Everyone").setMembers(buddies);

    auto group = VPFriend::init();
    group->setJID(groupID);
    group->setFriendName("Member 7, Member 3 & others");
    auto info = VMChatTabItemInfo::init();
    info->setTabType(VMChatTabItemView::kGroup);
    info->setGroupType(2);
    info->setFriendInfo(group);
    info->setSessionID(groupID);
    auto row = VMChatTabItemView::create();
    row->setTabItemInfo(info);
    row->updateUI();
    if (!row->customToolTip())
        throw std::runtime_error("the group row lists no members");
    return row;
}

// Microseconds per enter of the row.
double perEnter(VMChatTabItemView& row)
{
    const auto began = Clock::now();
    for (int i = 0; i < kEnters; ++i)
        row.enteredView();
    return microsecondsSince(began) / kEnters;
}

void BM_ChatTabRowEnterWithMemberTooltip(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto& messenger = module.layer().ptApp().messenger();
        messenger.setMyself("me@x");
        module.layer().calls().setCountOnly(true);
        auto small = groupRow(messenger, 50);
        auto large = groupRow(messenger, 5'000);
        perEnter(*small); // warms up the allocator and the lookups
        state.counters["us_per_enter_50_members"] = perEnter(*small);
        state.counters["us_per_enter_5000_members"] = perEnter(*large);
    }
}

} // namespace

BENCHMARK(BM_ChatTabRowEnterWithMemberTooltip)->Iterations(1)->Unit(benchmark::kMillisecond);
