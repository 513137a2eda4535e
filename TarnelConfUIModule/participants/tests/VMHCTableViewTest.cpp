// The participant table follows the pointer: the row under it is selected,
// and the rows that gain and lose the selection are refreshed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "participants/VMHCTableItemView.h"
#include "participants/VMHCTableView.h"
#include "participants/VMPListTab.h"
#include "participants/tests/PlistTestSupport.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// Fixture with an open, visible panel of three rows. Pointer moves go through moveTo, and the row
// helpers read the live table, so a test sees the effect of a move at once.
class VMHCTableViewTest : public PlistMeetingTest {
protected:
    void SetUp() override
    {
        PlistMeetingTest::SetUp();
        people(3);
        // The host: a row under the pointer offers the host's buttons.
        confApp().user(kMe)->info().host = true;
        makeReady();
        openPanel();
        // Mouse events are sent to this window, so it has to exist and be visible first. A failed
        // ASSERT in SetUp makes gtest skip the test body, which keeps the tests from using a null
        // table.
        ASSERT_TRUE(plist().window() && plist().window()->isVisible());
        plist().reloadData();
        table = plist().tableView();
        ASSERT_EQ(table->numberOfRows(), 3);
    }
    std::shared_ptr<VMHCTableItemView> row(long index) { return std::dynamic_pointer_cast<VMHCTableItemView>(table->rowViewAtRow(index, false)); }
    // The name a row shows.
    std::string shownName(long index)
    {
        // Nothing is refreshed here: the text is the one from the row's last update, which lets a
        // test tell refreshed rows from untouched ones.
        auto item = row(index);
        auto name = item ? std::dynamic_pointer_cast<ui::TextField>(item->viewWithTag(VMHCTableItemView::kNameTag)) : nullptr;
        return name ? name->stringValue() : std::string("<no name>");
    }
    // The participant of a row renamed in the simulated meeting only: a row
    // shows the new name once it is refreshed.
    void renameQuietly(long index, const std::string& name) { confApp().user(row(index)->userId())->info().screenName = QorString(name.c_str()); }
    // The pointer moves to a point of the table.
    void moveTo(ui::Point inTable)
    {
        // The event has to come first. mouseMovedInView takes no point, so the table must learn
        // the pointer's position from elsewhere before it is told that the pointer moved.
        sendMouse(plist().window(), ui::EventType::MouseMoved, table->convertPointToView(inTable, nullptr));
        table->mouseMovedInView();
    }
    ui::Point inRow(long index, double dy = 0)
    {
        // The middle of the row, shifted by dy. To stay in the same row, dy must be smaller than
        // half the row's height.
        const ui::Rect r = table->rectOfRow(index);
        return { r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2 + dy };
    }

    std::shared_ptr<VMHCTableView> table;
};

// Follows one row through entering, moving inside and leaving. The same row view is held all
// along, so its button state can be compared before and after each move.
TEST_F(VMHCTableViewTest, TheRowUnderThePointerIsSelectedAndRefreshedOnceWhenFloating)
{
    auto second = row(1);
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(second->isShowingButton());
    moveTo(inRow(1));
    EXPECT_EQ(table->selectedRow(), 1);
    EXPECT_TRUE(second->isShowingButton()) << "the row under the pointer offers its buttons";
    EXPECT_EQ(table->lastSelectItemView(), second);

    // The hand raised in the simulated meeting only: a row whose state is
    // refreshed would offer the hand button.
    auto handShows = [&] {
        // Looks the button up anew on each call, so it reports the current state and not the one
        // at the time the lambda was made.
        auto hand = second->viewWithTag(VMHCTableItemView::kHandButtonTag);
        return hand && !hand->isHidden();
    };
    ASSERT_FALSE(handShows());
    confApp().user(second->userId())->info().handRaised = true;
    // The hand is raised in the data but the row has not been told. A move of 5 within the row
    // must leave the button hidden; if it appeared, the row would have been refreshed without a
    // change of selection.
    moveTo(inRow(1, 5));
    EXPECT_FALSE(handShows()) << "moving within the row refreshes nothing";
    EXPECT_TRUE(second->isShowingButton());
    confApp().user(second->userId())->info().handRaised = false;

    const ui::Rect below = table->rectOfRow(2);
    // A point 30 below the bottom of the last row, which still belongs to the table but to no row.
    moveTo({ below.origin.x + 10, below.origin.y + below.size.height + 30 });
    EXPECT_EQ(table->selectedRow(), -1) << "the gap below the last row clears the selection";
    EXPECT_FALSE(second->isShowingButton()) << "the row that was left shows its icons again";
    EXPECT_EQ(table->lastSelectItemView(), nullptr);
}

