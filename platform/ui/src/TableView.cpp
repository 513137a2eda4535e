/*
 * Keeps the vertical layout of a table and the changes that alter it: reloads, inserts, removals,
 * resizing and scrolling. Row positions live in m_rowTops, a running sum with one more entry than
 * there are rows, so that a row's height is the difference of two neighbours and a lookup is a
 * binary search. A full change goes through relayout, which measures the rows, resizes the table,
 * places the existing row views and tiles. Inserts and removals patch the sums in place while
 * these match the row count. Inside a group of updates the work waits for endUpdates.
 */
#include "ui/TableView.h"

#include <algorithm>

#include "base/NotificationCenter.h"
#include "ui/ClipView.h"

namespace ui {

TableViewRef TableView::create(const Rect& frame)
{
    return TableViewRef(new TableView(frame));
}

TableView::TableView(const Rect& frame)
    : Control(frame)
{
    // The sums start with the top of row 0, so m_rowTops.back() is valid, and gives a height of 0,
    // before any row exists.
    m_rowTops.push_back(0);
    setHeaderView(TableHeaderView::create());
}

TableView::~TableView()
{
    // Passing false returns before shared_from_this is reached; that call would throw here, as no
    // shared pointer owns the table any more.
    observeEditedField(false);
    observeClipView(false);
    setHeaderView(nullptr);
    // Columns are shared and may outlive the table, so their plain pointer back to it is cleared.
    for (const auto& column : m_columns)
        column->setTableView(nullptr);
}

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& source)
{
    m_dataSource = source;
    reloadData();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate)
{
    m_delegate = delegate;
    reloadData();
}

void TableView::setRowHeight(double height)
{
    // A negative height becomes 0 here. From the delegate, a negative height means "use this one"
    // instead.
    m_rowHeight = std::max(0.0, height);
    noteHeightOfRowsWithIndexesChanged({});
}

void TableView::setIntercellSpacing(Size spacing)
{
    m_intercellSpacing = spacing;
    noteHeightOfRowsWithIndexesChanged({});
}

double TableView::rowTop(long row) const
{
    // The row is clamped: -1 gives the top of row 0, and the row count or more gives the bottom of
    // the last row, which lets callers ask for rowTop(row + 1).
    return m_rowTops[static_cast<size_t>(std::clamp(row, 0L, m_numberOfRows))];
}

Rect TableView::rectOfRow(long row) const
{
    if (row < 0 || row >= m_numberOfRows)
        return {};
    // The height includes the intercell spacing, which the row geometry adds to each step;
    // placeRow takes it off again for the views.
    return Rect(0, rowTop(row), bounds().size.width, rowTop(row + 1) - rowTop(row));
}

// Returns the first row and a count. With tops 0, 20, 40, 60, a rect from 20 to 40 gives
// upper_bound 2, so first is 1, and lower_bound 2, so the count is 1: a row that merely touches
// the rect's edge is left out.
std::pair<long, long> TableView::rowsInRect(const Rect& rect) const
{
    if (m_numberOfRows == 0 || rect.size.height <= 0 || rect.maxY() <= 0 || rect.minY() >= m_rowTops.back())
        return { 0, 0 };
    auto first = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), rect.minY()) - m_rowTops.begin() - 1;
    auto end = std::lower_bound(m_rowTops.begin(), m_rowTops.end(), rect.maxY()) - m_rowTops.begin();
    // A rect that starts above the table finds position 0 and would give -1 here; tile asks for
    // such rects because of its margin.
    first = std::max<long>(first, 0);
    end = std::min<long>(end, m_numberOfRows);
    return { first, std::max<long>(end - first, 0) };
}

long TableView::rowAtPoint(Point point) const
{
    if (point.y < 0 || point.y >= m_rowTops.back() || point.x < 0 || point.x >= bounds().size.width)
        return -1;
    // A point on a boundary belongs to the lower row: with tops 0, 20, 40, y = 20 gives row 1. The
    // test against the last sum keeps the result below the row count.
    return std::upper_bound(m_rowTops.begin(), m_rowTops.end(), point.y) - m_rowTops.begin() - 1;
}

