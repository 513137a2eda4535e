// Text tables: the cells' blocks with their layers, edges, alignment and
// border colours, the columns the table learns from them, and how a cell's
// paragraph lays out in its content width.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "ui/TextTable.h"

namespace ui {
namespace {

using TextTableLayoutTest = test::LayoutTest;

// A cell of `table` at the column, `width` wide, with `padding` on its left and right.
TextTableBlockRef cell(const TextTableRef& table, long row, long column, double width, double padding)
{
    auto block = TextTableBlock::create(table, row, 1, column, 1);
    block->setContentWidth(width);
    block->setWidth(0, TextBlockLayer::Border);
    block->setWidth(padding, TextBlockLayer::Padding, RectEdge::MinX);
    block->setWidth(padding, TextBlockLayer::Padding, RectEdge::MaxX);
    return block;
}

TEST(TextTableBlockTest, ABlockKeepsItsCellLayersAlignmentAndBorderColours)
{
    auto table = TextTable::create();
    table->setNumberOfColumns(2);
    table->setHidesEmptyCells(true);
    auto block = TextTableBlock::create(table, 3, 0, -1, 2);
    EXPECT_EQ(block->table(), table);
    EXPECT_EQ(block->startingRow(), 3);
    EXPECT_EQ(block->rowSpan(), 1) << "a span is at least one";
    EXPECT_EQ(block->startingColumn(), 0) << "no column before the first";
    EXPECT_EQ(block->columnSpan(), 2);
    block->setWidth(8, TextBlockLayer::Padding, RectEdge::MinX);
    block->setWidth(20, TextBlockLayer::Padding, RectEdge::MaxY);
    block->setWidth(-3, TextBlockLayer::Margin);
    block->setWidth(1, TextBlockLayer::Border, RectEdge::MinX);
    block->setVerticalAlignment(TextBlockVerticalAlignment::Middle);
    block->setBorderColor(Color::colorWithCalibratedWhite(0.75, 1));
    block->setContentWidth(-5);
    EXPECT_EQ(block->widthForLayer(TextBlockLayer::Padding, RectEdge::MinX), 8);
    EXPECT_EQ(block->widthForLayer(TextBlockLayer::Padding, RectEdge::MaxY), 20);
    EXPECT_EQ(block->widthForLayer(TextBlockLayer::Padding, RectEdge::MaxX), 0);
    EXPECT_EQ(block->widthForLayer(TextBlockLayer::Margin, RectEdge::MinY), 0) << "a negative width is none";
    EXPECT_EQ(block->insetAtEdge(RectEdge::MinX), 9);
    EXPECT_EQ(block->contentWidth(), 0);
    EXPECT_EQ(block->verticalAlignment(), TextBlockVerticalAlignment::Middle);
    for (RectEdge edge : { RectEdge::MinX, RectEdge::MinY, RectEdge::MaxX, RectEdge::MaxY })
        EXPECT_DOUBLE_EQ(block->borderColorForEdge(edge)->whiteComponent(), 0.75);
    EXPECT_TRUE(table->hidesEmptyCells());
    EXPECT_EQ(table->numberOfColumns(), 2);
}

TEST(TextTableBlockTest, CellsTellTheTableTheirColumnsAndTravelWithTheText)
{
    auto table = TextTable::create();
    TextAttributes key, value, plain;
    cell(table, 0, 0, 20, 8)->applyToAttributes(key);
    cell(table, 1, 0, 30, 8)->applyToAttributes(key);
    auto valueBlock = cell(table, 0, 1, 40, 8);
    valueBlock->applyToAttributes(value);
    EXPECT_EQ(table->widthOfColumn(0), 46) << "the widest cell with its padding";
    EXPECT_EQ(table->offsetOfColumn(1), 46);
    EXPECT_EQ(valueBlock->contentOrigin(), 54) << "after the first column and its own padding";
    ASSERT_TRUE(value.paragraphStyle);
    EXPECT_EQ(value.paragraphStyle->textBlocks(), (std::vector<TextBlock> { TextBlock(40, TextBlockValueType::Absolute) }));
    AttributedString text("Key:\n", key);
    text.append("value\n", value);
    EXPECT_EQ(TextTableBlock::blockOfAttributes(text.attributesAtIndex(6)), valueBlock);
    EXPECT_EQ(TextTableBlock::blockOfAttributes(plain), nullptr);
    table->noteCellWidth(-1, 30);
    table->noteCellWidth(3, -5);
    EXPECT_EQ(table->widthOfColumn(3), 0) << "bad columns and widths are ignored";
}

TEST_F(TextTableLayoutTest, ACellLaysOutInItsContentWidthAndTruncatesInTheMiddle)
{
    auto table = TextTable::create();
    TextAttributes attributes;
    ParagraphStyle style;
    style.setLineBreakMode(LineBreakMode::ByTruncatingMiddle);
    attributes.paragraphStyle = style;
    cell(table, 0, 1, 40, 8)->applyToAttributes(attributes);
    EXPECT_EQ(attributes.paragraphStyle->lineBreakMode(), LineBreakMode::ByTruncatingMiddle) << "the style is kept";
    append("abcdefghijklmnop", attributes);
    EXPECT_EQ(manager->numberOfLineFragments(), 1u);
    const base::Range hidden = manager->truncatedGlyphRangeInLineFragmentForGlyphAtIndex(0);
    ASSERT_NE(hidden.location, base::kNotFound);
    EXPECT_GT(hidden.location, 0u) << "the head stays";
    EXPECT_LT(hidden.max(), 16u) << "the tail stays";
    EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(0).size.width, 40);
}

// Two rows of two cells, each cell with a 1-wide grey border and 4 of
// padding on its left and right: column 0 holds 20 of content, column 1
// 20 as well, so each column is 30 wide. The long value wraps in its column.
TEST_F(TextTableLayoutTest, CellsOfARowSitSideBySideInTheirColumnsWithTheirBorders)
{
    auto table = TextTable::create();
    table->setNumberOfColumns(2);
    auto grey = Color::colorWithCalibratedWhite(0.75, 1);
    const std::vector<std::tuple<long, long, std::string>> cells { { 0, 0, "ab\n" }, { 0, 1, "cd\n" },
                                                                   { 1, 0, "ef\n" }, { 1, 1, "ghijklmn\n" } };
    for (const auto& [row, column, text] : cells) {
        auto block = cell(table, row, column, 20, 4);
        block->setWidth(1, TextBlockLayer::Border);
        block->setBorderColor(grey);
        TextAttributes attributes;
        block->applyToAttributes(attributes);
        append(text, attributes);
    }
    struct Place {
        uint64_t glyph;
        Point origin;
    };
    // Content starts after the border and padding (5); the second column at 30 + 5.
    // Row 0 is 1 + 12 + 1 high; row 1 takes the two lines of its long cell.
    for (const Place& place : { Place { 0, { 5, 1 } }, Place { 3, { 35, 1 } }, Place { 6, { 5, 15 } },
                                Place { 9, { 35, 15 } }, Place { 13, { 35, 27 } } }) {
        const Rect line = manager->lineFragmentRectForGlyphAtIndex(place.glyph);
        EXPECT_EQ(line.origin, place.origin) << "glyph " << place.glyph;
        EXPECT_LE(line.size.width, 20) << "glyph " << place.glyph << " stays in its column";
    }
    const auto borders = manager->tableCellBordersForGlyphRange({ 0, storage->length() });
    ASSERT_EQ(borders.size(), 16u) << "four edges of four cells";
    for (const auto& border : borders)
        EXPECT_TRUE(border.color->isEqualToColor(*grey));
    EXPECT_EQ(borders[0].rect, Rect(0, 0, 1, 14)) << "the first cell's left edge, as tall as its row";
    EXPECT_EQ(borders[6].rect, Rect(59, 0, 1, 14)) << "the second cell's right edge";
    EXPECT_EQ(borders[8].rect, Rect(0, 14, 1, 26)) << "the short cell of row 1 is as tall as the long one";
    EXPECT_EQ(borders[15].rect, Rect(30, 39, 30, 1)) << "the long cell's bottom edge";
    EXPECT_EQ(manager->usedRectForTextContainer(container.get()).maxY(), 40 + 12) << "the table, then the empty last line";
}

// A row of three cells, the tallest (two lines) first in one row and last in
// the next: a middle cell's content sits halfway down the room the tallest
// leaves it, a bottom cell's at the bottom, a top cell's at the top.
TEST_F(TextTableLayoutTest, CellsSitAtTheTopMiddleOrBottomOfTheirRow)
{
    using Align = TextBlockVerticalAlignment;
    auto table = TextTable::create();
    table->setNumberOfColumns(3);
    const std::vector<std::tuple<long, long, std::string, Align>> cells {
        { 0, 0, "ab\n", Align::Middle },        { 0, 1, "cd\n", Align::Bottom }, { 0, 2, "ghijklmn\n", Align::Top },
        { 1, 0, "ghijklmn\n", Align::Top }, { 1, 1, "ab\n", Align::Middle },  { 1, 2, "cd\n", Align::Bottom },
    };
    for (const auto& [row, column, text, alignment] : cells) {
        auto block = cell(table, row, column, 20, 4);
        block->setWidth(1, TextBlockLayer::Border);
        block->setVerticalAlignment(alignment);
        TextAttributes attributes;
        block->applyToAttributes(attributes);
        append(text, attributes);
    }
    struct Place {
        const char* what;
        uint64_t glyph;
        Point origin;
    };
    // Each row is 1 + 24 + 1 high; a one-line cell has 12 to spare.
    const Place places[] = {
        { "middle, before the tall cell", 0, { 5, 1 + 6 } },
        { "bottom, before the tall cell", 3, { 35, 1 + 12 } },
        { "the tall cell's first line", 6, { 65, 1 } },
        { "its second line", 10, { 65, 13 } },
        { "the tall cell first in its row", 15, { 5, 27 } },
        { "middle, after the tall cell", 24, { 35, 27 + 6 } },
        { "bottom, after the tall cell", 27, { 65, 27 + 12 } },
    };
    for (const Place& place : places)
        EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(place.glyph).origin, place.origin) << place.what;
}

