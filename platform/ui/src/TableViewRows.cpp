// The row and cell views of a table view: made for the rows in or near the
// visible rect, given back to the reuse pool (by identifier, when they have
// one) when their rows leave it.
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/TableView.h"

#include "ui/TableCellView.h"

namespace ui {

namespace {
// Rows this far beyond the visible rect (in rows of the standard height) are
// prepared too, so that a small scroll finds its views ready.
constexpr double kPreparedMarginRows = 1;

// Lets go of the views of rows taken out of the table (in row order): first
// they leave their superviews, the last row first, so that each row view
// leaves the end of the table's subviews instead of the front (removing the
// front one moves every later one: letting go of many rows front first takes
// time in the square of their number); then `recycle` gives each view to the
// reuse pool in row order, cells before their row view, as letting the rows go
// one by one does.
template <class RowEntry, class Recycle>
void letGoOfRows(std::vector<RowEntry>& entries, const Recycle& recycle)
{
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        for (const auto& [column, cell] : entry->cells)
            if (cell)
                cell->removeFromSuperview();
        entry->rowView->removeFromSuperview();
    }
    for (auto& entry : entries) {
        for (const auto& [column, cell] : entry.cells)
            if (cell)
                recycle(cell);
        recycle(std::move(entry.rowView));
    }
}
} // namespace

ViewRef TableView::makeViewWithIdentifier(const std::string& identifier, const void*)
{
    auto& pool = m_reusePool[identifier];
    if (!pool.empty()) {
        ViewRef view = pool.back();
        pool.pop_back();
        return view;
    }
    auto maker = m_makers.find(identifier);
    if (maker == m_makers.end() || !maker->second)
        return nullptr;
    ViewRef view = maker->second();
    if (view)
        view->setIdentifier(identifier);
    return view;
}

void TableView::registerViewMaker(const std::string& identifier, ViewMaker maker)
{
    m_makers[identifier] = std::move(maker);
}

ViewRef TableView::viewAtColumn(long column, long row, bool makeIfNecessary)
{
    if (column < 0 || column >= numberOfColumns() || row < 0 || row >= m_numberOfRows)
        return nullptr;
    auto it = m_rows.find(row);
    if (it == m_rows.end() && !makeIfNecessary)
        return nullptr;
    RowEntry& entry = it == m_rows.end() ? makeRow(row) : it->second;
    auto cell = entry.cells.find(column);
    return cell == entry.cells.end() ? nullptr : cell->second;
}

TableRowViewRef TableView::rowViewAtRow(long row, bool makeIfNecessary)
{
    if (row < 0 || row >= m_numberOfRows)
        return nullptr;
    auto it = m_rows.find(row);
    if (it != m_rows.end())
        return it->second.rowView;
    return makeIfNecessary ? makeRow(row).rowView : nullptr;
}

// A row view stands where its row is, so its place names the row at once;
// one that does not (rows being moved) is looked for among the rows.
long TableView::rowForView(const View* view) const
{
    const View* rowView = view;
    while (rowView) {
        const ViewRef parent = rowView->superview();
        if (parent.get() == this)
            break;
        rowView = parent.get();
    }
    if (rowView && m_rowTops.size() > 1) {
        const double middle = rowView->frame().origin.y + rowView->frame().size.height / 2;
        const long row = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), middle) - m_rowTops.begin() - 1;
        const auto it = m_rows.find(row);
        if (it != m_rows.end() && it->second.rowView.get() == rowView)
            return row;
    }
    for (const auto& [row, entry] : m_rows)
        if (view && (view == entry.rowView.get() || view->isDescendantOf(entry.rowView.get())))
            return row;
    return -1;
}

long TableView::columnForView(const View* view) const
{
    long row = rowForView(view);
    if (row < 0)
        return -1;
    for (const auto& [column, cell] : m_rows.at(row).cells)
        if (cell && view->isDescendantOf(cell.get()))
            return column;
    return -1;
}

