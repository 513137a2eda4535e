/*
 * Keeps a toolbar's ordered items and its selected identifier. Items come from the maker by
 * identifier, and each change of the list or the selection ends in changed(), which runs the
 * change handler. A click first selects the item, so the handler has run before the item's action
 * starts.
 */
#include "ui/Toolbar.h"

#include <algorithm>

#include "ui/View.h"

namespace ui {

ToolbarItemRef ToolbarItem::create(std::string itemIdentifier)
{
    return ToolbarItemRef(new ToolbarItem(std::move(itemIdentifier)));
}

double ToolbarItem::viewWidth() const { return m_view ? m_view->frame().size.width : 0; }

void ToolbarItem::performAction()
{
    // A copy: the action may replace itself.
    if (Handler action = m_action)
        action(*this);
}

std::shared_ptr<Toolbar> Toolbar::create(std::string identifier, ItemMaker maker)
{
    return std::shared_ptr<Toolbar>(new Toolbar(std::move(identifier), std::move(maker)));
}

bool Toolbar::insertItemWithItemIdentifier(const std::string& itemIdentifier, size_t index)
{
    // Without a maker, or when it makes no item, the list stays as it was and the handler isn't
    // called.
    ToolbarItemRef item = m_maker ? m_maker(itemIdentifier) : nullptr;
    if (!item)
        return false;
    // An index past the end appends: with 3 items, index 10 becomes 3.
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())), std::move(item));
    changed();
    return true;
}

void Toolbar::removeItemAtIndex(size_t index)
{
    if (index >= m_items.size())
        return;
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    changed();
}

void Toolbar::setSelectedItemIdentifier(std::string itemIdentifier)
{
    // Selecting the identifier that is already selected still notifies.
    m_selectedItemIdentifier = std::move(itemIdentifier);
    changed();
}

void Toolbar::changed()
{
    // A copy: the handler may replace itself.
    if (ChangeHandler handler = m_changeHandler)
        handler();
}

void Toolbar::clickItemAtIndex(size_t index)
{
    if (index >= m_items.size())
        return;
    // The item stays alive while its action runs, even when the action removes it.
    ToolbarItemRef item = m_items[index];
    setSelectedItemIdentifier(item->itemIdentifier());
    item->performAction();
}

} // namespace ui
