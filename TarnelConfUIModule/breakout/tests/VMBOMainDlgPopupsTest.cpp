// What the host's main dialog hands to its arrow pop-ups when a row or a
// button opens one, seen in the pop-ups themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "breakout/tests/BreakoutPopupTest.h"

namespace confui::test {
namespace {

using MainDlgPopupsTest = BreakoutPopupTest;

// The dialog has no participants or rooms here and no button has been clicked, so a pop-up does
// not depend on being shown to exist.
TEST_F(MainDlgPopupsTest, TheMainDialogMakesEachPopupAndIsItsParent)
{
    auto& dialog = openOverMainFrame(0);
    const auto me = mainDlg();
    ASSERT_NE(dialog.moveToDlg(), nullptr);
    ASSERT_NE(dialog.exchangDlg(), nullptr);
    ASSERT_NE(dialog.assignDlg(), nullptr);
    ASSERT_NE(dialog.broadcastDlg(), nullptr);
    EXPECT_EQ(dialog.moveToDlg()->parentDlg(), me);
    EXPECT_EQ(dialog.exchangDlg()->parentDlg(), me);
    EXPECT_EQ(dialog.broadcastDlg()->parentDlg(), me);
}

TEST_F(MainDlgPopupsTest, ExchangeListsTheOtherRoomsMembersUnderTheirRooms)
{
    openOverMainFrame(3);
    createRooms("3", true);
    const auto all = rooms();
    // The row comes from the middle room, so the list must skip a room between two others and keep
    // the order of the rest.
    const auto row = all[1]->attendeeItemArray().front();

    row->exchangeButton()->performClick();

    auto& popup = *mainDlg()->exchangDlg();
    ASSERT_TRUE(popup.isVisible());
    const auto headers = rowsOf<VMBOExchangeSessionItem>(*popup.listView());
    const auto members = rowsOf<VMBOExchangeAttendeeItem>(*popup.listView());
    ASSERT_EQ(headers.size(), 2u);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(headers[0]->sessionItem(), all[0]);
    EXPECT_EQ(headers[1]->sessionItem(), all[2]);
    EXPECT_EQ(members[0]->attendeeItem(), all[0]->attendeeItemArray().front());
    // A participant row carries its room as well as the participant, since an exchange needs both.
    EXPECT_EQ(members[0]->sessionItem(), all[0]);
    EXPECT_EQ(members[1]->sessionItem(), all[2]);
    // The selection marks the row for as long as its pop-up is open.
    EXPECT_TRUE(row->isSelected());
}

TEST_F(MainDlgPopupsTest, AssignListsTheRoomsMembersTickedThenTheUnassigned)
{
    openOverMainFrame(3);
    // Without automatic assignment all three participants start unassigned, and the one added
    // below becomes the room's sole member.
    createRooms("2", false);
    const auto room = rooms().front();
    const auto member = mainDlg()->attendeeItemArray().front();
    room->addAttendeeItem(member);

    room->assignButton()->performClick();

    auto& popup = *mainDlg()->assignDlg();
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.parentAttached(), room);
    const auto rows = rowsOf<VMBOAssignAttendeeItem>(*popup.listView());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->attendeeItem(), member);
    EXPECT_TRUE(rows[0]->isChecked());
    // The main dialog's array keeps a participant who has been put in a room, so its index 1 is
    // the first one still unassigned and follows the ticked member.
    EXPECT_EQ(rows[1]->attendeeItem(), mainDlg()->attendeeItemArray()[1]);
    EXPECT_FALSE(rows[1]->isChecked());
    // Rows of unassigned participants carry the room too, not just the ticked ones.
    EXPECT_EQ(rows[2]->parentAttached(), room);
    EXPECT_TRUE(room->isSelected());
}

TEST_F(MainDlgPopupsTest, HidingTheMainDialogHidesItsPopups)
{
    openOverMainFrame(3);
    createRooms("3", true);
    rooms()[0]->attendeeItemArray().front()->moveToButton()->performClick();
    // The pop-up has to be open first, or the check after hiding the main dialog would pass
    // without proving anything.
    ASSERT_TRUE(mainDlg()->moveToDlg()->isVisible());
    mainDlg()->showWindow(false);
    EXPECT_FALSE(mainDlg()->moveToDlg()->isVisible());
}

} // namespace
} // namespace confui::test
