#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/View.h"

namespace ui {

class TabViewItem;
using TabViewItemRef = std::shared_ptr<TabViewItem>;
class TabView;
using TabViewRef = std::shared_ptr<TabView>;

enum class TabState { Selected = 0, Background = 1, Pressed = 2 };
enum class TabViewType {
    TopTabsBezelBorder = 0,
    LeftTabsBezelBorder = 1,
    BottomTabsBezelBorder = 2,
    RightTabsBezelBorder = 3,
    NoTabsBezelBorder = 4,
    NoTabsLineBorder = 5,
    NoTabsNoBorder = 6,
};

// One page of a tab view: an identifier, a label and the view shown while it
// is selected.
class TabViewItem final : public base::Object {
public:
    static TabViewItemRef create(base::Value identifier = {});

    const base::Value& identifier() const { return m_identifier; }
    void setIdentifier(base::Value identifier) { m_identifier = std::move(identifier); }
    const std::string& label() const { return m_label; }
    void setLabel(std::string label) { m_label = std::move(label); }
    const std::string& toolTip() const { return m_toolTip; }
    void setToolTip(std::string toolTip) { m_toolTip = std::move(toolTip); }
    ViewRef view() const { return m_view; }
    void setView(const ViewRef& view);
    // The tab view the item is in; null when in none.
    std::shared_ptr<TabView> tabView() const { return m_tabView.lock(); }
    TabState tabState() const;

private:
    friend class TabView;
    explicit TabViewItem(base::Value identifier);

    base::Value m_identifier;
    std::string m_label;
    std::string m_toolTip;
    ViewRef m_view;
    std::weak_ptr<TabView> m_tabView;
};

// What a tab view asks and tells its delegate around a change of page.
class TabViewDelegate {
public:
    virtual ~TabViewDelegate() = default;
    // False keeps the current page.
    virtual bool shouldSelectTabViewItem(TabView&, TabViewItem*) { return true; }
    virtual void willSelectTabViewItem(TabView&, TabViewItem*) { }
    virtual void didSelectTabViewItem(TabView&, TabViewItem*) { }
    virtual void tabViewDidChangeNumberOfTabViewItems(TabView&) { }
};

// Pages of which one shows at a time. Every selection (the user's or the
// code's) asks the delegate first, then swaps the shown view: the selected
// item's view fills the content rect. The first page added is selected.
class TabView : public View {
public:
    static TabViewRef create(const Rect& frame = {});

    void addTabViewItem(const TabViewItemRef& item);
    // An item already in a tab view is refused with a log line.
    void insertTabViewItem(const TabViewItemRef& item, long index);
    void removeTabViewItem(const TabViewItem* item);
    const std::vector<TabViewItemRef>& tabViewItems() const { return m_items; }
    long numberOfTabViewItems() const { return static_cast<long>(m_items.size()); }
    TabViewItemRef tabViewItemAtIndex(long index) const;
    // -1 when not found.
    long indexOfTabViewItem(const TabViewItem* item) const;
    long indexOfTabViewItemWithIdentifier(const base::Value& identifier) const;

    TabViewItemRef selectedTabViewItem() const { return m_selected.lock(); }
    // False when the item is not ours or the delegate refused.
    bool selectTabViewItem(const TabViewItem* item);
    bool selectTabViewItemAtIndex(long index);
    bool selectTabViewItemWithIdentifier(const base::Value& identifier);
    bool selectFirstTabViewItem() { return selectTabViewItemAtIndex(0); }
    bool selectLastTabViewItem() { return selectTabViewItemAtIndex(numberOfTabViewItems() - 1); }
    bool selectNextTabViewItem();
    bool selectPreviousTabViewItem();

    TabViewType tabViewType() const { return m_type; }
    void setTabViewType(TabViewType type);
    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool draws) { m_drawsBackground = draws; }
    // The part of the bounds the pages' views fill (without tabs and border).
    Rect contentRect() const;

    std::shared_ptr<TabViewDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::shared_ptr<TabViewDelegate>& delegate) { m_delegate = delegate; }

    void resizeSubviewsWithOldSize(Size oldSize) override;

protected:
    explicit TabView(const Rect& frame);

private:
    friend class TabViewItem;
    void show(const TabViewItemRef& item);
    void itemViewDidChange(TabViewItem& item);

    std::vector<TabViewItemRef> m_items;
    std::weak_ptr<TabViewItem> m_selected;
    std::weak_ptr<View> m_shownView;
    TabViewType m_type { TabViewType::TopTabsBezelBorder };
    bool m_drawsBackground { true };
    std::weak_ptr<TabViewDelegate> m_delegate;
};

} // namespace ui