Rect TableView::frameOfCellAtColumn(long column, long row) const
{
    Rect c = rectOfColumn(column);
    Rect r = rectOfRow(row);
    // A hidden column or a row outside the table gives an empty rect, and so no cell frame.
    if (c.isEmpty() || r.isEmpty())
        return {};
    return Rect(c.origin.x, r.origin.y, c.size.width, r.size.height - m_intercellSpacing.height);
}

void TableView::scrollRowToVisible(long row)
{
    if (row < 0 || row >= m_numberOfRows)
        return;
    if (auto clip = std::dynamic_pointer_cast<ClipView>(superview()))
        clip->scrollRectToVisible(rectOfRow(row));
    tile();
}

// Measures all rows afresh, from one list of heights if the delegate gives a fitting one,
// otherwise by asking row by row.
void TableView::recomputeRowGeometry()
{
    const auto d = delegate(); // held for the whole pass, not looked up per row
    const size_t rows = static_cast<size_t>(m_numberOfRows);
    m_rowTops.resize(rows + 1);
    m_rowTops[0] = 0;
    // Each row's top is the one before plus a step worked out apart from it,
    // so that the running sum is the only chain through the rows.
    double top = 0;
    const std::vector<double>* heights = d ? heightsOfAllRowsFromDelegate(*d) : nullptr;
    // A list of another length cannot be matched to the rows, so it is ignored and the rows are
    // asked one at a time.
    if (heights && heights->size() == rows) {
        const double rowHeight = m_rowHeight;
        const double spacing = m_intercellSpacing.height;
        for (size_t row = 0; row < rows; ++row) {
            const double height = (*heights)[row];
            // A negative height stands for the standard one, while 0 is kept. With heights 30 and
            // -1, a standard height of 20 and spacing 2, the tops are 0, 32 and 54.
            top += (height < 0 ? rowHeight : height) + spacing;
            m_rowTops[row + 1] = top;
        }
        return;
    }
    // Lets heightOfRowFromDelegate skip taking a shared pointer for each row. The local d keeps
    // the delegate alive meanwhile, so this plain pointer must be cleared before d goes.
    m_measuringDelegate = d.get();
    for (size_t row = 0; row < rows; ++row) {
        top += heightOfRowFromDelegate(static_cast<long>(row)) + m_intercellSpacing.height;
        m_rowTops[row + 1] = top;
    }
    m_measuringDelegate = nullptr;
}

const std::vector<double>* TableView::heightsOfAllRowsFromDelegate(TableViewDelegate& d) { return d.heightsOfAllRows(*this); }

void TableView::resizeToFitRows()
{
    // As wide as the clip view shows (in one), never narrower than the columns.
    double clipWidth = clipViewWidth();
    // A clip width of -1 means there is no clip view; the table then keeps its own width unless
    // the columns need more.
    double width = std::max(clipWidth >= 0 ? clipWidth : frame().size.width, columnsWidth());
    // While this is set, frameDidChange neither resizes the columns nor calls relayout, which
    // would lead back here.
    m_sizingToColumns = true;
    setFrameSize(Size { width, m_rowTops.back() });
    m_sizingToColumns = false;
}

void TableView::reloadData()
{
    // The edit ends and the views are given back while the old rows still stand; the new count is
    // read after that.
    abortEditing();
    recycleAllRows();
    m_numberOfRows = std::max(0L, rowCountFromSource());
    // Rows past the new end leave the selection: with 3 rows, a selection of 1 and 5 becomes 1.
    // setSelection is called just when something was dropped.
    IndexSet kept;
    for (long row : m_selection)
        if (row < m_numberOfRows)
            kept.add(row);
    if (!(kept == m_selection))
        setSelection(kept);
    relayout();
}

