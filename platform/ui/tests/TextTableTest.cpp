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

} // namespace
} // namespace ui