// Cells in percent of the table's width (the 100-wide container): a 60 %
// first column and a 40 % second one, each cell with 7 of padding all round
// and a 1-wide border on its lower edge only, content in the middle of its row.
TEST_F(TextTableLayoutTest, CellsInPercentTakeTheirShareOfTheTableWidth)
{
    auto table = TextTable::create();
    table->setNumberOfColumns(2);
    auto grey = Color::colorWithCalibratedWhite(0.85, 1);
    const std::vector<std::tuple<long, std::string>> cells { { 0, "ab\n" }, { 1, "cdefghijk\n" } };
    for (const auto& [column, text] : cells) {
        auto block = TextTableBlock::create(table, 0, 1, column, 1);
        block->setContentWidth(column == 0 ? 60 : 40, TextBlockValueType::Percentage);
        block->setWidth(7, TextBlockLayer::Padding);
        block->setWidth(1, TextBlockLayer::Border, RectEdge::MaxY);
        block->setBorderColor(grey, RectEdge::MaxY);
        block->setVerticalAlignment(TextBlockVerticalAlignment::Middle);
        TextAttributes attributes;
        block->applyToAttributes(attributes);
        ASSERT_TRUE(attributes.paragraphStyle);
        EXPECT_EQ(attributes.paragraphStyle->textBlocks()[0].contentWidthValueType(), TextBlockValueType::Percentage);
        append(text, attributes);
    }
    EXPECT_EQ(table->widthOfColumn(0), 0) << "unknown until the table's width is";
    EXPECT_EQ(table->widthOfColumn(0, 100), 74);
    EXPECT_EQ(table->offsetOfColumn(1, 100), 74);
    // The second cell wraps in its 40 and sits at the top; the first is
    // centred in the two-line row.
    EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(3).origin, Point(81, 7));
    EXPECT_LE(manager->lineFragmentRectForGlyphAtIndex(3).size.width, 40);
    EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(11).origin, Point(81, 19));
    EXPECT_EQ(manager->lineFragmentRectForGlyphAtIndex(0).origin, Point(7, 7 + 6));
    const auto borders = manager->tableCellBordersForGlyphRange({ 0, storage->length() });
    ASSERT_EQ(borders.size(), 2u) << "only the lower edges";
    EXPECT_EQ(borders[0].rect, Rect(0, 38, 74, 1));
    EXPECT_EQ(borders[1].rect, Rect(74, 38, 54, 1));
    EXPECT_TRUE(borders[1].color->isEqualToColor(*grey));
}

} // namespace
} // namespace ui
