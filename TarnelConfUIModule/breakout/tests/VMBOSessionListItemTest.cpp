// The rows of the host's main dialog and the confirmations they open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breakout/confirm/VMBOConfirmDlg.h"
#include "breakout/list/VMBOLeavingWarningView.h"
#include "breakout/tests/BreakoutHostTest.h"
#include "ui/Event.h"
#include "ui/Screen.h"

namespace confui::test {
namespace {

using SessionListItemTest = BreakoutHostTest;

// The cases build on one another in the same room. Eighty characters are cut to 64, the empty name
// then leaves those 64 in place, and \"Design\" replaces them.
TEST_F(SessionListItemTest, RenameKeepsAtMostSixtyFourCharactersAndIgnoresAnEmptyName)
{
    openDialog();
    createRooms("1", false);
    const auto room = rooms().front();
    const std::vector<std::pair<std::string, std::string>> cases {
        { std::string(80, 'x'), std::string(64, 'x') },
        { "", std::string(64, 'x') },
        { "Design", "Design" },
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        room->renameButton()->performClick();
        auto& rename = *mainDlg()->renameConfirmDlg();
        ASSERT_TRUE(rename.isVisible());
        EXPECT_EQ(rename.renameTextField()->stringValue(), room->sessionName()) << "the field starts with the name";
        rename.renameTextField()->setStringValue(typed);
        rename.yesButton()->performClick();
        EXPECT_EQ(room->sessionName(), stored);
        // The row is selected while its question is open and released by the answer, even when the
        // name was ignored.
        EXPECT_FALSE(room->isSelected());
    }
}

TEST_F(SessionListItemTest, MembersSortCaseSensitivelyAndCountUpdatesMergeIntoOneAdjustment)
{
    // They join in the order Cid, bea, Ann, so the expected order can come from sorting alone.
    participant(200, "c", "Cid");
    participant(201, "b", "bea");
    participant(202, "a", "Ann");
    openDialog();
    createRooms("1", false);
    const auto room = rooms().front();
    // The loop walks the main dialog's own array, so adding a participant to a room must not
    // remove the row from it.
    for (const auto& row : mainDlg()->attendeeItemArray())
        room->addAttendeeItem(row);
    EXPECT_EQ(memberGUIDs(*room), (std::vector<std::string> { "a", "c", "b" })) << "lower-case b after upper-case A and C";
    EXPECT_EQ(room->assignButton()->title(), "Assign") << "the count waits for the merged adjustment";
    // The start button waits for the same adjustment as the count, although the room already has
    // members.
    EXPECT_FALSE(mainDlg()->startSessionButton()->isEnabled());

    // The three additions are settled together by one adjustment 0.1 s later, which sets the count
    // and enables the start button.
    advance(0.1);

    EXPECT_EQ(room->assignButton()->title(), "3");
    EXPECT_TRUE(mainDlg()->startSessionButton()->isEnabled());
}

TEST_F(SessionListItemTest, TheRoomButtonFollowsTheStatusAndTheLocalUsersRoom)
{
    addParticipants(3);
    openDialog();
    createRooms("2", false);
    const auto full = rooms()[0];
    const auto empty = rooms()[1];
    for (const auto& row : mainDlg()->attendeeItemArray())
        full->addAttendeeItem(row);
    advance(0.1);
    EXPECT_EQ(full->assignButton()->title(), "3");
    EXPECT_EQ(empty->assignButton()->title(), "Assign");

    // The local user is put into the simulated room before the status is reported, because the
    // report is what makes the rows choose between Join and Leave.
    bo().findRoom(empty->sessionBID().c_str())->addUser(kMyGUID, 2);
    bo().setInBOMeeting(true);
    reportStatus(2);
    EXPECT_EQ(full->assignButton()->title(), "Join");
    EXPECT_EQ(empty->assignButton()->title(), "Leave") << "the host is inside it";

    reportStatus(3);
    EXPECT_FALSE(full->assignButton()->isEnabled()) << "closing";
    // The two warnings exclude each other here: the host inside a room gets the one for leaving,
    // and the plain countdown stays hidden.
    EXPECT_FALSE(mainDlg()->warningViewLeavingBO()->isHidden()) << "the host inside a room sees the way back";
    EXPECT_TRUE(mainDlg()->warningView()->isHidden());
}

TEST_F(SessionListItemTest, CollapsingARoomHidesItsMembersAndMargins)
{
    addParticipants(2);
    openDialog();
    createRooms("1", true);
    const auto room = rooms().front();
    ASSERT_EQ(room->attendeeItemArray().size(), 2u);
    ASSERT_NE(room->topMaginView(), nullptr);

    room->titleButton()->performClick();

    // A title button that is down means an open room, so the first click closes it and the second
    // brings margins and members back.
    EXPECT_FALSE(room->titleButton()->isDown());
    EXPECT_TRUE(room->topMaginView()->isHidden());
    EXPECT_TRUE(room->BottomMaginView()->isHidden());
    for (const auto& member : room->attendeeItemArray())
        EXPECT_TRUE(member->isHidden());

    room->titleButton()->performClick();
    EXPECT_FALSE(room->topMaginView()->isHidden());
    EXPECT_FALSE(room->attendeeItemArray().front()->isHidden());
}

// ---- Confirmations ----

TEST_F(SessionListItemTest, ConfirmationsSizeToTheirQuestionAndOpenLeftNearTheScreenEdge)
{
    // The dialogs are placed directly, without their buttons, so size and position can be checked
    // for all four in the same way.
    openDialog();
    createRooms("1", false);
    const auto room = rooms().front();
    struct Case {
        std::shared_ptr<VMBOConfirmDlg> dialog;
        double height;
    };
    // Three of them ask a plain question at 80 points; renaming needs 26 more for its text field.
    const std::vector<Case> cases {
        { mainDlg()->deleteConfirmDlg(), 80 },
        { mainDlg()->joinConfirmDlg(), 80 },
        { mainDlg()->leaveConfirmDlg(), 80 },
        { mainDlg()->renameConfirmDlg(), 106 },
    };
    auto screen = ui::Screen::mainScreen();
    ASSERT_NE(screen, nullptr);
    const double screenWidth = screen->frame().maxX();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        c.dialog->setParentAttached(room);
        c.dialog->setAttachPoint(ui::Point(300, 400), 60, {});
        // The frame starts 50 points below the anchor, 400 - 50 = 350, whatever the height, so the
        // taller rename dialog grows upwards and the arrow stays at 50.
        EXPECT_EQ(c.dialog->frame(), ui::Rect(300, 350, 212, c.height));
        EXPECT_EQ(c.dialog->backgroundView()->arrowPoint(), ui::Point(0, 50));

        // With 100 points left on the screen, a width of 212 does not fit to the right. The dialog
        // goes to the left of the 60-point button and overlaps it by 12, which puts its right edge
        // 48 points left of the anchor.
        c.dialog->setAttachPoint(ui::Point(screenWidth - 100, 400), 60, {});
        EXPECT_EQ(c.dialog->frame().origin.x, screenWidth - 100 - (60 + 212 - 12));
        EXPECT_EQ(c.dialog->backgroundView()->arrowPoint(), ui::Point(212, 50)) << "the arrow on the right edge";
    }
    // The question takes the room's name from the row it is attached to, so the row has to be set
    // before the text is read.
    mainDlg()->deleteConfirmDlg()->setParentAttached(room);
    EXPECT_EQ(mainDlg()->deleteConfirmDlg()->nameTitle()->title(), "Delete " + room->sessionName() + "?");
}

TEST_F(SessionListItemTest, EscapeInRenameAnswersNoAndYesOnJoinJoinsOnce)
{
    openDialog();
    createRooms("1", false);
    const auto room = rooms().front();
    const std::string name = room->sessionName();
    room->renameButton()->performClick();
    auto& rename = *mainDlg()->renameConfirmDlg();
    rename.renameTextField()->setStringValue("Other");
    // Cancelling closes the dialog and drops the typed text; the room keeps its name and loses its
    // selection.
    rename.cancelOperation();
    EXPECT_FALSE(rename.isVisible());
    EXPECT_EQ(room->sessionName(), name);
    EXPECT_FALSE(room->isSelected());

    // The same button asks for members before the opening; status 2 turns it into Join, so the
    // click below opens the join question.
    reportStatus(2);
    layer().calls().clear();
    room->assignButton()->performClick();
    auto& join = *mainDlg()->joinConfirmDlg();
    ASSERT_TRUE(join.isVisible());
    EXPECT_EQ(join.nameTitle()->title(), "Join " + name + "?");
    // Yes both answers and closes the dialog. Closing must not count as another answer, so the
    // number of joins is checked again once the dialog is hidden.
    join.yesButton()->performClick();
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::JoinBO), 1u);
    EXPECT_FALSE(join.isVisible());
    EXPECT_EQ(calls().count(&IQorBOMgrAPI::JoinBO), 1u) << "closing does not answer again";
}

} // namespace
} // namespace confui::test