void TableView::reloadDataForRowIndexes(const IndexSet& rows, const IndexSet& columns)
{
    for (long row : rows) {
        auto it = m_rows.find(row);
        // A row without views has nothing to refresh; makeRow asks for its cells when it comes
        // near the visible rect.
        if (it == m_rows.end())
            continue;
        for (long column : columns) {
            if (column < 0 || column >= numberOfColumns())
                continue;
            // A group row has a single cell, stored under column 0.
            if (it->second.groupRow && column != 0)
                continue;
            if (auto cell = it->second.cells[column])
                recycleCell(cell);
            fillCell(it->second, column, row);
        }
        // New cells have no frame yet. The row's height is not asked again here.
        placeRow(it->second, row);
    }
}

void TableView::noteNumberOfRowsChanged()
{
    m_numberOfRows = std::max(0L, rowCountFromSource());
    // The iterator steps on before recycleRow erases the entry it pointed to; a map's other
    // iterators stay valid.
    for (auto it = m_rows.lower_bound(m_numberOfRows); it != m_rows.end();)
        recycleRow((it++)->first);
    relayout();
}

void TableView::noteHeightOfRowsWithIndexesChanged(const IndexSet&)
{
    // The set of rows is not used: all heights are measured again.
    relayout();
}

// At the end of a group of updates the rows it inserted are measured and
// everything is placed once; a change that needs every row measured again
// (a reload, a height change) lays all out again instead.
void TableView::endUpdates()
{
    // Groups nest, and the work is done when the outermost one ends. A call without an open group
    // does nothing.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    if (m_needsRelayout) {
        relayout();
    } else if (m_needsPlacement) {
        m_needsPlacement = false;
        // Rows inserted in the group have no height so far, so they are measured before anything
        // is placed by the sums.
        measureRowsAwaitingHeight();
        placeRowsInGeometry();
    }
}

void TableView::relayout()
{
    if (isUpdating()) {
        m_needsRelayout = true;
        return;
    }
    m_needsRelayout = false;
    m_needsPlacement = false;
    // The full measurement that follows covers the rows still waiting for a height.
    m_rowsAwaitingHeight.clear();
    recomputeRowGeometry();
    placeRowsInGeometry();
}

void TableView::placeRowsInGeometry()
{
    // The table is resized first because row views take their width from its bounds.
    resizeToFitRows();
    for (auto& [row, entry] : m_rows)
        placeRow(entry, row);
    updateAllRowAppearances(); // rows that moved change stripes
    tile();
}

// An insert or a removal asks the height of the rows it adds only: the
// others keep theirs and move by what changed. Inside a group of updates the
// new rows are measured when the group ends, when the data agrees with them.
void TableView::insertRowsAtIndexes(const IndexSet& rows, uint32_t)
{
    // Read before the loop, since the count and the sums differ for a moment at each step.
    const bool inPlace = isGeometryCurrent();
    // Indexes are places in the finished table: inserting 1 and 3 into A, B, C gives A, new, B,
    // new, C. Going upwards, a row already has its final index when its height is asked. An index
    // equal to the count appends; one beyond it ends the loop.
    for (long row : rows) {
        if (row > m_numberOfRows)
            break;
        shiftRows(row, 1);
        ++m_numberOfRows;
        if (inPlace)
            insertRowGeometry(row);
    }
    finishRowChange(inPlace);
}

// With sums that no longer fit, everything is laid out again; inside a group relayout just notes
// this, and it then takes precedence over plain placement.
void TableView::finishRowChange(bool inPlace)
{
    if (!inPlace)
        relayout();
    else if (isUpdating())
        m_needsPlacement = true;
    else
        placeRowsInGeometry();
}

bool TableView::isGeometryCurrent() const
{
    // Holds when the sums have one entry per row plus the closing one and no full layout is
    // pending.
    return !m_needsRelayout && m_rowTops.size() == static_cast<size_t>(m_numberOfRows) + 1;
}

