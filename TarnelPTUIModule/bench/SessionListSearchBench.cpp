// What the chat window's session-list search costs with 20,000 contacts:
// the field's text changing to "a", "ab" and "abc" (each keystroke matching
// the contacts, building the result rows and reloading the list), and the
// directory's answer of 200 contacts merged in for "abc". Reported: the time
// of each keystroke, of the merge, and the rows shown after each.

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "base/NotificationCenter.h"
#include "business/IVelaBuddy.h"
#include "chatwindows/VMChatWindowController.h"
#include "messaging/VPFriend.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using SearchText = Qor::CStringT<char>;
// A multiple of the eight first names below, so each of them goes to exactly 2,500 contacts.
constexpr int kSearchContacts = 20'000;
constexpr int kDirectoryAnswer = 200;

// Every JID goes both to addBuddy and into the set handed to setMyBuddies, so the two stay in
// step. Contact 4, for example, becomes "Abel 4" with the JID "person4@x".
void addSearchContacts(sim::SimMessenger& messenger)
{
    std::set<SearchText> mine;
    // Only Abby and Abel contain "ab", at i % 8 equal to 0 and 4: 5,000 of the 20,000 names. None
    // contains "abc", so a changed name here changes the load of the keystrokes.
    const char* first[] = { "Abby", "Bram", "Carla", "Dana", "Abel", "Ezra", "Fay", "Gus" };
    for (int i = 0; i < kSearchContacts; ++i) {
        const std::string jid = "person" + std::to_string(i) + "@x";
        auto& buddy = messenger.addBuddy(SearchText(jid.c_str()));
        const std::string name = std::string(first[i % 8]) + " " + std::to_string(i);
        buddy.setAnswer(&IVelaBuddy::GetScreenName, SearchText(name.c_str()));
        mine.insert(SearchText(jid.c_str()));
    }
    messenger.setMyBuddies(std::move(mine));
}

// No JID here equals a contact's, since those start with "person", and every name begins with
// "Abc", the last text typed.
std::vector<std::shared_ptr<VPFriend>> directoryAnswer()
{
    std::vector<std::shared_ptr<VPFriend>> answer;
    for (int i = 0; i < kDirectoryAnswer; ++i) {
        auto person = VPFriend::init();
        person->setJID("directory" + std::to_string(i) + "@x");
        person->setFriendName("Abc directory " + std::to_string(i));
        answer.push_back(person);
    }
    return answer;
}

// The benchmark's own time covers the whole body, setup included, so the costs to read are the
// counters.
void BM_SessionListSearchKeystrokes(benchmark::State& state)
{
    for (auto _ : state) {
        PreMeetingBenchModule module;
        auto& messenger = module.layer().ptApp().messenger();
        messenger.setMyself("me@x");
        messenger.setConnected(true);
        addSearchContacts(messenger);
        module.layer().calls().setCountOnly(true);
        auto chatWindow = VMChatWindowController::create();
        auto field = chatWindow->searchField();
        // Setting the text stays outside the timing; what is measured is the post, up to its
        // return.
        auto type = [&](const std::string& text) {
            field->setStringValue(text);
            const auto began = Clock::now();
            base::NotificationCenter::defaultCenter()->post(ui::ControlNotification::TextDidChange, base::Value(field));
            return microsecondsSince(began);
        };
        const char* keys[] = { "a", "ab", "abc" };
        const char* names[] = { "us_keystroke_a", "us_keystroke_ab", "us_keystroke_abc" };
        // The order matters: each keystroke starts from the list the previous one left, in the
        // same window.
        for (size_t i = 0; i < 3; ++i) {
            state.counters[names[i]] = type(keys[i]);
            state.counters[std::string("rows_") + keys[i]] = double(chatWindow->searchNodes()->count());
        }
        // Checked before the merge, so that its time is not reported for a window that has left
        // the search.
        if (!chatWindow->isSearching())
            throw std::runtime_error("the window is not searching");
        // Built before the clock starts, which keeps the creation of the 200 entries out of the
        // merge time.
        const auto answer = directoryAnswer();
        const auto began = Clock::now();
        chatWindow->addSearchResultFromWeb(answer, "abc");
        state.counters["us_merge_200"] = microsecondsSince(began);
        state.counters["found_after_merge"] = double(chatWindow->allFoundFriends().size());
        state.counters["rows_after_merge"] = double(chatWindow->searchNodes()->count());
        // Runs while the module still exists; being declared first in the body, the module is
        // destroyed last.
        chatWindow->cleanUp();
    }
}

} // namespace

BENCHMARK(BM_SessionListSearchKeystrokes)->Iterations(1)->Unit(benchmark::kMillisecond);
