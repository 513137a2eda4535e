// The breakout manager as a participant and as the breakout host meet it:
// joining and leaving, the refused start and stop, the host's help requests
// and the rooms' user lists, all on the simulated breakout model.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "breakout/attendee/VMBOAttendeeDlg.h"
#include "breakout/attendee/VMBORequestDlg.h"
#include "breakout/tests/BreakoutMeetingTest.h"
#include "confui/test/UIMgrStandIn.h"
#include "business/IQorBOMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "sim/SimConfStatus.h"

namespace confui::test {
namespace {

using QorString = Qor::CStringT<char>;

// Drives the breakout manager through its own calls and through the event sink it registers, then
// reads back the calls the simulated layer recorded and the state of the dialogs. The usual path
// is to set role, status and rooms on bo(), trigger one step, and compare call counts and
// arguments. Where the setup makes calls of its own, the record is cleared first so that the
// counts cover just the step under test. Timed retries are stepped with advance(), in seconds. The
// derived fixtures add role parameters for joining and a ready room with two participants for the
// help requests.
class VMBreakoutSessionMgrTest : public BreakoutMeetingTest {
protected:
    // The invitation and the room panel are on screen.
    void showParticipantPanels(sim::SimBOObject& room)
    {
        // Both events come before attendeeDlg() is used, because the next step dereferences that
        // dialog without checking it.
        sink().OnBOStartRequestReceived(&room);
        sink().OnBOStoppingTick(40);
        manager().attendeeDlg()->showWindow(true);
        // A failed ASSERT returns from this helper alone, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(manager().requestDlg()->isVisible());
    }
};

// One role and the request it must lead to. In each row used below exactly one of the two expected
// names is set, since a join goes out either as JoinBO or as SwitchToBO.
struct JoinCase {
    const char* name;
    bool boHost;
    bool insideAsCoHost;
    const char* expectedJoin;   // the room JoinBO names; null: none
    const char* expectedSwitch; // the room SwitchToBO names; null: none
};

class JoinBOTest : public VMBreakoutSessionMgrTest, public ::testing::WithParamInterface<JoinCase> { };

TEST_P(JoinBOTest, SendsTheRequestOfTheRoleAfterHidingThePanels)
{
    const JoinCase& c = GetParam();
    sim::SimBOObject& room = bo().addRoom("bo-1", "Room 1");
    // The local user is listed in bo-1, which is the room an ordinary attendee must end up
    // joining.
    room.addUser(kMyGUID, 1);
    bo().setStatus(2);
    ASSERT_NO_FATAL_FAILURE(showParticipantPanels(room));
    // The role is set after the panels are up, so the three cases start from the same screen and
    // differ just in what joinBO does.
    bo().setBOHost(c.boHost);
    if (c.insideAsCoHost) {
        bo().setInBOMeeting(true);
        bo().setCanCoHostManageBO(true);
        me().info().coHost = true;
    }
    // Drops whatever the events and the panels recorded, so the counts below belong to joinBO
    // alone.
    layer().calls().clear();

    // No room in the model is called X. An X in the recorded call therefore shows that the
    // argument was passed on, while bo-1 shows that the manager replaced it.
    manager().joinBO("X");

    EXPECT_FALSE(manager().requestDlg()->isVisible());
    EXPECT_FALSE(manager().attendeeDlg()->isVisible());
    if (c.expectedJoin) {
        // With the count fixed at one, the arguments compared next belong to the sole JoinBO call.
        ASSERT_EQ(calls().count(&IQorBOMgrAPI::JoinBO), 1u);
        EXPECT_EQ(calls().last(&IQorBOMgrAPI::JoinBO).arguments, std::tuple(QorString(c.expectedJoin), 0));
    } else {
        EXPECT_EQ(calls().count(&IQorBOMgrAPI::JoinBO), 0u);
    }
    if (c.expectedSwitch)
        EXPECT_EQ(calls().last(&IQorBOMgrAPI::SwitchToBO).arguments, std::tuple(QorString(c.expectedSwitch)));
    else
        EXPECT_EQ(calls().count(&IQorBOMgrAPI::SwitchToBO), 0u);
}

// The last argument turns the name field into the test's suffix, as in
// Roles/JoinBOTest.SendsTheRequestOfTheRoleAfterHidingThePanels/BreakoutHostJoinsTheGivenRoom.
// Names must be unique and made of letters, digits or underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Roles, JoinBOTest,
                         ::testing::Values(JoinCase { "AttendeeJoinsTheRoomTheLayerNames", false, false, "bo-1", nullptr },
                                           JoinCase { "BreakoutHostJoinsTheGivenRoom", true, false, "X", nullptr },
                                           JoinCase { "CoHostInsideARoomSwitches", false, true, nullptr, "X" }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VMBreakoutSessionMgrTest, LeavingARoomTwiceSendsOneLeave)
{
    insideRoom();
    manager().leaveBO();
    // No time passes and no event arrives between the two calls, so the manager has to remember by
    // itself that it already left.
    manager().leaveBO();
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::LeaveBO), 1u);
    EXPECT_TRUE(manager().hadLeaved());
}

