#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"
#include "ui/IndexSet.h"
#include "ui/ObserverList.h"
#include "ui/View.h"

namespace ui {

class CollectionViewItem;
using CollectionViewItemRef = std::shared_ptr<CollectionViewItem>;
class CollectionView;
using CollectionViewRef = std::shared_ptr<CollectionView>;

// An item's place in a collection view: its section and its position in it.
struct IndexPath {
    long section { 0 };
    long item { 0 };
    auto operator<=>(const IndexPath&) const = default;
};

// Where a data-source collection view gets its items: how many a section
// holds, and the item for a place (made with makeItemWithIdentifier).
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual long collectionViewNumberOfItemsInSection(CollectionView& view, long section) = 0;
    virtual std::shared_ptr<CollectionViewItem> collectionViewItemForRepresentedObjectAtIndexPath(CollectionView& view,
                                                                                                 const IndexPath& path) = 0;
};

// The grid of a data-source collection view: items of one size, rows from
// the top left, with the spacing between items of a row and between rows.
struct CollectionViewFlowLayout {
    Size itemSize { 50, 50 };
    double minimumInteritemSpacing { 10 };
    double minimumLineSpacing { 10 };
};

// One cell of a collection view: the object it represents and its view.
// The collection view copies its prototype item for each content object;
// a copy makes its view with the prototype's view maker.
class CollectionViewItem : public base::Object {
public:
    using ViewMaker = std::function<ViewRef()>;

    static CollectionViewItemRef create(ViewMaker maker = nullptr);
    virtual CollectionViewItemRef copy() const { return create(m_maker); }

    const base::Value& representedObject() const { return m_representedObject; }
    void setRepresentedObject(base::Value object) { m_representedObject = std::move(object); }
    ViewRef view() const { return m_view; }
    void setView(ViewRef view) { m_view = std::move(view); }
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }

protected:
    explicit CollectionViewItem(ViewMaker maker);

private:
    ViewMaker m_maker;
    base::Value m_representedObject;
    ViewRef m_view;
    bool m_selected { false };
};

// The array-based collection view: one item per content object, copied from
// the item prototype and laid out in a grid from the top left, row by row.
// Columns are as many as fit (at most the maximum when set), items as wide
// as the columns allow within the minimum and maximum item size; with a
// maximum number of rows, items past the last row get no frame.
// A click selects the item under it when the view is selectable: with
// multiple selection, Command toggles the item and Shift extends from the
// item clicked last; a click on empty space clears the selection where an
// empty selection is allowed. Items are told when their selection changes,
// and selection observers after each change (key-value observing of
// "selectionIndexes"). Setting the selection in code works whatever
// isSelectable says. The arrow keys move a single selection to the item
// beside, above or below when the view is selectable.
//
// With a data source (the data-source mode) the view asks it for its items
// on reloadData instead of copying the prototype for its content; items are
// made from the makers registered by identifier and placed by the flow
// layout. The data-source mode has one section.
class CollectionView : public View {
public:
    static CollectionViewRef create(const Rect& frame = {});

    const std::vector<base::Value>& content() const { return m_content; }
    void setContent(std::vector<base::Value> content);
    CollectionViewItemRef itemPrototype() const { return m_itemPrototype; }
    void setItemPrototype(CollectionViewItemRef prototype) { m_itemPrototype = std::move(prototype); }
    // A copy of the prototype for the object; subclasses may make their own.
    virtual CollectionViewItemRef newItemForRepresentedObject(const base::Value& object);
    CollectionViewItemRef itemAtIndex(long index) const;
    Rect frameForItemAtIndex(long index) const;

    long maxNumberOfRows() const { return m_maxNumberOfRows; }
    void setMaxNumberOfRows(long rows) { m_maxNumberOfRows = rows; tile(); }
    long maxNumberOfColumns() const { return m_maxNumberOfColumns; }
    void setMaxNumberOfColumns(long columns) { m_maxNumberOfColumns = columns; tile(); }
    Size minItemSize() const { return m_minItemSize; }
    void setMinItemSize(Size size) { m_minItemSize = size; tile(); }
    Size maxItemSize() const { return m_maxItemSize; }
    void setMaxItemSize(Size size) { m_maxItemSize = size; tile(); }

    // The item under a point of the view's coordinates; -1 when none.
    long indexOfItemAtPoint(Point point) const;

    const IndexSet& selectionIndexes() const { return m_selection; }
    // Indexes past the content are dropped; without multiple selection only the last stays.
    void setSelectionIndexes(const IndexSet& indexes);
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool flag) { m_selectable = flag; }
    bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool flag) { m_allowsMultipleSelection = flag; }
    bool allowsEmptySelection() const { return m_allowsEmptySelection; }
    void setAllowsEmptySelection(bool flag) { m_allowsEmptySelection = flag; }
    using SelectionObserver = std::function<void(CollectionView&)>;
    // Not retained: an observer that has gone is not told. Removed by the
    // identity it was added with.
    void addSelectionObserver(const std::shared_ptr<const void>& observer, SelectionObserver callback);
    void removeSelectionObserver(const void* observer);

    // ---- Data-source mode ----
    // Not retained.
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) { m_dataSource = dataSource; }
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return m_dataSource.lock(); }
    using ItemMaker = std::function<CollectionViewItemRef()>;
    void registerItemMaker(const std::string& identifier, ItemMaker maker);
    // A new item of the maker registered under the identifier; null when none is.
    CollectionViewItemRef makeItemWithIdentifier(const std::string& identifier, const IndexPath& path);
    const std::optional<CollectionViewFlowLayout>& collectionViewLayout() const { return m_flowLayout; }
    void setCollectionViewLayout(CollectionViewFlowLayout layout);
    // Asks the data source for every item again; the selection is cleared.
    void reloadData();
    long numberOfItems() const { return static_cast<long>(m_items.size()); }
    std::vector<IndexPath> selectionIndexPaths() const;
    // Adds the places to the selection (without multiple selection the last
    // one given replaces it); places past the items are dropped.
    void selectItemsAtIndexPaths(const std::vector<IndexPath>& paths);
    void deselectAll() { setSelectionIndexes({}); }

    // Lays the item views out again.
    void tile();
    bool isFlipped() const override { return true; }
    void frameDidChange(const Rect& oldFrame) override;
    void mouseDown(const Event& event) override;
    void keyDown(const Event& event) override;
    bool acceptsFirstResponder() override { return m_selectable; }

protected:
    explicit CollectionView(const Rect& frame) : View(frame) { }

private:
    long columnCount() const;
    Size itemSize(long columns) const;
    IndexSet selectionForClick(long index, const Event& event) const;
    void tellSelectionObservers();
    void replaceItems(std::vector<CollectionViewItemRef> items);
    long moveTarget(uint16_t keyCode) const;

    std::vector<base::Value> m_content;
    std::vector<CollectionViewItemRef> m_items;
    CollectionViewItemRef m_itemPrototype;
    long m_maxNumberOfRows { 0 };
    long m_maxNumberOfColumns { 0 };
    Size m_minItemSize;
    Size m_maxItemSize;
    IndexSet m_selection;
    bool m_selectable { true };
    bool m_allowsMultipleSelection { false };
    bool m_allowsEmptySelection { true };
    long m_anchorIndex { -1 }; // the item clicked last, where Shift extends from
    ObserverList<CollectionView&> m_selectionObservers;
    std::weak_ptr<CollectionViewDataSource> m_dataSource;
    std::map<std::string, ItemMaker> m_itemMakers;
    std::optional<CollectionViewFlowLayout> m_flowLayout;
};

} // namespace ui
