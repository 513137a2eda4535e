// Text tables in the layout manager: the paragraphs of one table row sit
// side by side, each in its column after the columns before it, the row as
// tall as its tallest cell, each cell's content at the top, middle or bottom
// of the row; each cell draws the borders its block gives it.
#include <algorithm>

#include "ui/GraphicsContext.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"
#include "ui/TextTable.h"

namespace ui {

namespace {

// Tables span the first container's width; cells given in percent take
// their share of it.
double layoutTablesWidthOf(const LayoutManager& manager)
{
    const auto& containers = manager.textContainers();
    return containers.empty() ? 0 : containers.front()->containerSize().width;
}

bool sameRow(const TextTableBlockRef& a, const TextTableBlockRef& b)
{
    return a && b && a->table() == b->table() && a->startingRow() == b->startingRow()
        && a->startingColumn() > b->startingColumn();
}

} // namespace

// Where a paragraph's first line goes: a cell that carries on the row of the
// cell before it starts at the row's top, any other cell starts a row at y;
// a cell's content starts below its own top padding, border and margin.
double LayoutManager::startOfCell(Paragraph& paragraph, const Paragraph* previous, double y) const
{
    if (!paragraph.cell)
        return y;
    paragraph.rowTop = previous && sameRow(paragraph.cell, previous->cell) ? previous->rowTop : y;
    return paragraph.rowTop + paragraph.cell->insetAtEdge(RectEdge::MinY);
}

// Moves a cell's lines into its column; the row reaches down to the bottom
// of its tallest cell with its bottom insets.
void LayoutManager::placeCell(Paragraph& paragraph, const Paragraph* previous)
{
    if (!paragraph.cell)
        return;
    const double x = paragraph.cell->contentOrigin(layoutTablesWidthOf(*this));
    for (size_t i = paragraph.firstLine; i < m_lines.size(); ++i) {
        m_lines[i].fragment.rect.origin.x += x;
        m_lines[i].usedX += x;
    }
    paragraph.bottom += paragraph.cell->insetAtEdge(RectEdge::MaxY);
    paragraph.cellBottom = paragraph.bottom;
    if (previous && sameRow(paragraph.cell, previous->cell))
        paragraph.bottom = std::max(paragraph.bottom, previous->bottom);
    alignRow(paragraph);
}

// Places the content of each cell of the row that ends with `last` (not yet
// among the laid-out paragraphs) in the row's height as its vertical
// alignment says: at the top, in the middle or at the bottom. A taller cell
// coming later moves the cells before it again.
void LayoutManager::alignRow(Paragraph& last)
{
    const double rowBottom = last.bottom;
    const auto place = [rowBottom, this](Paragraph& cell, size_t endLine) {
        double share = 0;
        switch (cell.cell->verticalAlignment()) {
        case TextBlockVerticalAlignment::Middle: share = 0.5; break;
        case TextBlockVerticalAlignment::Bottom: share = 1; break;
        case TextBlockVerticalAlignment::Top:
        case TextBlockVerticalAlignment::Baseline: break;
        }
        shiftLines(cell, endLine, share * std::max(0.0, rowBottom - cell.cellBottom) - cell.alignShift);
    };
    place(last, m_lines.size());
    size_t endLine = last.firstLine;
    const Paragraph* after = &last;
    for (size_t index = m_paragraphs.size(); index > 0 && sameRow(after->cell, m_paragraphs[index - 1].cell); --index) {
        Paragraph& cell = m_paragraphs[index - 1];
        place(cell, endLine);
        endLine = cell.firstLine;
        after = &cell;
    }
}

bool LayoutManager::nextParagraphContinuesRow() const
{
    auto storage = textStorage();
    if (m_paragraphs.empty() || !m_paragraphs.back().cell || !storage || laidOutEnd() >= storage->length())
        return false;
    return sameRow(TextTableBlock::blockOfAttributes(storage->attributesAtIndex(laidOutEnd())), m_paragraphs.back().cell);
}

void LayoutManager::shiftLines(Paragraph& paragraph, size_t endLine, double shift)
{
    if (shift == 0)
        return;
    for (size_t i = paragraph.firstLine; i < endLine && i < m_lines.size(); ++i)
        m_lines[i].fragment.rect.origin.y += shift;
    paragraph.alignShift += shift;
}

// The border box of the cell a paragraph is: its column's width and its
// row's height, inside the cell's margins.
Rect LayoutManager::cellFrame(size_t index) const
{
    const Paragraph& paragraph = m_paragraphs[index];
    const TextTableBlock& cell = *paragraph.cell;
    double rowBottom = paragraph.bottom;
    for (size_t next = index + 1; next < m_paragraphs.size() && sameRow(m_paragraphs[next].cell, m_paragraphs[next - 1].cell); ++next)
        rowBottom = m_paragraphs[next].bottom;
    const long column = cell.startingColumn();
    const double width = cell.table() ? cell.table()->widthOfColumn(column, layoutTablesWidthOf(*this)) : cell.contentWidth();
    const double left = (cell.table() ? cell.table()->offsetOfColumn(column, layoutTablesWidthOf(*this)) : 0)
        + cell.widthForLayer(TextBlockLayer::Margin, RectEdge::MinX);
    const double top = paragraph.rowTop + cell.widthForLayer(TextBlockLayer::Margin, RectEdge::MinY);
    const double right = left - cell.widthForLayer(TextBlockLayer::Margin, RectEdge::MinX) + width
        - cell.widthForLayer(TextBlockLayer::Margin, RectEdge::MaxX);
    const double bottom = rowBottom - cell.widthForLayer(TextBlockLayer::Margin, RectEdge::MaxY);
    return { left, top, std::max(0.0, right - left), std::max(0.0, bottom - top) };
}

std::vector<TableCellBorder> LayoutManager::tableCellBordersForGlyphRange(base::Range glyphs)
{
    layoutUntil([&] { return laidOutEnd() >= glyphs.max(); });
    std::vector<TableCellBorder> borders;
    for (size_t i = 0; i < m_paragraphs.size(); ++i) {
        const Paragraph& paragraph = m_paragraphs[i];
        if (!paragraph.cell || base::intersectionRange(paragraph.range, glyphs).length == 0)
            continue;
        const bool empty = paragraph.range.length <= 1;
        if (empty && paragraph.cell->table() && paragraph.cell->table()->hidesEmptyCells())
            continue;
        const Rect frame = cellFrame(i);
        for (RectEdge edge : { RectEdge::MinX, RectEdge::MinY, RectEdge::MaxX, RectEdge::MaxY }) {
            const double width = paragraph.cell->widthForLayer(TextBlockLayer::Border, edge);
            const ColorRef& color = paragraph.cell->borderColorForEdge(edge);
            if (width <= 0 || !color)
                continue;
            Rect strip = frame;
            if (edge == RectEdge::MinX || edge == RectEdge::MaxX)
                strip.size.width = std::min(width, frame.size.width);
            else
                strip.size.height = std::min(width, frame.size.height);
            if (edge == RectEdge::MaxX)
                strip.origin.x = frame.maxX() - strip.size.width;
            if (edge == RectEdge::MaxY)
                strip.origin.y = frame.maxY() - strip.size.height;
            borders.push_back({ strip, color });
        }
    }
    return borders;
}

void LayoutManager::drawTableBordersForGlyphRange(base::Range glyphs, Point origin)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    for (const auto& border : tableCellBordersForGlyphRange(glyphs)) {
        context->setFillColor(border.color);
        context->fillRect(rectOffset(border.rect, origin.x, origin.y));
    }
}

} // namespace ui