void TableView::insertRowGeometry(long row)
{
    const auto place = static_cast<size_t>(row);
    if (isUpdating()) { // no height until the group ends
        // Waiting rows at or after the new one move down first, so that their marks stay with
        // them.
        m_rowsAwaitingHeight.shift(row, 1);
        m_rowsAwaitingHeight.add(row);
        // Repeating the top gives the row no height for now: inserting at 1 into 0, 20, 40 gives
        // 0, 20, 20, 40.
        m_rowTops.insert(m_rowTops.begin() + static_cast<long>(place) + 1, m_rowTops[place]);
        return;
    }
    const double height = heightOfRowFromDelegate(row) + m_intercellSpacing.height;
    // Inserting a step of 30 at row 1 into 0, 20, 40 gives 0, 20, 50, 40 first; the loop then
    // moves the last entry to 70.
    m_rowTops.insert(m_rowTops.begin() + static_cast<long>(place) + 1, m_rowTops[place] + height);
    for (size_t next = place + 2; next < m_rowTops.size(); ++next)
        m_rowTops[next] += height;
}

// The rows inserted during a group of updates get their heights, and the
// rows after each move down by them, in one pass.
void TableView::measureRowsAwaitingHeight()
{
    if (m_rowsAwaitingHeight.empty())
        return;
    // The sum of new steps so far is added to each later bottom. For 0, 20, 20, 40 with row 1
    // waiting and a step of 30, the result is 0, 20, 50, 70.
    double added = 0;
    for (long row = m_rowsAwaitingHeight.firstIndex(); row < m_numberOfRows; ++row) {
        if (m_rowsAwaitingHeight.contains(row))
            added += heightOfRowFromDelegate(row) + m_intercellSpacing.height;
        m_rowTops[static_cast<size_t>(row) + 1] += added;
    }
    m_rowsAwaitingHeight.clear();
}

// Takes out the row's bottom and moves later ones up. Removing row 1 from 0, 20, 50, 70 leaves 0,
// 20, 70, then 0, 20, 40. A row still waiting for its height moves nothing.
void TableView::removeRowGeometry(long row)
{
    if (isUpdating())
        m_rowsAwaitingHeight.shift(row + 1, -1);
    const auto place = static_cast<size_t>(row);
    const double height = m_rowTops[place + 1] - m_rowTops[place];
    m_rowTops.erase(m_rowTops.begin() + static_cast<long>(place) + 1);
    for (size_t next = place + 1; next < m_rowTops.size(); ++next)
        m_rowTops[next] -= height;
}

void TableView::removeRowsAtIndexes(const IndexSet& rows, uint32_t)
{
    // The edit is ended while its row and field are still in the table.
    if (rows.contains(m_editing.row))
        abortEditing();
    size_t selectedBefore = m_selection.count();
    const bool inPlace = isGeometryCurrent();
    // Going from the last row back keeps the smaller indexes valid while rows are removed.
    for (auto it = std::make_reverse_iterator(rows.end()); it != std::make_reverse_iterator(rows.begin()); ++it) {
        long row = *it;
        if (row >= m_numberOfRows)
            continue;
        // The row's entry must be gone before the shift, because the next row moves to its key and
        // merge does not replace an existing entry.
        recycleRow(row);
        shiftRows(row + 1, -1);
        --m_numberOfRows;
        if (inPlace)
            removeRowGeometry(row);
    }
    finishRowChange(inPlace);
    // Selected rows that move keep their selection; only losing one is a change.
    if (m_selection.count() != selectedBefore)
        selectionDidChange();
}

void TableView::shiftRows(long from, long delta)
{
    // Entries are gathered apart and merged at the end, so that a moved row cannot meet one still
    // waiting at its new key. Views keep their frames until they are placed again.
    std::map<long, RowEntry> moved;
    for (auto it = m_rows.lower_bound(from); it != m_rows.end();) {
        moved.emplace(it->first + delta, std::move(it->second));
        it = m_rows.erase(it);
    }
    m_rows.merge(moved);
    m_selection.shift(from, delta);
    // An edit goes on in the same cell when rows above it come or go; with no edit the row is
    // negative and stays so.
    if (m_editing.row >= from)
        m_editing.row += delta;
}

