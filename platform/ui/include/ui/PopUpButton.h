#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/Menu.h"

namespace ui {

class PopUpButton;
using PopUpButtonRef = std::shared_ptr<PopUpButton>;

// A button that shows one item of its menu and, when clicked, pops the menu
// up for the user to choose another. Choosing selects the item (a pop-up
// list puts the check mark on it), then sends the item's action when it has
// one, else the button's. A pull-down button always shows its first item as
// its title and does not mark the chosen one. Selecting in code sends nothing.
// While it has items one is selected, unless code selected index -1.
class PopUpButton final : public Button {
public:
    static PopUpButtonRef create(const Rect& frame = {}, bool pullsDown = false);

    bool pullsDown() const { return m_pullsDown; }
    void setPullsDown(bool pullsDown);
    MenuRef menu() const { return m_menu; }
    void setMenu(const MenuRef& menu);

    // Adding a title that is already there moves that item to the end, as on the platform.
    void addItemWithTitle(std::string title);
    void addItemsWithTitles(const std::vector<std::string>& titles);
    void insertItemWithTitle(std::string title, long index);
    void removeItemWithTitle(std::string_view title);
    void removeItemAtIndex(long index);
    void removeAllItems();

    const std::vector<MenuItemRef>& itemArray() const { return m_menu->items(); }
    long numberOfItems() const { return m_menu->numberOfItems(); }
    MenuItemRef itemAtIndex(long index) const { return m_menu->itemAtIndex(index); }
    MenuItemRef itemWithTitle(std::string_view title) const { return m_menu->itemWithTitle(title); }
    std::vector<std::string> itemTitles() const;
    std::string itemTitleAtIndex(long index) const;
    MenuItemRef lastItem() const { return itemAtIndex(numberOfItems() - 1); }
    long indexOfItem(const MenuItem* item) const { return m_menu->indexOfItem(item); }
    long indexOfItemWithTitle(std::string_view title) const { return m_menu->indexOfItemWithTitle(title); }
    long indexOfItemWithTag(long tag) const { return m_menu->indexOfItemWithTag(tag); }
    long indexOfItemWithRepresentedObject(const base::Value& object) const { return m_menu->indexOfItemWithRepresentedObject(object); }

    // Selection; an unknown item, index or title selects nothing (-1 clears).
    void selectItem(const MenuItem* item);
    void selectItemAtIndex(long index);
    void selectItemWithTitle(std::string_view title);
    // False (selection unchanged) when no item has the tag.
    bool selectItemWithTag(long tag);
    MenuItemRef selectedItem() const;
    long indexOfSelectedItem() const;
    std::string titleOfSelectedItem() const;
    long selectedTag() const;
    // The text on the button: the selected item's title, a pull-down's first item's.
    std::string displayedItemTitle() const;

    // The value is the selected index.
    base::Value objectValue() const override { return base::Value(static_cast<int64_t>(indexOfSelectedItem())); }
    void setObjectValue(base::Value value) override { selectItemAtIndex(static_cast<long>(value.longLongValue())); }

    // Pops the menu up over the button for the user to choose.
    void performClick() override;
    Size fittingSize() const override;
    void drawRect(const Rect& dirtyRect) override;

private:
    PopUpButton(const Rect& frame, bool pullsDown);
    void adoptMenu(const MenuRef& menu);
    void keepSelection();
    void markSelected();

    MenuRef m_menu;
    std::weak_ptr<MenuItem> m_selected;
    bool m_pullsDown { false };
    bool m_clearedSelection { false };
};

} // namespace ui
