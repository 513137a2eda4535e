#pragma once

#include <memory>
#include <string>

#include "base/Subscriptions.h"
#include "meetingwindow/sidepanel/VMTabContent.h"
#include "qa_polls/VMPollTitleBar.h"
#include "qa_polls/VMTabViewItem.h"
#include "ui/View.h"

class VMTabControl;
using VMTabControlRef = std::shared_ptr<VMTabControl>;

// What the tab control tells its owner (the poll launch window).
class VMTabControlDelegate {
public:
    virtual ~VMTabControlDelegate() = default;
    virtual void didSelectTabViewItem(const VMTabViewItemRef& page) = 0;
    virtual void didClickTabAddButton() { }
};

// Shows one of several pages under a 60-point selector bar: it wires the poll
// selector bar (which keeps the pages and the selection) to a content area
// (which shows the selected page's view). Selecting in code does not tell the
// delegate (not retained); a pick in the bar does.
class VMTabControl : public ui::View, public VMPollTitleBarDelegate, public VMTabContentDelegate {
public:
    static constexpr double kBarHeight = 60;

    static VMTabControlRef create(const ui::Rect& frame = {});
    ~VMTabControl() override;

    bool isFlipped() const override { return true; }
    std::shared_ptr<VMTabControlDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMTabControlDelegate>& delegate) { m_delegate = delegate; }

    // As when the control comes from a nib: set up, and the window
    // recalculates its key-view loop automatically.
    void awakeFromNib();

    void addTabViewItem(const VMTabViewItemRef& page);
    void insertTabViewItem(const VMTabViewItemRef& page, int32_t index);
    void removeTabViewItem(const VMTabViewItemRef& page);
    void reset();
    VMTabViewItemRef getTabViewItemById(const std::string& identify) const;
    void selectTabViewItem(const VMTabViewItemRef& page);
    void selectTabViewItemAtIndex(int index);
    void selectTabViewItemById(const std::string& identify);
    VMTabViewItemRef selectedViewItem() const;
    void setAddButtonVisibility(bool visible);
    void update();
    void adjustLayout();
    void cleanUp();

    ui::ViewRef getContentView() override;
    void pollItemDidSelect() override;
    void editButtonDidClick() override;

    const VMPollTitleBarRef& pollTitleBar() const { return m_pollTitleBar; }
    const VMTabContentRef& tabContent() const { return m_tabContent; }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMTabControl(const ui::Rect& frame);
    void initialize();
    // Makes the selector bar: the one place where a test puts its own bar.
    virtual VMPollTitleBarRef makePollTitleBar();

private:
    void makeParts();
    void dropParts();

    VMPollTitleBarRef m_pollTitleBar;
    VMTabContentRef m_tabContent;
    std::weak_ptr<VMTabControlDelegate> m_delegate;
    base::Subscriptions m_subscriptions;
};