void TableView::enumerateAvailableRowViews(const std::function<void(TableRowView&, long row)>& block) const
{
    auto rows = m_rows; // the block may reload
    for (const auto& [row, entry] : rows)
        block(*entry.rowView, row);
}

void TableView::tile()
{
    if (isUpdating())
        return;
    double margin = kPreparedMarginRows * (m_rowHeight + m_intercellSpacing.height);
    Rect visible = visibleRect();
    auto [first, count] = rowsInRect(Rect(visible.origin.x, visible.minY() - margin, visible.size.width,
                                          visible.size.height + 2 * margin));
    std::vector<RowEntry> gone;
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        const long row = it->first;
        if ((row < first || row >= first + count) && row != m_editing.row) { // the edited cell stays
            gone.push_back(std::move(it->second));
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }
    letGoOfRows(gone, [this](ViewRef view) { recycleCell(std::move(view)); });
    for (long row = first; row < first + count; ++row)
        if (!m_rows.count(row))
            makeRow(row);
}

TableView::RowEntry& TableView::makeRow(long row)
{
    RowEntry& entry = m_rows[row];
    entry.rowView = makeRowView(row);
    if (!entry.rowView)
        entry.rowView = TableRowView::create();
    entry.groupRow = isGroupRowFromDelegate(row);
    entry.rowView->setGroupRowStyle(entry.groupRow);
    long columns = entry.groupRow ? std::min(1L, numberOfColumns()) : numberOfColumns();
    for (long column = 0; column < columns; ++column)
        fillCell(entry, column, row);
    updateRowAppearance(entry, row);
    addSubview(entry.rowView);
    placeRow(entry, row);
    if (auto d = delegate())
        d->didAddRowView(*this, *entry.rowView, row);
    return entry;
}

void TableView::fillCell(RowEntry& entry, long column, long row)
{
    ViewRef cell = makeCellView(entry.groupRow ? nullptr : m_columns[static_cast<size_t>(column)].get(), row);
    entry.cells[column] = cell;
    if (!cell)
        return;
    entry.rowView->addSubview(cell);
    const auto content = m_contentController.lock();
    auto* cellView = dynamic_cast<TableCellView*>(cell.get());
    if (content && cellView && row < static_cast<long>(content->arrangedObjects().size()))
        cellView->setObjectValue(content->arrangedObjects()[static_cast<size_t>(row)]);
}

void TableView::placeRow(RowEntry& entry, long row)
{
    Rect rect = rectOfRow(row);
    rect.size.height = std::max(0.0, rect.size.height - m_intercellSpacing.height);
    entry.rowView->setFrame(rect);
    for (auto& [column, cell] : entry.cells) {
        if (!cell)
            continue;
        Rect c = entry.groupRow ? Rect(0, 0, rect.size.width, 0) : rectOfColumn(column);
        cell->setFrame(Rect(c.origin.x, 0, c.size.width, rect.size.height));
    }
}

void TableView::recycleCell(ViewRef cell)
{
    cell->removeFromSuperview();
    if (!cell->identifier().empty())
        m_reusePool[cell->identifier()].push_back(std::move(cell));
}

void TableView::recycleRow(long row)
{
    auto it = m_rows.find(row);
    if (it == m_rows.end())
        return;
    std::vector<RowEntry> entry;
    entry.push_back(std::move(it->second));
    m_rows.erase(it);
    // A row view with an identifier goes back to the pool like a cell view,
    // for a delegate that makes its row views with makeViewWithIdentifier.
    letGoOfRows(entry, [this](ViewRef view) { recycleCell(std::move(view)); });
}

void TableView::recycleAllRows()
{
    std::vector<RowEntry> all;
    for (auto& [row, entry] : m_rows)
        all.push_back(std::move(entry));
    m_rows.clear();
    letGoOfRows(all, [this](ViewRef view) { recycleCell(std::move(view)); });
}

} // namespace ui
