// What the mention popup costs in a group of 1,000 members: a key typed
// after "@" one character at a time, each keystroke refreshing the popup
// (the entries for the key, the messenger's order, each member's picture,
// the popup filled and kept in place). Reported: the time per refresh, and
// the entries of the first (everybody and every member) and of the last.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "LongChatInput.h"
#include "PreMeetingBenchModule.h"

#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VPFriend.h"
#include "sim/SimChatSession.h"
#include "sim/SimGroup.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using MentionText = Qor::CStringT<char>;
constexpr int kMentionMembers = 1'000;
constexpr const char* kMentionGroup = "mentions@conference.x";
// Typed after the "@", one character at a time; the empty key comes first.
constexpr const char* kMentionKey = "member 99";

std::vector<std::shared_ptr<VPFriend>> addMentionMembers(sim::SimMessenger& messenger)
{
    std::vector<IVelaBuddy*> buddies;
    std::vector<std::shared_ptr<VPFriend>> members;
    for (int i = 0; i < kMentionMembers; ++i) {
        const std::string jid = "member" + std::to_string(i) + "@x";
        auto& buddy = messenger.addBuddy(MentionText(jid.c_str()));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, MentionText(("Member " + std::to_string(i)).c_str()));
        buddies.push_back(&buddy);
        members.push_back(VPFriend::initWithBuddy(VPPTAppInterfaceAdapter::sharedMessengerAdapter()->getBuddyByJID(jid)));
    }
    auto& group = messenger.addGroup(kMentionGroup, "Everyone here");
    group.setMembers(buddies);
    auto& session = messenger.addSession(kMentionGroup);
    session.setAnswer(&IVelaChatSession::IsGroup, true);
    session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
    return members;
}

void BM_MentionPopupRefreshPerKeystroke(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto& messenger = module.layer().ptApp().messenger();
        messenger.setMyself("me@x");
        auto members = addMentionMembers(messenger);
        module.layer().calls().setCountOnly(true);
        auto host = std::make_shared<long_chat_input::WindowHost>(kMentionGroup);
        auto pane = host->showPane();
        auto box = pane->inputTextView();
        if (!box)
            throw std::runtime_error("the pane has no input box");
        pane->setAllMembers(members);
        const std::string key = kMentionKey;
        box->setString("@" + key);
        box->setAtLocation(0);
        auto* popup = VMChatGroupListWindowController::defaultWindowController();

        double refreshes = 0;
        size_t firstEntries = 0;
        for (size_t typed = 0; typed <= key.size(); ++typed) {
            box->setKeyRange({ 1, typed });
            const auto began = Clock::now();
            if (!pane->initGroupListWithString(key.substr(0, typed), box))
                throw std::runtime_error("the popup closed");
            refreshes += microsecondsSince(began);
            if (typed == 0)
                firstEntries = popup->data().size();
        }
        state.counters["us_per_refresh"] = refreshes / double(key.size() + 1);
        state.counters["entries_first"] = double(firstEntries);
        state.counters["entries_last"] = double(popup->data().size());
        pane->cleanUp();
    }
}

} // namespace

BENCHMARK(BM_MentionPopupRefreshPerKeystroke)->Iterations(1)->Unit(benchmark::kMillisecond);
