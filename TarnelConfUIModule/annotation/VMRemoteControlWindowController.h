#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMTrackingScrollView.h"
#include "annotation/remote/RemoteControlUserListTableView.h"
#include "base/Value.h"
#include "ui/Geometry.h"
#include "ui/SearchField.h"
#include "ui/TableView.h"
#include "ui/WindowController.h"

class VMBottomView;
class VMButton;
class VMContentView;
class VMHeadView;
class VMRCSearchField;
class VMRemoteControlMgr;
class VMRemoteControlWindow;

// The presenter's remote-control window: a dark card under the floating
// toolbar's remote-control button with the auto-accept check button, the
// participants who may be given mouse and keyboard control (searchable once
// the list is long) and, while someone controls the share, who it is and a
// button to take control back. Choosing a participant grants control (or
// revokes it from its holder). The remote-control manager makes it, fills
// its lists, forwards joins, departures and renames, and closes it; every
// action goes back to that manager.
class VMRemoteControlWindowController : public ui::WindowController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate,
                                        public ui::SearchFieldDelegate,
                                        public VMTrackingScrollViewDelegate,
                                        public RemoteControlUserListTableViewDelegate {
public:
    static constexpr const char* kUserIdKey = "VMREMOTE_USERID";
    static constexpr const char* kUserNameKey = "VMREMOTE_USERNAME";
    static constexpr double kHeadHeight = 92;
    static constexpr double kRowPitch = 28;
    static constexpr long kVisibleRows = 8;
    static constexpr double kRefreshDelay = 0.5;

    // Builds the panel, its views and the two empty lists.
    static std::shared_ptr<VMRemoteControlWindowController> create();

    // ---- Asked and told by the remote-control manager and the toolbar ----
    float getshowWindowWidth();
    // Every participant the window offers, and the rows shown now: entries
    // of kUserIdKey and kUserNameKey.
    const base::Array& userlistArray() const { return m_userlistArray; }
    void setUserlistArray(base::Array entries) { m_userlistArray = std::move(entries); }
    const base::Array& showUserArray() const { return m_showUserArray; }
    void setShowUserArray(base::Array entries) { m_showUserArray = std::move(entries); }
    std::shared_ptr<ui::TextField> controllerTextField() const { return m_controllerTextField; }
    bool isBeingControled() const { return m_isBeingControled; }
    void setIsBeingControled(bool controlled) { m_isBeingControled = controlled; }
    std::shared_ptr<ui::TableView> userListTableView() const { return m_userListTableView; }
    void updateUI();
    // Places the window under the anchor's origin (screen coordinates), or
    // above it when it would cross the screen's bottom edge.
    void updateWindowFrame(const ui::Rect& anchor, const std::shared_ptr<ui::Screen>& screen);
    void updateWindowFrameWhileUserJoin(uint32_t userId, const std::string& name);
    void updateWindowFrameWhileUserLeft(uint32_t userId, const std::string& name);
    void userNameChange(uint32_t userId, const std::string& name);
    bool isMouseOnMenu();
    bool isShowing();
    void cleanUp();

    // ---- The window's own actions ----
    void stopRemoteControl();
    void changeIsAutoAcceptRemoteControl();
    void search();
    void cellClicked();
    bool giveRemoteCotrollToUser();
    void keyDown(const ui::Event& event) override;
    void giveFirstToNextPrevrew() override;
    void updateHeaView();
    void updateUIAfterDelay();
    bool isUserAleadyExisted(uint32_t userId) const;
    void selectFirstItem();
    bool selectNextCellOfSearchResult();
    bool selectPreviewCellOfSearchResult();

    // ---- Search field, list table and tracking scroll view ----
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    long numberOfRowsInTableView(ui::TableView& table) override;
    base::Value objectValueForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    ui::TableRowViewRef rowViewForRow(ui::TableView& table, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    bool shouldSelectRow(ui::TableView& table, long row) override;
    void mouseEnteredView(VMTrackingScrollView& scrollView) override;
    void mouseMovedOnView(VMTrackingScrollView& scrollView) override;
    void mouseExitedView(VMTrackingScrollView& scrollView) override;

    // The views, for the manager and the toolbar.
    const std::shared_ptr<VMHeadView>& headView() const { return m_headView; }
    const std::shared_ptr<VMBottomView>& bottomView() const { return m_bottomView; }
    const std::shared_ptr<VMRCSearchField>& searchField() const { return m_searchField; }
    const std::shared_ptr<VMTrackingScrollView>& scrollView() const { return m_scrollView; }
    const std::shared_ptr<ui::TextField>& tiplabel() const { return m_tiplabel; }
    const std::shared_ptr<ui::TextField>& noUserText() const { return m_noUserText; }
    const std::shared_ptr<VMButton>& abortControl() const { return m_abortControl; }
    const std::shared_ptr<VMButton>& isAutoAcceptRemoteControl() const { return m_isAutoAcceptRemoteControl; }
    const std::string& keyWord() const { return m_keyWord; }
    bool isSearching() const { return m_isSearching; }
    bool isShowOnTop() const { return m_isShowOnTop; }
    ui::Point topLeftPint() const { return m_topLeftPint; }
    float windowWidth() const { return m_windowWidth; }

protected:
    VMRemoteControlWindowController() = default;

private:
    void init();
    void initWithHeadView();
    void initWithView();
    void initAutoAcceptButton();
    void initTipAndSearchField();
    void initList();
    void layOutList(long shown);
    void placeWindowFrame();
    void scheduleUpdateUIAfterDelay();
    void closeByManager();
    std::shared_ptr<VMRemoteControlMgr> remoteControlMgr() const;
    uint32_t myUserId() const;
    bool nameMatchesKeyWord(const std::string& name) const;
    void selectRowAndSpeak(long row);
    void focusAutoAcceptButton();
    bool isRowOfShownList(long row) const;

    std::shared_ptr<VMContentView> m_contentView;
    std::shared_ptr<VMHeadView> m_headView;
    std::shared_ptr<VMBottomView> m_bottomView;
    std::shared_ptr<VMRCSearchField> m_searchField;
    std::shared_ptr<VMTrackingScrollView> m_scrollView;
    std::shared_ptr<ui::TextField> m_tiplabel;
    std::shared_ptr<ui::TextField> m_noUserText;
    std::string m_keyWord;
    float m_windowWidth { 0 };
    ui::Point m_topLeftPint;
    bool m_isShowOnTop { false };
    std::shared_ptr<VMButton> m_abortControl;
    std::shared_ptr<ui::TextField> m_controllerTextField;
    std::shared_ptr<VMButton> m_isAutoAcceptRemoteControl;
    base::Array m_userlistArray;
    base::Array m_showUserArray;
    std::shared_ptr<RemoteControlUserListTableView> m_userListTableView;
    bool m_isBeingControled { false };
    bool m_isSearching { false };
};
