/*
 * Drives a table view through loading, scrolling, selection, clicks and row updates, and checks
 * the views, rectangles and counters that result. One object, shared by the fixture and its
 * tables, is both data source and delegate: the table calls it for row counts, cells, row views
 * and heights, and it records those calls. Tests change its fields, act on the table and compare
 * the records, often clearing a counter first so that calls from the initial load are not counted.
 * The expected geometry rests on rows 30 high, plus any spacing a test sets. A last test covers
 * the index set by itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/ScrollView.h"
#include "ui/TableCellView.h"
#include "ui/TableView.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// A table source of a fixed number of rows whose cells come from the reuse
// pool, counting the views it had to make.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    // Read by the table when it loads. Inserts and removals change the table's own count without
    // this field, so a test that reloads after them sets it to the new number first.
    long count { 0 };
    int made { 0 };
    int selectionChanges { 0 };
    // The row the delegate will not let be selected; -1 matches no row, so by default nothing is
    // refused.
    long refusedRow { -1 };

    long numberOfRowsInTableView(TableView&) override { return count; }
    ViewRef viewForTableColumn(TableView& table, TableColumn* column, long row) override
    {
        // A null column means the one view of a group row is wanted, so the row is noted for the
        // group row test; a cell is still handed back as usual.
        if (!column)
            rowsWithoutColumn.push_back(row);
        // The pool answers null when it holds no view under this identifier, and only then is one
        // made and counted. The new view needs the same identifier, or it could not be found again
        // once its row is let go.
        ViewRef view = table.makeViewWithIdentifier("cell", this);
        if (!view) {
            view = View::create();
            view->setIdentifier("cell");
            ++made;
        }
        // Set on reused views as well as new ones, because a view from the pool still carries the
        // tag of its earlier row. Tests read the tag to see which row a cell serves.
        view->setTag(row);
        return view;
    }
    bool shouldSelectRow(TableView&, long row) override { return row != refusedRow; }
    void selectionDidChange(TableView&) override { ++selectionChanges; }
    bool isGroupRow(TableView&, long row) override { return row == groupRow; }
    long groupRow { -1 };
    std::vector<long> rowsWithoutColumn; // views asked for no column
    // Rows of 50 (the others the table's height), and how often a height was asked.
    std::set<long> tallRows;
    int heightsAsked { 0 };
    // The comma counts the call before the answer is given. A height of -1 leaves the row at the
    // table's own row height, so with rows of 30 and tallRows { 3 }, row 3 is 50 high and row 2 is
    // 30.
    double heightOfRow(TableView&, long row) override { return ++heightsAsked, tallRows.contains(row) ? 50 : -1; }
    // Every row's height at once, when set.
    std::optional<std::vector<double>> allHeights;
    int allHeightsAsked { 0 };
    // Hands out a pointer into allHeights, valid only until that field is assigned again. Null,
    // when nothing is set, sends the table back to asking row by row.
    const std::vector<double>* heightsOfAllRows(TableView&) override { return ++allHeightsAsked, allHeights ? &*allHeights : nullptr; }

    // Row views: plain ones from the table unless they come from the pool.
    bool pooledRowViews { false };
    int rowViewsMade { 0 };
    long keepingRow { -1 }; // its row view keeps clicks to itself
    // Defined further down, since it creates a KeepingRowView, which is not declared yet at this
    // point.
    TableRowViewRef rowViewForRow(TableView& table, long row) override;

    // The rows told as added, with the tag of their cell at that moment.
    std::vector<std::pair<long, long>> added;
    // Looks the row up in the table during the call itself, with false so that the lookup makes
    // nothing. The entry holds -1 instead of the cell's tag if the cell is missing or if the table
    // knows a different row view for this row.
    void didAddRowView(TableView& table, TableRowView& rowView, long row) override
    {
        const ViewRef cell = table.viewAtColumn(0, row, false);
        const bool rowsOwn = table.rowViewAtRow(row, false).get() == &rowView;
        added.emplace_back(row, cell && rowsOwn ? cell->tag() : -1);
    }
};

// A row view that keeps the mouse down to itself, as a header row does.
class KeepingRowView : public TableRowView {
public:
    // Uses new directly because the constructor is private, which std::make_shared could not call.
    static TableRowViewRef create() { return TableRowViewRef(new KeepingRowView()); }
    // Counts the event and does not call the base class, so the click stops here and the table
    // never hears of it.
    void mouseDown(const Event&) override { ++kept; }
    int kept { 0 };

private:
    KeepingRowView() : TableRowView(Rect()) { }
};

// The keeping row is decided first and gets a fresh view that is not counted. For the others, null
// lets the table supply a plain row view, and with pooledRowViews set the pool is tried before a
// new one is made.
TableRowViewRef Rows::rowViewForRow(TableView& table, long row)
{
    if (row == keepingRow)
        return KeepingRowView::create();
    if (!pooledRowViews)
        return nullptr;
    // The cast gives null both for an empty pool and for a view of another type, so either case
    // falls through to making a new row view. The identifier differs from the one for cells, which
    // keeps the two kinds apart.
    if (auto reused = std::dynamic_pointer_cast<TableRowView>(table.makeViewWithIdentifier("row", this)))
        return reused;
    ++rowViewsMade;
    auto rowView = TableRowView::create();
    rowView->setIdentifier("row");
    return rowView;
}

// Builds tables for the tests around one source object. GoogleTest constructs the fixture anew for
// each test, so the counters start at zero in each, but they add up over several tables made
// within one test.
class TableViewTest : public test::UITest {
protected:
    // A table of 30-high rows without spacing.
    TableViewRef makeTable(long rows, const Rect& frame = Rect(0, 0, 200, 0))
    {
        // The count goes in before the source is attached, because attaching it already loads the
        // rows.
        source->count = rows;
        auto table = TableView::create(frame);
        table->setRowHeight(30);
        table->setIntercellSpacing({ 0, 0 });
        table->setDataSource(source);
        table->setDelegate(source);
        table->addTableColumn(TableColumn::create("name"));
        return table;
    }
    // The table as the document of a 300-high scroll view.
    TableViewRef makeScrolledTable(long rows)
    {
        // At 30 a row, exactly ten rows fill the 300-high visible part; the limits on live row
        // views in the tests follow from this.
        scrollView = ScrollView::create(Rect(0, 0, 200, 300));
        auto table = makeTable(rows);
        scrollView->setDocumentView(table);
        return table;
    }
    void clickRow(TableView& table, long row, ModifierFlags flags = 0, int clicks = 1)
    {
        // Aims at the middle of the row, for example y = 135 for row 4, and converts the point
        // from the table's coordinates to those the event carries. The sum holds only for 30-high
        // rows without spacing.
        Point p = table.convertPointToView(Point { 10, row * 30.0 + 15 }, nullptr);
        table.mouseDown(*Event::mouseEvent(EventType::LeftMouseDown, p, 0, clicks, flags));
    }

    std::shared_ptr<Rows> source = std::make_shared<Rows>();
    ScrollViewRef scrollView;
};

TEST_F(TableViewTest, LongTableKeepsOnlyRowsNearTheVisibleRectAlive)
{
    auto table = makeScrolledTable(10000);
    EXPECT_EQ(table->numberOfRows(), 10000);
    EXPECT_EQ(table->frame().size.height, 300000);
    // Ten rows fill the visible 300, and the upper limit leaves room for two more at the edges.
    // The frame still has the full 10000 * 30, so scrolling works although few rows have views.
    EXPECT_GE(table->numberOfRowViews(), 10u);
    EXPECT_LE(table->numberOfRowViews(), 12u);
    EXPECT_NE(table->rowViewAtRow(0, false), nullptr);
    EXPECT_EQ(table->rowViewAtRow(500, false), nullptr);
}

// Rows let go together (a reload, a scroll past many) give their views back
// as rows let go one by one would: in row order, so that the pool hands the
// last one out first, and their row views leave the table.
TEST_F(TableViewTest, AReloadReusesTheViewsOfAllRowsInTheOrderTheyWereLetGo)
{
    // Set before the table is made, so that the first row views already carry the identifier by
    // which the pool finds them again.
    source->pooledRowViews = true;
    auto table = makeTable(4);
    std::vector<View*> cells, rows;
    for (long row = 0; row < 4; ++row) {
        cells.push_back(table->viewAtColumn(0, row, false).get());
        rows.push_back(table->rowViewAtRow(row, false).get());
    }
    const int made = source->made, rowViewsMade = source->rowViewsMade;
    table->reloadData();
    EXPECT_EQ(source->made, made);
    EXPECT_EQ(source->rowViewsMade, rowViewsMade);
    ASSERT_EQ(table->subviews().size(), 4u) << "every row view let go left the table";
    for (long row = 0; row < 4; ++row) {
        // Rows 0 to 3 are let go in that order and the pool hands out the last one first, so row 0
        // gets the view row 3 had, and row 3 the one row 0 had.
        EXPECT_EQ(table->viewAtColumn(0, row, false).get(), cells[static_cast<size_t>(3 - row)]) << row;
        EXPECT_EQ(table->rowViewAtRow(row, false).get(), rows[static_cast<size_t>(3 - row)]) << row;
    }
}

// The delegate hears of each row as it comes on screen, its cells already
// in it, and of no row that stays off screen.
TEST_F(TableViewTest, TheDelegateIsToldOfEachRowAddedWithItsCellsInPlace)
{
    auto table = makeScrolledTable(10000);
    // Drops the rows reported during the first load, so that only those brought in by the scroll
    // are looked at.
    source->added.clear();
    // Puts row 5000 at the top edge, so rows 5000 to 5009 are in sight. The bounds below allow
    // some rows around them but none from the long way scrolled past.
    scrollView->contentView()->scrollToPoint(Point { 0, 30 * 5000 });
    ASSERT_FALSE(source->added.empty());
    EXPECT_LE(source->added.size(), 12u);
    for (const auto& [row, tag] : source->added) {
        EXPECT_GE(row, 4990);
        EXPECT_LT(row, 5012);
        EXPECT_EQ(tag, row);
    }

    source->added.clear();
    // With true the table makes the row although it is far off screen, and the delegate must be
    // told of it exactly once, with its cell in place.
    table->viewAtColumn(0, 9000, true);
    EXPECT_EQ(source->added, (std::vector<std::pair<long, long>> { { 9000, 9000 } })) << "a row made on request too";
}

TEST_F(TableViewTest, ScrollingReusesCellViewsByIdentifier)
{
    auto table = makeScrolledTable(10000);
    int madeAtStart = source->made;
    // Each step moves on by five rows, half the visible part, so part of the rows stay while
    // others are let go and reused. The loop ends at y = 30000, with row 1000 at the top.
    for (double y = 0; y <= 30000; y += 150)
        scrollView->contentView()->scrollToPoint(Point { 0, y });
    EXPECT_LE(table->numberOfRowViews(), 12u);
    EXPECT_LE(source->made, madeAtStart + 6); // a few more for the overlap while scrolling
    ASSERT_NE(table->viewAtColumn(0, 1000, false), nullptr);
    EXPECT_EQ(table->viewAtColumn(0, 1000, false)->tag(), 1000);
    EXPECT_EQ(table->rowViewAtRow(0, false), nullptr);
    EXPECT_EQ(table->rowForView(table->viewAtColumn(0, 1001, false).get()), 1001);
}

TEST_F(TableViewTest, RowForViewNamesTheRowOfAnyViewInsideItAndNoneOutside)
{
    auto table = makeScrolledTable(200);
    auto inner = View::create(Rect(0, 0, 5, 5));
    // Row 150 is off screen, so true is needed to have its cell made. The inner view then sits two
    // levels below the row view, which makes the lookup climb through its superviews.
    table->viewAtColumn(0, 150, true)->addSubview(inner);
    EXPECT_EQ(table->rowForView(inner.get()), 150);
    EXPECT_EQ(table->rowForView(table->rowViewAtRow(150, false).get()), 150);
    EXPECT_EQ(table->rowForView(table->viewAtColumn(0, 3, false).get()), 3);
    auto outside = View::create(Rect(0, 0, 5, 5));
    EXPECT_EQ(table->rowForView(outside.get()), -1);
    EXPECT_EQ(table->rowForView(table.get()), -1);
    EXPECT_EQ(table->rowForView(nullptr), -1);
    inner->removeFromSuperview();
    EXPECT_EQ(table->rowForView(inner.get()), -1) << "no longer in a row";
}

TEST_F(TableViewTest, SettingTheDataSourceOrDelegateLoadsTheRows)
{
    source->count = 4;
    // Built by hand and not with makeTable, because the effect of each setter is checked on its
    // own: the source alone gives the row count, and cells appear only once the delegate is there.
    auto table = TableView::create(Rect(0, 0, 200, 300));
    table->addTableColumn(TableColumn::create("name"));
    table->setDataSource(source);
    EXPECT_EQ(table->numberOfRows(), 4);
    EXPECT_EQ(table->viewAtColumn(0, 3, false), nullptr); // no delegate to make cells yet
    table->setDelegate(source);
    EXPECT_NE(table->viewAtColumn(0, 3, false), nullptr);
    table->setDataSource(nullptr);
    EXPECT_EQ(table->numberOfRows(), 0);
}

TEST_F(TableViewTest, ScrollingReusesRowViewsByIdentifier)
{
    source->pooledRowViews = true;
    auto table = makeScrolledTable(10000);
    int madeAtStart = source->rowViewsMade;
    for (double y = 0; y <= 30000; y += 150)
        scrollView->contentView()->scrollToPoint(Point { 0, y });
    EXPECT_LE(source->rowViewsMade, madeAtStart + 6);
    // A row view used again holds only the cell of its new row.
    auto rowView = table->rowViewAtRow(1000, false);
    ASSERT_NE(rowView, nullptr);
    // A cell left behind from the row this view served before would show up here as a second
    // subview.
    ASSERT_EQ(rowView->subviews().size(), 1u);
    EXPECT_EQ(rowView->subviews().front(), table->viewAtColumn(0, 1000, false));
    EXPECT_EQ(rowView->frame(), table->rectOfRow(1000));
}

// The table's selection is what a row or cell view's own mouseDown passes on
// to; a row view that keeps the event leaves the selection alone.
TEST_F(TableViewTest, ClicksInRowAndCellViewsReachTheTableUnlessKept)
{
    // Set before the table is made, since row views are asked for as soon as it loads.
    source->keepingRow = 3;
    auto table = makeTable(10, Rect(0, 0, 200, 300));
    int actions = 0;
    table->setAction([&](Control&) { ++actions; });
    // Calls mouseDown on the given view directly, without hit testing, so what is tested is how
    // the event travels from that view up to the table.
    auto click = [&](View& view, long row) {
        Point p = table->convertPointToView(Point { 10, row * 30.0 + 15 }, nullptr);
        view.mouseDown(*Event::mouseEvent(EventType::LeftMouseDown, p));
    };

    click(*table->viewAtColumn(0, 2, false), 2);
    EXPECT_EQ(table->selectedRow(), 2);
    EXPECT_EQ(table->clickedRow(), 2);
    click(*table->rowViewAtRow(5, false), 5);
    EXPECT_EQ(table->selectedRow(), 5);
    EXPECT_EQ(actions, 2);

    // The static cast relies on row 3 being the keepingRow, whose view comes from
    // KeepingRowView::create.
    auto keeping = std::static_pointer_cast<KeepingRowView>(table->rowViewAtRow(3, false));
    click(*keeping, 3);
    EXPECT_EQ(keeping->kept, 1);
    // Everything still shows the click on row 5: the kept event changed neither the selection nor
    // the clicked row and sent no action.
    EXPECT_EQ(table->selectedRow(), 5);
    EXPECT_EQ(table->clickedRow(), 5);
    EXPECT_EQ(actions, 2);
}

// Cells draw in the default coordinates inside the flipped row view.
TEST_F(TableViewTest, CellViewsCountFromTheirBottomEdge)
{
    auto rowView = TableRowView::create(Rect(0, 0, 100, 30));
    auto cell = TableCellView::create(Rect(0, 0, 100, 30));
    rowView->addSubview(cell);
    auto mark = View::create(Rect(0, 0, 10, 10));
    cell->addSubview(mark);
    // The mark is at the bottom of a cell 30 high. The row view counts from the top, so the mark's
    // upper edge lies at 30 - 10 = 20.
    EXPECT_EQ(mark->convertRectToView(mark->bounds(), rowView.get()), Rect(0, 20, 10, 10));
}

TEST_F(TableViewTest, AGroupRowHasOneViewAcrossTheRow)
{
    source->groupRow = 1;
    auto table = makeTable(3, Rect(0, 0, 200, 300));
    table->addTableColumn(TableColumn::create("more"));
    // Making the table and adding the second column may already have asked for the group view, so
    // the list is emptied to count the reload alone.
    source->rowsWithoutColumn.clear();
    table->reloadData();
    EXPECT_EQ(source->rowsWithoutColumn, std::vector<long> { 1 });
    ASSERT_NE(table->viewAtColumn(0, 1, false), nullptr);
    EXPECT_EQ(table->viewAtColumn(0, 1, false)->frame(), Rect(0, 0, 200, 30));
    EXPECT_EQ(table->viewAtColumn(1, 1, false), nullptr);
    EXPECT_NE(table->viewAtColumn(1, 0, false), nullptr);

    // Both columns of the group row are named, yet its view is asked for only once: the list grows
    // from { 1 } to { 1, 1 }. The new view replaces the old one, leaving one subview.
    table->reloadDataForRowIndexes({ 1 }, { 0, 1 });
    EXPECT_EQ(source->rowsWithoutColumn, (std::vector<long> { 1, 1 }));
    EXPECT_EQ(table->rowViewAtRow(1, false)->subviews().size(), 1u);
}

TEST_F(TableViewTest, ScrollRowToVisibleShowsTheRow)
{
    auto table = makeScrolledTable(10000);
    table->scrollRowToVisible(5000);
    EXPECT_NE(table->rowViewAtRow(5000, false), nullptr);
    auto [first, count] = table->rowsInRect(scrollView->documentVisibleRect());
    EXPECT_LE(first, 5000);
    EXPECT_GT(first + count, 5000);
}

TEST_F(TableViewTest, GeometryOfRowsAndPoints)
{
    auto table = makeTable(10, Rect(0, 0, 200, 300));
    // A spacing of 2 makes each row take 32, so row 2 starts at 64 and ten rows end at 320, which
    // is already outside.
    table->setIntercellSpacing({ 3, 2 });
    EXPECT_EQ(table->rectOfRow(2), Rect(0, 64, 200, 32));
    EXPECT_EQ(table->rowAtPoint(Point { 5, 65 }), 2);
    EXPECT_EQ(table->rowAtPoint(Point { 5, 320 }), -1);
    EXPECT_EQ(table->rowAtPoint(Point { 5, -1 }), -1);
    // The rectangle spans y 40 to 100 and touches rows 1 (32 to 64), 2 (64 to 96) and 3 (96 to
    // 128), given as first row and count. A rectangle that meets no row gives (0, 0).
    EXPECT_EQ(table->rowsInRect(Rect(0, 40, 10, 60)), std::make_pair(1L, 3L));
    EXPECT_EQ(table->rowsInRect(Rect(0, 1000, 10, 60)), std::make_pair(0L, 0L));
    EXPECT_EQ(table->viewAtColumn(0, 99, true), nullptr);
}

TEST_F(TableViewTest, RemovingRowsWithFadeUpdatesTheCountAndSelectionAtOnce)
{
    auto table = makeScrolledTable(10000);
    table->selectRowIndexes({ 5 }, false);
    table->removeRowsAtIndexes({ 0, 1, 2 }, TableViewAnimation::Fade);
    EXPECT_EQ(table->numberOfRows(), 9997);
    // Three rows went from above the selected row 5, so the selection follows its row to 2; the
    // insert at 0 below moves it to 3, and removing row 3 itself leaves nothing selected.
    EXPECT_EQ(table->selectedRow(), 2);
    EXPECT_EQ(table->frame().size.height, 9997 * 30);

    table->insertRowsAtIndexes({ 0 }, TableViewAnimation::SlideDown);
    EXPECT_EQ(table->numberOfRows(), 9998);
    EXPECT_EQ(table->selectedRow(), 3);
    table->removeRowsAtIndexes({ 3 }, TableViewAnimation::Fade);
    EXPECT_EQ(table->numberOfSelectedRows(), 0);
}

// Inserting or removing a row asks the height of the new row only; the rows
// after it move by its height, as a full relayout would place them.
TEST_F(TableViewTest, InsertingOrRemovingARowAsksOnlyTheNewRowsHeight)
{
    source->tallRows = { 3, 7 };
    auto table = makeScrolledTable(1000);
    table->setIntercellSpacing({ 0, 2 });
    source->heightsAsked = 0;
    source->count = 1001;
    // The source must describe the new state before the insert, as the table asks for the new
    // row's height during that call. Row 4 is new and tall, and the old tall row 7 is now row 8.
    source->tallRows = { 3, 4, 8 };
    table->insertRowsAtIndexes({ 4 }, TableViewAnimation::SlideDown);
    EXPECT_EQ(source->heightsAsked, 1) << "the inserted row only";
    // Above row 4 lie three rows of 32 and the tall row 3 of 52, which is 4 * 32 + 20 = 148. Row 8
    // likewise has six plain and two tall rows above it.
    EXPECT_EQ(table->rectOfRow(4), Rect(0, 4 * 32 + 20, 200, 52));
    EXPECT_EQ(table->rectOfRow(8), Rect(0, 6 * 32 + 2 * 52, 200, 52));
    EXPECT_EQ(table->frame().size.height, 998 * 32 + 3 * 52);

    source->heightsAsked = 0;
    source->count = 1000;
    source->tallRows = { 3, 7 };
    table->removeRowsAtIndexes({ 4 }, TableViewAnimation::Fade);
    EXPECT_EQ(source->heightsAsked, 0);
    // The last row's place depends on the heights of all rows before it, so comparing it with the
    // place after a reload shows an error made anywhere above.
    const Rect afterRemoval = table->rectOfRow(999);
    const double heightAfterRemoval = table->frame().size.height;
    table->reloadData();
    EXPECT_EQ(table->rectOfRow(999), afterRemoval) << "as a full relayout places it";
    EXPECT_EQ(table->frame().size.height, heightAfterRemoval);
    EXPECT_EQ(heightAfterRemoval, 998 * 32 + 2 * 52);
}

// A delegate that holds every row's height hands them over at once: the rows
// are placed as row-by-row answers place them, and no row is asked; a list
// of another length is not used.
TEST_F(TableViewTest, HeightsOfAllRowsAtOncePlaceTheRowsWithoutAskingEach)
{
    source->tallRows = { 1, 3 };
    auto table = makeTable(5);
    table->setIntercellSpacing({ 0, 2 });
    std::vector<Rect> askedRowByRow;
    for (long row = 0; row < 5; ++row)
        askedRowByRow.push_back(table->rectOfRow(row));

    // Describes the same rows as tallRows does, with -1 again for the table's own height, so the
    // rectangles must match those gathered before.
    source->allHeights = std::vector<double> { -1, 50, -1, 50, -1 };
    source->heightsAsked = 0;
    table->reloadData();
    EXPECT_EQ(source->heightsAsked, 0);
    for (long row = 0; row < 5; ++row)
        EXPECT_EQ(table->rectOfRow(row), askedRowByRow[static_cast<size_t>(row)]) << row;
    EXPECT_EQ(table->frame().size.height, 3 * 32 + 2 * 52);

    source->allHeights = std::vector<double> { 50, 50 };
    table->reloadData();
    EXPECT_EQ(source->heightsAsked, 5) << "two heights for five rows: asked row by row";
    EXPECT_EQ(table->rectOfRow(4), askedRowByRow[4]);
}

TEST_F(TableViewTest, UpdatesGroupLayoutUntilTheEnd)
{
    auto table = makeScrolledTable(100);
    table->beginUpdates();
    table->insertRowsAtIndexes(IndexSet::range(0, 5), TableViewAnimation::Fade);
    table->removeRowsAtIndexes({ 0 }, TableViewAnimation::Fade);
    // The count follows each change inside the group, 100 + 5 - 1, while the frame's height is
    // checked only after the end.
    EXPECT_EQ(table->numberOfRows(), 104);
    table->endUpdates();
    EXPECT_EQ(table->frame().size.height, 104 * 30);
}

// A group of inserts and removals asks, when it ends, the heights of the rows
// it added and kept only, and places every row where a full relayout would.
TEST_F(TableViewTest, AGroupOfUpdatesMeasuresOnlyTheRowsItAdded)
{
    source->tallRows = { 3, 7 };
    auto table = makeScrolledTable(1000);
    table->setIntercellSpacing({ 0, 2 });
    source->heightsAsked = 0;
    // Indexes in a group refer to the table as the calls before left it. The last removal, at 1,
    // takes the original row 0, since a new row now stands at 0. In the end the new rows are 0 and
    // 4, and the old tall rows 3 and 7 are at 3 and 8.
    table->beginUpdates();
    table->insertRowsAtIndexes({ 4 }, TableViewAnimation::None);
    table->insertRowsAtIndexes({ 0 }, TableViewAnimation::None); // the first insert moves to row 5
    table->insertRowsAtIndexes({ 9 }, TableViewAnimation::None);
    table->removeRowsAtIndexes({ 9 }, TableViewAnimation::None); // added and taken in the group
    table->removeRowsAtIndexes({ 1 }, TableViewAnimation::None);
    EXPECT_EQ(source->heightsAsked, 0) << "nothing measured before the group ends";
    // The source is brought up to date before the group ends, because endUpdates is when the added
    // rows are measured.
    source->count = 1001;
    source->tallRows = { 3, 4, 8 }; // the kept tall rows where they went, and the new row 4
    table->endUpdates();
    EXPECT_EQ(source->heightsAsked, 2) << "rows 0 and 4 only";

    std::vector<Rect> placed;
    for (long row = 0; row < table->numberOfRows(); ++row)
        placed.push_back(table->rectOfRow(row));
    const double height = table->frame().size.height;
    table->reloadData();
    for (long row = 0; row < table->numberOfRows(); ++row)
        ASSERT_EQ(table->rectOfRow(row), placed[static_cast<size_t>(row)]) << "row " << row;
    EXPECT_EQ(table->frame().size.height, height);
    EXPECT_EQ(height, 998 * 32 + 3 * 52);
}

TEST_F(TableViewTest, SelectionRules)
{
    // Each case selects first, then second with the extend flag, and compares the outcome; logged
    // says whether the table is expected to log a message about it.
    struct Case {
        const char* name;
        bool multiple;
        bool empty;
        IndexSet first;
        IndexSet second;
        bool extend;
        IndexSet expected;
        bool logged { false };
    };
    const Case cases[] = {
        { "single keeps the last", false, true, {}, { 1, 3 }, false, { 3 } },
        { "multiple keeps all", true, true, {}, { 1, 3 }, false, { 1, 3 } },
        { "extend adds", true, true, { 1 }, { 4 }, true, { 1, 4 } },
        { "single extend replaces", false, true, { 1 }, { 4 }, true, { 4 } },
        { "rows past the end dropped", true, true, {}, { 2, 50 }, false, { 2 }, true },
        { "empty refused", true, false, { 2 }, {}, false, { 2 } },
        { "empty allowed", true, true, { 2 }, {}, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears messages of earlier cases, so that the check at the end of the loop also proves
        // that the other cases log nothing.
        log().clear();
        auto table = makeTable(10);
        table->setAllowsMultipleSelection(c.multiple);
        table->setAllowsEmptySelection(c.empty);
        table->selectRowIndexes(c.first, false);
        table->selectRowIndexes(c.second, c.extend);
        EXPECT_EQ(table->selectedRowIndexes(), c.expected);
        EXPECT_EQ(log().contains("TableView::selectRowIndexes"), c.logged);
    }
}

TEST_F(TableViewTest, DeselectAllRespectsEmptySelection)
{
    auto table = makeTable(10);
    table->selectRowIndexes({ 4 }, false);
    table->setAllowsEmptySelection(false);
    table->deselectAll();
    EXPECT_EQ(table->selectedRow(), 4);
    table->setAllowsEmptySelection(true);
    table->deselectRow(4);
    EXPECT_EQ(table->selectedRow(), -1);
    // One change for selecting row 4 and one for deselecting it; the refused deselectAll sends no
    // notification.
    EXPECT_EQ(source->selectionChanges, 2);
}

TEST_F(TableViewTest, ClickSelectsSendsActionAndDoubleAction)
{
    auto table = makeTable(10, Rect(0, 0, 200, 300));
    table->setAllowsMultipleSelection(true);
    std::vector<std::string> sent;
    table->setAction([&](Control& c) { sent.push_back("action " + std::to_string(static_cast<TableView&>(c).clickedRow())); });
    table->setDoubleAction([&](Control& c) { sent.push_back("double " + std::to_string(static_cast<TableView&>(c).clickedRow())); });

    clickRow(*table, 2);
    clickRow(*table, 4, Modifier::Command);
    clickRow(*table, 4, 0, 2);
    // The double click sends only the double action and, having no modifier, leaves row 4 as the
    // sole selection.
    EXPECT_EQ(sent, (std::vector<std::string> { "action 2", "action 4", "double 4" }));
    EXPECT_EQ(table->selectedRowIndexes(), IndexSet { 4 });

    source->refusedRow = 7;
    // A refused row still counts as clicked, but the selection stays where it was.
    clickRow(*table, 7);
    EXPECT_EQ(table->selectedRow(), 4);
    EXPECT_EQ(table->clickedRow(), 7);
    EXPECT_TRUE(table->rowViewAtRow(4, false)->isSelected());
}

TEST_F(TableViewTest, MenuForEventSetsTheClickedRow)
{
    auto table = makeTable(10, Rect(0, 0, 200, 300));
    auto menu = Menu::create("rows");
    table->setMenu(menu);
    // y = 95 falls in row 3, which covers 90 to 120.
    Point p = table->convertPointToView(Point { 10, 95 }, nullptr);
    EXPECT_EQ(table->menuForEvent(*Event::mouseEvent(EventType::RightMouseDown, p)), menu);
    EXPECT_EQ(table->clickedRow(), 3);
}

TEST_F(TableViewTest, ReloadRowsRemakesTheirCells)
{
    auto table = makeTable(10, Rect(0, 0, 200, 300));
    ViewRef before = table->viewAtColumn(0, 1, false);
    ASSERT_NE(before, nullptr);
    table->reloadDataForRowIndexes({ 1 }, { 0 });
    EXPECT_EQ(table->viewAtColumn(0, 1, false)->tag(), 1);
    // The new count takes effect only with the reload, which also lets go the views of the rows
    // that no longer exist.
    source->count = 3;
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 3);
    EXPECT_EQ(table->numberOfRowViews(), 3u);
}

TEST(IndexSetTest, ShiftMovesAndDropsIndexes)
{
    IndexSet set { 1, 4, 6 };
    // Indexes from 4 on move up by 2, and 1 stays. With a negative distance, indexes from 7 on
    // move down, and those in the gap being closed are dropped: 8 becomes 7 and 6 goes.
    set.shift(4, 2);
    EXPECT_EQ(set, (IndexSet { 1, 6, 8 }));
    set.shift(7, -1); // removes 6
    EXPECT_EQ(set, (IndexSet { 1, 7 }));
    EXPECT_EQ(set.countInRange(0, 7), 1u);
    // A negative index is ignored, so the count remains 2.
    set.add(-3);
    EXPECT_EQ(set.count(), 2u);
}

} // namespace
} // namespace ui
