/*
 * Declares the view that lists contacts with check boxes and searches them. It is data source and
 * delegate for a table, delegate for a text field and edge controller for the scroll view, so
 * scrolling and typing both report back to this one object. Two row lists live side by side, the
 * full one and the search one, and m_isSearching decides which of them shownRows() hands out.
 * VMNotiContactsWnd makes the view with initWithFrame, refreshes it through updateUI and takes it
 * down with cleanUp.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/Subscriptions.h"
#include "chatlists/VMChatCheckDownAndUpScrollView.h"
#include "settings/exceptions/ExceptionContactRows.h"
#include "ui/Button.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/View.h"

class BackgroundView;
class VMTextField;

// The content of the contacts sheet: the contacts with a box each, exception
// contacts first, 200 more rows at each scroll to the end; a search of the
// contact list from one character and of the directory from three; Save,
// Cancel and a confirmed Reset. Unsaved changes of the boxes are kept apart
// until Save.
class VMNotiContactsView : public ui::View,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate,
                           public ui::TextFieldDelegate,
                           public VMScrollEdgeController {
public:
    using Rows = exception_contact_rows::Rows;
    // m_iContactCount starts at this value, so the first limit is 200 rows and one page more makes
    // it 400.
    static constexpr uint64_t kPageSize = 200;
    // heightOfRow gives this for any row, so one page of 200 rows is 6000 points of row height.
    static constexpr double kRowHeight = 30;
    static constexpr const char* kColumn = "col-1";

    static std::shared_ptr<VMNotiContactsView> initWithFrame(const ui::Rect& frame);
    ~VMNotiContactsView() override;

    // With y running downwards, subview frames count from the top edge and a larger y sits lower.
    bool isFlipped() const override { return true; }

    void initSubview();
    // Has to stand being called again on a live view: the panel calls it after a confirmed reset
    // has cleared the exceptions.
    void updateUI();
    void reloadData();
    void localSearch(const std::string& key);
    void startWebSearch(const std::string& key);
    void tryToAddExtraItem(const std::string& key);
    void onSearchBuddyByKey(const base::Notification& notification);
    void adjustSperatorLine(Rows& rows);
    bool isContactException(const std::string& jid);
    void onContatsCheckStatusChanged(bool checked, const std::string& jid);
    void updateUIAccordingSearchResult();
    void onBtnClicked(ui::Button& sender);
    void notifToRefreshUI();
    void scrolledToTheEnd(VMChatCheckDownAndUpScrollView& scrollView) override;
    void checkToLoadMore();
    void controlTextDidChange(ui::TextField& field) override;
    // The panel calls this from its own cleanUp, before the shared instance is let go.
    void cleanUp();

    long numberOfRowsInTableView(ui::TableView&) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    ui::TableRowViewRef rowViewForRow(ui::TableView& table, long row) override;
    double heightOfRow(ui::TableView&, long) override { return kRowHeight; }
    bool shouldSelectRow(ui::TableView&, long row) override;

    // These getters return references to the live members, not snapshots, so take a copy to keep a
    // value across a reload or a search.
    const Rows& dataArray() const { return m_dataArray; }
    const Rows& searchArray() const { return m_searchArray; }
    bool isSearching() const { return m_isSearching; }
    uint64_t iContactCount() const { return m_iContactCount; }
    const std::map<std::string, bool>& tmpCheckedDict() const { return m_tmpCheckedDict; }
    const std::shared_ptr<VMTextField>& tfSearchField() const { return m_tfSearchField; }
    const ui::TextFieldRef& tfTitleField() const { return m_tfTitleField; }
    const ui::TextFieldRef& tfHeaderField() const { return m_tfHeaderField; }
    const ui::TextFieldRef& tfNotFoundTip() const { return m_tfNotFoundTip; }
    const std::shared_ptr<BackgroundView>& backgroundView() const { return m_backgroundView; }
    const std::shared_ptr<VMChatCheckDownAndUpScrollView>& scrollView() const { return m_scrollView; }
    const ui::TableViewRef& tableView() const { return m_tableView; }
    const ui::ButtonRef& btnSave() const { return m_btnSave; }
    const ui::ButtonRef& btnCancel() const { return m_btnCancel; }
    const ui::ButtonRef& btnReset() const { return m_btnReset; }

private:
    // Private, so that outside code gets the view from initWithFrame and always holds it by
    // shared_ptr.
    explicit VMNotiContactsView(const ui::Rect& frame);
    ui::ButtonRef createBtnWith(const ui::Rect& frame, const std::string& title);
    void initSearchArea();
    void initList();
    void initButtons();
    void leaveSearch();
    // A row number has a meaning only for the list chosen here, so a change of m_isSearching makes
    // the table's old row numbers stale.
    const Rows& shownRows() const { return m_isSearching ? m_searchArray : m_dataArray; }
    void addSavedExceptionContacts();
    void addDirectoryResults(const base::Array& results);
    void closeSheet();

    ui::TextFieldRef m_tfTitleField;
    ui::TextFieldRef m_tfHeaderField;
    ui::TextFieldRef m_tfNotFoundTip;
    std::shared_ptr<BackgroundView> m_backgroundView;
    std::shared_ptr<VMTextField> m_tfSearchField;
    std::shared_ptr<VMChatCheckDownAndUpScrollView> m_scrollView;
    ui::TableViewRef m_tableView;
    ui::ButtonRef m_btnSave;
    ui::ButtonRef m_btnCancel;
    ui::ButtonRef m_btnReset;
    Rows m_dataArray;
    Rows m_searchArray;
    bool m_isSearching { false };
    uint64_t m_iContactCount { kPageSize };
    // Holds at most one value for each key, so ticking and then unticking the same contact cannot
    // leave two entries.
    std::map<std::string, bool> m_tmpCheckedDict;
    // Declared last and therefore destroyed first, while the rows and controls above still exist.
    base::Subscriptions m_subscriptions;
};
