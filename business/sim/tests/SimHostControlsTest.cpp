/*
 * Checks how the simulated conference answers a host's commands on participants: admitting,
 * sending to the waiting room, muting, and raising or lowering hands. A command enters through
 * HandleUserCmd and is logged at once, but the participant's change reaches the sink only after
 * kReportDelay has passed on the test's clock. Arrivals and raised hands come in by name instead,
 * through the SinkEvents list. The fixture must have joined the meeting and switched the answers
 * on before a test sends anything, and each test compares the exact lines the RosterSink noted.
 */
#include "sim/SimHostControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "business/ConfUIRecords.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimUser.h"
#include "sim/SinkEvents.h"
#include "sim/test/BusinessTest.h"
#include "sim/test/RosterSink.h"

namespace sim {
namespace {

using test::RosterSink;

// joinMeeting numbers the participants upwards from the local user, so three of them take 101 to
// 103. 140 is outside that range and free for a later arrival.
constexpr uint32_t kHost = 100;
constexpr uint32_t kAda = 101;
constexpr uint32_t kWaiting = 140;

// A meeting of the local user (the host) and three participants, with the
// conference answering the host's commands.
class SimHostControlsTest : public test::BusinessTest {
protected:
    // The sink is registered before the join and therefore hears it. Clearing the list last lets
    // each test start with an empty one.
    void SetUp() override
    {
        BusinessTest::SetUp();
        layer().setConfUISink(&sink);
        SimMeetingRoster::joinMeeting(layer(), kHost, 3);
        SimHostControls::answerCommands(layer());
        sink.heard.clear();
    }
    // The sink is a member of this fixture and is destroyed before the base class is, so the layer
    // must let go of it here.
    void TearDown() override
    {
        layer().setConfUISink(nullptr);
        BusinessTest::TearDown();
    }

    // Looks the event up by name and raises it with the given arguments. False means either that
    // no event has this name or that the event itself refused, as it does for an unknown
    // participant.
    bool raise(const char* name, const base::Array& arguments)
    {
        const auto& events = SinkEvents::inMeeting();
        auto found = std::find_if(events.begin(), events.end(), [&](const SinkEvent& e) { return e.name == name; });
        return found != events.end() && found->raise(layer(), arguments);
    }
    // Dereferences without a check, so the id must belong to a user the conference knows.
    SimUser& user(uint32_t userId) { return *confApp().user(userId); }

    RosterSink sink;
};

TEST_F(SimHostControlsTest, AnArrivalWaitsUntilTheHostAdmitsItAMomentAfterTheCommand)
{
    ASSERT_TRUE(raise("participantWaits", { kWaiting, std::string("Dev Malhotra"), false, true }));
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "roster 2: 140/1" }));
    EXPECT_EQ(user(kWaiting).GetScreenName().str(), "Dev Malhotra");
    EXPECT_NE(user(kWaiting).GetSilentModeState(), 0) << "listed as waiting when the join is told";
    EXPECT_TRUE(user(kWaiting).GetAudioStatus()->isMuted);
    // The host and the three participants make 4. The arrival is in the conference but is left out
    // of this count while waiting.
    EXPECT_EQ(confApp().GetUserCountWithoutWaiting(0), 4);

    sink.heard.clear();
    confApp().HandleUserCmd(SimHostControls::kAdmit, kWaiting);
    // Runs what is due now without moving the clock. An answer given too early would show up here.
    runLoop().runPending();
    EXPECT_TRUE(sink.heard.empty()) << "nothing before the module's own work after the click";
    advance(SimConfApp::kReportDelay);
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "roster 2: 140/4" }));
    EXPECT_EQ(user(kWaiting).GetSilentModeState(), 0);
    // The admitted user now counts as well: 4 + 1 = 5.
    EXPECT_EQ(confApp().GetUserCountWithoutWaiting(0), 5);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 1u) << "the command is in the call log";
}

