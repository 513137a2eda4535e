/*
 * Keeps an ordered list of menu items, decides which of them are enabled, and runs one in answer
 * to a key press, an index or a pop-up session. A pop-up session opens the menu, asks a
 * process-wide script for a choice, resolves it to an item and closes the menu again; the item's
 * action is sent only after that. Delegates, validators and scripts are outside code that may
 * change or release the menu mid-call, so several methods hold a reference to the menu and loop
 * over a copy of its items.
 */
#include "ui/Menu.h"

#include "base/Log.h"
#include "base/Singleton.h"
#include "ui/ActionResponder.h"
#include "ui/Application.h"
#include "ui/ResponderChain.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace ui {

namespace {

// The process-wide hooks of the menu system, fresh for every test.
struct MenuHooks {
    Menu::PopUpScript popUpScript;
    // Asked about items that have an action but no target; while it is unset such items are
    // enabled.
    std::function<bool(MenuItem&)> applicationValidator;
};

base::Singleton<MenuHooks> g_hooks([] { return std::make_shared<MenuHooks>(); });

void logError(const std::string& message) { base::Log::error("ui", message); }

} // namespace

MenuRef Menu::create(std::string title) { return MenuRef(new Menu(std::move(title))); }

Menu::Menu(std::string title)
    : m_title(std::move(title))
{
}

// Lookup.

MenuItemRef Menu::itemAtIndex(long index) const
{
    return index >= 0 && index < numberOfItems() ? m_items[static_cast<size_t>(index)] : nullptr;
}

// The first match wins. The -1 for no match can go straight to itemAtIndex, which turns it into
// null.
template <class Predicate>
static long indexWhere(const std::vector<MenuItemRef>& items, Predicate predicate)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (predicate(*items[i]))
            return static_cast<long>(i);
    return -1;
}

long Menu::indexOfItem(const MenuItem* item) const
{
    return indexWhere(m_items, [&](const MenuItem& candidate) { return &candidate == item; });
}

long Menu::indexOfItemWithTitle(std::string_view title) const
{
    return indexWhere(m_items, [&](const MenuItem& item) { return item.title() == title; });
}

long Menu::indexOfItemWithTag(long tag) const
{
    return indexWhere(m_items, [&](const MenuItem& item) { return item.tag() == tag; });
}

long Menu::indexOfItemWithRepresentedObject(const base::Value& object) const
{
    return indexWhere(m_items, [&](const MenuItem& item) { return item.representedObject() == object; });
}

// Compares pointers only, so a null submenu finds the first item that has none.
long Menu::indexOfItemWithSubmenu(const Menu* submenu) const
{
    return indexWhere(m_items, [&](const MenuItem& item) { return item.submenu().get() == submenu; });
}

MenuItemRef Menu::itemWithTitle(std::string_view title) const { return itemAtIndex(indexOfItemWithTitle(title)); }

MenuItemRef Menu::itemWithTag(long tag) const { return itemAtIndex(indexOfItemWithTag(tag)); }

// Changing the items.

bool Menu::containsMenu(const Menu* menu) const
{
    if (menu == this)
        return true;
    for (const auto& item : m_items)
        if (item->submenu() && item->submenu()->containsMenu(menu))
            return true;
    return false;
}

bool Menu::insertItem(const MenuItemRef& item, long index)
{
    if (!item) {
        logError("Menu::insertItem: no item");
        return false;
    }
    // An item belongs to one menu at a time, since it holds a single back pointer; it must be
    // removed from its old menu before it can go into another.
    if (item->menu()) {
        logError("Menu::insertItem: item \"" + item->title() + "\" is already in menu \"" + item->menu()->title() + "\"");
        return false;
    }
    // Such an insertion would close a loop of menus, and recursive walks like containsMenu and
    // performKeyEquivalent would never end.
    if (item->submenu() && item->submenu()->containsMenu(this)) {
        logError("Menu::insertItem: the submenu of \"" + item->title() + "\" would contain its own menu");
        return false;
    }
    // An index equal to the number of items is valid and appends.
    if (index < 0 || index > numberOfItems()) {
        logError("Menu::insertItem: index " + std::to_string(index) + " out of range");
        return false;
    }
    m_items.insert(m_items.begin() + index, item);
    item->m_menu = self<Menu>();
    return true;
}

bool Menu::addItem(const MenuItemRef& item) { return insertItem(item, numberOfItems()); }

MenuItemRef Menu::addItemWithTitle(std::string title, MenuItem::Action::Handler action, std::string selector,
                                   std::string keyEquivalent)
{
    auto item = MenuItem::create(std::move(title), std::move(action), std::move(selector), std::move(keyEquivalent));
    addItem(item);
    return item;
}

void Menu::removeItemAtIndex(long index)
{
    // This reference keeps the item alive after the erase, so its back pointer can still be
    // cleared and the item inserted elsewhere.
    auto item = itemAtIndex(index);
    if (!item)
        return logError("Menu::removeItemAtIndex: index " + std::to_string(index) + " out of range");
    m_items.erase(m_items.begin() + index);
    item->m_menu.reset();
}

