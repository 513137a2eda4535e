// What the invite window's contacts tab costs on a large account: gathering
// the contacts of 20,000 buddies of which one in ten repeats another's JID
// (the repeats must be found without comparing every pair), then replaying
// 1,000 keystrokes through the local filter and the debounced directory
// search, with the typist pausing after each word so that searches start.

#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BoundSink.h"

#include "base/Clock.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "mainwindow/VPHangoutWindow2Controller.h"
#include "messaging/VMInviteView.h"
#include "messaging/VMMessengerAdapter.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/Operation.h"
#include "sim/SimBusinessLayer.h"

namespace invite_contacts_bench {

using EventText = Qor::CStringT<char>;
constexpr int kBuddies = 20000;
constexpr int kRepeatEvery = 10; // one buddy in ten carries the JID of the buddy before it
constexpr int kKeystrokes = 1000;
constexpr double kKeyInterval = 0.1;
constexpr double kWordPause = 1.0;

// The simulated layer bound to a sink as the module binds it, with the
// messenger's buddies; the run loop on a manual clock.
class BoundAccount {
public:
    BoundAccount()
    {
        base::RunLoop::resetMainForTesting(m_clock);
        messenger().setConnected(true);
        messenger().setMyself("me@x");
        addBuddies();
        m_bound.layer().calls().setCountOnly(true);
    }
    ~BoundAccount()
    {
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
    }

    sim::SimBusinessLayer& layer() { return m_bound.layer(); }

private:
    sim::SimMessenger& messenger() { return m_bound.messenger(); }

    void addBuddies()
    {
        std::set<EventText> jids;
        for (int i = 0; i < kBuddies; ++i) {
            const std::string jid = "contact" + std::to_string(i) + "@x";
            auto& buddy = messenger().addBuddy(EventText(jid.c_str()));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, EventText(("Contact " + std::to_string(kBuddies - i)).c_str()));
            jids.insert(EventText(jid.c_str()));
            if (i % kRepeatEvery == kRepeatEvery - 1)
                buddy.setAnswer(&IVelaBuddy::GetJID, EventText(("contact" + std::to_string(i - 1) + "@x").c_str()));
        }
        messenger().setMyBuddies(std::move(jids));
    }

    std::shared_ptr<base::ManualClock> m_clock = std::make_shared<base::ManualClock>();
    BoundSink m_bound;
};

void BM_GatherInviteContacts(benchmark::State& state)
{
    BoundAccount account;
    auto messenger = VMMessengerAdapter::create();
    size_t listed = 0;
    for (auto _ : state) {
        auto contacts = VPHangoutWindow2Controller::availableBuddies(messenger.get(), false);
        listed = contacts.size();
        benchmark::DoNotOptimize(contacts.data());
    }
    state.counters["contacts_listed"] = static_cast<double>(listed);
    // The repeats leave 18,000 distinct JIDs; anything else is a wrong list.
    if (listed != static_cast<size_t>(kBuddies - kBuddies / kRepeatEvery))
        state.SkipWithError("the repeated JIDs were not all left out");
}
BENCHMARK(BM_GatherInviteContacts)->Unit(benchmark::kMillisecond);

// Words typed one key at a time, each followed by a pause and cleared again.
std::vector<std::string> keystrokeKeys()
{
    const std::vector<std::string> words { "contact 1", "con", "contact 19", "co", "contact 123", "xyz" };
    std::vector<std::string> keys;
    for (size_t w = 0; keys.size() < kKeystrokes; ++w) {
        const std::string& word = words[w % words.size()];
        for (size_t length = 1; length <= word.size() && keys.size() < kKeystrokes; ++length)
            keys.push_back(word.substr(0, length));
        keys.push_back({}); // the pause, then the field is cleared
    }
    keys.resize(kKeystrokes);
    return keys;
}

// Replays the keystrokes: each key is filtered locally and, when long
// enough, searched in the directory after the typist's pause.
void replayKeystrokes(VPHangoutWindow2Controller& controller, VMInviteView& view, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        if (key.empty()) {
            base::RunLoop::main()->advance(kWordPause);
            controller.inviteViewCanclePreviousAdvanceFiltering(view);
            continue;
        }
        benchmark::DoNotOptimize(controller.inviteViewFilteredResultWithKey(view, key));
        if (controller.inviteViewShouldAdvanceFilterWithKey(view, key))
            controller.inviteViewAdvanceFilterWithKey(view, key, [](const auto&, const std::string&) { });
        else
            controller.inviteViewCanclePreviousAdvanceFiltering(view);
        base::RunLoop::main()->advance(kKeyInterval);
    }
}

void BM_InviteKeystrokes(benchmark::State& state)
{
    BoundAccount account;
    auto controller = VPHangoutWindow2Controller::initWithLoginController(nullptr);
    auto view = VMInviteView::initWithFrame(ui::Rect(0, 0, 500, 400), VPHangoutWindow2Controller::kInviteViewContacts);
    const auto keys = keystrokeKeys();
    for (auto _ : state)
        replayKeystrokes(*controller, *view, keys);
    state.counters["time_per_keystroke"] = benchmark::Counter(static_cast<double>(state.iterations()) * kKeystrokes,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // One more replay, untimed, counts the directory searches it starts.
    const auto searchKey = sim::operationKey(&IVelaMessenger::SearchBuddyByKey);
    uint64_t searches = 0;
    account.layer().calls().setCountOnly(false);
    account.layer().calls().setKeptLimit(0);
    const auto listener = account.layer().calls().addListener([&](const sim::CallRecord& record) {
        searches += record.key == searchKey ? 1 : 0;
    });
    replayKeystrokes(*controller, *view, keys);
    account.layer().calls().removeListener(listener);
    controller->cleanUp();
    state.counters["searches_started"] = static_cast<double>(searches);
}
BENCHMARK(BM_InviteKeystrokes)->Unit(benchmark::kMillisecond);

} // namespace invite_contacts_bench
