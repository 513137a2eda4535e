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

struct GridItem {
    ui::CollectionViewRef grid;
    long index { -1 };
    ui::ViewRef view;
};

std::vector<ui::CollectionViewRef> shownGrids(const ui::WindowRef& window)
{
    std::vector<ui::CollectionViewRef> grids;
    ui::ViewSearch::find(window, [&](const ui::View& candidate) {
        if (dynamic_cast<const ui::CollectionView*>(&candidate) && !candidate.isHiddenOrHasHiddenAncestor())
            grids.push_back(std::dynamic_pointer_cast<ui::CollectionView>(const_cast<ui::View&>(candidate).shared_from_this()));
        return false;
    });
    return grids;
}

// The first shown item whose texts hold `text`; `seen` gathers what the
// items show when none does.
GridItem gridItemShowing(const ui::WindowRef& window, const std::string& text, std::string& seen)
{
    for (const auto& grid : shownGrids(window)) {
        for (long index = 0; index < grid->numberOfItems(); ++index) {
            auto item = grid->itemAtIndex(index);
            auto view = item ? item->view() : nullptr;
            if (!view || view->isHiddenOrHasHiddenAncestor())
                continue;
            table_rows::ShownTexts texts;
            table_rows::collectRowTexts(*view, texts);
            std::string line;
            for (const auto& [shownText, shownView] : texts) {
                if (shownText.find(text) != std::string::npos)
                    return { grid, index, view };
                line += (line.empty() ? "" : " ") + shownText;
            }
            seen += (seen.empty() ? "'" : ", '") + line + "'";
        }
    }
    return {};
}

} // namespace

std::optional<StepOutcome> chooseGridItem(const ui::WindowRef& window, const UserAction& action, std::string& seen)
{
    const GridItem found = gridItemShowing(window, action.text, seen);
    if (!found.grid)
        return std::nullopt;
    const std::string what = "item '" + action.text + "'" + inWindow(action.window);
    bringToFront(*window);
    if (action.viewInRow) {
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
    if (!found.grid->selectionIndexes().contains(found.index))
        return failedAction("chose " + what + " but the grid did not select it");
    return StepOutcome { true, "user chooses " + what };
}

} // namespace host::user_actions
