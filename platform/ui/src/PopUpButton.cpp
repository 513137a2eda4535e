/*
 * Drives a button whose choices live in a menu, held with a weak link to the chosen item. Every
 * change to the items ends by repairing the selection, and a click tracks the menu, selects what
 * was chosen and then sends an action. Whether an empty selection is deliberate is remembered
 * separately, so that adding items does not undo it. In pull-down mode the first item supplies the
 * shown title and check marks are left alone.
 */
#include "ui/PopUpButton.h"

#include <algorithm>

#include "ui/TextMeasurer.h"

namespace ui {

namespace {
constexpr double kArrowsWidth = 20; // the pop-up arrows at the right end
constexpr double kTextInset = 6;
constexpr double kPopUpHeight = 26;      // a regular-size pop-up button
} // namespace

PopUpButtonRef PopUpButton::create(const Rect& frame, bool pullsDown)
{
    PopUpButtonRef button(new PopUpButton(frame, pullsDown));
    button->adoptMenu(Menu::create());
    return button;
}

PopUpButton::PopUpButton(const Rect& frame, bool pullsDown)
    : Button(frame)
    , m_pullsDown(pullsDown)
{
    setTitle({});
}

void PopUpButton::adoptMenu(const MenuRef& menu)
{
    m_menu = menu;
    m_menu->m_itemsActWithoutAction = true;
    // The old choice and any deliberate clearing belong to the previous menu; dropping both lets
    // keepSelection pick the new menu's first item.
    m_selected.reset();
    m_clearedSelection = false;
    keepSelection();
}

void PopUpButton::setMenu(const MenuRef& menu)
{
    adoptMenu(menu ? menu : Menu::create());
}

void PopUpButton::setPullsDown(bool pullsDown)
{
    m_pullsDown = pullsDown;
    markSelected();
}

void PopUpButton::addItemWithTitle(std::string title)
{
    insertItemWithTitle(std::move(title), numberOfItems());
}

void PopUpButton::addItemsWithTitles(const std::vector<std::string>& titles)
{
    for (const auto& title : titles)
        addItemWithTitle(title);
}

void PopUpButton::insertItemWithTitle(std::string title, long index)
{
    // A title occurs once, so an existing item moves instead of doubling. Removing it shifts later
    // items down: with A, B, C, inserting A at 2 removes index 0, lowers the target to 1 and gives
    // B, A, C.
    if (long existing = indexOfItemWithTitle(title); existing >= 0) {
        m_menu->removeItemAtIndex(existing);
        if (existing < index)
            --index;
    }
    index = std::clamp(index, 0L, numberOfItems());
    m_menu->insertItem(MenuItem::create(std::move(title)), index);
    keepSelection();
}

void PopUpButton::removeItemWithTitle(std::string_view title)
{
    removeItemAtIndex(indexOfItemWithTitle(title));
}

void PopUpButton::removeItemAtIndex(long index)
{
    // A title that was not found arrives here as -1 and changes nothing.
    if (!itemAtIndex(index))
        return;
    m_menu->removeItemAtIndex(index);
    keepSelection();
}

void PopUpButton::removeAllItems()
{
    m_menu->removeAllItems();
    m_selected.reset();
    // With the flag down, the next item added becomes the selection.
    m_clearedSelection = false;
    setNeedsDisplay(true);
}

std::vector<std::string> PopUpButton::itemTitles() const
{
    std::vector<std::string> titles;
    for (const auto& item : itemArray())
        titles.push_back(item->title());
    return titles;
}

std::string PopUpButton::itemTitleAtIndex(long index) const
{
    auto item = itemAtIndex(index);
    return item ? item->title() : std::string();
}

// Selection.

void PopUpButton::keepSelection()
{
    auto current = m_selected.lock();
    if (current && current->menu() == m_menu)
        return markSelected();
    // The chosen item is gone or sits in another menu, so the first item takes over, unless the
    // selection was cleared on purpose.
    m_selected.reset();
    if (!m_clearedSelection && numberOfItems() > 0)
        m_selected = itemAtIndex(0);
    markSelected();
}

void PopUpButton::markSelected()
{
    auto current = m_selected.lock();
    if (!m_pullsDown)
        for (const auto& item : itemArray())
            item->setState(item == current ? ControlState::On : ControlState::Off);
    setNeedsDisplay(true);
}

void PopUpButton::selectItem(const MenuItem* item)
{
    // Null means clear the selection, whereas an item from another menu is ignored and the
    // selection stays.
    long index = item ? indexOfItem(item) : -1;
    if (item && index < 0)
        return; // not one of ours
    selectItemAtIndex(index);
}

void PopUpButton::selectItemAtIndex(long index)
{
    m_selected.reset();
    // Only a negative index counts as deliberate clearing. When a non-negative index finds no
    // item, the selection is empty too, but the next keepSelection may fill it.
    m_clearedSelection = index < 0;
    if (auto item = itemAtIndex(index))
        m_selected = item;
    markSelected();
}

void PopUpButton::selectItemWithTitle(std::string_view title)
{
    selectItemAtIndex(indexOfItemWithTitle(title));
}

bool PopUpButton::selectItemWithTag(long tag)
{
    long index = indexOfItemWithTag(tag);
    // An unknown tag keeps the current selection, unlike an unknown title, which clears it.
    if (index < 0)
        return false;
    selectItemAtIndex(index);
    return true;
}

MenuItemRef PopUpButton::selectedItem() const
{
    auto current = m_selected.lock();
    return current && current->menu() == m_menu ? current : nullptr;
}

long PopUpButton::indexOfSelectedItem() const
{
    auto current = selectedItem();
    return current ? indexOfItem(current.get()) : -1;
}

std::string PopUpButton::titleOfSelectedItem() const
{
    auto current = selectedItem();
    return current ? current->title() : std::string();
}

// A result of -1 is ambiguous: nothing is selected, or the selected item itself has the tag -1.
long PopUpButton::selectedTag() const
{
    auto current = selectedItem();
    return current ? current->tag() : -1;
}

std::string PopUpButton::displayedItemTitle() const
{
    return m_pullsDown ? itemTitleAtIndex(0) : titleOfSelectedItem();
}

// The user.

void PopUpButton::performClick()
{
    if (!isEnabled())
        return;
    // Tracking or an action may drop the last outside reference to the button, which is still used
    // afterwards.
    auto keepAlive = self<PopUpButton>();
    auto current = selectedItem();
    auto chosen = m_menu->trackPopUp(m_pullsDown ? nullptr : current.get(), bounds().origin, this);
    if (!chosen)
        return;
    // Selecting comes first so that the action's receiver already sees the new choice. The item's
    // own action takes precedence over the button's.
    selectItem(chosen.get());
    if (chosen->hasAction())
        chosen->sendAction();
    else
        sendAction();
}

Size PopUpButton::fittingSize() const
{
    double widest = 0;
    auto* measurer = TextMeasurer::shared();
    for (const auto& item : itemArray())
        widest = std::max(widest, measurer->sizeOfString(AttributedString(item->title(), textAttributes())).width);
    // Every item is measured, so the width holds for whichever is chosen: a widest title of 100
    // gives 100 + 20 + 12 = 132.
    return { widest + kArrowsWidth + 2 * kTextInset, kPopUpHeight };
}

void PopUpButton::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    if (auto text = displayedItemTitle(); !text.empty())
        context->drawText(std::move(text), rectInset(bounds(), kTextInset, 0));
}

} // namespace ui
