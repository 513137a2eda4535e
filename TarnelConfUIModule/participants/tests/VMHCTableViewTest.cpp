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
#include "ui/Window.h"

namespace confui::test {
namespace {

// A row that counts what the table asks of it.
struct PlistPointerRow final : VMHCTableItemView {
    explicit PlistPointerRow(const ui::Rect& frame) : VMHCTableItemView(frame) { }
    int states { 0 };
    int refreshes { 0 };
    void updateState() override { ++states; }
    void updateUI() override { ++refreshes; }
};

class VMHCTableViewTest : public PlistMeetingTest {
protected:
    void SetUp() override
    {
        PlistMeetingTest::SetUp();
        people(3);
        // Before any row is made: rows are reused by their identifier.
        plist().setRowViewMaker([](const ui::Rect& frame) { return std::make_shared<PlistPointerRow>(frame); });
        makeReady();
        openPanel();
        ASSERT_TRUE(plist().window() && plist().window()->isVisible());
        plist().reloadData();
        table = plist().tableView();
        ASSERT_EQ(table->numberOfRows(), 3);
    }
    std::shared_ptr<PlistPointerRow> row(long index) { return std::dynamic_pointer_cast<PlistPointerRow>(table->rowViewAtRow(index, false)); }
    // The pointer moves to a point of the table.
    void moveTo(ui::Point inTable)
    {
        sendMouse(plist().window(), ui::EventType::MouseMoved, table->convertPointToView(inTable, nullptr));
        table->mouseMovedInView();
    }
    ui::Point inRow(long index, double dy = 0)
    {
        const ui::Rect r = table->rectOfRow(index);
        return { r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2 + dy };
    }

    std::shared_ptr<VMHCTableView> table;
};

TEST_F(VMHCTableViewTest, TheRowUnderThePointerIsSelectedAndRefreshedOnceWhenFloating)
{
    auto second = row(1);
    ASSERT_NE(second, nullptr);
    moveTo(inRow(1));
    EXPECT_EQ(table->selectedRow(), 1);
    EXPECT_EQ(second->states, 1);
    EXPECT_EQ(table->lastSelectItemView(), second);

    moveTo(inRow(1, 5));
    EXPECT_EQ(second->states, 1) << "moving within the row refreshes nothing";

    const ui::Rect below = table->rectOfRow(2);
    moveTo({ below.origin.x + 10, below.origin.y + below.size.height + 30 });
    EXPECT_EQ(table->selectedRow(), -1) << "the gap below the last row clears the selection";
    EXPECT_EQ(second->states, 2) << "the row that was left shows its icons again";
    EXPECT_EQ(table->lastSelectItemView(), nullptr);
}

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

TEST_F(VMHCTableViewTest, OnlyRowsOfTheTableAreRefreshedWhenFloating)
{
    const struct {
        const char* name;
        long row;
        int refreshes;
    } cases[] = { { "not found", -1, 0 }, { "the row count", 3, 0 }, { "a row", 2, 1 } };
    for (const auto& c : cases) {
        std::map<long, int> before;
        for (long index = 0; index < 3; ++index)
            before[index] = row(index)->refreshes;
        table->updateItemViewByRow(c.row);
        int total = 0;
        for (long index = 0; index < 3; ++index)
            total += row(index)->refreshes - before[index];
        EXPECT_EQ(total, c.refreshes) << c.name;
    }
}

TEST_F(VMHCTableViewTest, AReusedRowOfAnEntryWithoutIdIsEmptiedWhenFloating)
{
    std::vector<std::shared_ptr<PlistPointerRow>> before { row(0), row(1), row(2) };
    ASSERT_NE(before[0]->userId(), 0u);
    plist().tabBar()->selectTab(VPHCWindowController::kAttendeesTab);
    // An attendee record without messaging id: id 0 and no JID.
    confApp().qaComponent().addAttendee(0, QorString(""), QorString("Nobody"));
    plist().reloadData();
    ASSERT_EQ(table->numberOfRows(), 1);
    auto shown = row(0);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(std::find(before.begin(), before.end(), shown), before.end()) << "a row used again";
    EXPECT_EQ(shown->userId(), 0u) << "the previous user does not show";
    EXPECT_FALSE(shown->userJid().has_value());
}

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
