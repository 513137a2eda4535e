/*
 * Walks a list of titles from this menu down through its submenus and sends the action of the item
 * named last. Each menu on the way is opened before it is searched, and those opened are closed
 * again on success and on failure. A failure returns null and puts the reason in the caller's
 * string, if one was given.
 */
#include "ui/Menu.h"

namespace ui {

MenuItemRef Menu::chooseItemAtPath(const std::vector<std::string>& titles, std::string* why)
{
    std::vector<MenuRef> opened;
    // Closes what the path opened, innermost first; answers the item to choose.
    auto finish = [&opened, why](MenuItemRef chosen, std::string failure) {
        for (auto menu = opened.rbegin(); menu != opened.rend(); ++menu)
            (*menu)->close();
        if (!chosen && why)
            *why = std::move(failure);
        return chosen;
    };
    if (titles.empty())
        return finish(nullptr, "no menu titles given");
    MenuRef menu = self<Menu>();
    for (size_t i = 0; i < titles.size(); ++i) {
        menu->open();
        // Recorded right after opening, so that each return below closes it through finish.
        opened.push_back(menu);
        auto item = menu->itemWithTitle(titles[i]);
        // The menu bar shows an item holding a submenu by the submenu's title.
        for (const auto& candidate : menu->items())
            if (!item && candidate->hasSubmenu() && candidate->submenu()->title() == titles[i])
                item = candidate;
        const std::string where = "'" + titles[i] + "' in menu '" + menu->title() + "'";
        if (!item || item->isHiddenOrHasHiddenAncestor())
            return finish(nullptr, "no item " + where);
        // With three titles, the first two must name items with submenus and the third an enabled
        // item without one.
        const bool last = i + 1 == titles.size();
        if (!last && !item->hasSubmenu())
            return finish(nullptr, "item " + where + " has no submenu");
        if (last && item->hasSubmenu())
            return finish(nullptr, "item " + where + " opens a submenu");
        if (last && !isChoosable(*item))
            return finish(nullptr, "item " + where + " is disabled");
        if (last) {
            // The path's menus are closed first, so the action does not run in the middle of them.
            finish(item, {});
            item->sendAction();
            return item;
        }
        menu = item->submenu();
    }
    return finish(nullptr, "no menu titles given");
}

} // namespace ui