TEST_F(VMBreakoutSessionMgrTest, LeavingOutsideARoomSendsNothing)
{
    manager().leaveBO();
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::LeaveBO), 0u);
    // The ignored call must not be remembered as a leave either.
    EXPECT_FALSE(manager().hadLeaved());
}

TEST_F(VMBreakoutSessionMgrTest, ARefusedStartIsRetriedEveryTenthOfASecond)
{
    // Successive StartBO calls are answered from this list: refused, refused, accepted. The
    // attempts at 0, 0.1 and 0.2 seconds use it up, which gives the counts 1, 2 and 3.
    bo().scriptStartAnswers({ false, false, true });
    manager().startSessions();
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::StartBO), 1u);
    advance(0.1);
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::StartBO), 2u);
    advance(0.1);
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::StartBO), 3u);
    // A full second leaves room for about ten more attempts at the retry interval, so a count that
    // stays at 3 means the retrying has ended.
    advance(1.0);
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::StartBO), 3u) << "accepted: no more attempts";
}

TEST_F(VMBreakoutSessionMgrTest, CleanUpEndsTheRetries)
{
    bo().scriptStartAnswers({ false, false, true });
    manager().startSessions();
    // The first attempt was refused, so a retry is pending here. Without the clean-up the count
    // would climb to 3 during the second that follows.
    manager().cleanUp();
    advance(1.0);
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::StartBO), 1u);
    EXPECT_EQ(bo().sink(), nullptr) << "the sink was removed";
}

TEST_F(VMBreakoutSessionMgrTest, AManagerCleanedUpAndReleasedLaterLeavesTheNextOnesSink)
{
    // Holding this pointer keeps the earlier manager alive beyond the takeover, which produces the
    // late release the test is about.
    std::shared_ptr<VMBreakoutSessionMgr> earlier = managers::BOMgr();
    // The meeting's UI is made again: the earlier manager is cleaned up with
    // it, the new one registers its sink, and the earlier one goes last.
    auto ui = UIMgrStandIn::takeOver();
    ASSERT_NE(managers::BOMgr(), earlier);
    IQorBOEventSink* later = bo().sink();
    ASSERT_NE(later, nullptr);
    // Lets go of the earlier manager after the new sink is in place. If its destruction removed
    // the registered sink without checking whose it is, the new manager would stop receiving
    // events.
    earlier.reset();
    EXPECT_EQ(bo().sink(), later);
    insideRoom();
    sink().OnBOStopRequestReceived(60);
    EXPECT_TRUE(managers::BOMgr()->attendeeDlg() && managers::BOMgr()->attendeeDlg()->isVisible()) << "events still reach the meeting";
}

TEST_F(VMBreakoutSessionMgrTest, StoppingAsksForSixtySecondsUntilAccepted)
{
    // The first stop is refused and the retry a tenth of a second later is accepted, hence two
    // calls.
    bo().scriptStopAnswers({ false, true });
    manager().stopSessions();
    advance(0.1);
    ASSERT_EQ(calls().count(&IQorBOMgrAPI::StopBO), 2u);
    // Each attempt is checked, because a retry has to repeat the 60 and not fall back to another
    // value.
    for (const auto& call : calls().calls(&IQorBOMgrAPI::StopBO))
        EXPECT_EQ(call.arguments, std::tuple(60));
}

// ---- The breakout host's help requests ----

class HelpRequestTest : public VMBreakoutSessionMgrTest {
protected:
    void SetUp() override
    {
        VMBreakoutSessionMgrTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so this one must
        // stop by itself before it touches the model.
        if (HasFatalFailure())
            return;
        bo().setBOHost(true);
        bo().setStatus(2);
        sim::SimBOObject& room = bo().addRoom("bo-r", "Room R");
        // Each guest is entered twice under the same GUID: in the room, which supplies the room
        // name, and as a participant, who supplies the display name. The help title needs both.
        room.addUser("g", 2);
        room.addUser("g2", 2);
        participant(7, "g", "Ann");
        participant(8, "g2", "Bob");
        layer().calls().clear();
    }
    // The answers in the order they were sent, each as the asker's GUID and a code. The tests
    // below pin the codes: 0 when the request is shown, 1 when another request is already up, 2
    // for Later or the close box, 3 when the host is in the asker's room.
    std::vector<std::tuple<QorString, int32_t>> answers()
    {
        std::vector<std::tuple<QorString, int32_t>> sent;
        for (const auto& call : calls().calls(&IQorBOMgrAPI::HandleHelpRequest))
            sent.push_back(call.arguments);
        return sent;
    }
    // May be null as long as no request has been shown, so tests check it before use.
    std::shared_ptr<VMBORequestDlg> helpDlg() { return manager().requestDlgOfHost(); }
};

