// The columns of a table view: their geometry, how they share the table's
// width, and the header that shows their titles.
#include <algorithm>
#include <cmath>

#include "base/NotificationCenter.h"
#include "ui/ClipView.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

namespace ui {

namespace {
// Differences this small count as zero, so that rounding does not keep the sharing loops running.
constexpr double kWidthEpsilon = 1e-9;

// Changes a column's width by up to `delta`; returns the change its limits allowed.
double takeWidth(TableColumn& column, double delta)
{
    double before = column.width();
    column.setWidth(before + delta);
    return column.width() - before;
}
} // namespace

void TableView::addTableColumn(const TableColumnRef& column)
{
    if (!column)
        return;
    // A column belongs to one table at a time, so it leaves its former one first.
    if (auto* previous = column->tableView())
        previous->removeTableColumn(column.get());
    column->setTableView(this);
    m_columns.push_back(column);
    // Rows already shown lack a cell for the new column, so they are made again.
    reloadData();
}

void TableView::removeTableColumn(const TableColumn* column)
{
    auto it = std::find_if(m_columns.begin(), m_columns.end(), [column](const auto& c) { return c.get() == column; });
    if (it == m_columns.end())
        return;
    abortEditing();
    // Cells are stored by column index, and erasing a column changes the indexes after it. The
    // rows are therefore given back first and made again by the tiling in relayout.
    recycleAllRows();
    (*it)->setTableView(nullptr);
    m_columns.erase(it);
    relayout();
}

long TableView::columnWithIdentifier(const std::string& identifier) const
{
    // If several columns share an identifier, the first one is found.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->identifier() == identifier)
            return static_cast<long>(i);
    return -1;
}

TableColumnRef TableView::tableColumnWithIdentifier(const std::string& identifier) const
{
    long column = columnWithIdentifier(identifier);
    return column < 0 ? nullptr : m_columns[static_cast<size_t>(column)];
}

Rect TableView::rectOfColumn(long column) const
{
    if (column < 0 || column >= numberOfColumns())
        return {};
    // Hidden columns add neither width nor spacing: with widths 100, 50 (hidden) and 80 and
    // spacing 3, column 2 starts at 103.
    double x = 0;
    for (long i = 0; i < column; ++i)
        if (!m_columns[static_cast<size_t>(i)]->isHidden())
            x += m_columns[static_cast<size_t>(i)]->width() + m_intercellSpacing.width;
    const auto& c = m_columns[static_cast<size_t>(column)];
    return Rect(x, 0, c->isHidden() ? 0 : c->width(), m_rowTops.back());
}

long TableView::columnAtPoint(Point point) const
{
    for (long i = 0; i < numberOfColumns(); ++i) {
        Rect r = rectOfColumn(i);
        // The spacing between columns belongs to none of them, so a point there gives -1. A hidden
        // column has no width and cannot be hit.
        if (point.x >= r.minX() && point.x < r.maxX())
            return i;
    }
    return -1;
}

// Returns the first column and a count, as rowsInRect does for rows. The count spans hidden
// columns in between: if 1 and 3 meet the rect and 2 is hidden, the result is 1 and 3.
std::pair<long, long> TableView::columnsInRect(const Rect& rect) const
{
    long first = -1;
    long last = -1;
    for (long i = 0; i < numberOfColumns(); ++i) {
        Rect r = rectOfColumn(i);
        if (r.size.width <= 0 || r.maxX() <= rect.minX() || r.minX() >= rect.maxX())
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    return first < 0 ? std::make_pair(0L, 0L) : std::make_pair(first, last - first + 1);
}

double TableView::columnsWidth() const
{
    double width = 0;
    long shown = 0;
    for (const auto& column : m_columns) {
        if (column->isHidden())
            continue;
        width += column->width();
        ++shown;
    }
    // Spacing counts between shown columns and not after the last: three columns have two gaps,
    // and none at all has no gap.
    return width + static_cast<double>(std::max(0L, shown - 1)) * m_intercellSpacing.width;
}

double TableView::clipViewWidth() const
{
    auto clip = std::dynamic_pointer_cast<ClipView>(superview());
    // -1 tells a missing clip view apart from one of zero width.
    return clip ? clip->bounds().size.width : -1;
}

std::vector<TableColumn*> TableView::resizableColumns() const
{
    std::vector<TableColumn*> out;
    for (const auto& column : m_columns)
        if (!column->isHidden() && (column->resizingMask() & TableColumnResizing::Autoresizing))
            out.push_back(column.get());
    return out;
}

// Hands out a change of width, which may be negative, and returns the part that the columns'
// limits did not let it place.
double TableView::distributeWidth(double delta, const std::vector<TableColumn*>& columns, bool uniform)
{
    if (!uniform) {
        for (auto* column : columns) {
            if (std::abs(delta) <= kWidthEpsilon)
                break;
            // What one column cannot take passes on to the next in the given order.
            delta -= takeWidth(*column, delta);
        }
        return delta;
    }
    // Evenly; columns stopped by their limits leave the rest to the others.
    std::vector<TableColumn*> open = columns;
    while (std::abs(delta) > kWidthEpsilon && !open.empty()) {
        // Sharing 30 among three columns gives 10 each; if one can take just 4, the remaining 6
        // goes to the other two as 3 each in the next pass.
        double share = delta / static_cast<double>(open.size());
        std::vector<TableColumn*> roomLeft;
        for (auto* column : open) {
            double taken = takeWidth(*column, share);
            delta -= taken;
            // A column that took less than its share is at its limit and drops out. A pass thus
            // either places the whole change or leaves fewer columns, so the loop ends.
            if (std::abs(taken - share) < kWidthEpsilon)
                roomLeft.push_back(column);
        }
        open = std::move(roomLeft);
    }
    return delta;
}

void TableView::autoresizeColumns(double delta)
{
    auto columns = resizableColumns();
    if (columns.empty())
        return;
    // Keeps columnWidthDidChange from laying out the table for each column; frameDidChange does it
    // once afterwards. The delegate and observers still hear of the single columns.
    m_resizingColumns = true;
    switch (m_autoresizingStyle) {
    case TableViewColumnAutoresizingStyle::None:
        break;
    case TableViewColumnAutoresizingStyle::Uniform:
        distributeWidth(delta, columns, true);
        break;
    case TableViewColumnAutoresizingStyle::Sequential:
        // The list is turned round so that the last column takes the change first, and earlier
        // ones get what it leaves.
        std::reverse(columns.begin(), columns.end());
        distributeWidth(delta, columns, false);
        break;
    case TableViewColumnAutoresizingStyle::ReverseSequential:
        distributeWidth(delta, columns, false);
        break;
    case TableViewColumnAutoresizingStyle::LastColumnOnly:
        distributeWidth(delta, { columns.back() }, false);
        break;
    case TableViewColumnAutoresizingStyle::FirstColumnOnly:
        distributeWidth(delta, { columns.front() }, false);
        break;
    }
    m_resizingColumns = false;
}

void TableView::sizeLastColumnToFit()
{
    // The last shown column gets the whole difference, within its own limits; its resizing mask is
    // not consulted here.
    auto last = std::find_if(m_columns.rbegin(), m_columns.rend(), [](const auto& c) { return !c->isHidden(); });
    if (last == m_columns.rend())
        return;
    (*last)->setWidth((*last)->width() + bounds().size.width - columnsWidth());
}

void TableView::sizeToFit()
{
    m_resizingColumns = true;
    // Shares the free width evenly whatever the autoresizing style is; a table narrower than its
    // columns gives a negative amount and shrinks them.
    distributeWidth(bounds().size.width - columnsWidth(), resizableColumns(), true);
    m_resizingColumns = false;
    // One layout serves all the columns changed while the flag was set.
    columnsDidResize();
}

void TableView::columnWidthDidChange(TableColumn& column, double oldWidth)
{
    // The delegate or an observer may let go of the table during these calls, so it is held until
    // they are done.
    auto keepAlive = self<TableView>();
    // Outside a shared resize the layout comes first, so the delegate and observers are told after
    // it.
    if (!m_resizingColumns)
        columnsDidResize();
    if (auto d = delegate())
        d->columnDidResize(*this, &column, oldWidth);
    if (auto* center = base::NotificationCenter::defaultCenter()) {
        base::Dictionary info;
        info.set(kTableColumnKey, base::Value(column.shared_from_this()));
        info.set(kOldWidthKey, base::Value(oldWidth));
        center->post(kTableViewColumnDidResizeNotification, base::Value(keepAlive), std::move(info));
    }
}

void TableView::columnAppearanceDidChange()
{
    columnsDidResize();
}

void TableView::columnsDidResize()
{
    relayout();
    setNeedsDisplay(true);
    if (m_headerView)
        m_headerView->tableDidLayOutColumns();
}

ViewRef TableView::headerViewForEnclosingScrollView() const
{
    return m_headerView;
}

void TableView::setHeaderView(TableHeaderViewRef header)
{
    // The old header is unlinked even when the same one is set again; the link is then made anew
    // below, and it stays in its superview.
    if (m_headerView)
        m_headerView->setTableView(nullptr);
    if (m_headerView && m_headerView != header)
        m_headerView->removeFromSuperview();
    m_headerView = std::move(header);
    if (m_headerView)
        m_headerView->setTableView(this);
    // The scroll view lays itself out again, as its header may have come, gone or changed.
    if (auto scrollView = enclosingScrollView())
        scrollView->tile();
}

void TableView::headerMouseDownInColumn(long column)
{
    // A column outside the table, such as the -1 that columnAtPoint gives for a gap, does not
    // reach the delegate.
    if (column < 0 || column >= numberOfColumns())
        return;
    if (auto d = delegate())
        d->mouseDownInHeaderOfTableColumn(*this, m_columns[static_cast<size_t>(column)].get());
}

void TableView::headerClickedColumn(long column)
{
    if (column < 0 || column >= numberOfColumns())
        return;
    if (auto d = delegate())
        d->didClickTableColumn(*this, m_columns[static_cast<size_t>(column)].get());
}

} // namespace ui
