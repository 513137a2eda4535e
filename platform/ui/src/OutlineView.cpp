#include "ui/OutlineView.h"

#include "base/NotificationCenter.h"

namespace ui {

OutlineViewRef OutlineView::create(const Rect& frame)
{
    return OutlineViewRef(new OutlineView(frame));
}

long OutlineView::numberOfChildrenOfItem(const OutlineItem& item)
{
    return m_outlineDataSource ? std::max(0L, m_outlineDataSource->numberOfChildrenOfItem(*this, item)) : 0;
}

OutlineItem OutlineView::child(long index, const OutlineItem& item)
{
    return m_outlineDataSource ? m_outlineDataSource->child(*this, index, item) : nullptr;
}

bool OutlineView::isExpandable(const OutlineItem& item)
{
    return item && m_outlineDataSource && m_outlineDataSource->isItemExpandable(*this, item);
}

bool OutlineView::isItemExpanded(const OutlineItem& item) const
{
    auto it = m_expanded.find(item.get());
    return item && it != m_expanded.end() && it->second.lock() == item;
}

long OutlineView::rowForItem(const OutlineItem& item) const
{
    for (size_t row = 0; row < m_nodes.size(); ++row)
        if (m_nodes[row].item == item)
            return static_cast<long>(row);
    return -1;
}

OutlineItem OutlineView::itemAtRow(long row) const
{
    return row < 0 || row >= static_cast<long>(m_nodes.size()) ? nullptr : m_nodes[static_cast<size_t>(row)].item;
}

long OutlineView::levelForRow(long row) const
{
    return row < 0 || row >= static_cast<long>(m_nodes.size()) ? -1 : m_nodes[static_cast<size_t>(row)].level;
}

OutlineItem OutlineView::parentForItem(const OutlineItem& item) const
{
    long row = rowForItem(item);
    return row < 0 ? nullptr : m_nodes[static_cast<size_t>(row)].parent;
}

void OutlineView::appendChildren(const OutlineItem& parent, long level, std::vector<Node>& out)
{
    long count = numberOfChildrenOfItem(parent);
    for (long i = 0; i < count; ++i) {
        OutlineItem item = child(i, parent);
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
    long shown = countShownDescendants(row);
    auto first = m_nodes.begin() + row + 1;
    m_nodes.erase(first, first + shown);
    long added = static_cast<long>(nodes.size());
    m_nodes.insert(m_nodes.begin() + row + 1, nodes.begin(), nodes.end());
    beginUpdates();
    removeRowsAtIndexes(IndexSet::range(row + 1, shown), TableViewAnimation::None);
    insertRowsAtIndexes(IndexSet::range(row + 1, added), TableViewAnimation::None);
    endUpdates();
}

void OutlineView::expandItem(const OutlineItem& item, bool expandChildren)
{
    if (!item) {
        for (long i = 0, n = numberOfChildrenOfItem(nullptr); expandChildren && i < n; ++i)
            expandItem(child(i, nullptr), true);
        return;
    }
    if (!isExpandable(item) || (isItemExpanded(item) && !expandChildren))
        return;
    if (m_outlineDelegate && !m_outlineDelegate->shouldExpandItem(*this, item))
        return;
    setExpanded(item, true, expandChildren);
    long row = rowForItem(item);
    if (row >= 0) {
        std::vector<Node> shown;
        appendChildren(item, levelForRow(row) + 1, shown);
        replaceShownDescendants(row, std::move(shown));
    }
    if (m_outlineDelegate)
        m_outlineDelegate->itemDidExpand(*this, item);
    post(kOutlineViewItemDidExpandNotification, item);
}

void OutlineView::collapseItem(const OutlineItem& item, bool collapseChildren)
{
    if (!item) {
        for (long i = 0, n = numberOfChildrenOfItem(nullptr); i < n; ++i)
            collapseItem(child(i, nullptr), collapseChildren);
        return;
    }
    if (!isItemExpanded(item) && !collapseChildren)
        return;
    if (m_outlineDelegate && !m_outlineDelegate->shouldCollapseItem(*this, item))
        return;
    setExpanded(item, false, collapseChildren);
    long row = rowForItem(item);
    if (row >= 0)
        replaceShownDescendants(row, {});
    if (m_outlineDelegate)
        m_outlineDelegate->itemDidCollapse(*this, item);
    post(kOutlineViewItemDidCollapseNotification, item);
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
    return m_outlineDelegate ? m_outlineDelegate->viewForTableColumn(*this, column, itemAtRow(row)) : nullptr;
}

TableRowViewRef OutlineView::makeRowView(long row)
{
    return m_outlineDelegate ? m_outlineDelegate->rowViewForItem(*this, itemAtRow(row)) : nullptr;
}

double OutlineView::heightOfRowFromDelegate(long row)
{
    double height = m_outlineDelegate ? m_outlineDelegate->heightOfRowByItem(*this, itemAtRow(row)) : -1;
    return height < 0 ? rowHeight() : height;
}

bool OutlineView::shouldSelectRowFromDelegate(long row)
{
    return !m_outlineDelegate || m_outlineDelegate->shouldSelectItem(*this, itemAtRow(row));
}

bool OutlineView::isGroupRowFromDelegate(long row)
{
    return m_outlineDelegate && m_outlineDelegate->isGroupItem(*this, itemAtRow(row));
}

void OutlineView::selectionDidChange()
{
    if (m_outlineDelegate)
        m_outlineDelegate->selectionDidChange(*this);
    TableView::selectionDidChange();
}

} // namespace ui
