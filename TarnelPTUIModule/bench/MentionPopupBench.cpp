// What the mention popup costs in a group of 1,000 members: a key typed
// after "@" one character at a time, each keystroke refreshing the popup
// (the entries for the key, the messenger's order, each member's picture,
// the popup filled and kept in place). Reported: the time of the first
// refresh (the "@" alone: every member's avatar drawn), the time per
// following keystroke, and the entries of the first and of the last.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMChatWindowLeftDownView.h"
#include "messaging/VMMessengerAdapter.h"
#include "sim/SimChatSession.h"
#include "sim/SimGroup.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/Window.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using MentionText = Qor::CStringT<char>;
constexpr int kMentionMembers = 1'000;
constexpr const char* kMentionGroup = "mentions@conference.x";
// Typed after the "@", one character at a time; the empty key comes first.
constexpr const char* kMentionKey = "member 99";

class MentionInputContainer final : public VMChatWindowLeftDownView {
public:
    explicit MentionInputContainer(const ui::Rect& frame) : VMChatWindowLeftDownView(frame) { }
};

// The chat window with the group's pane as its shown tab, supplying the
// input area, so that the popup opens under the key typed in the box.
class MentionWindowHost final : public VMChatWindowController {
public:
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(0, 0, 900, 600), ui::WindowStyle::Titled)); }
    bool isViewVisable(const std::string& sessionID) override { return sessionID == kMentionGroup; }
    VMChatPaneViews paneViews() override
    {
        VMChatPaneViews views;
        views.inputContainer = [](const ui::Rect& frame) { return std::make_shared<MentionInputContainer>(frame); };
        views.inputTextView = [](const ui::Rect& frame) { return VMChatInputTextView::create(frame); };
        return views;
    }
    std::shared_ptr<VMChatViewController> showPane()
    {
        auto pane = createViewControllerWithSessionID(kMentionGroup, false);
        addSessionWithViewController(pane);
        window()->contentView()->addSubview(pane->view());
        window()->makeKeyAndOrderFront();
        return pane;
    }
};

void addMentionMembers(sim::SimMessenger& messenger)
{
    std::vector<IVelaBuddy*> buddies;
    for (int i = 0; i < kMentionMembers; ++i) {
        const std::string jid = "member" + std::to_string(i) + "@x";
        auto& buddy = messenger.addBuddy(MentionText(jid.c_str()));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, MentionText(("Member " + std::to_string(i)).c_str()));
        buddies.push_back(&buddy);
    }
    auto& group = messenger.addGroup(kMentionGroup, "Everyone here");
    group.setMembers(buddies);
    auto& session = messenger.addSession(kMentionGroup);
    session.setAnswer(&IVelaChatSession::IsGroup, true);
    session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&group));
}

void BM_MentionPopupRefreshPerKeystroke(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto& messenger = module.layer().ptApp().messenger();
        messenger.setMyself("me@x");
        addMentionMembers(messenger);
        module.layer().calls().setCountOnly(true);
        auto host = std::make_shared<MentionWindowHost>();
        auto pane = host->showPane();
        auto box = pane->inputTextView();
        if (!box)
            throw std::runtime_error("the pane has no input box");
        // The members as the pane lists them from the group.
        pane->updateGroupUserList();
        if (pane->allMembers().size() != static_cast<size_t>(kMentionMembers))
            throw std::runtime_error("the pane did not list the group's members");
        const std::string key = kMentionKey;
        box->setString("@" + key);
        box->setAtLocation(0);
        auto* popup = VMChatGroupListWindowController::defaultWindowController();

        double first = 0;
        double following = 0;
        size_t firstEntries = 0;
        for (size_t typed = 0; typed <= key.size(); ++typed) {
            box->setKeyRange({ 1, typed });
            const auto began = Clock::now();
            if (!pane->initGroupListWithString(key.substr(0, typed), box))
                throw std::runtime_error("the popup closed");
            (typed == 0 ? first : following) += microsecondsSince(began);
            if (typed == 0)
                firstEntries = popup->data().size();
            if (!popup->isVisible())
                throw std::runtime_error("the popup is not shown");
        }
        state.counters["us_first_refresh"] = first;
        state.counters["us_per_following_refresh"] = following / double(key.size());
        state.counters["entries_first"] = double(firstEntries);
        state.counters["entries_last"] = double(popup->data().size());
        pane->cleanUp();
    }
}

} // namespace

BENCHMARK(BM_MentionPopupRefreshPerKeystroke)->Iterations(1)->Unit(benchmark::kMillisecond);
