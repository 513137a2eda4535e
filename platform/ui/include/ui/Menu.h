#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/MenuItem.h"

namespace ui {

// What a menu tells its delegate around an opening (a pop-up, a click in the
// menu bar) and before its key equivalents are tried.
class MenuDelegate {
public:
    virtual ~MenuDelegate() = default;
    // The place to rebuild or update the items.
    virtual void menuNeedsUpdate(Menu&) { }
    virtual void menuWillOpen(Menu&) { }
    virtual void menuDidClose(Menu&) { }
    // The highlight of an open menu is about to move to `item` (null: off
    // every item, as when the menu closes).
    virtual void menuWillHighlightItem(Menu&, MenuItem* item) { (void)item; }
};

// The item a user picks in a pop-up session, as a test scripts it: none (the
// user dismissed the menu), an index into the menu, or a title, looked for in
// the menu and then in its submenus.
class MenuChoice {
public:
    static MenuChoice none() { return MenuChoice(); }
    static MenuChoice index(long index) { return MenuChoice(index); }
    static MenuChoice title(std::string title) { return MenuChoice(std::move(title)); }

    bool isNone() const { return std::holds_alternative<std::monostate>(m_choice); }
    const long* chosenIndex() const { return std::get_if<long>(&m_choice); }
    const std::string* chosenTitle() const { return std::get_if<std::string>(&m_choice); }

private:
    MenuChoice() = default;
    explicit MenuChoice(long index) : m_choice(index) { }
    explicit MenuChoice(std::string title) : m_choice(std::move(title)) { }

    std::variant<std::monostate, long, std::string> m_choice;
};

// A pop-up session as its script sees it: the open menu, where it opened on
// the screen, the item placed at that point (may be null) and the view it
// opened for (may be null). The script may act on the open menu as the user
// would: move the highlight, click an item's view, or cancel the tracking.
struct PopUpRequest {
    Menu& menu;
    Point location;
    const MenuItem* positioningItem;
    const View* view;
};

// A list of items shown as a menu: the main menu bar and its submenus, a
// context menu, a pop-up button's list, a status item's menu.
//
// Validation: while autoenablesItems is on (the default), a menu decides each
// item's enabled flag every time it opens and before one of its key
// equivalents runs: an item with a submenu is enabled; one without an action,
// or whose target is gone, is not; one whose target validates menu items
// (MenuItemValidation) gets the target's answer, any other target enables
// it; an item without target is validated by the application
// (setApplicationValidator; every such item is enabled when none is set).
// A disabled item's action never runs from a menu.
//
// Pop-ups block until the user has chosen in a real session. Headless, a
// test scripts the choice with setPopUpScript; without a script the user
// chooses nothing. The chosen item's action is sent once, after the menu closed.
class Menu final : public base::Object {
public:
    using PopUpScript = std::function<MenuChoice(const PopUpRequest&)>;

    static MenuRef create(std::string title = {});

    const std::string& title() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }

    const std::vector<MenuItemRef>& items() const { return m_items; }
    long numberOfItems() const { return static_cast<long>(m_items.size()); }
    // Null for an index out of range.
    MenuItemRef itemAtIndex(long index) const;
    MenuItemRef itemWithTitle(std::string_view title) const;
    MenuItemRef itemWithTag(long tag) const;
    // -1 when not found.
    long indexOfItem(const MenuItem* item) const;
    long indexOfItemWithTitle(std::string_view title) const;
    long indexOfItemWithTag(long tag) const;
    long indexOfItemWithRepresentedObject(const base::Value& object) const;
    long indexOfItemWithSubmenu(const Menu* submenu) const;

