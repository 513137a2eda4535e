// How a table view looks: its background, stripes and grid, and what it
// tells its row views so that they draw their selection.
#include <algorithm>

#include "ui/Color.h"
#include "ui/TableCellView.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace ui {

std::shared_ptr<Color> TableView::backgroundColor() const
{
    // Without a colour of its own the table asks for the standard one at each call, so nothing is
    // stored.
    return m_backgroundColor ? m_backgroundColor : Color::controlBackgroundColor();
}

std::shared_ptr<Color> TableView::gridColor() const
{
    return m_gridColor ? m_gridColor : Color::gridColor();
}

std::pair<std::shared_ptr<Color>, std::shared_ptr<Color>> TableView::alternatingRowBackgroundColors()
{
    // The first colour is for even rows, counted from 0, and the second for odd ones.
    return { Color::controlBackgroundColor(), Color::colorWithSRGBRed(0.96, 0.96, 0.96, 1) };
}

void TableView::setSelectionHighlightStyle(TableViewSelectionHighlightStyle style)
{
    m_highlightStyle = style;
    updateAllRowAppearances();
}

bool TableView::isEmphasized() const
{
    auto win = window();
    // Selection is emphasized while the window is key and the keyboard is with the table or a view
    // inside it, such as a cell's field being edited.
    if (!win || !win->isKeyWindow())
        return false;
    auto responder = win->firstResponder();
    if (responder.get() == this)
        return true;
    auto view = std::dynamic_pointer_cast<View>(responder);
    return view && view->isDescendantOf(this);
}

void TableView::updateRowAppearance(RowEntry& entry, long row)
{
    auto& rowView = *entry.rowView;
    // The row view gets its whole state first, because the cells below take their background style
    // from it.
    rowView.setSelected(m_selection.contains(row));
    rowView.setEmphasized(isEmphasized());
    rowView.setSelectionHighlightStyle(m_highlightStyle);
    // Plain rows let the table's background show through.
    auto [even, odd] = alternatingRowBackgroundColors();
    // The stripe follows the row's index, so a row that moves by one changes colour and needs this
    // call again.
    rowView.setBackgroundColor(!m_alternatingRows ? nullptr : row % 2 == 0 ? even : odd);
    for (auto& [column, cell] : entry.cells)
        if (auto cellView = std::dynamic_pointer_cast<TableCellView>(cell))
            cellView->setBackgroundStyle(rowView.interiorBackgroundStyle());
}

void TableView::updateAllRowAppearances()
{
    for (auto& [row, entry] : m_rows)
        updateRowAppearance(entry, row);
}

// The window takes or forgets the table as first responder only after these
// return; the rows learn of the change in emphasis when the table draws next.
bool TableView::becomeFirstResponder()
{
    setNeedsDisplay(true);
    return true;
}

bool TableView::resignFirstResponder()
{
    setNeedsDisplay(true);
    return true;
}

void TableView::drawBackgroundInClipRect(const Rect& clipRect)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    // Without stripes a single fill does, if the background is drawn at all. With stripes
    // m_drawsBackground is not consulted.
    if (!m_alternatingRows) {
        if (!m_drawsBackground)
            return;
        context->setFillColor(backgroundColor());
        context->fillRect(clipRect);
        return;
    }
    // Stripes of the rows, continued past the last row at the standard height.
    auto [even, odd] = alternatingRowBackgroundColors();
    // At least 1, so that the loop below moves on and the division is defined even when the
    // standard height and spacing are 0.
    double stride = std::max(1.0, m_rowHeight + m_intercellSpacing.height);
    long row = rowsInRect(clipRect).first;
    double top = rowTop(row);
    if (m_numberOfRows == 0 || clipRect.minY() >= m_rowTops.back()) {
        // Finds the stripe where the clip starts below the rows. With 3 rows ending at 60, a
        // stride of 20 and a clip from 95, 35 / 20 is cut to 1, so row is 4 and top is 80.
        row = m_numberOfRows + static_cast<long>((clipRect.minY() - m_rowTops.back()) / stride);
        top = m_rowTops.back() + static_cast<double>(row - m_numberOfRows) * stride;
    }
    for (; top < clipRect.maxY(); ++row) {
        // Real rows end where their own heights put them; stripes past the last row use the
        // stride.
        double bottom = row < m_numberOfRows ? rowTop(row + 1) : top + stride;
        context->setFillColor(row % 2 == 0 ? even : odd);
        context->fillRect(Rect(clipRect.minX(), top, clipRect.size.width, bottom - top));
        top = bottom;
    }
}

void TableView::drawGridInClipRect(const Rect& clipRect)
{
    auto* context = GraphicsContext::current();
    if (!context || m_gridStyleMask == TableViewGrid::None)
        return;
    context->setFillColor(gridColor());
    if (m_gridStyleMask & TableViewGrid::SolidVertical) {
        auto [first, count] = columnsInRect(clipRect);
        for (long column = first; column < first + count; ++column) {
            double x = rectOfColumn(column).maxX() + m_intercellSpacing.width / 2 - 0.5;
            context->fillRect(Rect(x, clipRect.minY(), 1, clipRect.size.height));
        }
    }
    if (m_gridStyleMask & TableViewGrid::SolidHorizontal) {
        // Horizontal lines stop with the last row, unlike the stripes. Each covers the last unit
        // of its row's height, so a row ending at 40 has its line from 39 to 40.
        auto [first, count] = rowsInRect(clipRect);
        for (long row = first; row < first + count; ++row)
            context->fillRect(Rect(clipRect.minX(), rowTop(row + 1) - 1, clipRect.size.width, 1));
    }
}

void TableView::drawRect(const Rect& dirtyRect)
{
    // The keyboard may have moved since the last drawing, so the emphasis is worked out again
    // here.
    updateAllRowAppearances();
    // Limits the work to what can be seen; if the two rects do not overlap, the requested one is
    // drawn as it is.
    Rect clip = rectIntersection(dirtyRect, visibleRect());
    if (clip.isEmpty())
        clip = dirtyRect;
    // The background is filled before the grid, which it would otherwise cover.
    drawBackgroundInClipRect(clip);
    drawGridInClipRect(clip);
}

} // namespace ui
