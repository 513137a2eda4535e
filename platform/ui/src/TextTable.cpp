/*
 * Works out where table cells start across a line of text. A block, when applied to a cell's
 * attributes, reports its content width plus its side insets to the table it points to, either as
 * an absolute width or as a percentage. The table keeps the largest report per column, and
 * contentOrigin later adds up the columns to the left. Offsets therefore depend on which cells
 * have been applied so far, and a block's widths must be set before it is applied.
 */
#include "ui/TextTable.h"

#include <algorithm>

#include "ui/ParagraphStyle.h"

namespace ui {

void TextTable::noteCellWidth(long column, double width)
{
    if (column < 0 || width <= 0)
        return;
    // A column seen for the first time starts at 0, so the first positive width is taken; later
    // ones can widen the column but not narrow it.
    double& known = m_columnWidths[column];
    known = std::max(known, width);
}

void TextTable::noteCellPercentage(long column, double percent, double insets)
{
    if (column < 0 || percent <= 0)
        return;
    auto& known = m_columnPercentages[column];
    // Percentage and insets are kept as a pair from one cell. On a tie the later cell's insets
    // replace the earlier ones, even if they are smaller.
    if (percent >= known.first)
        known = { percent, std::max(0.0, insets) };
}

double TextTable::widthOfColumn(long column, double tableWidth) const
{
    auto found = m_columnWidths.find(column);
    double width = found == m_columnWidths.end() ? 0 : found->second;
    auto percentage = m_columnPercentages.find(column);
    // The percentage covers the content and the insets come on top: 25 percent of a 400 wide table
    // with insets of 10 gives 110, which beats a noted width of 80. Without a positive table width
    // the noted width stands alone.
    if (tableWidth > 0 && percentage != m_columnPercentages.end())
        width = std::max(width, tableWidth * percentage->second.first / 100 + percentage->second.second);
    return width;
}

double TextTable::offsetOfColumn(long column, double tableWidth) const
{
    double offset = 0;
    for (long index = 0; index < column; ++index)
        offset += widthOfColumn(index, tableWidth);
    return offset;
}

std::shared_ptr<TextTableBlock> TextTableBlock::create(const TextTableRef& table, long row, long rowSpan, long column,
                                                       long columnSpan)
{
    std::shared_ptr<TextTableBlock> block(new TextTableBlock());
    block->m_table = table;
    block->m_startingRow = std::max(0L, row);
    block->m_rowSpan = std::max(1L, rowSpan);
    block->m_startingColumn = std::max(0L, column);
    block->m_columnSpan = std::max(1L, columnSpan);
    return block;
}

std::shared_ptr<TextTableBlock> TextTableBlock::blockOfAttributes(const TextAttributes& attributes)
{
    const base::Value value = attributes.customValue(kAttributeName);
    return value.isObject() ? std::dynamic_pointer_cast<TextTableBlock>(value.object()) : nullptr;
}

double TextTableBlock::widthForLayer(TextBlockLayer layer, RectEdge edge) const { return m_widths[index(layer)][index(edge)]; }

void TextTableBlock::setWidth(double width, TextBlockLayer layer, RectEdge edge)
{
    m_widths[index(layer)][index(edge)] = std::max(0.0, width);
}

void TextTableBlock::setWidth(double width, TextBlockLayer layer)
{
    for (RectEdge edge : { RectEdge::MinX, RectEdge::MinY, RectEdge::MaxX, RectEdge::MaxY })
        setWidth(width, layer, edge);
}

double TextTableBlock::insetAtEdge(RectEdge edge) const
{
    double inset = 0;
    for (const auto& layer : m_widths)
        inset += layer[index(edge)];
    return inset;
}

double TextTableBlock::contentOrigin(double tableWidth) const
{
    return (m_table ? m_table->offsetOfColumn(m_startingColumn, tableWidth) : 0) + insetAtEdge(RectEdge::MinX);
}

void TextTableBlock::applyToAttributes(TextAttributes& attributes) const
{
    ParagraphStyle style = attributes.paragraphStyle.value_or(ParagraphStyle::defaultParagraphStyle());
    // This replaces whatever text blocks the style had, while its other settings stay.
    style.setTextBlocks({ TextBlock(m_contentWidth, m_contentWidthType) });
    attributes.paragraphStyle = style;
    // shared_from_this needs a shared_ptr that already owns the block, which create() provides.
    // The block goes under the key that blockOfAttributes reads.
    auto me = std::const_pointer_cast<TextTableBlock>(std::static_pointer_cast<const TextTableBlock>(shared_from_this()));
    attributes.setCustom(kAttributeName, base::Value(me));
    if (!m_table || m_contentWidth <= 0)
        return;
    const double insets = insetAtEdge(RectEdge::MinX) + insetAtEdge(RectEdge::MaxX);
    if (m_contentWidthType == TextBlockValueType::Percentage)
        m_table->noteCellPercentage(m_startingColumn, m_contentWidth, insets);
    else
        m_table->noteCellWidth(m_startingColumn, m_contentWidth + insets);
}

} // namespace ui
