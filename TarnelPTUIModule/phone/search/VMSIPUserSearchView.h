#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "ui/TableRowView.h"
#include "ui/TableView.h"
#include "ui/TrackingArea.h"
#include "ui/View.h"

class VMChatAlwaysOverlayScrollView;
class VPFriend;

// A row of the contact search list: the selection in the list's light blue,
// with the row's texts in their normal colours.
class VMSIPUserTableRowView : public ui::TableRowView {
public:
    static std::shared_ptr<VMSIPUserTableRowView> create();

    void drawSelectionInRect(const ui::Rect& dirtyRect) override;
    ui::BackgroundStyle interiorBackgroundStyle() const override { return ui::BackgroundStyle::Normal; }

protected:
    using ui::TableRowView::TableRowView;
};

// The contacts matching the text typed in the phone tab's number field: only
// contacts with a SIP phone number, never the user nor a blocked contact. The
// row under the pointer or chosen with the arrow keys is highlighted; a click
// dials the highlighted contact.
class VMSIPUserSearchView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static constexpr double kRowHeight = 58;
    static constexpr double kSelectFirstDelay = 0.1;
    static constexpr double kScrollSettleDelay = 0.1;
    static constexpr const char* kCellIdentifier = "id_sip_user_cellView";
    static constexpr const char* kRowIdentifier = "id_sip_user_rowView";
    static constexpr const char* kSearchCallButtonSource = "Search_Call_Button";

    static std::shared_ptr<VMSIPUserSearchView> create(const ui::Rect& frame);
    ~VMSIPUserSearchView() override;

    bool isFlipped() const override { return true; }

    // Refills the list for `key`; the number of contacts listed.
    int setSearchDataByKey(const std::string& key);
    std::shared_ptr<VPFriend> getSearchedFriendByIndex(int index) const;
    int getSearchedItemCount() const { return static_cast<int>(m_dataArray.size()); }
    int selectedIndex() const { return m_selectedIndex; }
    void selectByRowIndex(int row);
    void selectTheFirstItem() { selectByRowIndex(0); }
    void selectPreviousUser();
    void selectNextUser();
    void resetSelectedStatus();
    void onTableRowClicked(ui::Control& sender);
    void cleanUp();

    // The pointer.
    void updateTrackingAreas() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    void viewDidMoveToWindow() override;
    void mouseMoved(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void updateSelectedView();

    // Table data source and delegate.
    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    ui::TableRowViewRef rowViewForRow(ui::TableView& table, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    bool shouldSelectRow(ui::TableView&, long) override { return true; }

    const ui::TableViewRef& tableView() const { return m_tableView; }

protected:
    using ui::View::View;

private:
    void initSubview();
    void makeTrackingArea();
    void removeTrackingArea();
    void tellCellSelected(int row, bool selected);
    void searchBoundsDidChange();
    bool isListedRow(int row) const { return row >= 0 && row < getSearchedItemCount(); }

    std::shared_ptr<VMChatAlwaysOverlayScrollView> m_scrollView;
    ui::TableViewRef m_tableView;
    std::vector<std::shared_ptr<VPFriend>> m_dataArray;
    int m_selectedIndex { -1 };
    std::shared_ptr<ui::TrackingArea> m_area;
    base::Subscriptions m_subscriptions;
    base::Subscriptions m_selectFirstDelay;
    base::Subscriptions m_scrollSettleDelay;
};