void Menu::removeItem(const MenuItem* item)
{
    if (long index = indexOfItem(item); index >= 0)
        removeItemAtIndex(index);
}

void Menu::removeAllItems()
{
    // The list is emptied before any back pointer is cleared, and the local copy keeps the items
    // alive until then.
    auto removed = std::move(m_items);
    m_items.clear();
    for (const auto& item : removed)
        item->m_menu.reset();
}

MenuRef Menu::supermenu() const
{
    auto parent = parentItem();
    return parent ? parent->menu() : nullptr;
}

// Validation.

bool Menu::computeEnabled(MenuItem& item)
{
    if (item.isSeparatorItem())
        return false;
    // An item with a submenu is enabled whatever its action or target, so the submenu can be
    // reached.
    if (item.hasSubmenu())
        return true;
    if (!item.hasAction()) {
        // A standard command goes along the key window's responder chain.
        if (ActionResponder* responder = targetForAction(item.action()))
            return responder->validateAction(item.action());
        return m_itemsActWithoutAction;
    }
    // Tested before the target is fetched, so that an item whose target has gone is disabled and
    // does not fall through to the application validator like one that never had a target.
    if (item.targetAction().targetIsGone())
        return false;
    if (auto target = item.target()) {
        // A target that does not implement MenuItemValidation accepts its items as enabled.
        auto* validation = dynamic_cast<MenuItemValidation*>(target.get());
        return validation ? validation->validateMenuItem(item) : true;
    }
    return validateWithApplication(item);
}

bool Menu::validateItem(MenuItem& item)
{
    // With automatic enabling off, the state set by hand stands and no validator is asked.
    if (m_autoenablesItems)
        item.setEnabled(computeEnabled(item));
    return item.isEnabled();
}

void Menu::update()
{
    auto keepAlive = self<Menu>();
    auto items = m_items; // a validation may change the menu
    for (const auto& item : items)
        validateItem(*item);
}

bool Menu::validateWithApplication(MenuItem& item)
{
    auto* hooks = g_hooks.get();
    return !hooks || !hooks->applicationValidator || hooks->applicationValidator(item);
}

void Menu::setApplicationValidator(std::function<bool(MenuItem&)> validator)
{
    if (auto* hooks = g_hooks.get())
        hooks->applicationValidator = std::move(validator);
}

// Key equivalents.

bool Menu::performKeyEquivalent(const Event& event)
{
    if (event.type() != EventType::KeyDown)
        return false;
    auto keepAlive = self<Menu>();
    // The delegate is called before the items are copied, so items it adds now can already match
    // this key press.
    if (auto watcher = delegate())
        watcher->menuNeedsUpdate(*this);
    auto items = m_items;
    for (const auto& item : items) {
        // Submenus are searched in item order, depth first, and the key equivalent of the item
        // that carries the submenu is not looked at. A false from the submenu lets the search go
        // on with the next item.
        if (item->hasSubmenu()) {
            if (item->submenu()->performKeyEquivalent(event))
                return true;
            continue;
        }
        if (!item->matchesKeyEquivalent(event))
            continue;
        // The first matching item decides: a disabled one swallows nothing and runs nothing.
        return validateItem(*item) && item->sendAction();
    }
    return false;
}

bool Menu::performActionForItemAtIndex(long index)
{
    auto item = itemAtIndex(index);
    if (!item) {
        logError("Menu::performActionForItemAtIndex: index " + std::to_string(index) + " out of range");
        return false;
    }
    // Validates afresh, so the answer does not rest on an enabled state left from an earlier
    // update.
    return validateItem(*item) && item->sendAction();
}

// Pop-up sessions.

void Menu::open()
{
    // The delegate may fill the menu before it counts as open, and hears menuWillOpen once it
    // does. Validation comes last so that it covers items added in either call.
    auto watcher = delegate();
    if (watcher)
        watcher->menuNeedsUpdate(*this);
    m_open = true;
    if (watcher)
        watcher->menuWillOpen(*this);
    update();
}

void Menu::close()
{
    // Clears the highlight first, so the delegate hears that nothing is highlighted before it
    // hears that the menu closed.
    if (highlightedItem())
        highlightItem(nullptr);
    m_open = false;
    if (auto watcher = delegate())
        watcher->menuDidClose(*this);
}

bool Menu::isChoosable(const MenuItem& item)
{
    return !item.isSeparatorItem() && !item.hasSubmenu() && item.isEnabled() && !item.isHiddenOrHasHiddenAncestor();
}

