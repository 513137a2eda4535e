#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/TableView.h"

// What the tables and lists of a window show, row by row, as a person reads
// them: the choose action and the row checks find rows by their text.
namespace host::table_rows {

// What a row or an item shows: its labels' texts and its buttons' titles,
// in view order, hidden views left out, each with the view showing it.
using ShownTexts = std::vector<std::pair<std::string, const ui::View*>>;
void collectRowTexts(const ui::View& view, ShownTexts& texts);

// The window's shown tables and lists, in view order.
std::vector<ui::TableViewRef> shownTables(const ui::WindowRef& window);
// What the row shows: its labels' texts and its buttons' titles, in view
// order, hidden views left out, joined by spaces.
std::string rowText(ui::TableView& table, long row);
// The shown table with a row showing the text (the first such row); the row
// and the view showing the text come back through `row` and `shown`. `seen`
// gathers what the rows show when none does ("no table or list" without one).
ui::TableViewRef tableWithRow(const ui::WindowRef& window, const std::string& text, long& row, ui::ViewRef& shown,
                              std::string& seen);
// "'Ada', 'Bruno'": the rows' texts, quoted.
std::string quotedRows(const std::vector<std::string>& rows);

} // namespace host::table_rows
