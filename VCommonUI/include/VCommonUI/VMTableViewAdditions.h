#pragma once

#include "ui/Forward.h"

// Selects `row` alone when the table has it; any other number (no row, -1,
// beyond the last) clears the selection instead.
void selectRowSafelyWithoutExtendingSelection(ui::TableView& table, long row);

// Selects `row` alone and scrolls it into view; a row the table does not have
// changes nothing.
void selectRow(ui::TableView& table, long row);
// The first row; nothing in an empty table.
void selectFirstRow(ui::TableView& table);
// The row after the selected one (the first row when none is selected); at
// the last row the selection stays.
void selectNextRow(ui::TableView& table);
// The row before the selected one (the last row when none is selected); at
// the first row the selection stays.
void selectPreviousRow(ui::TableView& table);

// A list that follows the pointer: the row under the pointer becomes the only
// selected row when it is not the selected one already; a point outside the
// rows clears the selection. Nothing happens while the table is in no window.
void selectRowUnderPointer(ui::TableView& table);
