#pragma once

#include <functional>
#include <memory>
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
// isSelectable says.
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

    // Lays the item views out again.
    void tile();
    bool isFlipped() const override { return true; }
    void frameDidChange(const Rect& oldFrame) override;
    void mouseDown(const Event& event) override;

protected:
    explicit CollectionView(const Rect& frame) : View(frame) { }

private:
    long columnCount() const;
    Size itemSize(long columns) const;
    IndexSet selectionForClick(long index, const Event& event) const;
    void tellSelectionObservers();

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
};

} // namespace ui
