#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qa_polls/VMTabViewItem.h"
#include "ui/Menu.h"
#include "ui/View.h"
#include "VCommonUI/VMButton.h"

// The poll selector: a dark button showing the chosen poll's title, with a
// drop-down arrow when there is more than one poll to choose from.
class VMPollSelectorButton : public VMButton {
public:
    static std::shared_ptr<VMPollSelectorButton> create(const ui::Rect& frame = {});

    const std::string& selectedItemName() const { return m_selectedItemName; }
    void setSelectedItenName(const std::string& name);
    bool showArrow() const { return m_showArrow; }
    void setShowArrow(bool show) { m_showArrow = show; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMPollSelectorButton(const ui::Rect& frame);

private:
    std::string m_selectedItemName;
    bool m_showArrow { false };
};

class VMPollTitleBar;
using VMPollTitleBarRef = std::shared_ptr<VMPollTitleBar>;

// What the poll selector bar tells its owner (the tab control).
class VMPollTitleBarDelegate {
public:
    virtual ~VMPollTitleBarDelegate() = default;
    // The user picked a page in the bar.
    virtual void pollItemDidSelect() = 0;
    // The user clicked the add/edit button.
    virtual void editButtonDidClick() = 0;
};

// The poll selector bar over the poll window's pages: it keeps the pages as
// the items of a menu titled "Polling_Menu" ("Poll 2: Lunch", all about 300
// points wide), the selected page, the selector button that drops the menu
// down and, for the meeting's original host, an "Edit" button; it reports
// the user's picks and clicks to its delegate (not retained). Choosing
// through its own methods tells the delegate nothing.
class VMPollTitleBar : public ui::View {
public:
    static VMPollTitleBarRef create(const ui::Rect& frame = {});

    std::shared_ptr<VMPollTitleBarDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMPollTitleBarDelegate>& delegate) { m_delegate = delegate; }

    // Appends a page; the first page added is selected when none is.
    virtual void addPollItem(const VMTabViewItemRef& page);
    // Inserts a page; a negative index or one past the end appends.
    virtual void insertPollItem(const VMTabViewItemRef& page, int index);
    virtual void removePollItem(const VMTabViewItemRef& page);
    virtual VMTabViewItemRef getPollItemByID(const std::string& identify) const;
    virtual VMTabViewItemRef selectedTabViewItem() const { return m_selected; }
    // Selects a page; one the bar does not hold leaves no page selected.
    virtual void selectPollItem(const VMTabViewItemRef& page);
    // Ignored outside 0 to count - 1.
    virtual void selectPollItemAtIndex(int index);
    // Ignored when no page has the identifier.
    virtual void selectPollItemByID(const std::string& identify);
    // Does nothing: whether the Edit button exists is fixed when the bar is made.
    virtual void setPollEditButtonVisibility(bool visible);
    // Refreshes the menu's items (titles, check mark) and the selector from
    // the pages.
    virtual void update();
    int pollItemCount() const { return static_cast<int>(m_pages.size()); }
    // The text padded with spaces or cut (ending in "...") to about 300
    // points in the entries' font.
    static std::string creatDisplayTitle(const std::string& text);
    // The selector's action: drops the menu down when there are two or more
    // pages.
    void popUpPollsMenu();
    void drawRect(const ui::Rect& dirtyRect) override;

    // The user's pick of the page at an index in the menu, and a click on the
    // add/edit button, as the bar's controls report them.
    void pickPollItemAtIndex(int index);
    void onEditButtonClicked();

    const std::vector<VMTabViewItemRef>& pages() const { return m_pages; }
    const ui::MenuRef& menu() const { return m_menu; }
    // Null for anyone but the original host.
    const VMButtonRef& editButton() const { return m_editButton; }
    const std::shared_ptr<VMPollSelectorButton>& selectorButton() const { return m_selectorButton; }
    // "Poll 2: Lunch", or "Poll 2" for an empty title.
    static std::string titleForPage(const VMTabViewItem& page);

protected:
    explicit VMPollTitleBar(const ui::Rect& frame);
    virtual void init();

private:
    // The Edit button's slot width at the right edge, 0 without one.
    double makeEditButton();

    std::vector<VMTabViewItemRef> m_pages;
    VMTabViewItemRef m_selected;
    ui::MenuRef m_menu;
    VMButtonRef m_editButton;
    std::shared_ptr<VMPollSelectorButton> m_selectorButton;
    std::weak_ptr<VMPollTitleBarDelegate> m_delegate;
};
