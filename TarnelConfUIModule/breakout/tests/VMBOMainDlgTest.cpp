// The breakout host's main dialog, made by the breakout manager when the
// host opens breakout rooms, on the simulated breakout model.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "VCommonUI/VMColor.h"
#include "breakout/confirm/VMBOConfirmDlg.h"
#include "breakout/list/VMBOLeavingWarningView.h"
#include "breakout/tests/BreakoutHostTest.h"
#include "sim/SimBOMgr.h"
#include "ui/WindowRenderer.h"

namespace confui::test {
namespace {

using MainDlgTest = BreakoutHostTest;
using QorString = Qor::CStringT<char>;

// ---- Creating rooms ----

TEST_F(MainDlgTest, RandomAssignmentFillsEachRoomToItsQuotaThenHandsOutLeftoversInCreationOrder)
{
    // With anyOrder set, the sizes are sorted before the comparison, so the expected sizes of such
    // a case must be listed in ascending order.
    struct Case {
        int participants;
        std::string rooms;
        std::vector<size_t> sizes;
        bool anyOrder;
    };
    // The quota is the whole-number quotient of participants and rooms. 7 over 3 gives 2 with one
    // left over, hence 3, 2, 2; 2 over 5 gives 0 with both left over.
    const std::vector<Case> cases {
        { 7, "3", { 3, 2, 2 }, false }, // quota 2; the seventh to the first room made
        { 2, "5", { 0, 0, 0, 1, 1 }, true }, // quota 0: each in a room of its own
        { 0, "4", { 0, 0, 0, 0 }, false },
    };
    // One dialog serves all the cases: participants join, rooms are made anew in place of the last
    // case's, and the participants leave again.
    openDialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.participants);
        joinParticipants(c.participants);
        // Seeding right before the rooms are made lets each case repeat its draws, and gives the
        // case without participants a known start to compare with.
        base::RandomSource::shared().seed(kSeed);
        createRooms(c.rooms, true);
        std::vector<size_t> sizes;
        for (const auto& room : rooms())
            sizes.push_back(room->attendeeItemArray().size());
        // Which rooms get the two participants depends on the draw, so just the sorted sizes 0, 0,
        // 0, 1, 1 can be expected.
        if (c.anyOrder)
            std::ranges::sort(sizes);
        EXPECT_EQ(sizes, c.sizes);
        if (c.participants == 7) {
            // The identifiers count from g00, so g06 is the seventh participant, the one left
            // after three rooms took two each.
            const auto first = memberGUIDs(*rooms().front());
            EXPECT_NE(std::ranges::find(first, "g06"), first.end()) << "the leftover went to the first room made";
        }
        if (c.participants == 0) {
            // The number drawn now is compared with the first one after a fresh start from the
            // same seed. They agree if making the rooms took nothing from the generator.
            const uint32_t drawn = base::RandomSource::shared().next();
            base::RandomSource::shared().seed(kSeed);
            EXPECT_EQ(drawn, base::RandomSource::shared().next()) << "nobody to assign: nothing drawn";
        }
        // Leaving by the same count empties the pool, so that the next case's quota is worked out
        // from its own participants alone.
        leaveParticipants(c.participants);
    }
}

// Seventy participants over seven rooms make ten a room. The sixth room has five rooms and 50
// participants above it and stays open; the seventh has 60 above it and starts collapsed.
TEST_F(MainDlgTest, RoomsExpectingMoreThanFiftyParticipantsAboveThemStartCollapsed)
{
    addParticipants(70);
    openDialog();
    createRooms("7", true);
    const auto made = rooms();
    ASSERT_EQ(made.size(), 7u);
    EXPECT_TRUE(made[5]->titleButton()->isDown()) << "5 x 10 = 50 is not more than 50";
    EXPECT_FALSE(made[6]->titleButton()->isDown());
    // Collapsing does not change the membership: the ten rows are in the room and merely hidden.
    EXPECT_EQ(made[6]->attendeeItemArray().size(), 10u);
    EXPECT_TRUE(std::ranges::all_of(made[6]->attendeeItemArray(), [](const auto& row) { return row->isHidden(); }));
}

