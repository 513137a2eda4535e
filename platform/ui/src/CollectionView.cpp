#include "ui/CollectionView.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kDefaultItemExtent = 100;
} // namespace

CollectionViewItemRef CollectionViewItem::create(ViewMaker maker)
{
    return CollectionViewItemRef(new CollectionViewItem(std::move(maker)));
}

CollectionViewItem::CollectionViewItem(ViewMaker maker)
    : m_maker(std::move(maker))
{
    if (m_maker)
        m_view = m_maker();
}

CollectionViewRef CollectionView::create(const Rect& frame)
{
    return CollectionViewRef(new CollectionView(frame));
}

CollectionViewItemRef CollectionView::newItemForRepresentedObject(const base::Value& object)
{
    auto item = m_itemPrototype ? m_itemPrototype->copy() : CollectionViewItem::create();
    if (item)
        item->setRepresentedObject(object);
    return item;
}

void CollectionView::setContent(std::vector<base::Value> content)
{
    for (const auto& item : m_items)
        if (item && item->view())
            item->view()->removeFromSuperview();
    m_items.clear();
    m_content = std::move(content);
    m_selection.clear();
    for (const auto& object : m_content) {
        auto item = newItemForRepresentedObject(object);
        if (item && item->view())
            addSubview(item->view());
        m_items.push_back(item);
    }
    tile();
}

CollectionViewItemRef CollectionView::itemAtIndex(long index) const
{
    return index < 0 || index >= static_cast<long>(m_items.size()) ? nullptr : m_items[static_cast<size_t>(index)];
}

long CollectionView::columnCount() const
{
    double minWidth = m_minItemSize.width > 0 ? m_minItemSize.width : kDefaultItemExtent;
    long fit = std::max(1L, static_cast<long>(std::floor(bounds().size.width / minWidth)));
    return m_maxNumberOfColumns > 0 ? std::min(fit, m_maxNumberOfColumns) : fit;
}

Size CollectionView::itemSize(long columns) const
{
    double width = bounds().size.width / static_cast<double>(columns);
    width = std::max(width, m_minItemSize.width);
    if (m_maxItemSize.width > 0)
        width = std::min(width, m_maxItemSize.width);
    double height = m_minItemSize.height > 0 ? m_minItemSize.height : kDefaultItemExtent;
    return Size { width, height };
}

Rect CollectionView::frameForItemAtIndex(long index) const
{
    if (!itemAtIndex(index))
        return {};
    long columns = columnCount();
    long row = index / columns;
    if (m_maxNumberOfRows > 0 && row >= m_maxNumberOfRows)
        return {};
    Size size = itemSize(columns);
    return Rect(static_cast<double>(index % columns) * size.width, static_cast<double>(row) * size.height, size.width, size.height);
}

void CollectionView::tile()
{
    for (long i = 0; i < static_cast<long>(m_items.size()); ++i) {
        auto view = m_items[static_cast<size_t>(i)] ? m_items[static_cast<size_t>(i)]->view() : nullptr;
        if (!view)
            continue;
        Rect frame = frameForItemAtIndex(i);
        view->setHidden(frame.isEmpty());
        view->setFrame(frame);
    }
}

void CollectionView::frameDidChange(const Rect& oldFrame)
{
    View::frameDidChange(oldFrame);
    tile();
}

void CollectionView::setSelectionIndexes(const IndexSet& indexes)
{
    if (!m_selectable)
        return;
    IndexSet next;
    for (long index : indexes)
        if (index < static_cast<long>(m_items.size()))
            next.add(index);
    if (!m_allowsMultipleSelection && next.count() > 1)
        next = IndexSet { next.lastIndex() };
    m_selection = next;
    for (long i = 0; i < static_cast<long>(m_items.size()); ++i)
        if (m_items[static_cast<size_t>(i)])
            m_items[static_cast<size_t>(i)]->setSelected(m_selection.contains(i));
}

} // namespace ui