TEST_F(SimHostControlsTest, EachAnsweredCommandChangesTheParticipantAndTellsTheSink)
{
    struct Case {
        int32_t cmd;
        uint32_t userId;
        std::string heard;
        bool (*changed)(SimUser&);
    };
    // The rows run in order on one meeting and build on each other: Ada is admitted after being
    // put in the waiting room, and her hand is lowered after it was raised.
    const Case cases[] = {
        { SimHostControls::kPutInWaitingRoom, kAda, "roster 2: 101/4", [](SimUser& u) { return u.info().silentModeState != 0; } },
        { SimHostControls::kAdmit, kAda, "roster 2: 101/4", [](SimUser& u) { return u.info().silentModeState == 0; } },
        { SimHostControls::kMuteUser, kAda, "roster 9: 101/0", [](SimUser& u) { return u.info().audioStatus.isMuted; } },
        { SimHostControls::kRaiseHand, kAda, "user 35 101", [](SimUser& u) { return u.info().handRaised; } },
        { SimHostControls::kLowerHand, kAda, "user 36 101", [](SimUser& u) { return !u.info().handRaised; } },
        // User 0 is the local user's own hand.
        { SimHostControls::kRaiseHand, 0, "user 35 100", [](SimUser& u) { return u.info().handRaised && u.userId() == kHost; } },
    };
    for (const Case& c : cases) {
        sink.heard.clear();
        confApp().HandleUserCmd(c.cmd, c.userId);
        advance(SimConfApp::kReportDelay);
        EXPECT_EQ(sink.heard, (std::vector<std::string> { c.heard })) << c.cmd;
        // Id 0 stands for the local user in the command, so the changed state is looked for on the
        // host, user 100.
        EXPECT_TRUE(c.changed(user(c.userId ? c.userId : kHost))) << c.cmd;
    }
}

TEST_F(SimHostControlsTest, OtherCommandsAndUnknownParticipantsGoOnlyToTheCallLog)
{
    confApp().HandleUserCmd(47, kAda); // ask to unmute: the participant decides
    // Nobody has id 999. The command changes nothing and tells nothing, yet it counts among the
    // three logged calls below.
    confApp().HandleUserCmd(SimHostControls::kAdmit, 999);
    confApp().HandleUserCmd(SimHostControls::kMuteUser, 999);
    advance(SimConfApp::kReportDelay);
    EXPECT_TRUE(sink.heard.empty());
    EXPECT_FALSE(user(kAda).info().audioStatus.isMuted);
    // The braces make the literal a uint32_t, the same type that kAda has in the other calls.
    EXPECT_FALSE(raise("participantHand", { uint32_t { 999 }, true })) << "no such participant";
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), 3u);
}

TEST_F(SimHostControlsTest, AHandRaisedByNameIsLoweredOnTheHostsCommand)
{
    ASSERT_TRUE(raise("participantHand", { kAda, true }));
    // The named event takes effect at once, without the delay that the host's command needs below.
    EXPECT_TRUE(user(kAda).IsHandRaised());
    confApp().HandleUserCmd(SimHostControls::kLowerHand, kAda);
    advance(SimConfApp::kReportDelay);
    EXPECT_FALSE(user(kAda).IsHandRaised());
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "user 35 101", "user 36 101" }));
}

TEST_F(SimHostControlsTest, AnAnswerStillDueWhenTheLayerGoesIsDropped)
{
    // The answer to this command is now waiting for the delay, and the layer it belongs to is
    // replaced before that time comes.
    confApp().HandleUserCmd(SimHostControls::kMuteUser, kAda);
    // The old layer has to forget the sink before it goes. TearDown later speaks to the new layer
    // only.
    layer().setConfUISink(nullptr);
    replaceLayer({});
    // Moves past the moment the answer was due. It must not run against the layer that is gone.
    advance(SimConfApp::kReportDelay);
    EXPECT_TRUE(sink.heard.empty());
}

} // namespace
} // namespace sim
