/*
 * Tests column widths, the table's own width and the header that goes with them. makeTable gives
 * three 100-point columns without spacing, so positions are plain sums of widths. A change may
 * start from the table's frame, a column, the scroll view or a drag in the header, and the tests
 * check that widths, frame, header and delegate reports agree afterwards. ColumnWatcher logs the
 * delegate calls as short strings in one list, which tests clear before a step whose calls they
 * compare.
 */
#include <gtest/gtest.h>

#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "base/test/NotificationRecorder.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// Records what the table tells about its columns.
class ColumnWatcher : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<std::string> told;

    long numberOfRowsInTableView(TableView&) override { return 2; }
    void columnDidResize(TableView&, TableColumn* column, double oldWidth) override
    {
        // The cast to int keeps the text at "100"; std::to_string on a double would add six
        // decimals.
        told.push_back("resize " + column->identifier() + " from " + std::to_string(static_cast<int>(oldWidth)));
    }
    void mouseDownInHeaderOfTableColumn(TableView&, TableColumn* column) override { told.push_back("down " + column->identifier()); }
    void didClickTableColumn(TableView&, TableColumn* column) override { told.push_back("click " + column->identifier()); }
};

using Widths = std::vector<double>;

class TableViewColumnsTest : public test::UITest {
protected:
    // Three columns of 100 without spacing in a table of 300.
    TableViewRef makeTable()
    {
        auto table = TableView::create(Rect(0, 0, 300, 100));
        table->setIntercellSpacing({ 0, 0 });
        table->setDataSource(watcher);
        table->setDelegate(watcher);
        for (const char* id : { "a", "b", "c" }) {
            auto column = TableColumn::create(id);
            column->setTitle(std::string("Title ") + id);
            table->addTableColumn(column);
        }
        // Drops what adding the columns may have reported, so a test sees only the calls it causes
        // itself.
        watcher->told.clear();
        return table;
    }
    static Widths widths(const TableView& table)
    {
        Widths out;
        for (const auto& column : table.tableColumns())
            out.push_back(column->width());
        return out;
    }

    std::shared_ptr<ColumnWatcher> watcher = std::make_shared<ColumnWatcher>();
};

