#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/TableView.h"
#include "ui/View.h"
#include "ui/ViewSearch.h"

// What the tables and lists of a window show, row by row, as a person reads
// them: the choose action and the row checks find rows by their text.
namespace host::table_rows {

// What a row or an item shows: its labels' texts and its buttons' titles,
// in view order, hidden views left out, each with the view showing it.
using ShownTexts = std::vector<std::pair<std::string, const ui::View*>>;
void collectRowTexts(const ui::View& view, ShownTexts& texts);
// The view of the first of `texts` that holds `text`; null when none does.
const ui::View* viewShowing(const ShownTexts& texts, const std::string& text);
// The texts joined by spaces, as a person reads them.
std::string joinedTexts(const ShownTexts& texts);

// The window's shown views of class T (tables, grids), in view order.
template <class T>
std::vector<std::shared_ptr<T>> shownViewsOf(const ui::WindowRef& window)
{
    std::vector<std::shared_ptr<T>> views;
    ui::ViewSearch::find(window, [&](const ui::View& candidate) {
        if (dynamic_cast<const T*>(&candidate) && !candidate.isHiddenOrHasHiddenAncestor())
            views.push_back(std::dynamic_pointer_cast<T>(const_cast<ui::View&>(candidate).shared_from_this()));
        return false;
    });
    return views;
}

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
