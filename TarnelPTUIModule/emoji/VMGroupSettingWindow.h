/*
 * Declares the controller that keeps two row lists, the full one and the one found by a search,
 * together with the rule choices the user has not saved yet. The table gets its rows through
 * shownRows(), which chooses a list by m_isSearch, so a row index means something only along with
 * that flag. Cells report a choice by group id, which ties it to the group and not to its place in
 * either list. Resetting has a window of its own, with its own cancel and confirm buttons beside
 * the main window's Cancel and Save.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Subscriptions.h"
#include "emoji/VMGroupSettingWindowDelegate.h"
#include "emoji/groupsetting/GroupSettingRows.h"
#include "emoji/groupsetting/VMGroupSettingCellView.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

// Only names are needed here, as the members are shared pointers; a source file that calls into
// these classes has to include their full headers.
class BackgroundView;
class VMButton;
class VMSearchTextField;

// The window listing every group the user is in, those with their own
// notification rule first, where the user searches the groups by name,
// chooses a rule per group, resets every group to the general rule, and
// saves. Choices stay in the window until Save. The row lists are built on
// the background queue into new lists that replace the shown ones on the
// main queue, so the table never reads a list while it is being built.
class VMGroupSettingWindow : public ui::WindowController,
                             public ui::WindowDelegate,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate,
                             public ui::TextFieldDelegate,
                             public VMGroupSettingCellViewDelegate {
public:
    static constexpr const char* kSettingGroupNotification = "SettingGroupNotification";
    // heightOfRow() gives this for each row whatever it shows, so other content has to fit it too:
    // VMGroupSettingSeparatorView, with its line at y 14, draws it near the middle of a row 30
    // high.
    static constexpr double kRowHeight = 30;
    static constexpr double kHeadingTop = 18;
    static constexpr double kListGap = 16;
    static constexpr const char* kColumn = "group";

    static std::shared_ptr<VMGroupSettingWindow> initWithWindowNibName();
    ~VMGroupSettingWindow() override;

    void loadWindow() override;
    void windowDidLoad() override;

    virtual void updateUIWithGeneralSetting(const std::string& generalSetting);
    virtual void updateUIWith(const std::string& generalSetting);
    void onNotificationTypeChanged(int64_t tag, const std::string& groupId) override;
    bool theGroupSettingIsChanged(const std::string& groupId) const;

    void onResetClicked();
    void onCancelResetClicked();
    void onConfirmResetClicked();
    void onCancelClicked();
    void onSaveClicked();
    virtual void closeResetWindow();
    // Only sets the flag and closes nothing. It has to run before the window closes, because the
    // delegate is told of a close unless the application is quitting.
    virtual void onVelaQuit() { m_isQuit = true; }
    virtual void cleanUp();

    void setPreferredLabelTitle(const std::string& generalSetting);
    void getAllGroups();
    void resetNotificationToGeneralSetting();

    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView&, long) override { return kRowHeight; }
    bool shouldSelectRow(ui::TableView&, long) override { return true; }
    void controlTextDidChange(ui::TextField& field) override;
    void windowWillClose(ui::Window& window) override;

    // Not retained.
    void setDelegate(std::weak_ptr<VMGroupSettingWindowDelegate> delegate) { m_delegate = std::move(delegate); }

    // These getters return references to the window's own lists, not copies. A finished build
    // replaces the contents, so a caller that needs the rows for longer has to copy them.
    const group_setting_rows::Items& allGroups() const { return m_allGroups; }
    const group_setting_rows::Rows& groupArray() const { return m_groupArray; }
    const group_setting_rows::Items& groupAdpterArray() const { return m_groupAdpterArray; }
    const group_setting_rows::Rows& searchGroupArray() const { return m_searchGroupArray; }
    const std::map<std::string, int64_t>& selectNotifyDic() const { return m_selectNotifyDic; }
    bool isSearch() const { return m_isSearch; }
    const ui::TextFieldRef& preferredField() const { return m_preferredField; }
    // Not inline like its neighbours: VMSearchTextField is incomplete in this header, so its
    // pointer cannot be converted to a text field reference here.
    ui::TextFieldRef searchField() const;
    const std::shared_ptr<BackgroundView>& backgroundView() const { return m_backgroundView; }
    const ui::ScrollViewRef& groupScroll() const { return m_groupScroll; }
    const ui::TableViewRef& groupTable() const { return m_groupTable; }
    const ui::ViewRef& headView() const { return m_headView; }
    const ui::WindowRef& resetWindow() const { return m_resetWindow; }
    const ui::ButtonRef& resetButton() const { return m_resetButton; }
    const ui::ButtonRef& saveButton() const { return m_saveButton; }
    const ui::ButtonRef& cancelButton() const { return m_cancelButton; }
    const ui::ButtonRef& cancelResetBtn() const { return m_cancelResetBtn; }
    const std::shared_ptr<VMButton>& confirmButton() const { return m_confirmButton; }

protected:
    // Protected so that outside code gets the window from initWithWindowNibName(), already owned
    // by a shared pointer.
    VMGroupSettingWindow() = default;

private:
    // Layout (VMGroupSettingWindowLayout.cpp).
    void makeListArea(const ui::ViewRef& content);
    void makeHeadView();
    void makeButtons(const ui::ViewRef& content);
    void makeResetWindow();
    void placeList();
    void closeKeepingSelf();
    // Row lists (VMGroupSettingWindowRows.cpp).
    void getSortedGroupList();
    void rebuildSearchRows(const group_setting_rows::Items& matches);
    // The row count and the cells must come from the same list. With 40 rows in the full list and
    // 3 found, row 10 exists only while m_isSearch is false, so a change of the flag needs a
    // reload of the table.
    const group_setting_rows::Rows& shownRows() const { return m_isSearch ? m_searchGroupArray : m_groupArray; }
    ui::ViewRef groupCell(ui::TableView& table, const std::shared_ptr<VMGroupSettingItem>& item);

    group_setting_rows::Items m_allGroups;
    group_setting_rows::Rows m_groupArray;
    group_setting_rows::Items m_groupAdpterArray;
    group_setting_rows::Rows m_searchGroupArray;
    std::set<std::string> m_exceptionIds;
    // Keyed by string and not by row index, so replacing or filtering the rows leaves the choices
    // attached to their groups.
    std::map<std::string, int64_t> m_selectNotifyDic;
    bool m_isSearch { false };
    bool m_isQuit { false };
    // Each build is numbered; a build that a newer one overtook is dropped.
    uint64_t m_listBuild { 0 };
    // Counted apart from m_listBuild, so a new search overtakes older searches but not a running
    // build of the full list. If search 4 ends after search 5 has started, its number no longer
    // matches and its rows are dropped.
    uint64_t m_searchBuild { 0 };
    // Has to be locked for each use; lock() gives null when no delegate was set or its owner is
    // gone.
    std::weak_ptr<VMGroupSettingWindowDelegate> m_delegate;

    ui::TextFieldRef m_preferredField;
    std::shared_ptr<VMSearchTextField> m_searchField;
    std::shared_ptr<BackgroundView> m_backgroundView;
    ui::ScrollViewRef m_groupScroll;
    ui::TableViewRef m_groupTable;
    ui::ViewRef m_headView;
    ui::WindowRef m_resetWindow;
    ui::ButtonRef m_resetButton;
    ui::ButtonRef m_saveButton;
    ui::ButtonRef m_cancelButton;
    ui::TextFieldRef m_resetLabel;
    ui::TextFieldRef m_resetWarnLabel;
    ui::ButtonRef m_cancelResetBtn;
    std::shared_ptr<VMButton> m_confirmButton;
    // Declared last and so destroyed first, while the views and lists above still exist.
    base::Subscriptions m_subscriptions;
};
