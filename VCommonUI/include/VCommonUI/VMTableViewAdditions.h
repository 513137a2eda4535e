#pragma once

#include "ui/Forward.h"

// Selects `row` alone when the table has it; any other number (no row, -1,
// beyond the last) clears the selection instead.
void selectRowSafelyWithoutExtendingSelection(ui::TableView& table, long row);
