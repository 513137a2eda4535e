/*
 * Lays items out in a grid, row by row, and keeps track of the selected ones. Items come from
 * setContent, through the item prototype, or from a data source through reloadData; both routes
 * end in replaceItems, which swaps the views, drops the selection and tiles. Clicks and arrow keys
 * work out a new index set and pass it to setSelectionIndexes, which filters it, updates the items
 * and tells the observers. An item's index is its position in m_items, and index paths use section
 * 0 alone.
 */
#include "ui/CollectionView.h"

#include <algorithm>
#include <cmath>

#include "ui/Event.h"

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
    // The maker runs once, during construction; without one the item starts with no view.
    if (m_maker)
        m_view = m_maker();
}

CollectionViewRef CollectionView::create(const Rect& frame)
{
    return CollectionViewRef(new CollectionView(frame));
}

CollectionViewItemRef CollectionView::newItemForRepresentedObject(const base::Value& object)
{
    // A copy may come back null and is then stored as such. m_items can therefore hold null
    // entries, which code that walks it has to check for.
    auto item = m_itemPrototype ? m_itemPrototype->copy() : CollectionViewItem::create();
    if (item)
        item->setRepresentedObject(object);
    return item;
}

void CollectionView::setContent(std::vector<base::Value> content)
{
    m_content = std::move(content);
    std::vector<CollectionViewItemRef> items;
    for (const auto& object : m_content)
        items.push_back(newItemForRepresentedObject(object));
    replaceItems(std::move(items));
}

void CollectionView::replaceItems(std::vector<CollectionViewItemRef> items)
{
    // The old views have to leave the view tree while m_items still holds the old items.
    for (const auto& item : m_items)
        if (item && item->view())
            item->view()->removeFromSuperview();
    m_items = std::move(items);
    // The indexes refer to the old items, so the selection and the anchor are dropped. Incoming
    // items may still be marked selected and are reset below. Observers are told after tiling, and
    // only if there was a selection to lose.
    bool hadSelection = !m_selection.empty();
    m_selection.clear();
    m_anchorIndex = -1;
    for (const auto& item : m_items) {
        if (item && item->isSelected())
            item->setSelected(false);
        if (item && item->view())
            addSubview(item->view());
    }
    tile();
    if (hadSelection)
        tellSelectionObservers();
}

void CollectionView::registerItemMaker(const std::string& identifier, ItemMaker maker)
{
    // An empty maker unregisters the identifier, so the map holds callable makers and
    // makeItemWithIdentifier can call what it finds.
    if (maker)
        m_itemMakers[identifier] = std::move(maker);
    else
        m_itemMakers.erase(identifier);
}

CollectionViewItemRef CollectionView::makeItemWithIdentifier(const std::string& identifier, const IndexPath& /*path*/)
{
    auto found = m_itemMakers.find(identifier);
    return found == m_itemMakers.end() ? nullptr : found->second();
}

void CollectionView::setCollectionViewLayout(CollectionViewFlowLayout layout)
{
    m_flowLayout = layout;
    tile();
}

void CollectionView::reloadData()
{
    auto source = m_dataSource.lock();
    if (!source)
        return;
    // The data source runs foreign code that could drop the last other reference to this view;
    // this one keeps it alive until the items are in place.
    auto keepAlive = self<CollectionView>();
    // A negative count is taken as zero, which also keeps the conversion for reserve from
    // producing a huge number.
    const long count = std::max(0L, source->collectionViewNumberOfItemsInSection(*this, 0));
    std::vector<CollectionViewItemRef> items;
    items.reserve(static_cast<size_t>(count));
    for (long i = 0; i < count; ++i)
        items.push_back(source->collectionViewItemForRepresentedObjectAtIndexPath(*this, IndexPath { 0, i }));
    replaceItems(std::move(items));
}

std::vector<IndexPath> CollectionView::selectionIndexPaths() const
{
    std::vector<IndexPath> paths;
    for (long index : m_selection)
        paths.push_back(IndexPath { 0, index });
    return paths;
}