// Runs the same enter and exit calls twice, first with tracking off and then on, so the difference
// comes from the flag alone. Row 0 remains selected from the first half, and it is the exit with
// tracking on that clears it.
TEST_F(VMHCTableViewTest, WithoutTrackingEnterAndExitDoNothingButMovingSelectsWhenFloating)
{
    table->setIsEnableTrack(false);
    moveTo(inRow(0));
    ASSERT_EQ(table->selectedRow(), 0);
    plist().mouseEnteredView(*plist().tableScrollView());
    EXPECT_FALSE(table->isMouseEntered());
    EXPECT_FALSE(row(0)->isTracking());
    plist().mouseExitedView(*plist().tableScrollView());
    EXPECT_EQ(table->selectedRow(), 0) << "the selection stays";

    table->setIsEnableTrack(true);
    plist().mouseEnteredView(*plist().tableScrollView());
    EXPECT_TRUE(table->isMouseEntered());
    EXPECT_TRUE(row(0)->isTracking());
    plist().mouseExitedView(*plist().tableScrollView());
    EXPECT_EQ(table->selectedRow(), -1);
    EXPECT_FALSE(row(0)->isTracking());
}

// A refresh cannot be counted directly, so the test renames the participants quietly and counts
// the rows whose text changes.
TEST_F(VMHCTableViewTest, OnlyRowsOfTheTableAreRefreshedWhenFloating)
{
    const struct {
        const char* name;
        long row;
        int refreshes;
    } cases[] = { { "not found", -1, 0 }, { "the row count", 3, 0 }, { "a row", 2, 1 } };
    int renames = 0;
    for (const auto& c : cases) {
        // The counter runs on across the cases, so no name comes twice: the first case uses 1 to
        // 3, the next 4 to 6, the last 7 to 9. With a repeated name a refresh could leave the text
        // as it was and go uncounted.
        for (long index = 0; index < 3; ++index)
            renameQuietly(index, "Renamed " + std::to_string(++renames));
        // Taken after the renaming but before the update, so it still holds the old texts. Rows -1
        // and 3 lie outside 0 to 2 and must change none of them; row 2 must change exactly one.
        std::map<long, std::string> before;
        for (long index = 0; index < 3; ++index)
            before[index] = shownName(index);
        table->updateItemViewByRow(c.row);
        int total = 0;
        for (long index = 0; index < 3; ++index)
            total += shownName(index) != before[index] ? 1 : 0;
        EXPECT_EQ(total, c.refreshes) << c.name;
    }
}

TEST_F(VMHCTableViewTest, AReusedRowOfAnEntryWithoutIdIsEmptiedWhenFloating)
{
    // Holding the row views keeps them alive, so the pointer comparison further down can tell a
    // row used again from a new one.
    std::vector<std::shared_ptr<VMHCTableItemView>> before { row(0), row(1), row(2) };
    ASSERT_NE(before[0]->userId(), 0u);
    plist().tabBar()->selectTab(VPHCWindowController::kAttendeesTab);
    // An attendee record without messaging id: id 0 and no JID.
    confApp().qaComponent().addAttendee(0, QorString(""), QorString("Nobody"));
    plist().reloadData();
    ASSERT_EQ(table->numberOfRows(), 1);
    auto shown = row(0);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(std::find(before.begin(), before.end(), shown), before.end()) << "a row used again";
    // The row was bound to a participant before, so both the id and the JID have to be overwritten
    // even though the new entry offers neither.
    EXPECT_EQ(shown->userId(), 0u) << "the previous user does not show";
    EXPECT_FALSE(shown->userJid().has_value());
}

// The panel is asked about a table and a scroll view it does not own. It has to answer with no
// rows, no selection and no table, and not with the data of its own list.
TEST_F(VMHCTableViewTest, ThePanelAnswersOnlyForItsOwnTablesWhenFloating)
{
    auto other = ui::TableView::create(ui::Rect(0, 0, 100, 100));
    EXPECT_EQ(plist().numberOfRowsInTableView(*other), 0);
    EXPECT_FALSE(plist().shouldSelectRow(*other, 0));
    auto scroll = VMTrackingScrollView::create(ui::Rect(0, 0, 10, 10));
    EXPECT_EQ(plist().getCurrentTableView(scroll.get()), nullptr);
    EXPECT_EQ(plist().getCurrentTableView(plist().tableScrollView().get()), table);
}

} // namespace
} // namespace confui::test