TEST_F(MainDlgTest, TheHostWithoutRoomsSeesTheCreateDialogAndCreateBuildsTheRoomsAtTheLayer)
{
    addParticipants(3);
    openDialog();
    EXPECT_TRUE(mainDlg()->createSessionDlg()->isVisible()) << "no room yet: the create dialog instead";
    EXPECT_FALSE(mainDlg()->isVisible());
    // Calls made while opening are dropped, so the counts below belong to the creation alone.
    layer().calls().clear();

    createRooms("2", false);

    // Creating starts by deleting whatever rooms the layer holds, even when there are none, and
    // then asks for one room at a time.
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::DeleteAllBO), 1u);
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::CreateBO), 2u);
    ASSERT_EQ(rooms().size(), 2u);
    EXPECT_EQ(rooms()[0]->sessionName(), "Breakout Room 1");
    EXPECT_EQ(rooms()[1]->sessionName(), "Breakout Room 2");
    // The identifier comes from the simulated layer, so the second row holding bo-2 shows that
    // rows and layer rooms are paired in order.
    EXPECT_EQ(rooms()[1]->sessionBID(), "bo-2");
    EXPECT_TRUE(mainDlg()->isVisible());
    EXPECT_FALSE(mainDlg()->createSessionDlg()->isVisible());
}

// ---- Status ----

TEST_F(MainDlgTest, OpeningPutsTheUnassignedAtTheTopWithARedCountAndClosingTakesThemAway)
{
    addParticipants(2);
    openDialog();
    // Creating without assignment leaves both participants over, which is what gives the
    // \"Unassigned\" room its count of 2.
    createRooms("1", false);

    // Status 2 stands for open rooms: it brings in the \"Unassigned\" room and changes the title.
    reportStatus(2);
    advance(0.1); // the count follows in the one merged adjustment

    auto unassigned = mainDlg()->unsignedSessionItem();
    ASSERT_NE(unassigned, nullptr);
    EXPECT_EQ(mainDlg()->listView()->itemArray().front(), unassigned);
    EXPECT_EQ(unassigned->sessionName(), "Unassigned");
    EXPECT_EQ(unassigned->assignButton()->title(), "2");
    const auto red = unassigned->assignButton()->normalBackgroundColor();
    ASSERT_NE(red, nullptr);
    // The colour is compared by its red, green and blue components, not as an object.
    EXPECT_EQ(std::tuple(red->redComponent(), red->greenComponent(), red->blueComponent()), std::tuple(0.97, 0.24, 0.26));
    EXPECT_EQ(manager().unsignedAttendeeCount(), 2);
    EXPECT_EQ(mainDlg()->title(), "Breakout Rooms - In Progress");

    // Status 4 reports the rooms as closed. The dialog then goes back to status 1 with its first
    // title and buttons, so the rooms can be opened again.
    reportStatus(4);

    EXPECT_EQ(mainDlg()->title(), "Breakout Rooms - Not Started");
    EXPECT_EQ(mainDlg()->boStatus(), 1) << "closed again looks like not started";
    EXPECT_EQ(mainDlg()->unsignedSessionItem(), nullptr);
    EXPECT_EQ(manager().unsignedAttendeeCount(), 0);
    EXPECT_EQ(mainDlg()->getUnsignedAttendeeItemArray().size(), 2u) << "the participants are unassigned again";
    EXPECT_FALSE(mainDlg()->addSessionButton()->isHidden());
    // The list leaves 40 points free below it for the buttons, 460 of the 500 points in height.
    EXPECT_EQ(mainDlg()->listView()->frame(), ui::Rect(0, 40, 400, 460));
}

