// What filling the alternative-hosts drop-down list costs on a large account:
// 20,000 contacts and 5,000 addresses typed in earlier meetings, a key typed
// into the field one character at a time, each keystroke filling the list
// again (the matching contacts, then every earlier address that is neither a
// chip nor a contact's). Reported: the time per keystroke and the messenger's
// GetJidsByEmail and GetBuddyByJID calls per keystroke.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchTiming.h"
#include "PreMeetingBenchModule.h"

#include "business/IVelaBuddy.h"
#include "business/IVelaMessenger.h"
#include "scheduling/VMAlternateHostController.h"
#include "scheduling/VMAlternateHostHelper.h"
#include "scheduling/alternatehost/VMAlternateHostSearchListWindowController.h"
#include "scheduling/alternatehost/VMAlternateHostTextView.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "sim/test/TypedCallLog.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

namespace {

using bench_timing::Clock;
using bench_timing::microsecondsSince;
using AlternateHostText = Qor::CStringT<char>;
// Fills the simulated messenger with contacts and the helper with earlier addresses, then hands
// the controller each growing prefix of the key, as typing it would. The clock runs around the
// search call alone, so the summed time leaves out the setup and the field updates. The call log
// is cleared before each search and read after it, which ties the counts to that one keystroke.
// The sums become averages once all passes are over.
constexpr int kAlternateHostContacts = 20'000;
constexpr int kAlternateHostHistory = 5'000;
constexpr const char* kAlternateHostKey = "contact 19";

class AlternateHostBenchWindow final : public ui::WindowController {
public:
    void loadWindow() override { setWindow(ui::Window::create(ui::Rect(100, 100, 600, 400), ui::WindowStyle::Titled)); }
};

void BM_AlternateHostListPerKeystroke(benchmark::State& state)
{
    // Declared first, so it is destroyed last, after the window, field and controller.
    PreMeetingBenchModule module;
    auto& messenger = module.layer().ptApp().messenger();
    std::set<AlternateHostText> buddies;
    for (int i = 0; i < kAlternateHostContacts; ++i) {
        const std::string jid = "contact" + std::to_string(i) + "@x";
        auto& buddy = messenger.addBuddy(AlternateHostText(jid.c_str()));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, AlternateHostText(("Contact " + std::to_string(i)).c_str()));
        buddy.setAnswer(&IVelaBuddy::GetEmail, AlternateHostText(("c" + std::to_string(i) + "@x.com").c_str()));
        buddies.insert(AlternateHostText(jid.c_str()));
    }
    messenger.setMyBuddies(std::move(buddies));
    std::vector<std::string> history;
    for (int i = 0; i < kAlternateHostHistory; ++i)
        history.push_back("earlier" + std::to_string(i) + "@y.com");
    VMAlternateHostHelper::sharedInstance()->addToInputAlternateHostHistory(history);

    auto host = std::make_shared<AlternateHostBenchWindow>();
    auto field = VMAlternateHostTextView::create(ui::Rect(36, 50, 343, 30));
    host->window()->contentView()->addSubview(field);
    host->window()->orderFront();
    auto controller = VMAlternateHostController::initWithScheduleWindowController(host, field);
    const std::string key = kAlternateHostKey;

    auto& log = module.layer().calls();
    double micros = 0;
    size_t keystrokes = 0, jidsByEmail = 0, buddyByJID = 0, rows = 0;
    for (auto _ : state) {
        field->setString("");
        for (size_t typed = 1; typed <= key.size(); ++typed) {
            field->setString(key.substr(0, typed));
            log.clear();
            const auto start = Clock::now();
            // The range covers the whole prefix: after three characters the text is "con" and the
            // range 0, 3.
            controller->initAlternatehostSearchListWithString(key.substr(0, typed), { 0, typed });
            micros += microsecondsSince(start);
            const sim::test::TypedCallLog calls(log);
            jidsByEmail += calls.count(&IVelaMessenger::GetJidsByEmail);
            buddyByJID += calls.count(&IVelaMessenger::GetBuddyByJID);
            ++keystrokes;
        }
        // Overwritten in each pass, so the counter shows the list for the full key in the last
        // pass.
        rows = controller->alternateHostSearchListWindow()->data().size();
    }
    state.counters["ms_per_keystroke"] = micros / 1000.0 / double(keystrokes);
    state.counters["getJidsByEmail_per_keystroke"] = double(jidsByEmail) / double(keystrokes);
    state.counters["getBuddyByJID_per_keystroke"] = double(buddyByJID) / double(keystrokes);
    state.counters["rows_at_last_key"] = double(rows);
    controller->cleanup();
    host->close();
}
// Two passes of ten characters give 20 timed searches. The framework's own time per iteration also
// covers the field updates and the log work, so ms_per_keystroke is the figure for the search.
BENCHMARK(BM_AlternateHostListPerKeystroke)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