// A match in this menu wins over one in a submenu and is returned even if it cannot be chosen;
// resolveChoice makes that check.
MenuItemRef Menu::findChoosableByTitle(std::string_view title)
{
    if (auto item = itemWithTitle(title))
        return item;
    // The user goes through the submenus, each opening and closing in turn.
    auto items = m_items;
    for (const auto& item : items) {
        if (!item->hasSubmenu() || item->isHidden())
            continue;
        auto submenu = item->submenu();
        // Opening lets the submenu's delegate supply its items and validates them, so the search
        // sees current titles and isChoosable later sees a current enabled state.
        submenu->open();
        auto found = submenu->findChoosableByTitle(title);
        submenu->close();
        if (found)
            return found;
    }
    return nullptr;
}

// An index refers to this menu only, while a title may also lead into submenus. A choice with
// neither is a plain dismissal and is not logged.
MenuItemRef Menu::resolveChoice(const MenuChoice& choice)
{
    MenuItemRef item;
    if (auto* index = choice.chosenIndex())
        item = itemAtIndex(*index);
    else if (auto* title = choice.chosenTitle())
        item = findChoosableByTitle(*title);
    else
        return nullptr;
    if (!item) {
        logError("Menu pop-up: the scripted choice names no item of menu \"" + m_title + "\"");
        return nullptr;
    }
    if (!isChoosable(*item)) {
        base::Log::warning("ui", "Menu pop-up: item \"" + item->title() + "\" cannot be chosen (disabled, hidden, a separator or a submenu)");
        return nullptr;
    }
    return item;
}

MenuItemRef Menu::trackPopUp(const MenuItem* positioningItem, Point location, const View* view)
{
    auto keepAlive = self<Menu>();
    // Without a view the location is taken as screen coordinates already.
    Point onScreen = view ? view->convertRectToScreen(Rect(location, {})).origin : location;
    // Reset before open, so that a delegate cancelling from menuWillOpen still counts.
    m_trackingCancelled = false;
    open();
    MenuChoice choice = MenuChoice::none();
    auto* hooks = g_hooks.get();
    if (auto script = hooks ? hooks->popUpScript : nullptr) // a copy: the script may replace itself
        choice = script(PopUpRequest { *this, onScreen, positioningItem, view });
    // A cancelled session yields nothing, even if the script returned a choice.
    auto chosen = m_trackingCancelled ? nullptr : resolveChoice(choice);
    // An item found in a submenu is skipped here, because highlightItem accepts only items of this
    // menu.
    if (chosen && chosen->menu().get() == this)
        highlightItem(chosen); // the pointer rests on the chosen row as it is released
    close();
    return chosen;
}

void Menu::cancelTracking()
{
    // Ignored while the menu is closed.
    if (m_open)
        m_trackingCancelled = true;
}

void Menu::highlightItem(const MenuItemRef& item)
{
    // Null is let through, since it clears the highlight.
    if (item && (!m_open || item->menu().get() != this || !isChoosable(*item))) {
        logError("Menu::highlightItem: the item is not a choosable item of the open menu \"" + m_title + "\"");
        return;
    }
    if (item == highlightedItem())
        return;
    auto keepAlive = self<Menu>();
    // The delegate is told before the change, so during the call highlightedItem still gives the
    // old item.
    if (auto watcher = delegate())
        watcher->menuWillHighlightItem(*this, item.get());
    m_highlightedItem = item;
}

// Measures the strip between the top of the first screen and the top of its visible area: tops at
// 900 and 875 give 25. A menu other than the application's main menu has height 0.
double Menu::menuBarHeight() const
{
    auto* app = Application::sharedApplication();
    if (!app || app->mainMenu().get() != this)
        return 0;
    auto screens = Screen::screens();
    if (screens.empty())
        return 0;
    const auto& screen = *screens.front();
    return screen.frame().maxY() - screen.visibleFrame().maxY();
}

bool Menu::popUpMenuPositioningItem(const MenuItem* item, Point location, const View* view)
{
    auto chosen = trackPopUp(item, location, view);
    if (!chosen)
        return false;
    // The session is over by now, so the action runs with the menu closed. The result tells
    // whether an item was chosen, not whether its action succeeded.
    chosen->sendAction();
    return true;
}

bool Menu::popUpContextMenu(const MenuRef& menu, const Event& event, const View* view)
{
    if (!menu)
        return false;
    // The event's location is in window coordinates; it is converted to the view's, and trackPopUp
    // converts it on to the screen. Without a view the window converts it directly, and without a
    // window it is used unchanged.
    if (view)
        return menu->popUpMenuPositioningItem(nullptr, view->convertPointFromView(event.locationInWindow(), nullptr), view);
    auto window = event.window();
    Point onScreen = window ? window->convertPointToScreen(event.locationInWindow()) : event.locationInWindow();
    return menu->popUpMenuPositioningItem(nullptr, onScreen, nullptr);
}

// With an empty script, a pop-up session opens and closes without a choice.
void Menu::setPopUpScript(PopUpScript script)
{
    if (auto* hooks = g_hooks.get())
        hooks->popUpScript = std::move(script);
}

} // namespace ui
