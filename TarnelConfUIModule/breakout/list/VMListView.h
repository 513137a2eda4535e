#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/ScrollView.h"

class VMFlippedView;

// A vertical list of views stacked top-down in a flipped document view that
// follows the list's width. Rows are added and removed without a layout
// unless asked, then laid out once (reLayout sets only frames that change).
// A filter (displayArray) shows just its rows, in its order, and moves the
// others above the visible area.
class VMListView : public ui::ScrollView {
public:
    using Items = std::vector<ui::ViewRef>;

    static std::shared_ptr<VMListView> create(const ui::Rect& frame = {});

    bool isFlipped() const override { return true; }
    size_t count() const { return m_itemArray.size(); }

    // A view already listed is ignored.
    void addItem(const ui::ViewRef& item, bool reLayout);
    void insertItem(const ui::ViewRef& item, size_t index, bool reLayout);
    // An index past the end, or a view not listed, is ignored.
    void removeItemAtIndex(size_t index, bool reLayout);
    void removeItem(const ui::ViewRef& item, bool reLayout);
    void reLayout();

    // Scrolls, then tells the target when its vertical scroller shows.
    void scrollWheel(const ui::Event& event) override;

    const Items& itemArray() const { return m_itemArray; }
    void setItemArray(Items items) { m_itemArray = std::move(items); }
    const std::optional<Items>& displayArray() const { return m_displayArray; }
    // None shows every row.
    void setDisplayArray(std::optional<Items> rows) { m_displayArray = std::move(rows); }
    // The target is not held.
    void setTarget(std::weak_ptr<void> target) { m_target = std::move(target); }
    void setAction(std::function<void()> action) { m_action = std::move(action); }

    // How many row frames the last reLayout set.
    size_t framesSetByLastLayout() const { return m_framesSet; }
    // How many times the list was laid out.
    size_t layoutCount() const { return m_layoutCount; }

protected:
    explicit VMListView(const ui::Rect& frame);
    void init();

private:
    void layoutAll();
    void layoutFiltered();
    void setRowFrame(ui::View& row, const ui::Rect& frame);

    Items m_itemArray;
    std::optional<Items> m_displayArray;
    std::weak_ptr<void> m_target;
    std::function<void()> m_action;
    size_t m_framesSet { 0 };
    size_t m_layoutCount { 0 };
};