    // An item already in a menu, or one whose submenu holds this menu, is
    // refused with a log line; false then.
    bool addItem(const MenuItemRef& item);
    bool insertItem(const MenuItemRef& item, long index);
    MenuItemRef addItemWithTitle(std::string title, MenuItem::Action::Handler action = nullptr, std::string selector = {},
                                 std::string keyEquivalent = {});
    void removeItem(const MenuItem* item);
    void removeItemAtIndex(long index);
    void removeAllItems();
    bool setSubmenu(const MenuRef& submenu, MenuItem& item) { return item.setSubmenu(submenu); }
    // The menu whose item holds this one as submenu, and that item.
    MenuRef supermenu() const;
    std::shared_ptr<MenuItem> parentItem() const { return m_parentItem.lock(); }

    bool autoenablesItems() const { return m_autoenablesItems; }
    void setAutoenablesItems(bool flag) { m_autoenablesItems = flag; }
    std::shared_ptr<MenuDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::shared_ptr<MenuDelegate>& delegate) { m_delegate = delegate; }

    // Validates every item (when autoenabling) as an opening does.
    void update();
    // The item's enabled flag after validation.
    bool validateItem(MenuItem& item);
    // The application's own validation of an item without target.
    static bool validateWithApplication(MenuItem& item);
    static void setApplicationValidator(std::function<bool(MenuItem&)> validator);

    // Runs the item whose key equivalent the key-down event is, looking through
    // the submenus too; false when none matched or the matching item is
    // disabled. Hidden items keep their key equivalents, as on the platform.
    bool performKeyEquivalent(const Event& event);
    // Sends the action of the item at the index when it is enabled.
    bool performActionForItemAtIndex(long index);

    // The height of the menu bar, as the menu-bar screen keeps it free, when
    // this is the application's main menu; 0 for any other menu.
    double menuBarHeight() const;

    // Pops the menu up at a point of `view` (screen coordinates without a view),
    // with `item` placed there, until the user chooses; true when an item was
    // chosen (its action has then been sent).
    bool popUpMenuPositioningItem(const MenuItem* item, Point location, const View* view);
    // Pops the menu up where the mouse event happened in its window.
    static bool popUpContextMenu(const MenuRef& menu, const Event& event, const View* view);
    // The session alone: opens, lets the user choose, closes, and answers the
    // chosen item without sending its action (pop-up buttons and status items
    // act on it themselves).
    MenuItemRef trackPopUp(const MenuItem* positioningItem, Point location, const View* view);
    static void setPopUpScript(PopUpScript script);
    bool isOpen() const { return m_open; }
    // Ends the open session at once: the user has chosen nothing, whatever
    // the script answers. Nothing happens while the menu is closed.
    void cancelTracking();

    // The highlighted item of an open menu (null when none). Moving the
    // highlight tells the delegate first; the session puts it on the chosen
    // item before the menu closes, and closing takes it off.
    MenuItemRef highlightedItem() const { return m_highlightedItem.lock(); }
    void highlightItem(const MenuItemRef& item);

    // A person choosing in the menu bar: opens this menu, then each submenu
    // on the path of titles in turn, and sends the last item's action when it
    // can be chosen (enabled after validation, shown, no submenu); every menu
    // opened closes again before the action. The item chosen, or null with
    // `why` naming the title that is missing or cannot be chosen.
    MenuItemRef chooseItemAtPath(const std::vector<std::string>& titles, std::string* why = nullptr);

private:
    friend class MenuItem;
    friend class PopUpButton;
    explicit Menu(std::string title);

    void open();
    void close();
    bool computeEnabled(MenuItem& item);
    bool containsMenu(const Menu* menu) const;
    MenuItemRef resolveChoice(const MenuChoice& choice);
    MenuItemRef findChoosableByTitle(std::string_view title);
    static bool isChoosable(const MenuItem& item);

    std::string m_title;
    std::vector<MenuItemRef> m_items;
    std::weak_ptr<MenuItem> m_parentItem;
    std::weak_ptr<MenuDelegate> m_delegate;
    bool m_autoenablesItems { true };
    // A pop-up button's list: items without action act through the button.
    bool m_itemsActWithoutAction { false };
    bool m_open { false };
    bool m_trackingCancelled { false };
    std::weak_ptr<MenuItem> m_highlightedItem;
};

} // namespace ui