void CollectionView::selectItemsAtIndexPaths(const std::vector<IndexPath>& paths)
{
    // With multiple selection the paths are added to what is selected. Otherwise the set is
    // cleared before each valid path, so the last valid one wins.
    IndexSet next = m_allowsMultipleSelection ? m_selection : IndexSet {};
    for (const auto& path : paths) {
        if (path.section != 0 || path.item < 0 || path.item >= numberOfItems())
            continue;
        if (!m_allowsMultipleSelection)
            next.clear();
        next.add(path.item);
    }
    // Paths that are all out of range leave the selection alone, whereas an empty list in single
    // selection clears it.
    if (next.empty() && !paths.empty())
        return;
    setSelectionIndexes(next);
}

CollectionViewItemRef CollectionView::itemAtIndex(long index) const
{
    return index < 0 || index >= static_cast<long>(m_items.size()) ? nullptr : m_items[static_cast<size_t>(index)];
}

long CollectionView::columnCount() const
{
    if (m_flowLayout) {
        const double step = m_flowLayout->itemSize.width + m_flowLayout->minimumInteritemSpacing;
        // A row of n items has n - 1 gaps; adding one gap to the room turns the fit into a plain
        // division. A width of 320 with items of 100 and gaps of 10 gives 330 / 110, three
        // columns. A step of zero or less gives one column instead of a division by zero.
        const double room = bounds().size.width + m_flowLayout->minimumInteritemSpacing;
        return step > 0 ? std::max(1L, static_cast<long>(std::floor(room / step))) : 1;
    }
    double minWidth = m_minItemSize.width > 0 ? m_minItemSize.width : kDefaultItemExtent;
    // At least one column, even in a view narrower than an item, because frameForItemAtIndex and
    // itemSize divide by this number.
    long fit = std::max(1L, static_cast<long>(std::floor(bounds().size.width / minWidth)));
    return m_maxNumberOfColumns > 0 ? std::min(fit, m_maxNumberOfColumns) : fit;
}

Size CollectionView::itemSize(long columns) const
{
    // The width is shared out evenly: 350 over three columns gives about 116.7 each. The maximum
    // is applied last, so it wins over a larger minimum.
    double width = bounds().size.width / static_cast<double>(columns);
    width = std::max(width, m_minItemSize.width);
    if (m_maxItemSize.width > 0)
        width = std::min(width, m_maxItemSize.width);
    double height = m_minItemSize.height > 0 ? m_minItemSize.height : kDefaultItemExtent;
    return Size { width, height };
}

Rect CollectionView::frameForItemAtIndex(long index) const
{
    // An empty rectangle stands for "not shown": for an index out of range, a null item or a row
    // past the maximum. tile hides views that get one.
    if (!itemAtIndex(index))
        return {};
    long columns = columnCount();
    // With three columns, index 7 lands in row 2, column 1, both counted from 0.
    long row = index / columns;
    if (m_maxNumberOfRows > 0 && row >= m_maxNumberOfRows)
        return {};
    if (m_flowLayout) {
        const auto& flow = *m_flowLayout;
        return Rect(static_cast<double>(index % columns) * (flow.itemSize.width + flow.minimumInteritemSpacing),
                    static_cast<double>(row) * (flow.itemSize.height + flow.minimumLineSpacing), flow.itemSize.width,
                    flow.itemSize.height);
    }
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
    // The number of columns depends on the width, so a resize can move items to other rows.
    tile();
}

void CollectionView::setSelectionIndexes(const IndexSet& indexes)
{
    IndexSet next;
    for (long index : indexes)
        if (index >= 0 && index < static_cast<long>(m_items.size()))
            next.add(index);
    // When just one item may be selected, the highest index is the one kept.
    if (!m_allowsMultipleSelection && next.count() > 1)
        next = IndexSet { next.lastIndex() };
    // An unchanged selection stops here, so observers hear about real changes only.
    if (next == m_selection)
        return;
    m_selection = std::move(next);
    for (long i = 0; i < static_cast<long>(m_items.size()); ++i) {
        auto& item = m_items[static_cast<size_t>(i)];
        if (item && item->isSelected() != m_selection.contains(i))
            item->setSelected(m_selection.contains(i));
    }
    tellSelectionObservers();
}