TEST_F(TableViewColumnsTest, ColumnsShareAChangeOfWidthByTheAutoresizingStyle)
{
    using Style = TableViewColumnAutoresizingStyle;
    // Going from 300 to 420 hands out 120 points. Uniform would give 40 to each, but the last
    // column stops at 130 and takes 30, and the 90 left over make 45 for each of the others: 145,
    // 145, 130. Sequential fills the last column first, 30 points, then gives the remaining 90 to
    // the one before it: 100, 190, 130.
    struct Case {
        const char* name;
        Style style;
        double newWidth;
        bool firstFixed; // the first column does not autoresize
        Widths expected;
        // The larger of the asked width and the columns' sum. Columns adding up to 330 leave a
        // table of 420 alone, while shrinking to 150 stops at 100 + 100 + 10 = 210.
        double tableWidth;
    };
    // The last column may grow to 130 at most.
    const Case cases[] = {
        { "none", Style::None, 420, false, { 100, 100, 100 }, 420 },
        { "uniform, the rest past a limit", Style::Uniform, 420, false, { 145, 145, 130 }, 420 },
        { "uniform skips fixed columns", Style::Uniform, 420, true, { 100, 190, 130 }, 420 },
        { "sequential from the last", Style::Sequential, 420, false, { 100, 190, 130 }, 420 },
        { "reverse sequential from the first", Style::ReverseSequential, 420, false, { 220, 100, 100 }, 420 },
        { "last only, up to its limit", Style::LastColumnOnly, 420, false, { 100, 100, 130 }, 420 },
        { "first only", Style::FirstColumnOnly, 420, false, { 220, 100, 100 }, 420 },
        { "shrinking stops at the minimum; the table stays as wide as the columns", Style::LastColumnOnly, 150, false,
          { 100, 100, 10 }, 210 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto table = makeTable();
        // Set before the resize so that the limit takes part in the sharing. At 100 points the
        // column is still below it, so nothing changes yet.
        table->tableColumns()[2]->setMaxWidth(130);
        if (c.firstFixed)
            table->tableColumns()[0]->setResizingMask(TableColumnResizing::User);
        table->setColumnAutoresizingStyle(c.style);
        table->setFrameSize({ c.newWidth, 100 });
        EXPECT_EQ(widths(*table), c.expected);
        EXPECT_EQ(table->frame().size.width, c.tableWidth);
        EXPECT_EQ(table->rectOfColumn(2).origin.x, c.expected[0] + c.expected[1]);
    }
}

TEST_F(TableViewColumnsTest, SizeToFitAndSizeLastColumnToFitFillTheWidth)
{
    auto table = makeTable();
    // With no autoresizing, setFrameSize leaves the widths alone, and any change below comes from
    // the two explicit fitting calls.
    table->setColumnAutoresizingStyle(TableViewColumnAutoresizingStyle::None);
    table->setFrameSize({ 360, 100 });
    table->sizeToFit();
    EXPECT_EQ(widths(*table), (Widths { 120, 120, 120 }));
    table->setFrameSize({ 400, 100 });
    // The first two columns keep 240 of the 400 points, which leaves 160 for the last.
    table->sizeLastColumnToFit();
    EXPECT_EQ(widths(*table), (Widths { 120, 120, 160 }));
    table->tableColumns()[2]->setHidden(true);
    // With the third column hidden, the second is last and gets 400 - 120 = 280. The hidden column
    // keeps its 160 for when it is shown again.
    table->sizeLastColumnToFit(); // the last shown column
    EXPECT_EQ(widths(*table), (Widths { 120, 280, 160 }));
}

TEST_F(TableViewColumnsTest, AResizedColumnIsReportedAndTheTableFollows)
{
    auto table = makeTable();
    {
        // Listens to this table only, and only within the block, so the later uniform resize does
        // not count here.
        base::test::NotificationRecorder resized({ kTableViewColumnDidResizeNotification }, table.get());
        table->tableColumns()[0]->setWidth(150);
        table->tableColumns()[0]->setWidth(150); // no change, nothing told
        EXPECT_EQ(watcher->told, (std::vector<std::string> { "resize a from 100" }));
        ASSERT_EQ(resized.count(), 1u);
        const auto note = *resized.last();
        const auto& info = *note.userInfo();
        EXPECT_EQ(info[kOldWidthKey].doubleValue(), 100);
        EXPECT_EQ(info[kTableColumnKey].objectAs<TableColumn>(), table->tableColumns()[0]);
        // 150 + 100 + 100: the table grows with its column instead of taking the 50 points from
        // the others.
        EXPECT_EQ(table->frame().size.width, 350);
        EXPECT_EQ(table->frameOfCellAtColumn(1, 0).origin.x, 150);
    }

    table->setColumnAutoresizingStyle(TableViewColumnAutoresizingStyle::Uniform);
    watcher->told.clear();
    // The table is 350 wide by now, so 30 points are shared out and no column is left out of the
    // reports.
    table->setFrameSize({ 380, 100 });
    EXPECT_EQ(watcher->told.size(), 3u); // each column that the table resized
}

TEST_F(TableViewColumnsTest, InAScrollViewTheTableTakesTheClipViewsWidth)
{
    auto scroll = ScrollView::create(Rect(0, 0, 500, 200));
    auto table = makeTable();
    scroll->setDocumentView(table);
    // Read from the scroll view rather than written as 500, so the test does not depend on what
    // the scroll view keeps for itself.
    double clipWidth = scroll->contentView()->bounds().size.width;
    EXPECT_EQ(table->frame().size.width, clipWidth);
    // No style was set, so this also pins the default: the first two columns keep their 200
    // points.
    EXPECT_EQ(table->tableColumns()[2]->width(), clipWidth - 200); // the last column took the change
    EXPECT_EQ(table->headerView()->frame().size.width, clipWidth);
}

TEST_F(TableViewColumnsTest, AScrollViewShowsTheHeaderAboveTheClipViewAndScrollsItSideways)
{
    auto scroll = ScrollView::create(Rect(0, 0, 200, 100));
    auto table = makeTable();
    table->setColumnAutoresizingStyle(TableViewColumnAutoresizingStyle::None);
    scroll->setDocumentView(table);
    auto header = table->headerView();
    ASSERT_EQ(scroll->headerView(), header);
    EXPECT_EQ(header->superview(), scroll);
    const double height = TableHeaderView::kDefaultHeight;
    // The y axis points up here: the clip view starts at 0 and gives up the header's height at its
    // top. The header is 300 wide like the table, not 200 like the scroll view.
    EXPECT_EQ(scroll->contentView()->frame(), Rect(0, 0, 200, 100 - height));
    EXPECT_EQ(header->frame(), Rect(0, 100 - height, 300, height));

    scroll->contentView()->scrollToPoint({ 60, 0 });
    EXPECT_EQ(header->frame().origin, Point(-60, 100 - height)) << "the titles stay over their columns";

    table->setHeaderView(nullptr);
    EXPECT_EQ(scroll->headerView(), nullptr);
    EXPECT_EQ(header->superview(), nullptr);
    EXPECT_EQ(scroll->contentView()->frame(), Rect(0, 0, 200, 100));
}

TEST_F(TableViewColumnsTest, HeaderShowsTheTitlesOverTheColumns)
{
    auto table = makeTable();
    auto header = table->headerView();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->tableView(), table.get());
    EXPECT_EQ(header->frame().size, (Size { 300, TableHeaderView::kDefaultHeight }));
    EXPECT_EQ(header->headerRectOfColumn(1), Rect(100, 0, 100, TableHeaderView::kDefaultHeight));
    // Index 3 is one past the last column and gives an empty rect.
    EXPECT_EQ(header->headerRectOfColumn(3), Rect());
    EXPECT_EQ(header->columnAtPoint(Point { 250, 5 }), 2);
    // The x lies over column 2, but y 40 is above the header, so there is no column.
    EXPECT_EQ(header->columnAtPoint(Point { 250, 40 }), -1);

    GraphicsContext context;
    header->displayInContext(context);
    std::vector<std::string> titles;
    for (const auto& op : context.operationsOf(header.get()))
        if (op.kind == DrawOperation::Kind::DrawText)
            titles.push_back(op.text);
    EXPECT_EQ(titles, (std::vector<std::string> { "Title a", "Title b", "Title c" }));
}

