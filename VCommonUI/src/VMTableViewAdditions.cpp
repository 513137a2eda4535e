#include "VCommonUI/VMTableViewAdditions.h"

#include "ui/IndexSet.h"
#include "ui/TableView.h"

void selectRowSafelyWithoutExtendingSelection(ui::TableView& table, long row)
{
    if (row < 0 || row >= table.numberOfRows()) {
        table.deselectAll();
        return;
    }
    table.selectRowIndexes(ui::IndexSet { row }, false);
}
