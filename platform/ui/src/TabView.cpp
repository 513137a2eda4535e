/*
 * Shows one page at a time out of a list of items, attaching the selected item's view as a subview
 * inside the area left by the tab strip. The public selection calls end in selectTabViewItem,
 * which consults the delegate and then calls show, the step that swaps the views. Removing the
 * selected item or replacing its view calls show directly, without the delegate's selection
 * callbacks. Items hold a link back to their tab view, set on insertion and cleared on removal,
 * through which they report a changed view.
 */
#include "ui/TabView.h"

#include <algorithm>

#include "base/Log.h"

namespace ui {

namespace {
constexpr double kTabHeight = 24; // the strip of tabs along one edge
constexpr double kBezelInset = 1;
} // namespace

// Items.

TabViewItemRef TabViewItem::create(base::Value identifier) { return TabViewItemRef(new TabViewItem(std::move(identifier))); }

TabViewItem::TabViewItem(base::Value identifier)
    : m_identifier(std::move(identifier))
{
}

void TabViewItem::setView(const ViewRef& view)
{
    // Stored before the owner is told, because the owner reads view() again to show it.
    m_view = view;
    if (auto owner = tabView())
        owner->itemViewDidChange(*this);
}

TabState TabViewItem::tabState() const
{
    auto owner = tabView();
    return owner && owner->selectedTabViewItem().get() == this ? TabState::Selected : TabState::Background;
}

// The tab view.

TabViewRef TabView::create(const Rect& frame) { return TabViewRef(new TabView(frame)); }

TabView::TabView(const Rect& frame)
    : View(frame)
{
}

void TabView::addTabViewItem(const TabViewItemRef& item) { insertTabViewItem(item, numberOfTabViewItems()); }

void TabView::insertTabViewItem(const TabViewItemRef& item, long index)
{
    if (!item || item->tabView()) {
        base::Log::error("ui", "TabView::insertTabViewItem: no item, or the item is already in a tab view");
        return;
    }
    // With three items, index 9 appends at 3 and index -1 inserts at 0.
    index = std::clamp(index, 0L, numberOfTabViewItems());
    m_items.insert(m_items.begin() + index, item);
    item->m_tabView = self<TabView>();
    if (auto watcher = delegate())
        watcher->tabViewDidChangeNumberOfTabViewItems(*this);
    // With nothing selected, the new item takes the normal selection route, so the delegate can
    // still refuse it and leave the view without a page.
    if (!selectedTabViewItem())
        selectTabViewItem(item.get());
}

void TabView::removeTabViewItem(const TabViewItem* item)
{
    long index = indexOfTabViewItem(item);
    if (index < 0)
        return;
    // Keeps the item alive past the erase, which may drop the last other reference.
    auto removed = m_items[static_cast<size_t>(index)];
    bool wasSelected = selectedTabViewItem() == removed;
    m_items.erase(m_items.begin() + index);
    removed->m_tabView.reset();
    // Of three items, removing index 2 shows index 1 and removing index 0 shows the new index 0;
    // removing the sole item yields index -1, so show gets null and clears the page.
    if (wasSelected) // the page beside it takes its place
        show(tabViewItemAtIndex(std::min(index, numberOfTabViewItems() - 1)));
    if (auto watcher = delegate())
        watcher->tabViewDidChangeNumberOfTabViewItems(*this);
}

TabViewItemRef TabView::tabViewItemAtIndex(long index) const
{
    return index >= 0 && index < numberOfTabViewItems() ? m_items[static_cast<size_t>(index)] : nullptr;
}

long TabView::indexOfTabViewItem(const TabViewItem* item) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item)
            return static_cast<long>(i);
    return -1;
}

long TabView::indexOfTabViewItemWithIdentifier(const base::Value& identifier) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->identifier() == identifier)
            return static_cast<long>(i);
    return -1;
}

// Selection.

