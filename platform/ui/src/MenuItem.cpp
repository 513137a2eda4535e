/*
 * Implements a menu entry: its titles, its action, and its links to a submenu or a custom view.
 * Setting a submenu or view also updates the back link on the other side, while the hidden and
 * highlight checks look upward through the owning menu. An item that sits in no menu is not
 * highlighted and has no hidden ancestor.
 */
#include "ui/MenuItem.h"

#include <algorithm>

#include "base/Log.h"
#include "ui/KeyEquivalent.h"
#include "ui/Menu.h"
#include "ui/ResponderChain.h"
#include "ui/View.h"

namespace ui {

MenuItemRef MenuItem::create(std::string title, Action::Handler action, std::string selector, std::string keyEquivalent)
{
    MenuItemRef item(new MenuItem(std::move(title), false));
    item->setAction(std::move(action), std::move(selector));
    item->setKeyEquivalent(std::move(keyEquivalent));
    return item;
}

MenuItemRef MenuItem::separatorItem()
{
    MenuItemRef item(new MenuItem({}, true));
    item->setEnabled(false);
    return item;
}

MenuItem::MenuItem(std::string title, bool separator)
    : m_title(std::move(title))
    , m_separator(separator)
{
}

void MenuItem::setTitle(std::string title)
{
    m_title = std::move(title);
    // A styled title left in place would still carry the old text.
    m_attributedTitle.reset();
}

void MenuItem::setAttributedTitle(std::optional<AttributedString> title)
{
    // Clearing the styled title keeps the plain one. The text is read here, before the move below
    // takes the argument's content.
    if (title)
        m_title = title->string();
    m_attributedTitle = std::move(title);
}

// Levels out of range are pulled in: -3 becomes 0 and 20 becomes 15.
void MenuItem::setIndentationLevel(long level) { m_indentationLevel = std::clamp(level, 0L, 15L); }

bool MenuItem::isHiddenOrHasHiddenAncestor() const
{
    if (m_hidden)
        return true;
    auto owner = menu();
    auto parent = owner ? owner->parentItem() : nullptr;
    return parent && parent->isHiddenOrHasHiddenAncestor();
}

bool MenuItem::matchesKeyEquivalent(const Event& event) const
{
    return !m_separator && keyEquivalentMatches(m_keyEquivalent, m_keyEquivalentModifierMask, event);
}

bool MenuItem::sendAction()
{
    // The action may drop the last other reference to this item, so it is held until the call
    // returns.
    auto keepAlive = self<MenuItem>();
    // An item with only a command name sends it along the responder chain.
    if (!m_action.hasAction())
        return sendActionAlongChain(m_action.selector());
    return m_action.send(*this);
}

bool MenuItem::setSubmenu(const MenuRef& submenu)
{
    if (submenu == m_submenu)
        return true;
    if (submenu) {
        auto holder = submenu->parentItem();
        auto owner = menu();
        // A menu hangs under one item at a time. A refusal leaves the current submenu in place.
        if (holder && holder.get() != this) {
            base::Log::error("ui", "MenuItem::setSubmenu: menu \"" + submenu->title() + "\" is already the submenu of \""
                                       + holder->title() + "\"");
            return false;
        }
        // If the new submenu already holds the menu this item sits in, the link would close a loop
        // and walks up the parents would not end.
        if (owner && submenu->containsMenu(owner.get())) {
            base::Log::error("ui", "MenuItem::setSubmenu: menu \"" + submenu->title() + "\" would contain itself");
            return false;
        }
    }
    // Without this the old submenu would still name this item as its holder and be refused by the
    // next one.
    if (m_submenu)
        m_submenu->m_parentItem.reset();
    m_submenu = submenu;
    if (m_submenu)
        m_submenu->m_parentItem = self<MenuItem>();
    return true;
}

} // namespace ui

namespace ui {

void MenuItem::setView(const ViewRef& view)
{
    if (m_view == view)
        return;
    if (m_view)
        m_view->m_enclosingMenuItem.reset();
    m_view = view;
    if (m_view)
        m_view->m_enclosingMenuItem = self<MenuItem>();
}

bool MenuItem::isHighlighted() const
{
    auto owner = menu();
    return owner && owner->highlightedItem().get() == this;
}

} // namespace ui
