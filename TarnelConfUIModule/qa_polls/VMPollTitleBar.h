#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qa_polls/VMTabViewItem.h"
#include "ui/Menu.h"
#include "ui/View.h"
#include "VCommonUI/VMButton.h"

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
// the items of a menu titled "Polling_Menu" ("Poll 2: Lunch"), the selected
// page and an add/edit button, and reports the user's picks and clicks to its
// delegate (not retained). Its look comes with the polls; the operations the
// tab control relies on are all here.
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
    // Kept empty on purpose: the add/edit button always shows.
    virtual void setPollEditButtonVisibility(bool visible);
    // Refreshes the menu's items (titles, check mark) from the pages.
    virtual void update();

    // The user's pick of the page at an index in the menu, and a click on the
    // add/edit button, as the bar's controls report them.
    void pickPollItemAtIndex(int index);
    void onEditButtonClicked();

    const std::vector<VMTabViewItemRef>& pages() const { return m_pages; }
    const ui::MenuRef& menu() const { return m_menu; }
    const VMButtonRef& editButton() const { return m_editButton; }
    // "Poll 2: Lunch", or "Poll 2" for an empty title.
    static std::string titleForPage(const VMTabViewItem& page);

protected:
    explicit VMPollTitleBar(const ui::Rect& frame);
    virtual void init();

private:
    std::vector<VMTabViewItemRef> m_pages;
    VMTabViewItemRef m_selected;
    ui::MenuRef m_menu;
    VMButtonRef m_editButton;
    std::weak_ptr<VMPollTitleBarDelegate> m_delegate;
};
