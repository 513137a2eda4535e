// The table helpers: the framework's table view and the safe row selection.
#include <climits>

#include <gtest/gtest.h>

#include "VCommonUI/VMControlAdditions.h"
#include "VCommonUI/VMInnerFocusRingTableView.h"
#include "VCommonUI/VMTableViewAdditions.h"
#include "ui/Button.h"
#include "ui/test/UITest.h"

namespace {

// Reports a fixed four rows, so the indexes that exist are 0 to 3, and the 4 used further down is
// the first number past the end.
class Rows final : public ui::TableViewDataSource {
public:
    long numberOfRowsInTableView(ui::TableView&) override { return 4; }
};

class VMTableViewAdditionsTest : public ui::test::UITest { };

TEST_F(VMTableViewAdditionsTest, AValidRowIsSelectedAloneAndAnyOtherNumberClearsTheSelection)
{
    auto rows = std::make_shared<Rows>();
    auto table = VMInnerFocusRingTableView::create(ui::Rect(0, 0, 200, 100));
    table->setAllowsMultipleSelection(true);
    table->addTableColumn(ui::TableColumn::create("c"));
    table->setDataSource(rows);
    EXPECT_EQ(table->focusRingType(), ui::FocusRingType::None);

    // Two rows are selected first so that extending would show: it would give 0, 1 and 3, where
    // the helper must leave 3 alone.
    table->selectRowIndexes(ui::IndexSet { 0, 1 }, false);
    selectRowSafelyWithoutExtendingSelection(*table, 3);
    EXPECT_EQ(table->selectedRowIndexes(), ui::IndexSet { 3 }) << "the selection is not extended";

    struct Case {
        long row;
        const char* what;
    };
    for (const Case& c : { Case { -1, "minus one" }, Case { 4, "past the last row" }, Case { LONG_MAX, "not found" } }) {
        // Row 2 is selected again before each case. Without this, an empty selection left by the
        // previous case would let the next one pass even if the helper did nothing.
        table->selectRowIndexes(ui::IndexSet { 2 }, false);
        selectRowSafelyWithoutExtendingSelection(*table, c.row);
        EXPECT_EQ(table->numberOfSelectedRows(), 0) << c.what;
    }
}

TEST_F(VMTableViewAdditionsTest, SizingToFitKeepsAMinimumWidth)
{
    auto narrow = ui::Button::buttonWithTitle("Go");
    auto wide = ui::Button::buttonWithTitle("A much longer title than seventy points");
    sizeToFitWithMinWidth(*narrow, 70);
    sizeToFitWithMinWidth(*wide, 70);
    // The exact 70 shows that the minimum replaces the smaller natural width of "Go", while the
    // long title keeps its own fitting width with nothing added to it.
    EXPECT_EQ(narrow->frame().size.width, 70);
    EXPECT_GT(wide->frame().size.width, 70);
    EXPECT_EQ(wide->frame().size.width, wide->fittingSize().width);
}

} // namespace
