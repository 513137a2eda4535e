// The breakout host's main dialog at scale: 1,000 participants are put at
// random into 50 new rooms, then each room's user list arrives. Reported:
// the time of the creation and of all the user lists, and the list layouts
// each took (one per operation is the aim: rows go in without a layout and
// the list is laid out once at the end).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchModule.h"
#include "base/RandomSource.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "breakout/create/VMBOCreateSessionDlg.h"
#include "breakout/list/VMListView.h"
#include "breakout/rooms/VMBOSessionListItem.h"
#include "business/IQorBOEventSink.h"
#include "business/IQorConfContext.h"
#include "business/QorBORecords.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "sim/SimBOMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimUser.h"

namespace {

// Each iteration brings up a new module and meeting, opens the dialog through the host's button
// and clicks its create button with the room count filled in. The rooms that result are read back
// from the dialog to build one user list per room, and these are then raised one at a time through
// the business layer's sink. Only the click and the raising of the lists are timed; layouts are
// read from the list view's own running count.
constexpr int kBreakoutBenchParticipants = 1000;
constexpr const char* kBreakoutBenchRooms = "50";

void addBreakoutBenchParticipants(sim::SimConfApp& app)
{
    for (int at = 0; at < kBreakoutBenchParticipants; ++at) {
        auto& info = app.addUser(static_cast<uint32_t>(1000 + at)).info();
        // The GUID is the key that later ties a dialog row to a user in a simulated room, so it
        // must be unique per participant.
        info.guid = ("g" + std::to_string(at)).c_str();
        info.screenName = ("Participant " + std::to_string(at)).c_str();
        info.clientCapabilities = 0x40800;
    }
}

void BM_BreakoutFiftyRoomsOfAThousand(benchmark::State& state)
{
    double createMs = 0;
    double listsMs = 0;
    double createLayouts = 0;
    double listLayouts = 0;
    for (auto _ : state) {
        BenchModule module;
        auto& app = module.layer().confApp();
        confui::test::makeLocalUser(app);
        // The breakout answers, the host role and the participants are all set before the meeting
        // is made ready, so they are in place when it comes up.
        app.confContext().answers().set(&IQorConfContext::IsBOEnabled, true);
        app.boMgr().setBOHost(true);
        addBreakoutBenchParticipants(app);
        if (!confui::test::makeMeetingReady(module.layer()) || !managers::BOMgr()) {
            state.SkipWithError("the meeting did not get ready");
            return;
        }
        // A fixed seed makes the random assignment repeatable, so that runs can be compared.
        base::RandomSource::shared().seed(1);
        managers::BOMgr()->onBOButtonClicked(nullptr);
        auto dialog = managers::BOMgr()->mainDlg();
        auto& create = *dialog->createSessionDlg();
        create.createView()->assignLabelMiddle()->numbertext()->setStringValue(kBreakoutBenchRooms);
        auto start = std::chrono::steady_clock::now();
        create.createSessionButton()->performClick();
        createMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        createLayouts = static_cast<double>(dialog->listView()->layoutCount());

        // All updates are prepared before the clock starts, which keeps the room lookups and model
        // changes out of the measured time.
        std::vector<tagQorBOUserUpdateInfo> updates;
        for (const auto& room : dialog->sessionRows()) {
            auto* model = app.boMgr().findRoom(room->sessionBID().c_str());
            tagQorBOUserUpdateInfo update { model, {} };
            for (const auto& member : room->attendeeItemArray()) {
                // The user goes into the simulated room as well as into the update, so the model
                // and the event agree when the sink is called.
                model->addUser(member->GUID().c_str(), 2);
                update.users.push_back({ member->GUID().c_str(), 0 });
            }
            updates.push_back(std::move(update));
        }
        // The count includes the layouts made by the creation, so the lists' share is the
        // difference from this value.
        const size_t before = dialog->listView()->layoutCount();
        start = std::chrono::steady_clock::now();
        for (auto& update : updates) {
            // One room per event, as the figure is layouts per list; the small copy made here is
            // part of the timed loop.
            std::vector<tagQorBOUserUpdateInfo> one { update };
            app.boMgr().sink()->OnBOUserListUpdated(one);
        }
        listsMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // With 50 updates, 50 further layouts give 1, and 100 would give 2.
        listLayouts = static_cast<double>(dialog->listView()->layoutCount() - before) / static_cast<double>(updates.size());
        BenchModule::advance(0.1);
    }
    state.counters["create_and_assign_ms"] = createMs;
    state.counters["create_and_assign_layouts"] = createLayouts;
    state.counters["room_user_lists_ms"] = listsMs;
    state.counters["layouts_per_room_user_list"] = listLayouts;
}

} // namespace

BENCHMARK(BM_BreakoutFiftyRoomsOfAThousand)->Iterations(1)->Unit(benchmark::kMillisecond);
