/*
 * Tests what a table and its row views paint, by drawing into a recording graphics context and
 * reading back the operations. The fixture's geometry is fixed so that stripes and grid lines fall
 * on known rects. draw refreshes the shared context, and fills picks out one view's rects in one
 * colour. Selection tests also follow the highlight from the table's style and keyboard state
 * through the row view down to the cell.
 */
#include <gtest/gtest.h>

#include "ui/Color.h"
#include "ui/TableCellView.h"
#include "ui/TableView.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// Rows of 20 points (18 plus 2 of spacing) in two columns of 50 (spacing 4).
class DrawnCells : public TableViewDataSource, public TableViewDelegate {
public:
    long numberOfRowsInTableView(TableView&) override { return 3; }
    ViewRef viewForTableColumn(TableView&, TableColumn*, long) override { return TableCellView::create(); }
};

bool sameColor(const std::shared_ptr<Color>& a, const std::shared_ptr<Color>& b)
{
    // A missing colour equals nothing, not even another missing one. So fills returns no rects
    // when a row view has no selection colour.
    return a && b && a->isEqualToColor(*b);
}

// The fill rects a view drew in the colour.
std::vector<Rect> fills(const GraphicsContext& context, const View* view, const std::shared_ptr<Color>& color)
{
    std::vector<Rect> out;
    // Operations are kept per view, so a table's rects do not mix with those of its row views.
    for (const auto& op : context.operationsOf(view))
        if (op.kind == DrawOperation::Kind::FillRect && sameColor(op.color, color))
            out.push_back(op.rect);
    return out;
}

class TableViewDrawingTest : public test::UITest {
protected:
    void SetUp() override
    {
        test::UITest::SetUp();
        table = TableView::create(Rect(0, 0, 104, 100));
        table->setColumnAutoresizingStyle(TableViewColumnAutoresizingStyle::None);
        table->setRowHeight(18);
        table->setIntercellSpacing({ 4, 2 });
        table->setDataSource(cells);
        table->setDelegate(cells);
        for (const char* id : { "a", "b" }) {
            auto column = TableColumn::create(id);
            column->setWidth(50);
            table->addTableColumn(column);
        }
        // Set again after the columns are in, since adding them may change the table's width.
        table->setFrameSize({ 104, 100 });
    }
    GraphicsContext& draw()
    {
        // Without this, rects from earlier draws would pile up and the exact comparisons would
        // fail.
        context.clearOperations();
        table->displayInContext(context);
        return context;
    }

    std::shared_ptr<DrawnCells> cells = std::make_shared<DrawnCells>();
    TableViewRef table;
    GraphicsContext context;
};

TEST_F(TableViewDrawingTest, BackgroundFillsTheTableUnlessTurnedOff)
{
    auto gray = Color::grayColor();
    table->setBackgroundColor(gray);
    EXPECT_EQ(fills(draw(), table.get(), gray), (std::vector<Rect> { Rect(0, 0, 104, 100) }));
    table->setDrawsBackground(false);
    // Stronger than a check for gray: the table itself may draw nothing at all.
    EXPECT_TRUE(draw().operationsOf(table.get()).empty());
    EXPECT_TRUE(sameColor(TableView::create()->backgroundColor(), Color::controlBackgroundColor()));
}

TEST_F(TableViewDrawingTest, AlternatingRowsStripeTheRowsAndTheSpaceBelow)
{
    table->setUsesAlternatingRowBackgroundColors(true);
    auto [even, odd] = TableView::alternatingRowBackgroundColors();
    // Stripes are 20 points high, 18 of row and 2 of spacing. Three rows cover 0 to 60 and two
    // filler stripes reach 100. Counted from 0, the odd ones start at 20 and 60, the even ones at
    // 0, 40 and 80.
    draw();
    // The rows' stripes, then the standard-height stripes that fill the rest.
    EXPECT_EQ(fills(context, table.get(), odd), (std::vector<Rect> { Rect(0, 20, 104, 20), Rect(0, 60, 104, 20) }));
    EXPECT_EQ(fills(context, table.get(), even).size(), 3u);
    // Row views take their stripe, so that they paint it under their cells.
    EXPECT_TRUE(sameColor(table->rowViewAtRow(1, false)->backgroundColor(), odd));
    // In the row view's own coordinates, and 18 high: the 2 points of spacing belong to the
    // table's stripe.
    EXPECT_EQ(fills(context, table->rowViewAtRow(1, false).get(), odd), (std::vector<Rect> { Rect(0, 0, 104, 18) }));
    table->removeRowsAtIndexes({ 0 }, TableViewAnimation::None);
    EXPECT_TRUE(sameColor(table->rowViewAtRow(0, false)->backgroundColor(), even)); // the row moved up a stripe
}