void CollectionView::tellSelectionObservers()
{
    // An observer may release the last other reference to this view while it is being notified.
    auto keepAlive = self<CollectionView>();
    m_selectionObservers.notify(*this);
}

void CollectionView::addSelectionObserver(const std::shared_ptr<const void>& observer, SelectionObserver callback)
{
    m_selectionObservers.add(observer, std::move(callback));
}

void CollectionView::removeSelectionObserver(const void* observer) { m_selectionObservers.remove(observer); }

// Goes through the items in order and returns the first whose frame holds the point, or -1 for
// blank space.
long CollectionView::indexOfItemAtPoint(Point point) const
{
    for (long i = 0; i < static_cast<long>(m_items.size()); ++i)
        if (rectContainsPoint(frameForItemAtIndex(i), point))
            return i;
    return -1;
}

// Works out the selection without changing anything; mouseDown applies it. Command is tested
// before Shift, so with both held the click toggles.
IndexSet CollectionView::selectionForClick(long index, const Event& event) const
{
    if (index < 0)
        return m_allowsEmptySelection ? IndexSet {} : m_selection;
    if (m_allowsMultipleSelection && event.hasModifiers(Modifier::Command)) {
        IndexSet next = m_selection;
        if (next.contains(index))
            next.remove(index);
        else
            next.add(index);
        // If toggling would remove the last item and an empty selection isn't allowed, the old
        // selection stays.
        return next.empty() && !m_allowsEmptySelection ? m_selection : next;
    }
    if (m_allowsMultipleSelection && event.hasModifiers(Modifier::Shift) && m_anchorIndex >= 0) {
        IndexSet next = m_selection;
        long first = std::min(m_anchorIndex, index);
        // The second argument is a count: with the anchor at 5 and a click on 2, four indexes from
        // 2 are added, giving 2 to 5. Items selected before stay selected.
        next.addRange(first, std::max(m_anchorIndex, index) - first + 1);
        return next;
    }
    return IndexSet { index };
}

void CollectionView::mouseDown(const Event& event)
{
    if (!m_selectable)
        return View::mouseDown(event);
    long index = indexOfItemAtPoint(convertPointFromView(event.locationInWindow(), nullptr));
    IndexSet next = selectionForClick(index, event);
    // A Shift click in multiple selection leaves the anchor in place, so the next Shift click
    // again measures its range from the same item.
    if (index >= 0 && !(event.hasModifiers(Modifier::Shift) && m_allowsMultipleSelection))
        m_anchorIndex = index;
    setSelectionIndexes(next);
}

// The item the arrow key leads to from the selection; -1 when none.
long CollectionView::moveTarget(uint16_t keyCode) const
{
    const long count = numberOfItems();
    if (count == 0)
        return -1;
    // With nothing selected, an arrow key starts at the first item.
    if (m_selection.empty())
        return 0;
    const long current = m_selection.lastIndex();
    const long columns = columnCount();
    long target = -1;
    switch (keyCode) {
    case KeyCode::LeftArrow: target = current - 1; break;
    case KeyCode::RightArrow: target = current + 1; break;
    case KeyCode::UpArrow: target = current - columns; break;
    case KeyCode::DownArrow: target = current + columns; break;
    default: return -1;
    }
    // A step off either end stays put: among seven items in three columns, Down from 5 would lead
    // to 8, so 5 is kept. Left and Right run on across row ends, so Right from 2 leads to 3.
    return target >= 0 && target < count ? target : current;
}

void CollectionView::keyDown(const Event& event)
{
    const uint16_t key = event.keyCode();
    const bool arrow = key == KeyCode::LeftArrow || key == KeyCode::RightArrow || key == KeyCode::UpArrow
        || key == KeyCode::DownArrow;
    // Other keys, and arrows while selection is off, go to the base class.
    if (!m_selectable || !arrow)
        return View::keyDown(event);
    const long target = moveTarget(key);
    if (target >= 0) {
        m_anchorIndex = target;
        // Replaces the whole selection, so an arrow key reduces several selected items to one,
        // even when the target is the current item.
        setSelectionIndexes(IndexSet { target });
    }
}

} // namespace ui