TEST_F(HelpRequestTest, ShowsTheRequestAndAnswersInvited)
{
    sink().OnHelpRequestReceived("g");
    ASSERT_NE(helpDlg(), nullptr);
    EXPECT_TRUE(helpDlg()->isVisible());
    EXPECT_EQ(helpDlg()->warningView()->title(), "Ann in Room R asked for help.");
    EXPECT_EQ(helpDlg()->title(), "Ask for Help");
    EXPECT_EQ(answers(), (std::vector<std::tuple<QorString, int32_t>> { { "g", 0 } }));
}

TEST_F(HelpRequestTest, ARepeatIsAnsweredAgainAndAnotherIsToldTheHostIsBusy)
{
    sink().OnHelpRequestReceived("g");
    // The same GUID asking again is answered 0 like the first time, while g2 gets 1 because the
    // dialog is taken by g.
    sink().OnHelpRequestReceived("g");
    sink().OnHelpRequestReceived("g2");
    EXPECT_EQ(answers(), (std::vector<std::tuple<QorString, int32_t>> { { "g", 0 }, { "g", 0 }, { "g2", 1 } }));
    EXPECT_EQ(helpDlg()->warningView()->title(), "Ann in Room R asked for help.") << "the shown request stays";
    EXPECT_EQ(manager().requestHelpGUID(), "g");
}

TEST_F(HelpRequestTest, ARequestFromTheHostsOwnRoomIsAnsweredInTheRoomAndShowsNothing)
{
    // The host is listed in the asker's room and is also marked as being inside a breakout
    // meeting, so the two share a room when the request arrives.
    bo().findRoom("bo-r")->addUser(kMyGUID, 2);
    bo().setInBOMeeting(true);
    sink().OnHelpRequestReceived("g");
    EXPECT_TRUE(!helpDlg() || !helpDlg()->isVisible());
    EXPECT_EQ(answers(), (std::vector<std::tuple<QorString, int32_t>> { { "g", 3 } }));
}

TEST_F(HelpRequestTest, LaterOrTheCloseBoxAnswersLater)
{
    // The second round runs on the same manager, so it also shows that a request put off with
    // Later can be made and shown again.
    for (const bool closeBox : { false, true }) {
        SCOPED_TRACE(closeBox ? "close box" : "Later");
        sink().OnHelpRequestReceived("g");
        // Removes the 0 sent when the request appeared, leaving the answer to the click as the
        // sole entry.
        layer().calls().clear();
        if (closeBox)
            helpDlg()->performClose();
        else
            helpDlg()->laterButton()->performClick();
        EXPECT_FALSE(helpDlg()->isVisible());
        EXPECT_EQ(answers(), (std::vector<std::tuple<QorString, int32_t>> { { "g", 2 } }));
    }
}

// ---- The rooms' user lists ----

// The dialog's room shows each row the manager built from the update: the
// room's own status and type, a name for a nameless user, and no row for a
// user the room no longer lists.
TEST_F(VMBreakoutSessionMgrTest, RoomUserListMarksUnlistedUsersAndNamesNamelessOnes)
{
    bo().setBOHost(true);
    // The button creates the main dialog, which the rest of the test needs.
    manager().onBOButtonClicked(nullptr);
    ASSERT_NE(mainDlg(), nullptr);
    sim::SimBOObject& room = bo().addRoom("bo-r", "Room R");
    // Status 2 and type 2 for a must come out as action 0 and type 2. The next user has status 1
    // and no type given, and must come out as action 1 and type 1.
    room.addUser("a", 2, 2);
    room.addUser("b", 1);
    participant(7, "a", "Ann");
    participant(8, "b", "");
    participant(9, "c", "Cy");
    // The dialog needs a row for bo-r before the update arrives, since the members are read back
    // from that row.
    mainDlg()->recoverSession("Room R", "bo-r", {}, false);
    std::vector<tagQorBOUserUpdateInfo> update { { &room, { { "a", 0 }, { "b", 1 }, { "c", 1 } } } };

    sink().OnBOUserListUpdated(update);

    auto row = mainDlg()->getSessionItemByUID("bo-r");
    ASSERT_NE(row, nullptr);
    std::vector<std::tuple<std::string, int32_t, int32_t>> members;
    for (const auto& member : row->attendeeItemArray())
        members.emplace_back(member->attendeeInfo()->userName(), member->boUserAction(), member->attendeeInfo()->boUserType());
    EXPECT_EQ(members, (std::vector<std::tuple<std::string, int32_t, int32_t>> { { "Ann", 0, 2 }, { "Unknow User", 1, 1 } }))
        << "c, whom the room does not list, gets no row";
}

