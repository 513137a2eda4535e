#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/TableView.h"

namespace ui {

class OutlineView;
using OutlineViewRef = std::shared_ptr<OutlineView>;
// An item of an outline view; null stands for the invisible root.
using OutlineItem = std::shared_ptr<base::Object>;

inline constexpr const char* kOutlineViewItemDidExpandNotification = "NSOutlineViewItemDidExpandNotification";
inline constexpr const char* kOutlineViewItemDidCollapseNotification = "NSOutlineViewItemDidCollapseNotification";

// Where an outline view's items come from: the children of an item (of the
// root for null) and whether an item can be expanded.
class OutlineViewDataSource {
public:
    virtual ~OutlineViewDataSource() = default;
    virtual long numberOfChildrenOfItem(OutlineView&, const OutlineItem& /*item*/) { return 0; }
    virtual OutlineItem child(OutlineView&, long /*index*/, const OutlineItem& /*item*/) { return nullptr; }
    virtual bool isItemExpandable(OutlineView&, const OutlineItem& /*item*/) { return false; }
};

// What an outline view asks and tells about its items.
class OutlineViewDelegate {
public:
    virtual ~OutlineViewDelegate() = default;
    // The column is null for a group item, whose one view spans the row.
    virtual ViewRef viewForTableColumn(OutlineView&, TableColumn*, const OutlineItem&) { return nullptr; }
    virtual TableRowViewRef rowViewForItem(OutlineView&, const OutlineItem&) { return nullptr; }
    // Below zero: the outline's row height.
    virtual double heightOfRowByItem(OutlineView&, const OutlineItem&) { return -1; }
    virtual bool shouldSelectItem(OutlineView&, const OutlineItem&) { return true; }
    virtual bool isGroupItem(OutlineView&, const OutlineItem&) { return false; }
    virtual bool shouldExpandItem(OutlineView&, const OutlineItem&) { return true; }
    virtual bool shouldCollapseItem(OutlineView&, const OutlineItem&) { return true; }
    virtual void itemDidExpand(OutlineView&, const OutlineItem&) { }
    virtual void itemDidCollapse(OutlineView&, const OutlineItem&) { }
    virtual void selectionDidChange(OutlineView&) { }
    // The tooltip shown while the pointer rests on the item's row; none by
    // default.
    virtual std::optional<std::string> toolTipForItem(OutlineView&, const OutlineItem&) { return std::nullopt; }
};

// A table view whose rows are a tree of items: the children of an expanded
// item follow it, one level deeper. Expanding an item shows its children
// (and theirs, where they were left expanded); collapsing hides all of its
// descendants; selected descendants lose their selection, and where that
// would leave nothing selected while an empty selection is not allowed, the
// collapsed item is selected instead. Row views of the rows that stay keep
// showing their items. Reloading an item asks for its cells again and, with
// its children, for its children too; other items keep their expansion and
// selected items that remain stay selected.
class OutlineView : public TableView {
public:
    static OutlineViewRef create(const Rect& frame = {});

    // Not retained. Setting either loads the rows again, as for a table.
    std::shared_ptr<OutlineViewDataSource> dataSource() const { return m_outlineDataSource.lock(); }
    void setDataSource(const std::shared_ptr<OutlineViewDataSource>& source);
    std::shared_ptr<OutlineViewDelegate> delegate() const { return m_outlineDelegate.lock(); }
    void setDelegate(const std::shared_ptr<OutlineViewDelegate>& delegate);

    // With children: every expandable descendant too. A null item with
    // children expands the whole tree.
    void expandItem(const OutlineItem& item, bool expandChildren = false);
    void collapseItem(const OutlineItem& item, bool collapseChildren = false);
    bool isItemExpanded(const OutlineItem& item) const;
    bool isExpandable(const OutlineItem& item);
    // A null item with children reloads everything.
    void reloadItem(const OutlineItem& item, bool reloadChildren = false);
    // The data source already has the change; the rows follow where the
    // parent's children are shown (the root's always are). Animation only
    // names the effect. A moved item keeps its selection.
    void insertItemsAtIndexes(const IndexSet& indexes, const OutlineItem& parent, uint32_t animation);
    void removeItemsAtIndexes(const IndexSet& indexes, const OutlineItem& parent, uint32_t animation);
    void moveItemAtIndex(long fromIndex, const OutlineItem& oldParent, long toIndex, const OutlineItem& newParent);

    long rowForItem(const OutlineItem& item) const; // -1 when not shown
    OutlineItem itemAtRow(long row) const;
    // The tooltip of the row under a resting pointer, as the delegate gives it
    // for the row's item; none for a row that is not shown.
    std::optional<std::string> toolTipForRow(long row);
    long levelForRow(long row) const; // -1 outside the rows
    long levelForItem(const OutlineItem& item) const { return levelForRow(rowForItem(item)); }
    OutlineItem parentForItem(const OutlineItem& item) const;
    long numberOfChildrenOfItem(const OutlineItem& item);
    OutlineItem child(long index, const OutlineItem& item);

    double indentationPerLevel() const { return m_indentationPerLevel; }
    void setIndentationPerLevel(double points) { m_indentationPerLevel = points; }
    // Whether the disclosure mark moves in with the indented cell (the platform's default).
    bool indentationMarkerFollowsCell() const { return m_indentationMarkerFollowsCell; }
    void setIndentationMarkerFollowsCell(bool flag) { m_indentationMarkerFollowsCell = flag; }

protected:
    explicit OutlineView(const Rect& frame) : TableView(frame) { }

    long rowCountFromSource() override;
    ViewRef makeCellView(TableColumn* column, long row) override;
    TableRowViewRef makeRowView(long row) override;
    double heightOfRowFromDelegate(long row) override;
    // An outline's rows are items: their heights are asked one item at a time.
    const std::vector<double>* heightsOfAllRowsFromDelegate(TableViewDelegate&) override { return nullptr; }
    bool shouldSelectRowFromDelegate(long row) override;
    bool isGroupRowFromDelegate(long row) override;
    void selectionDidChange() override;

private:
    struct Node {
        OutlineItem item;
        OutlineItem parent;
        long level { 0 };
    };

    void appendChildren(const OutlineItem& parent, long level, std::vector<Node>& out);
    void setExpanded(const OutlineItem& item, bool expanded, bool withChildren);
    long countShownDescendants(long row) const;
    void replaceShownDescendants(long row, std::vector<Node> nodes);
    void post(const char* name, const OutlineItem& item);
    void deselectDescendantsOf(long row);
    // The row of a parent whose children are shown (-1 for the root); false when they are not.
    bool childrenShown(const OutlineItem& parent, long& parentRow) const;
    // The rows of the parent's shown children, in order.
    std::vector<long> childRows(long parentRow) const;
    void insertChild(long index, const OutlineItem& parent, long parentRow);
    void removeChildRow(long row);
    std::vector<OutlineItem> selectedItems() const;
    void reselectItems(const std::vector<OutlineItem>& items);

    std::weak_ptr<OutlineViewDataSource> m_outlineDataSource;
    std::weak_ptr<OutlineViewDelegate> m_outlineDelegate;
    std::vector<Node> m_nodes;
    // Expanded items by identity; weak so that a dropped item cannot come back under a reused address.
    std::map<const base::Object*, std::weak_ptr<base::Object>> m_expanded;
    double m_indentationPerLevel { 16 };
    bool m_indentationMarkerFollowsCell { true };
};

} // namespace ui