bool TabView::selectTabViewItem(const TabViewItem* item)
{
    auto target = tabViewItemAtIndex(indexOfTabViewItem(item));
    if (!target)
        return false;
    if (target == selectedTabViewItem())
        return true;
    // Delegate callbacks run between here and the end and could release this view.
    auto keepAlive = self<TabView>();
    auto watcher = delegate();
    if (watcher && !watcher->shouldSelectTabViewItem(*this, target.get()))
        return false;
    if (watcher)
        watcher->willSelectTabViewItem(*this, target.get());
    show(target);
    if (watcher)
        watcher->didSelectTabViewItem(*this, target.get());
    return true;
}

void TabView::show(const TabViewItemRef& item)
{
    // The old page may have been moved to another parent since, so it is detached only while still
    // a child of this view.
    if (auto shown = m_shownView.lock(); shown && shown->superview().get() == this)
        shown->removeFromSuperview();
    m_shownView.reset();
    m_selected = item;
    if (auto page = item ? item->view() : nullptr) {
        page->setFrame(contentRect());
        page->setAutoresizingMask(Autoresizing::WidthSizable | Autoresizing::HeightSizable);
        addSubview(page);
        m_shownView = page;
    }
    setNeedsDisplay(true);
}

void TabView::itemViewDidChange(TabViewItem& item)
{
    if (selectedTabViewItem().get() == &item)
        show(selectedTabViewItem());
}

bool TabView::selectTabViewItemAtIndex(long index)
{
    auto item = tabViewItemAtIndex(index);
    if (!item) {
        base::Log::error("ui", "TabView::selectTabViewItemAtIndex: no item at " + std::to_string(index));
        return false;
    }
    return selectTabViewItem(item.get());
}

bool TabView::selectTabViewItemWithIdentifier(const base::Value& identifier)
{
    long index = indexOfTabViewItemWithIdentifier(identifier);
    return index >= 0 && selectTabViewItemAtIndex(index);
}

bool TabView::selectNextTabViewItem()
{
    // With nothing selected the index is -1, so next picks item 0, whereas previous refuses;
    // neither wraps round at the ends.
    long index = indexOfTabViewItem(selectedTabViewItem().get());
    return index + 1 < numberOfTabViewItems() && selectTabViewItemAtIndex(index + 1);
}

bool TabView::selectPreviousTabViewItem()
{
    long index = indexOfTabViewItem(selectedTabViewItem().get());
    return index > 0 && selectTabViewItemAtIndex(index - 1);
}

// Layout.

void TabView::setTabViewType(TabViewType type)
{
    m_type = type;
    resizeSubviewsWithOldSize(frame().size);
}

Rect TabView::contentRect() const
{
    // y grows upwards here, so bottom tabs shift the origin and top tabs just cut the height. A
    // 200 by 100 view with top tabs leaves 200 by 76, and after the inset 198 by 74 at (1, 1).
    Rect rect = bounds();
    switch (m_type) {
    case TabViewType::TopTabsBezelBorder: rect.size.height -= kTabHeight; break;
    case TabViewType::BottomTabsBezelBorder: rect.origin.y += kTabHeight, rect.size.height -= kTabHeight; break;
    case TabViewType::LeftTabsBezelBorder: rect.origin.x += kTabHeight, rect.size.width -= kTabHeight; break;
    case TabViewType::RightTabsBezelBorder: rect.size.width -= kTabHeight; break;
    default: break;
    }
    double inset = m_type == TabViewType::NoTabsNoBorder ? 0 : kBezelInset;
    rect = rectInset(rect, inset, inset);
    rect.size.width = std::max(0.0, rect.size.width);
    rect.size.height = std::max(0.0, rect.size.height);
    return rect;
}

void TabView::resizeSubviewsWithOldSize(Size)
{
    if (auto item = selectedTabViewItem(); item && item->view())
        item->view()->setFrame(contentRect());
}

} // namespace ui
