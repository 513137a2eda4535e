// The arrow placement of the breakout list pop-ups, and the move-to pop-up
// the host's main dialog opens from a participant's "Move To" button.
#include <gtest/gtest.h>

#include "breakout/popups/BOArrowPopup.h"
#include "breakout/tests/BreakoutPopupTest.h"

namespace confui::test {
namespace {

using MoveToDlgTest = BreakoutPopupTest;

// The main window spans y from 100 to 600. A pop-up of 132 centred on 350 starts at 284. Centred
// on 130 it would start at 64, so it moves up to 100 and the arrow drops to 30; centred on 570 it
// would end at 636, so it starts at 468 with the arrow at 102.
TEST_F(MoveToDlgTest, ThePopupStandsBesideTheAnchorWithinTheMainWindow)
{
    const struct {
        const char* name;
        ui::Point anchor;
        double content;
        ui::Rect frame;
        ui::Point arrow;
    } cases[] = {
        { "centred on the anchor", { 600, 350 }, 132, { 600, 284, 202, 132 }, { 0, 66 } },
        { "bottom aligned with the main window", { 600, 130 }, 132, { 600, 100, 202, 132 }, { 0, 30 } },
        { "top aligned with the main window", { 600, 570 }, 132, { 600, 468, 202, 132 }, { 0, 102 } },
        // 1300 + 202 passes 1440: the right edge at P.x - L + 12 = 1252.
        { "left of the button near the screen's edge", { 1300, 350 }, 132, { 1300 - (60 + 202 - 12), 284, 202, 132 }, { 202, 66 } },
        { "cut to the main window's height", { 600, 350 }, 700, { 600, 100, 202, 500 }, { 0, 250 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pop-up for each case keeps one placement from affecting the next, and the
        // placement needs no main dialog.
        auto popup = VMBOMoveToDlg::create();
        bopopup::placeArrowPopup(*popup, c.anchor, 60, kMainFrame, c.content);
        EXPECT_EQ(popup->frame(), c.frame);
        // The arrow point is measured inside the pop-up, so it shifts against the frame and keeps
        // pointing at the anchor's height.
        EXPECT_EQ(popup->backgroundView()->arrowPoint(), c.arrow);
    }
}

TEST_F(MoveToDlgTest, OffersTheOtherRoomsInListOrderAndAClickMovesTheParticipant)
{
    auto& dialog = openOverMainFrame(4);
    createRooms("4", true);
    const auto all = rooms();
    // Four participants over four rooms give one in each, which is also why the count button below
    // reads 1.
    const auto row = all[1]->attendeeItemArray().front();

    row->moveToButton()->performClick();

    auto& popup = *dialog.moveToDlg();
    ASSERT_TRUE(popup.isVisible());
    const auto offered = rowsOf<VMBOMoveToSessionItem>(*popup.listView());
    ASSERT_EQ(offered.size(), 3u) << "neither the participant's own room nor \"Unassigned\"";
    EXPECT_EQ(offered[0]->sessionItem(), all[0]);
    EXPECT_EQ(offered[1]->sessionItem(), all[2]);
    EXPECT_EQ(offered[2]->sessionItem(), all[3]);
    EXPECT_EQ(offered[0]->nameButton()->title(), all[0]->sessionName());
    EXPECT_EQ(offered[0]->countButton()->title(), "1");
    // Three rows of 24 and 12 points of margin make 84.
    EXPECT_EQ(popup.frame().size.height, 3 * 24 + 12);

    // The click goes to the count, not the name, so that part of the row must choose the room as
    // well.
    offered[1]->countButton()->performClick();

    EXPECT_TRUE(all[2]->containsAttendee(row.get()));
    EXPECT_FALSE(all[1]->containsAttendee(row.get()));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.listView(), nullptr) << "the list goes with the showing";
}

// Both ways of closing without a choice have to reach the main dialog, which then clears the row's
// selection and leaves the participant in place.
TEST_F(MoveToDlgTest, EscapeAndLosingTheKeyboardReportNoRoom)
{
    auto& dialog = openOverMainFrame(3);
    createRooms("3", true);
    const auto all = rooms();
    const auto row = all[0]->attendeeItemArray().front();
    auto popup = dialog.moveToDlg();

    row->moveToButton()->performClick();
    ASSERT_TRUE(row->isSelected());
    pressEscape(popup);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(row->isSelected()) << "the main dialog heard of the end";
    EXPECT_TRUE(all[0]->containsAttendee(row.get()));

    // Opening it a second time also shows that the cancelled showing left the row and the pop-up
    // usable.
    row->moveToButton()->performClick();
    ASSERT_TRUE(popup->isVisible());
    popup->resignKeyWindow();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(row->isSelected());
    EXPECT_TRUE(all[0]->containsAttendee(row.get()));
}

// With no rows just the 12 points of margin remain, and the pop-up still gets a list, an empty
// one.
TEST_F(MoveToDlgTest, AnEmptyListGivesATwelvePointPopup)
{
    openOverMainFrame(0);
    auto popup = mainDlg()->moveToDlg();
    popup->setSessionData(ui::Point(600, 350), 60, kMainFrame, {});
    EXPECT_EQ(popup->frame().size.height, 12);
    EXPECT_EQ(popup->listView()->count(), 0u);
}

} // namespace
} // namespace confui::test
