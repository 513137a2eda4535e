/*
 * Shows a tree from a data source as the flat rows of a table. m_nodes has one entry per shown
 * row, in display order, with the item, its parent and its level; shown descendants directly
 * follow their ancestor at deeper levels, and the subtree and sibling searches rely on that.
 * m_expanded remembers which items are open, including ones not shown at the moment. A structural
 * change edits m_nodes first and then reports the same row range to TableView, so the two must
 * stay in step.
 */
#include "ui/OutlineView.h"

#include <iterator>

#include "base/Log.h"
#include "base/NotificationCenter.h"

namespace ui {

OutlineViewRef OutlineView::create(const Rect& frame)
{
    return OutlineViewRef(new OutlineView(frame));
}

void OutlineView::setDataSource(const std::shared_ptr<OutlineViewDataSource>& source)
{
    m_outlineDataSource = source;
    reloadData();
}

void OutlineView::setDelegate(const std::shared_ptr<OutlineViewDelegate>& delegate)
{
    m_outlineDelegate = delegate;
    reloadData();
}

long OutlineView::numberOfChildrenOfItem(const OutlineItem& item)
{
    auto source = dataSource();
    return source ? std::max(0L, source->numberOfChildrenOfItem(*this, item)) : 0;
}

OutlineItem OutlineView::child(long index, const OutlineItem& item)
{
    auto source = dataSource();
    return source ? source->child(*this, index, item) : nullptr;
}

bool OutlineView::isExpandable(const OutlineItem& item)
{
    // The null item stands for the root, which has no expansion state of its own.
    auto source = item ? dataSource() : nullptr;
    return source && source->isItemExpandable(*this, item);
}

bool OutlineView::isItemExpanded(const OutlineItem& item) const
{
    // The map is keyed by address, so the stored weak pointer must still lead to this very item. A
    // new item at a freed one's address does not inherit its state.
    auto it = m_expanded.find(item.get());
    return item && it != m_expanded.end() && it->second.lock() == item;
}

long OutlineView::rowForItem(const OutlineItem& item) const
{
    // Searches the shown rows only, so an item under a collapsed parent also gives -1.
    for (size_t row = 0; row < m_nodes.size(); ++row)
        if (m_nodes[row].item == item)
            return static_cast<long>(row);
    return -1;
}

OutlineItem OutlineView::itemAtRow(long row) const
{
    return row < 0 || row >= static_cast<long>(m_nodes.size()) ? nullptr : m_nodes[static_cast<size_t>(row)].item;
}

std::optional<std::string> OutlineView::toolTipForRow(long row)
{
    auto item = itemAtRow(row);
    auto delegate = m_outlineDelegate.lock();
    return item && delegate ? delegate->toolTipForItem(*this, item) : std::nullopt;
}

long OutlineView::levelForRow(long row) const
{
    return row < 0 || row >= static_cast<long>(m_nodes.size()) ? -1 : m_nodes[static_cast<size_t>(row)].level;
}

OutlineItem OutlineView::parentForItem(const OutlineItem& item) const
{
    // Null means either a top-level item or one that is not shown.
    long row = rowForItem(item);
    return row < 0 ? nullptr : m_nodes[static_cast<size_t>(row)].parent;
}

void OutlineView::appendChildren(const OutlineItem& parent, long level, std::vector<Node>& out)
{
    long count = numberOfChildrenOfItem(parent);
    for (long i = 0; i < count; ++i) {
        OutlineItem item = child(i, parent);
        // A row goes in before its children's rows. An item that was left open inside a closed
        // parent comes back with its children shown.
        out.push_back({ item, parent, level });
        if (isItemExpanded(item) && isExpandable(item))
            appendChildren(item, level + 1, out);
    }
}

long OutlineView::rowCountFromSource()
{
    m_nodes.clear();
    appendChildren(nullptr, 0, m_nodes);
    return static_cast<long>(m_nodes.size());
}

// Records state only; the callers change the rows. With withChildren it goes down each branch
// until an item is not expandable.
void OutlineView::setExpanded(const OutlineItem& item, bool expanded, bool withChildren)
{
    if (!isExpandable(item))
        return;
    if (expanded)
        m_expanded[item.get()] = item;
    else
        m_expanded.erase(item.get());
    if (!withChildren)
        return;
    long count = numberOfChildrenOfItem(item);
    for (long i = 0; i < count; ++i)
        setExpanded(child(i, item), expanded, true);
}

// Counts the run of deeper rows after this one. With levels 0, 1, 2, 1, 0 and row 0, the scan
// stops at row 4 and the result is 3.
long OutlineView::countShownDescendants(long row) const
{
    long level = levelForRow(row);
    long end = row + 1;
    while (end < static_cast<long>(m_nodes.size()) && m_nodes[static_cast<size_t>(end)].level > level)
        ++end;
    return end - row - 1;
}

void OutlineView::replaceShownDescendants(long row, std::vector<Node> nodes)
{
    // Counted before m_nodes changes, because this is the number of rows the table still has to
    // remove.
    long shown = countShownDescendants(row);
    auto first = m_nodes.begin() + row + 1;
    m_nodes.erase(first, first + shown);
    long added = static_cast<long>(nodes.size());
    m_nodes.insert(m_nodes.begin() + row + 1, nodes.begin(), nodes.end());
    beginUpdates();
    // The old rows go first, so both ranges can start at row + 1. An empty node list simply closes
    // the item.
    removeRowsAtIndexes(IndexSet::range(row + 1, shown), TableViewAnimation::None);
    insertRowsAtIndexes(IndexSet::range(row + 1, added), TableViewAnimation::None);
    endUpdates();
}

void OutlineView::expandItem(const OutlineItem& item, bool expandChildren)
{
    if (!item) {
        // The root has no row to open, so only its children are expanded, and only if the call is
        // meant to reach them.
        for (long i = 0, n = numberOfChildrenOfItem(nullptr); expandChildren && i < n; ++i)
            expandItem(child(i, nullptr), true);
        return;
    }
    // An item that is already open still passes with expandChildren, since closed items may lie
    // below it.
    if (!isExpandable(item) || (isItemExpanded(item) && !expandChildren))
        return;
    // Asked about this item only; descendants opened by setExpanded are not put to the delegate.
    if (auto d = delegate(); d && !d->shouldExpandItem(*this, item))
        return;
    // Must precede building the rows, because appendChildren goes down only into children marked
    // open.
    setExpanded(item, true, expandChildren);
    long row = rowForItem(item);
    // Without a row the state is still kept, and it shows when the parent is opened.
    if (row >= 0) {
        std::vector<Node> shown;
        appendChildren(item, levelForRow(row) + 1, shown);
        replaceShownDescendants(row, std::move(shown));
    }
    if (auto d = delegate())
        d->itemDidExpand(*this, item);
    post(kOutlineViewItemDidExpandNotification, item);
}

void OutlineView::collapseItem(const OutlineItem& item, bool collapseChildren)
{
    if (!item) {
        // Unlike expanding, this collapses the top-level items even without collapseChildren.
        for (long i = 0, n = numberOfChildrenOfItem(nullptr); i < n; ++i)
            collapseItem(child(i, nullptr), collapseChildren);
        return;
    }
    if (!isItemExpanded(item) && !collapseChildren)
        return;
    if (auto d = delegate(); d && !d->shouldCollapseItem(*this, item))
        return;
    setExpanded(item, false, collapseChildren);
    long row = rowForItem(item);
    if (row >= 0) {
        // Done while the descendants still have rows, so that their indexes can be taken out of
        // the selection.
        deselectDescendantsOf(row);
        replaceShownDescendants(row, {});
    }
    if (auto d = delegate())
        d->itemDidCollapse(*this, item);
    post(kOutlineViewItemDidCollapseNotification, item);
}

void OutlineView::deselectDescendantsOf(long row)
{
    long shown = countShownDescendants(row);
    IndexSet next = selectedRowIndexes();
    for (long r = row + 1; r <= row + shown; ++r)
        next.remove(r);
    if (next == selectedRowIndexes())
        return;
    // When a selection is required it moves to the collapsing row: with only rows 3 and 4 selected
    // under row 2, row 2 becomes selected.
    if (next.empty() && !allowsEmptySelection())
        next.add(row);
    // One change, told once, before the rows go.
    selectRowIndexes(next, false);
}

// Rows shift when the tree changes, so callers carry the selection across as items and hand it to
// reselectItems, which leaves out items no longer shown.
std::vector<OutlineItem> OutlineView::selectedItems() const
{
    std::vector<OutlineItem> items;
    for (long row : selectedRowIndexes())
        items.push_back(itemAtRow(row));
    return items;
}

void OutlineView::reselectItems(const std::vector<OutlineItem>& items)
{
    IndexSet rows;
    for (const auto& item : items)
        if (long row = rowForItem(item); row >= 0)
            rows.add(row);
    if (!(rows == selectedRowIndexes()))
        selectRowIndexes(rows, false);
}

void OutlineView::reloadItem(const OutlineItem& item, bool reloadChildren)
{
    if (!item) {
        if (reloadChildren) {
            auto selected = selectedItems();
            reloadData();
            reselectItems(selected);
        }
        return;
    }
    long row = rowForItem(item);
    if (row < 0)
        return;
    if (reloadChildren) {
        // Taken before the rows are replaced, while the selected indexes still match m_nodes.
        auto selected = selectedItems();
        std::vector<Node> shown;
        if (isItemExpanded(item) && isExpandable(item))
            appendChildren(item, levelForRow(row) + 1, shown);
        replaceShownDescendants(row, std::move(shown));
        reselectItems(selected);
    }
    IndexSet columns = IndexSet::range(0, numberOfColumns());
    reloadDataForRowIndexes({ row }, columns);
}

bool OutlineView::childrenShown(const OutlineItem& parent, long& parentRow) const
{
    // The root counts as shown, and its row of -1 makes parentRow + 1 the first row of the table.
    parentRow = parent ? rowForItem(parent) : -1;
    return !parent || (parentRow >= 0 && isItemExpanded(parent));
}

// With levels 0, 1, 2, 1, 0 and parentRow 0, the child level is 1: rows 1 and 3 are collected, row
// 2 is passed over and row 4 ends the scan.
std::vector<long> OutlineView::childRows(long parentRow) const
{
    std::vector<long> rows;
    long childLevel = parentRow < 0 ? 0 : levelForRow(parentRow) + 1;
    for (long row = parentRow + 1; row < static_cast<long>(m_nodes.size()); ++row) {
        long level = m_nodes[static_cast<size_t>(row)].level;
        if (level < childLevel)
            break;
        if (level == childLevel)
            rows.push_back(row);
    }
    return rows;
}

void OutlineView::insertChild(long index, const OutlineItem& parent, long parentRow)
{
    auto siblings = childRows(parentRow);
    if (index < 0 || index > static_cast<long>(siblings.size())) {
        base::Log::error("ui", "OutlineView: no child index " + std::to_string(index) + " to insert at");
        return;
    }
    long row = parentRow + 1;
    if (index > 0) {
        // The new child goes after the previous sibling's whole subtree. With siblings at rows 1
        // and 3 and one descendant shown under row 1, index 1 lands at row 3.
        long previous = siblings[static_cast<size_t>(index - 1)];
        row = previous + 1 + countShownDescendants(previous);
    }
    long level = parentRow < 0 ? 0 : levelForRow(parentRow) + 1;
    // The data source must already hold the new child at this index.
    OutlineItem item = child(index, parent);
    std::vector<Node> nodes { Node { item, parent, level } };
    if (isItemExpanded(item) && isExpandable(item))
        appendChildren(item, level + 1, nodes);
    m_nodes.insert(m_nodes.begin() + row, nodes.begin(), nodes.end());
    insertRowsAtIndexes(IndexSet::range(row, static_cast<long>(nodes.size())), TableViewAnimation::None);
}

void OutlineView::removeChildRow(long row)
{
    long count = 1 + countShownDescendants(row);
    m_nodes.erase(m_nodes.begin() + row, m_nodes.begin() + row + count);
    removeRowsAtIndexes(IndexSet::range(row, count), TableViewAnimation::None);
}

void OutlineView::insertItemsAtIndexes(const IndexSet& indexes, const OutlineItem& parent, uint32_t)
{
    long parentRow = -1;
    if (!childrenShown(parent, parentRow))
        return;
    beginUpdates();
    // insertChild looks up the siblings anew each time, so a later index counts the items inserted
    // before it.
    for (long index : indexes)
        insertChild(index, parent, parentRow);
    endUpdates();
}

void OutlineView::removeItemsAtIndexes(const IndexSet& indexes, const OutlineItem& parent, uint32_t)
{
    long parentRow = -1;
    if (!childrenShown(parent, parentRow))
        return;
    auto rows = childRows(parentRow);
    beginUpdates();
    // The rows were looked up once, so removal runs from the highest index down: taking out a
    // later subtree leaves the earlier rows where they were.
    for (auto it = std::make_reverse_iterator(indexes.end()); it != std::make_reverse_iterator(indexes.begin()); ++it) {
        if (*it >= static_cast<long>(rows.size())) {
            base::Log::error("ui", "OutlineView: no child index " + std::to_string(*it) + " to remove");
            continue;
        }
        removeChildRow(rows[static_cast<size_t>(*it)]);
    }
    endUpdates();
}

void OutlineView::moveItemAtIndex(long fromIndex, const OutlineItem& oldParent, long toIndex, const OutlineItem& newParent)
{
    auto selected = selectedItems();
    beginUpdates();
    removeItemsAtIndexes({ fromIndex }, oldParent, TableViewAnimation::None);
    // The item is already out by now, so under the same parent toIndex counts the siblings without
    // it.
    insertItemsAtIndexes({ toIndex }, newParent, TableViewAnimation::None);
    endUpdates();
    reselectItems(selected);
}

void OutlineView::post(const char* name, const OutlineItem& item)
{
    auto* center = base::NotificationCenter::defaultCenter();
    if (!center)
        return;
    base::Dictionary info;
    info.set("NSObject", base::Value(item));
    center->post(name, base::Value(self<OutlineView>()), std::move(info));
}

ViewRef OutlineView::makeCellView(TableColumn* column, long row)
{
    auto d = delegate();
    return d ? d->viewForTableColumn(*this, column, itemAtRow(row)) : nullptr;
}

TableRowViewRef OutlineView::makeRowView(long row)
{
    auto d = delegate();
    return d ? d->rowViewForItem(*this, itemAtRow(row)) : nullptr;
}

double OutlineView::heightOfRowFromDelegate(long row)
{
    auto d = delegate();
    double height = d ? d->heightOfRowByItem(*this, itemAtRow(row)) : -1;
    // A negative height asks for the table's own row height; zero is used as given.
    return height < 0 ? rowHeight() : height;
}

bool OutlineView::shouldSelectRowFromDelegate(long row)
{
    auto d = delegate();
    return !d || d->shouldSelectItem(*this, itemAtRow(row));
}

bool OutlineView::isGroupRowFromDelegate(long row)
{
    auto d = delegate();
    return d && d->isGroupItem(*this, itemAtRow(row));
}

void OutlineView::selectionDidChange()
{
    if (auto d = delegate())
        d->selectionDidChange(*this);
    TableView::selectionDidChange();
}

} // namespace ui
