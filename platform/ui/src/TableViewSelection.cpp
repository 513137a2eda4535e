// Selection of a table view and what a click does.
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/TableView.h"

namespace ui {

// With multiple selection off, a request is cut down to its last index and replaces the old
// selection even when extending. An empty request then leaves an extended selection as it was.
void TableView::selectRowIndexes(const IndexSet& rows, bool byExtendingSelection)
{
    // This only logs. setSelection does the filtering: in a table of 5 rows that allows multiple
    // selection, asking for 3 and 7 selects 3.
    if (rows.lastIndex() >= m_numberOfRows)
        base::Log::error("ui", "TableView::selectRowIndexes: rows from " + std::to_string(m_numberOfRows)
                                   + " on do not exist and are not selected");
    IndexSet next = byExtendingSelection ? m_selection : IndexSet();
    if (!m_allowsMultipleSelection) {
        if (!rows.empty())
            next = IndexSet { rows.lastIndex() };
    } else {
        for (long row : rows)
            next.add(row);
    }
    setSelection(next);
}

void TableView::deselectRow(long row)
{
    IndexSet next = m_selection;
    next.remove(row);
    setSelection(next);
}

void TableView::deselectAll()
{
    setSelection({});
}

// Selecting and deselecting both end here, so the range and empty-selection rules need to hold in
// this one place.
void TableView::setSelection(IndexSet rows)
{
    IndexSet valid;
    for (long row : rows)
        if (row < m_numberOfRows)
            valid.add(row);
    // An empty selection is refused where it is not allowed, unless there is nothing to select.
    if (valid.empty() && !m_allowsEmptySelection && !m_selection.empty())
        return;
    // Selecting the same rows again stops here, with no redraw and no notification.
    if (valid == m_selection)
        return;
    // Stored before anyone is told, so a delegate or observer that asks for the selection gets the
    // new one.
    m_selection = std::move(valid);
    updateAllRowAppearances();
    selectionDidChange();
}

void TableView::selectionDidChange()
{
    if (auto d = delegate())
        d->selectionDidChange(*this);
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(kTableViewSelectionDidChangeNotification, base::Value(self<TableView>()));
}

long TableView::rowAtEvent(const Event& event) const
{
    return rowAtPoint(convertPointFromView(event.locationInWindow(), nullptr));
}

void TableView::mouseDown(const Event& event)
{
    Point point = convertPointFromView(event.locationInWindow(), nullptr);
    // Recorded even when the table is disabled. A click outside the rows leaves the selection
    // alone but still sends an action below.
    m_clickedRow = rowAtPoint(point);
    m_clickedColumn = m_clickedRow < 0 ? -1 : columnAtPoint(point);
    if (!isEnabled())
        return;
    // The selection changes before the action goes out, so the action's receiver sees the row just
    // clicked.
    if (m_clickedRow >= 0)
        clickRow(m_clickedRow, event);
    if (event.clickCount() >= 2 && m_doubleAction.hasAction())
        sendDoubleAction();
    else
        sendAction();
}

// The double action goes to the table's target as the action does: once that
// target is gone, it is dropped.
void TableView::sendDoubleAction()
{
    if (targetAction().targetIsGone())
        return;
    auto keepTarget = target();
    m_doubleAction.send(*this);
}

void TableView::clickRow(long row, const Event& event)
{
    // A refused row changes nothing, whatever modifier is held.
    if (!shouldSelectRowFromDelegate(row))
        return;
    bool multiple = m_allowsMultipleSelection;
    if (multiple && event.hasModifiers(Modifier::Command)) {
        if (isRowSelected(row))
            deselectRow(row);
        else
            selectRowIndexes({ row }, true);
    } else if (multiple && event.hasModifiers(Modifier::Shift) && selectedRow() >= 0) {
        // The range runs either way from selectedRow(): with 6 selected and a click on 3, first is
        // 3 and the count is 6 - 3 + 1 = 4, rows 3 to 6. It is added to the selection, so rows
        // chosen earlier stay.
        long anchor = selectedRow();
        long first = std::min(anchor, row);
        selectRowIndexes(IndexSet::range(first, std::max(anchor, row) - first + 1), true);
    } else {
        // Also reached with Command or Shift held when multiple selection is off, and with Shift
        // when no row is selected.
        selectRowIndexes({ row }, false);
    }
}

std::shared_ptr<Menu> TableView::menuForEvent(const Event& event)
{
    // Set before the base class looks up the menu, so code run from there can read the clicked
    // row. The selection is not touched here.
    m_clickedRow = rowAtEvent(event);
    return View::menuForEvent(event);
}

} // namespace ui
