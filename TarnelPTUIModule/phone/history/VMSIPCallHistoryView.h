#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TrackingArea.h"
#include "ui/View.h"

class VMCallHistoryItem;
class VMHistoryTableView;

// The phone tab's "Call History": the calls of the call history helper,
// newest first, one 58-point row each, and a "Clear all recents" row at the
// end, or "No Recents" when there is none. A double click or the space key
// calls a row back; a right click opens Dial, Chat, video and non-video
// meetings and Delete for the row.
class VMSIPCallHistoryView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static constexpr double kCallRowHeight = 58;
    static constexpr double kFooterHeight = 45;
    static constexpr long kFooterButtonTag = 1000;
    static constexpr const char* kCellIdentifier = "sip_history_cell";
    static constexpr const char* kFooterIdentifier = "sip_footer_cell";
    static constexpr const char* kFriendDoubleClickNotification = "FriendDoubleClick";
    // The context menu's item tags.
    static constexpr long kMenuDial = 0;
    static constexpr long kMenuChat = 1;
    static constexpr long kMenuVideoCall = 2;
    static constexpr long kMenuAudioCall = 3;
    static constexpr long kMenuDelete = 5;

    static std::shared_ptr<VMSIPCallHistoryView> create(const ui::Rect& frame);
    ~VMSIPCallHistoryView() override;

    bool isFlipped() const override { return true; }
    void setFrame(const ui::Rect& frame) override;

    // Reloads the list from the call history helper.
    void updteUI();
    void doubleClicked(ui::Control& sender);
    void keyDown(const ui::Event& event) override;
    void rightMouseDown(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void onRowClickedCallOut(int row);
    void selectUserMenu(ui::MenuItem& item);
    void updateMenuItem();
    std::string getJIDByCallHistory(const VMCallHistoryItem& item) const;
    static std::string getMeetingUrlWithNum(const std::string& number);
    void removeCallHistoryById(const std::string& callId);
    void cleanHistoryInfos(ui::Control& sender);
    ui::ViewRef createTableFooterView();
    void createTrackingArea();
    void destroyTrackingArea();
    void updateEnteredView();
    void cleanUp();

    // Table data source and delegate.
    long numberOfRowsInTableView(ui::TableView& table) override;
    double heightOfRow(ui::TableView& table, long row) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    bool shouldSelectRow(ui::TableView&, long) override { return true; }
    void selectionDidChange(ui::TableView& table) override;

    const std::shared_ptr<VMHistoryTableView>& tableView() const { return m_tableView; }
    const ui::TextFieldRef& noHistoryPromptField() const { return m_noHistoryPromptField; }
    const std::vector<std::shared_ptr<VMCallHistoryItem>>& historyCalls() const { return m_historyCalls; }
    const ui::MenuRef& userSIPMenu() const { return m_userSIPMenu; }
    int selectRow() const { return m_selectRow; }

protected:
    using ui::View::View;

private:
    void initSubview();
    void makeScrollAndTable();
    void makeNoHistoryPrompt();
    void makeMenu();
    bool isCallRow(long row) const { return row >= 0 && row < static_cast<long>(m_historyCalls.size()); }
    std::shared_ptr<VMCallHistoryItem> callAt(long row) const;
    void dialFromHistory(const std::string& number) const;
    void startMeetingWithContact(const std::string& jid, bool video) const;
    void deleteCall(const VMCallHistoryItem& call);

    ui::ScrollViewRef m_scrollView;
    std::shared_ptr<VMHistoryTableView> m_tableView;
    ui::TextFieldRef m_noHistoryPromptField;
    std::vector<std::shared_ptr<VMCallHistoryItem>> m_historyCalls;
    ui::MenuRef m_userSIPMenu;
    int m_selectRow { 0 };
    std::shared_ptr<ui::TrackingArea> m_trackArea;
};