TEST_F(MainDlgTest, ACoHostSeesOpenRoomsWithoutUnassignedRoomOrButtons)
{
    addParticipants(2);
    openDialog();
    createRooms("1", false);
    // The role is set before the status arrives, so that the opening itself is handled as a
    // co-host's.
    mainDlg()->setIsCohost(true);

    reportStatus(2);

    // Two participants are without a room, yet a co-host gets neither the room for them nor a
    // count.
    EXPECT_EQ(mainDlg()->unsignedSessionItem(), nullptr);
    EXPECT_EQ(manager().unsignedAttendeeCount(), 0);
    // With the buttons hidden, the list also takes the 40 points they stand on for the host and
    // fills the full 500.
    EXPECT_EQ(mainDlg()->listView()->frame(), ui::Rect(0, 0, 400, 500));
    EXPECT_TRUE(mainDlg()->stopSessionButton()->isHidden());
    EXPECT_TRUE(mainDlg()->broatcastButton()->isHidden());
    EXPECT_TRUE(mainDlg()->backgroundLine()->isHidden());
}

// ---- Buttons ----

TEST_F(MainDlgTest, TheFiftiethRoomDisablesAddARoomAndDeletingOneEnablesIt)
{
    openDialog();
    // Forty-nine is one short of the limit, so a single click reaches it.
    createRooms("49", false);
    EXPECT_TRUE(mainDlg()->addSessionButton()->isEnabled());

    mainDlg()->addSessionButton()->performClick();
    ASSERT_EQ(mainDlg()->getSessionCount(), 50);
    EXPECT_FALSE(mainDlg()->addSessionButton()->isEnabled());

    // The row is held here because its identifier is still needed after the deletion has taken it
    // out of the list.
    const auto last = rooms().back();
    layer().calls().clear();
    // The button merely opens the question; the room is deleted at the layer once Yes is clicked.
    last->deleteButton()->performClick();
    ASSERT_TRUE(mainDlg()->deleteConfirmDlg()->isVisible());
    mainDlg()->deleteConfirmDlg()->yesButton()->performClick();

    EXPECT_EQ(calls().last(&IQorBOMgrAPI::DeleteBO).arguments, std::tuple(QorString(last->sessionBID().c_str())));
    EXPECT_EQ(mainDlg()->getSessionCount(), 49);
    EXPECT_TRUE(mainDlg()->addSessionButton()->isEnabled());
}

TEST_F(MainDlgTest, OpenAllRoomsSendsEachRoomWithItsMembersInRowOrderThenStarts)
{
    addParticipants(3);
    openDialog();
    createRooms("2", true);
    // The start button is brought up to date by the merged adjustment, so the click further down
    // needs this wait.
    advance(0.1);
    ASSERT_TRUE(mainDlg()->startSessionButton()->isEnabled());
    layer().calls().clear();

    mainDlg()->startSessionButton()->performClick();

    const auto updates = calls().calls(&IQorBOMgrAPI::UpdateBO);
    ASSERT_EQ(updates.size(), 2u);
    // Updates and rooms are matched by position, which checks the order of the rooms as well as
    // the contents of each update.
    for (size_t at = 0; at < updates.size(); ++at) {
        const auto& [bid, info] = updates[at].arguments;
        const auto& room = *rooms()[at];
        EXPECT_EQ(bid, QorString(room.sessionBID().c_str()));
        EXPECT_EQ(info.name, QorString(room.sessionName().c_str()));
        std::vector<std::string> members;
        for (const auto& guid : info.members)
            members.push_back(guid.str());
        // Members are compared as a sequence, so the layer must get them in the order the rows
        // show.
        EXPECT_EQ(members, memberGUIDs(room));
    }
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::StartBO), 1u);
    // The button goes off at the click, before the layer has answered, so a second click cannot
    // start the rooms again.
    EXPECT_FALSE(mainDlg()->startSessionButton()->isEnabled());
    EXPECT_EQ(mainDlg()->boStatus(), 1) << "the status changes when the layer reports it";
}