TEST_F(TableViewDrawingTest, GridLinesFollowTheMask)
{
    struct Case {
        uint32_t mask;
        std::vector<Rect> expected;
    };
    // A vertical line is 1 point wide and centred in the 4-point gap after a column: 50 + 2 - 0.5
    // = 51.5, and the next lies 54 further on. A horizontal line takes the last point of a
    // 20-point row, so the first is at 19.
    const Case cases[] = {
        { TableViewGrid::None, {} },
        { TableViewGrid::SolidVertical, { Rect(51.5, 0, 1, 100), Rect(105.5, 0, 1, 100) } },
        { TableViewGrid::SolidHorizontal, { Rect(0, 19, 104, 1), Rect(0, 39, 104, 1), Rect(0, 59, 104, 1) } },
    };
    auto red = Color::redColor();
    table->setGridColor(red);
    table->setFrameSize({ 104, 100 });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        table->setGridStyleMask(c.mask);
        EXPECT_EQ(fills(draw(), table.get(), red), c.expected);
    }
    table->setGridStyleMask(TableViewGrid::SolidVertical | TableViewGrid::SolidHorizontal);
    EXPECT_EQ(fills(draw(), table.get(), red).size(), 5u);
    EXPECT_TRUE(sameColor(TableView::create()->gridColor(), Color::gridColor()));
}

TEST_F(TableViewDrawingTest, SelectedRowsDrawTheirHighlightByStyleAndEmphasis)
{
    // keyboard says whether the table is first responder, which alone decides emphasis. The
    // interior is emphasised only if a highlight is drawn as well, so style None stays Normal even
    // with the keyboard.
    struct Case {
        TableViewSelectionHighlightStyle style;
        bool keyboard;
        bool drawsSelection;
        BackgroundStyle interior;
    };
    const Case cases[] = {
        { TableViewSelectionHighlightStyle::Regular, true, true, BackgroundStyle::Emphasized },
        { TableViewSelectionHighlightStyle::Regular, false, true, BackgroundStyle::Normal },
        { TableViewSelectionHighlightStyle::SourceList, true, true, BackgroundStyle::Emphasized },
        { TableViewSelectionHighlightStyle::None, true, false, BackgroundStyle::Normal },
    };
    auto window = makeWindow();
    window->contentView()->addSubview(table);
    window->makeKeyAndOrderFront();
    // Selected once for all cases; changing the style or the first responder must not lose the
    // selection.
    table->selectRowIndexes({ 1 }, false);
    for (const auto& c : cases) {
        // Style and keyboard flag together name the case, because Regular appears twice.
        SCOPED_TRACE(static_cast<int>(c.style) * 10 + c.keyboard);
        table->setSelectionHighlightStyle(c.style);
        // A null responder takes the keyboard away from the table, while its window remains the
        // same.
        window->makeFirstResponder(c.keyboard ? std::static_pointer_cast<Responder>(table) : nullptr);
        draw();
        auto selected = table->rowViewAtRow(1, false);
        auto other = table->rowViewAtRow(0, false);
        EXPECT_TRUE(selected->isSelected());
        EXPECT_FALSE(other->isSelected());
        EXPECT_EQ(selected->isEmphasized(), c.keyboard);
        EXPECT_EQ(selected->selectionHighlightStyle(), c.style);
        auto color = selected->selectionColor();
        EXPECT_EQ(!fills(context, selected.get(), color).empty(), c.drawsSelection);
        EXPECT_TRUE(context.operationsOf(other.get()).empty());
        EXPECT_EQ(selected->interiorBackgroundStyle(), c.interior);
        auto cell = std::dynamic_pointer_cast<TableCellView>(table->viewAtColumn(0, 1, false));
        // The cell takes over the row's interior style, so its contents can match the highlight
        // behind them.
        EXPECT_EQ(cell->backgroundStyle(), c.interior);
    }
}

TEST_F(TableViewDrawingTest, TheUnemphasisedSelectionIsNotTheEmphasisedOne)
{
    // A row view without a table starts out emphasised, so its first colour serves as the
    // emphasised one.
    auto row = TableRowView::create(Rect(0, 0, 10, 10));
    auto emphasised = row->selectionColor();
    row->setEmphasized(false);
    EXPECT_FALSE(sameColor(row->selectionColor(), emphasised));
    row->setSelectionHighlightStyle(TableViewSelectionHighlightStyle::None);
    EXPECT_EQ(row->selectionColor(), nullptr);
}

} // namespace
} // namespace ui
