/*
 * Row selection helpers for table views, each replacing the selection rather than extending it.
 */
#include "VCommonUI/VMTableViewAdditions.h"

#include "VCommonUI/VMControlAdditions.h"
#include "ui/IndexSet.h"
#include "ui/TableView.h"

// A row out of range clears the selection, whereas selectRow leaves it alone.
void selectRowSafelyWithoutExtendingSelection(ui::TableView& table, long row)
{
    if (row < 0 || row >= table.numberOfRows()) {
        table.deselectAll();
        return;
    }
    table.selectRowIndexes(ui::IndexSet { row }, false);
}

void selectRow(ui::TableView& table, long row)
{
    if (row < 0 || row >= table.numberOfRows())
        return;
    table.selectRowIndexes(ui::IndexSet { row }, false);
    table.scrollRowToVisible(row);
}

void selectFirstRow(ui::TableView& table) { selectRow(table, 0); }

void selectNextRow(ui::TableView& table)
{
    const long selected = table.selectedRow();
    // From the last row this is out of range, so the selection stays put without wrapping.
    selectRow(table, selected < 0 ? 0 : selected + 1);
}

void selectPreviousRow(ui::TableView& table)
{
    const long selected = table.selectedRow();
    // With nothing selected it starts at the last row; an empty table gives -1, which selectRow
    // ignores.
    selectRow(table, selected < 0 ? table.numberOfRows() - 1 : selected - 1);
}

void selectRowUnderPointer(ui::TableView& table)
{
    if (!table.window())
        return;
    const long row = table.rowAtPoint(locationInView(table));
    if (row != table.selectedRow())
        selectRowSafelyWithoutExtendingSelection(table, row);
}