TEST_F(MainDlgTest, CloseAllRoomsStopsWithSixtySecondsAndShowsTheCountdownAtOnce)
{
    addParticipants(1);
    openDialog();
    createRooms("1", true);
    // The rooms have to be open before the stop button has anything to close.
    reportStatus(2);
    layer().calls().clear();

    mainDlg()->stopSessionButton()->performClick();

    EXPECT_EQ(calls().last(&IQorBOMgrAPI::StopBO).arguments, std::tuple(60));
    // Unlike opening, closing sets the status in the dialog at the click: 3 is in place before the
    // layer has reported it.
    EXPECT_EQ(mainDlg()->boStatus(), 3);
    EXPECT_FALSE(mainDlg()->warningView()->isHidden());
    EXPECT_TRUE(mainDlg()->stopSessionButton()->isHidden());
    EXPECT_EQ(mainDlg()->warningView()->title(), "All Breakout Rooms will close in 60 seconds.");
    // The layer's own ticks then set the number shown, so the text can jump from 60 to 42.
    sink().OnBOStoppingTick(42);
    EXPECT_EQ(mainDlg()->warningView()->title(), "All Breakout Rooms will close in 42 seconds.");
}

// ---- Moves while the rooms are open ----

TEST_F(MainDlgTest, MovingAJoinedParticipantWaitsForTheRoomsUserLists)
{
    addParticipants(2);
    openDialog();
    createRooms("2", true);
    reportStatus(2);
    // The assignment is random, so the room g00 landed in is looked up and the other one becomes
    // the destination.
    const auto from = mainDlg()->getSessionItemByAttendeeItem(poolRow("g00").get());
    ASSERT_NE(from, nullptr);
    const auto to = rooms()[0] == from ? rooms()[1] : rooms()[0];
    sim::SimBOObject* fromRoom = bo().findRoom(from->sessionBID().c_str());
    ASSERT_NE(fromRoom, nullptr);
    // The simulated room and the update sent to the sink have to agree, so the user is added to
    // the room before the report goes out.
    fromRoom->addUser("g00", 2);
    // The number beside the identifier tells the kind of change: 0 goes with the user entering the
    // room here, 1 with the user leaving it further down.
    std::vector<tagQorBOUserUpdateInfo> inside { { fromRoom, { { "g00", 0 } } } };
    sink().OnBOUserListUpdated(inside);
    const auto row = from->attendeeItemArray().front();
    ASSERT_EQ(row->boUserAction(), 0);
    layer().calls().clear();

    // Opening the pop-up makes the dialog remember the row, because onAttendeeMoved is given just
    // the destination.
    mainDlg()->showMoveToSessionDialogue(row, ui::Point(), 60);
    mainDlg()->onAttendeeMoved(to);

    EXPECT_EQ(calls().last(&IQorBOMgrAPI::SwitchUserToBO).arguments, std::tuple(QorString(to->sessionBID().c_str()), QorString("g00")));
    EXPECT_TRUE(from->containsAttendee(row.get())) << "stays until the room's user list says otherwise";
    EXPECT_TRUE(row->isInSwitching());

    // The user leaves the simulated room first, and the report that follows is what takes the row
    // out of its old room.
    fromRoom->removeUser("g00");
    std::vector<tagQorBOUserUpdateInfo> left { { fromRoom, { { "g00", 1 } } } };
    sink().OnBOUserListUpdated(left);
    EXPECT_FALSE(from->containsAttendee(row.get()));
}

TEST_F(MainDlgTest, MovingFromUnassignedAssignsAtTheLayerAndLowersTheCount)
{
    addParticipants(2);
    openDialog();
    createRooms("1", false);
    reportStatus(2);
    ASSERT_EQ(manager().unsignedAttendeeCount(), 2);
    // This participant is in no room at the layer, so the move is an assignment, not a switch
    // between rooms.
    const auto row = mainDlg()->unsignedSessionItem()->attendeeItemArray().front();
    const auto target = rooms().front();
    layer().calls().clear();

    mainDlg()->showMoveToSessionDialogue(row, ui::Point(), 60);
    mainDlg()->onAttendeeMoved(target);

    EXPECT_EQ(calls().last(&IQorBOMgrAPI::AssignUsersToBO).arguments,
              std::tuple(QorString(target->sessionBID().c_str()), std::vector<QorString> { QorString(row->GUID().c_str()) }));
    EXPECT_EQ(manager().unsignedAttendeeCount(), 1);
    // The row changes rooms right away, with no user list to wait for, and the count falls from 2
    // to 1 with it.
    EXPECT_TRUE(target->containsAttendee(row.get()));
    EXPECT_EQ(row->boStatus(), 2);
}

