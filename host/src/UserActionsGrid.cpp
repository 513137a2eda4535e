// Choosing an item of a grid (a collection view) by the text it shows.
#include <string>
#include <vector>

#include "TableRows.h"
#include "UserActionSupport.h"
#include "ui/CollectionView.h"
#include "ui/SyntheticEvents.h"
#include "ui/View.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"

namespace host::user_actions {

namespace {

// Where an item was found. A null grid means that none was; otherwise the grid and index serve to
// check the selection after the click, and the view is what gets clicked.
struct GridItem {
    ui::CollectionViewRef grid;
    long index { -1 };
    ui::ViewRef view;
};

// The first shown item whose texts hold `text`; `seen` tells what the items
// show when none does.
GridItem gridItemShowing(const ui::WindowRef& window, const std::string& text, std::string& seen)
{
    // One line for each shown item passed over, from all the grids together.
    std::vector<std::string> lines;
    for (const auto& grid : table_rows::shownViewsOf<ui::CollectionView>(window)) {
        for (long index = 0; index < grid->numberOfItems(); ++index) {
            // An item without a view, or with a hidden one, can neither match nor be listed, as a
            // person would not see it.
            auto item = grid->itemAtIndex(index);
            auto view = item ? item->view() : nullptr;
            if (!view || view->isHiddenOrHasHiddenAncestor())
                continue;
            table_rows::ShownTexts texts;
            table_rows::collectRowTexts(*view, texts);
            if (table_rows::viewShowing(texts, text))
                return { grid, index, view };
            lines.push_back(table_rows::joinedTexts(texts));
        }
    }
    // Reached only when no item matched, so after a match the caller's string is left untouched.
    seen = table_rows::quotedRows(lines);
    return {};
}

} // namespace

std::optional<StepOutcome> chooseGridItem(const ui::WindowRef& window, const UserAction& action, std::string& seen)
{
    const GridItem found = gridItemShowing(window, action.text, seen);
    // Nothing, rather than a failure, lets chooseRow word its own message with both the rows and
    // the items. Any outcome returned further down is final for it.
    if (!found.grid)
        return std::nullopt;
    const std::string what = "item '" + action.text + "'" + inWindow(action.window);
    bringToFront(*window);
    if (action.viewInRow) {
        // The search stays inside the item found, so the same button in another item is not taken.
        auto target = shownViewIn(found.view, action.view);
        if (!target)
            return failedAction("no " + action.view.description() + " shown in " + what);
        if (auto why = whyUnreachable(*target); !why.empty())
            return failedAction("cannot choose " + what + ": its " + ui::ViewSearch::classNameOf(*target) + " " + why);
        ui::SyntheticEvents::clickView(*target);
        return StepOutcome { true, "user chooses " + what + " and clicks its " + action.view.description() };
    }
    if (auto why = whyUnreachable(*found.view); !why.empty())
        return failedAction("cannot choose " + what + ": it " + why);
    ui::SyntheticEvents::clickView(*found.view);
    // A click that was sent may still select nothing, so the grid is asked afterwards. The path
    // above, which clicks a view inside the item, does not ask.
    if (!found.grid->selectionIndexes().contains(found.index))
        return failedAction("chose " + what + " but the grid did not select it");
    return StepOutcome { true, "user chooses " + what };
}

} // namespace host::user_actions