TEST_F(VMBreakoutSessionMgrTest, AnEmptyRoomUserListOpensWhatAHostChangeDeferred)
{
    bo().setStatus(2);
    // The host change then arrives while the local user is unknown, so the manager can just note
    // that a dialog is due. The flag asserted below is that note.
    confApp().removeUser(kLocalUserId); // the local user's own entry has not arrived yet
    sink().OnMasterConfHostChanged("", true);
    ASSERT_TRUE(manager().delayPopupDlg());
    makeLocalUser(confApp());
    bo().setBOHost(true);

    // The update names no room at all, yet its arrival alone must carry out what was deferred and
    // clear the flag.
    std::vector<tagQorBOUserUpdateInfo> none;
    sink().OnBOUserListUpdated(none);

    EXPECT_FALSE(manager().delayPopupDlg());
    ASSERT_NE(mainDlg(), nullptr);
    EXPECT_TRUE(mainDlg()->isVisible()) << "the breakout host's button opened the main dialog";
}

TEST_F(VMBreakoutSessionMgrTest, RebuildingTheMainDialogTurnsEntryStatusesIntoActions)
{
    bo().setBOHost(true);
    bo().setStatus(2);
    sim::SimBOObject& room = bo().addRoom("bo-r", "Room R");
    // GUID, entry status in the room, expected action. Status 2 gives 0, 1 gives 1 and 3 gives 2;
    // the samples 7 and 0 stand for statuses outside these, which give 4.
    const std::vector<std::tuple<const char*, int32_t, int32_t>> table {
        { "inside", 2, 0 }, { "assigned", 1, 1 }, { "left", 3, 2 }, { "other", 7, 4 }, { "zero", 0, 4 },
    };
    uint32_t id = 20;
    for (const auto& [guid, status, action] : table) {
        room.addUser(guid, status);
        participant(id++, guid, guid);
    }
    manager().rebuildMainBOUI();
    ASSERT_NE(mainDlg(), nullptr);
    auto rebuilt = mainDlg()->getSessionItemByUID("bo-r");
    ASSERT_NE(rebuilt, nullptr);
    for (const auto& [guid, status, action] : table) {
        SCOPED_TRACE(guid);
        const auto& members = rebuilt->attendeeItemArray();
        const auto found = std::ranges::find_if(members, [&](const auto& row) { return row->GUID() == guid; });
        // A participant who left the room is no longer listed in it.
        ASSERT_EQ(found != members.end(), action != 2) << "entry status " << status;
        // The user who left has no row, so the iterator must not be dereferenced for that entry.
        if (found != members.end()) {
            EXPECT_EQ((*found)->boUserAction(), action) << "entry status " << status;
        }
    }
    EXPECT_EQ(mainDlg()->boStatus(), 2);
}

TEST_F(VMBreakoutSessionMgrTest, CapabilityBitsDecideWhoIsAssignableAndSwitchable)
{
    bo().setBOHost(true);
    // Bit 0x800 alone makes a user assignable. Switching needs 0x40000 as well: 0x40000 by itself
    // gives false in both columns, and 0x40800, the two combined, gives true in both.
    const std::vector<std::tuple<const char*, uint32_t, bool, bool>> table {
        // guid, capabilities, in the pool (assignable), switchable
        { "none", 0, false, false },
        { "breakout", 0x800, true, false },
        { "switchOnly", 0x40000, false, false },
        { "both", 0x40800, true, true },
    };
    // The local user gets both bits, so the refusal checked at the end comes from being the local
    // user and not from a lacking capability.
    me().info().clientCapabilities = 0x40800;
    uint32_t id = 30;
    for (const auto& [guid, caps, assignable, switchable] : table)
        participant(id++, guid, guid, caps);
    manager().rebuildMainBOUI();
    ASSERT_NE(mainDlg(), nullptr);
    const auto& pool = mainDlg()->attendeeItemArray();
    for (const auto& [guid, caps, assignable, switchable] : table) {
        SCOPED_TRACE(guid);
        const auto found = std::ranges::find_if(pool, [&](const auto& row) { return row->GUID() == guid; });
        EXPECT_EQ(found != pool.end(), assignable);
        EXPECT_EQ(manager().IsAssignedBOUserSupportSwitch(guid), switchable);
    }
    EXPECT_FALSE(manager().IsAssignedBOUserSupportSwitch(kMyGUID)) << "never the local user";
}

} // namespace
} // namespace confui::test