TEST_F(MainDlgTest, ALateJoinerWhileOpenLandsOnceInUnassigned)
{
    addParticipants(1);
    openDialog();
    // The one participant is assigned, so no \"Unassigned\" room exists until somebody joins late.
    createRooms("1", true);
    reportStatus(2);
    // The dialog is hidden on purpose: a late joiner has to be taken in even when the host is not
    // looking at the list.
    mainDlg()->showWindow(false);
    ASSERT_EQ(mainDlg()->unsignedSessionItem(), nullptr);

    participant(300, "late", "Late");
    // The same report is sent twice; the second must find the participant already known and add
    // neither a row nor to the count.
    sink().OnMasterConfUserListUpdated({ QorString("late") }, {}, {});
    sink().OnMasterConfUserListUpdated({ QorString("late") }, {}, {});

    ASSERT_NE(mainDlg()->unsignedSessionItem(), nullptr);
    EXPECT_EQ(memberGUIDs(*mainDlg()->unsignedSessionItem()), std::vector<std::string> { "late" }) << "once, though reported twice";
    EXPECT_EQ(manager().unsignedAttendeeCount(), 1);
    EXPECT_EQ(mainDlg()->attendeeItemArray().size(), 2u);
}

// ---- Co-host countdown ----

TEST_F(MainDlgTest, ACoHostsCountdownLeavesOnceAtFiftyNineSecondsAndKeepsOneChain)
{
    openDialog();
    mainDlg()->setIsCohost(true);
    // The co-host has to be inside a breakout room, since leaving it is what the countdown ends
    // in.
    bo().setInBOMeeting(true);
    layer().calls().clear();

    // If the second call started a chain of its own, both would count down and one second would
    // take 60 to 58 instead of 59.
    mainDlg()->updateRemainSecondsByselfTick(60);
    mainDlg()->updateRemainSecondsByselfTick(60);
    advance(1.0);
    EXPECT_EQ(mainDlg()->secondsRemain(), 59) << "a second start keeps one chain";
    // This brings the time to 58.5 s, between two ticks. The half second after it reaches 59 s,
    // the tick on which the co-host leaves.
    advance(57.5);
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::LeaveBO), 0u);
    advance(0.5);
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::LeaveBO), 1u);
    // The value -1 marks that no countdown is running.
    EXPECT_EQ(mainDlg()->secondsRemain(), -1);
    advance(5);
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::LeaveBO), 1u) << "no further tick";
}

// ---- The picture ----

TEST_F(MainDlgTest, TheDialogWithRoomsDrawsEveryRowAndButton)
{
    addParticipants(5);
    openDialog();
    createRooms("2", true);
    // The wait lets the merged adjustment put the counts on the buttons before the picture is
    // taken.
    advance(0.1);
    auto picture = ui::WindowRenderer::pngOfWindow(*mainDlg());
    ASSERT_TRUE(picture.has_value());
    // The size is a rough floor that tells a drawn window from an empty picture; the look itself
    // is not compared.
    EXPECT_GT(picture->size(), 1000u);
    // Files are written just when the variable names a folder, so an ordinary run leaves nothing
    // on disk.
    if (const char* folder = std::getenv("VELA_BREAKOUT_PICTURES")) {
        ui::WindowRenderer::writePNG(*ui::WindowRenderer::pictureOfWindow(*mainDlg()), std::string(folder) + "/main-dialog.png");
        ui::WindowRenderer::writePNG(*ui::WindowRenderer::pictureOfWindow(*mainDlg()->createSessionDlg()),
                                     std::string(folder) + "/create-popup.png");
    }
}

} // namespace
} // namespace confui::test