void TableView::frameDidChange(const Rect& oldFrame)
{
    Control::frameDidChange(oldFrame);
    double delta = frame().size.width - oldFrame.size.width;
    // A width set from outside is shared among the columns before the rows are laid out; one set
    // by resizeToFitRows already fits them.
    if (!m_sizingToColumns && delta != 0) {
        autoresizeColumns(delta);
        relayout();
    } else {
        tile();
    }
    if (m_headerView)
        m_headerView->tableDidLayOutColumns();
}

void TableView::viewDidMoveToSuperview()
{
    // The observers of the former clip view go first; adding does not remove them.
    observeClipView(false);
    observeClipView(true);
    followClipViewWidth();
    tile();
}

void TableView::followClipViewWidth()
{
    double clipWidth = clipViewWidth();
    // The height is left to the row sums. If the columns are wider than the clip view, the layout
    // this sets off widens the table again.
    if (clipWidth >= 0 && clipWidth != frame().size.width)
        setFrameSize(Size { clipWidth, frame().size.height });
}

void TableView::observeClipView(bool observe)
{
    auto* center = base::NotificationCenter::defaultCenter();
    if (!center)
        return;
    if (!observe) {
        if (m_observedClipView)
            center->removeObserver(this);
        m_observedClipView = nullptr;
        return;
    }
    auto clip = std::dynamic_pointer_cast<ClipView>(superview());
    if (!clip)
        return;
    m_observedClipView = clip.get();
    // The callbacks hold the table weakly, so observing does not keep it alive and a late
    // notification does nothing.
    std::weak_ptr<View> weak = std::static_pointer_cast<View>(shared_from_this());
    auto retile = [weak](const base::Notification&) {
        if (auto me = std::static_pointer_cast<TableView>(weak.lock()))
            me->tile();
    };
    auto resize = [weak](const base::Notification&) {
        if (auto me = std::static_pointer_cast<TableView>(weak.lock())) {
            me->followClipViewWidth();
            me->tile();
        }
    };
    // A bounds change, as in scrolling, needs new rows tiled; a frame change may also alter the
    // width to follow.
    center->addObserver(this, kViewBoundsDidChangeNotification, m_observedClipView, retile);
    center->addObserver(this, kViewFrameDidChangeNotification, m_observedClipView, resize);
}

long TableView::rowCountFromSource()
{
    // A bound controller takes precedence over the data source, which is then not asked.
    if (const auto content = m_contentController.lock())
        return static_cast<long>(content->arrangedObjects().size());
    auto source = dataSource();
    return source ? source->numberOfRowsInTableView(*this) : 0;
}

ViewRef TableView::makeCellView(TableColumn* column, long row)
{
    auto d = delegate();
    // The column is null for the cell of a group row.
    return d ? d->viewForTableColumn(*this, column, row) : nullptr;
}

TableRowViewRef TableView::makeRowView(long row)
{
    auto d = delegate();
    // The delegate's row view comes first, then one from the pool or a registered maker; if both
    // give none, makeRow creates a plain one.
    if (TableRowViewRef rowView = d ? d->rowViewForRow(*this, row) : nullptr)
        return rowView;
    return std::dynamic_pointer_cast<TableRowView>(makeViewWithIdentifier(kTableViewRowViewKey, this));
}

double TableView::heightOfRowFromDelegate(long row)
{
    std::shared_ptr<TableViewDelegate> held;
    // Set during a full measurement; for single rows the delegate is locked here and held until
    // its answer is in.
    TableViewDelegate* d = m_measuringDelegate;
    if (!d) {
        held = delegate();
        d = held.get();
    }
    const double height = d ? d->heightOfRow(*this, row) : -1;
    return height < 0 ? m_rowHeight : height;
}

bool TableView::shouldSelectRowFromDelegate(long row)
{
    auto d = delegate();
    // Without a delegate, all rows may be selected.
    return !d || d->shouldSelectRow(*this, row);
}

bool TableView::isGroupRowFromDelegate(long row)
{
    auto d = delegate();
    return d && d->isGroupRow(*this, row);
}

} // namespace ui