TEST_F(TableViewColumnsTest, ClickingAHeaderTellsTheDelegate)
{
    auto table = makeTable();
    auto header = table->headerView();
    auto window = makeWindow(Rect(100, 100, 400, 300));
    // The header is placed in the window without its table, so the mouse events below go straight
    // to it. It still finds the columns through its tableView link.
    header->setFrameOrigin({ 0, 200 });
    window->contentView()->addSubview(header);
    window->makeKeyAndOrderFront();
    // Turns an x within the header into a window point, as a null view stands for the window. The
    // y of 5 stays inside the header.
    auto at = [&](double x) { return header->convertPointToView(Point { x, 5 }, nullptr); };

    struct Case {
        double down;
        double up;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        { 50, 60, { "down a", "click a" } },
        { 150, 250, { "down b" } }, // up over another column: no click
        { 350, 350, {} },           // past the columns
    };
    for (const auto& c : cases) {
        watcher->told.clear();
        sendMouse(window, EventType::LeftMouseDown, at(c.down));
        sendMouse(window, EventType::LeftMouseUp, at(c.up));
        EXPECT_EQ(watcher->told, c.expected);
    }

    // Dragging the divider after "a" by 30 points resizes it; "b" is fixed for the user.
    table->tableColumns()[1]->setResizingMask(TableColumnResizing::Autoresizing);
    watcher->told.clear();
    // Column "a" ends at 100, so a press at 101 is close enough to take hold of its divider. The
    // drag to 131 adds 30 points, for a width of 130.
    sendMouse(window, EventType::LeftMouseDown, at(101));
    sendMouse(window, EventType::LeftMouseDragged, at(131));
    sendMouse(window, EventType::LeftMouseUp, at(131));
    // After the first drag "b" runs from 130 to 230. Its mask lacks User, so a press at 229 starts
    // no resize and counts as a plain press on "b"; the release at 260 is over "c", so no click
    // follows.
    sendMouse(window, EventType::LeftMouseDown, at(229)); // at the divider after "b"
    sendMouse(window, EventType::LeftMouseDragged, at(260));
    sendMouse(window, EventType::LeftMouseUp, at(260));
    EXPECT_EQ(widths(*table), (Widths { 130, 100, 100 }));
    EXPECT_EQ(watcher->told, (std::vector<std::string> { "resize a from 100", "down b" }));

    table->setHeaderView(nullptr);
    EXPECT_EQ(table->headerView(), nullptr);
    EXPECT_EQ(header->tableView(), nullptr);
    // The local reference keeps the detached header alive. Without a table it has no delegate to
    // tell, so a press on it must pass quietly.
    watcher->told.clear();
    sendMouse(window, EventType::LeftMouseDown, at(50));
    sendMouse(window, EventType::LeftMouseUp, at(50));
    EXPECT_TRUE(watcher->told.empty());
}

} // namespace
} // namespace ui
