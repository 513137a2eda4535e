#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMBOWarningView.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMLine.h"
#include "breakout/list/VMBOUserInfo.h"
#include "participants/VMInvisibleWindow.h"
#include "ui/Geometry.h"
#include "ui/WindowDelegate.h"

class VMBOAssignDlg;
class VMBOAttendeeListItem;
class VMBOBroadcastDlg;
class VMBOConfirmDlg;
class VMBOCreateSessionDlg;
class VMBODeleteConfirmDlg;
class VMBOExchangeDlg;
class VMBOJoinConfirmDlg;
class VMBOLeaveConfirmDlg;
class VMBOLeavingWarningView;
class VMBOMoveToDlg;
class VMBORenameConfirmDlg;
class VMBOSessionListItem;
class VMListView;

// The breakout host's main dialog: one list with every room and, under each
// room, its participants, through the rooms' whole life (not created,
// created, open, closing with a countdown, closed again). It keeps the pool
// of assignable participants, works out the random assignment, keeps the
// count of unassigned participants the toolbar shows, and for a co-host, who
// sees the open rooms read-only, counts the closing down by its own tick.
// Every request reaches the business layer through the breakout manager.
//
// Status: 1 not open (4, closed again, is stored as 1), 2 open, 3 closing.
class VMBOMainDlg : public VMInvisibleWindow, public ui::WindowDelegate {
public:
    using UserInfos = std::vector<VMBOUserInfoRef>;
    using AttendeeRows = std::vector<std::shared_ptr<VMBOAttendeeListItem>>;
    using SessionRows = std::vector<std::shared_ptr<VMBOSessionListItem>>;
    static constexpr double kWidth = 400;
    static constexpr double kHeight = 500;
    static constexpr int32_t kMaxSessionCount = 50;
    // Seconds of the closing countdown when it starts.
    static constexpr int32_t kCountdownSeconds = 60;

    static std::shared_ptr<VMBOMainDlg> create();
    ~VMBOMainDlg() override;

    // ---- Asked by the breakout manager ----
    void showWindow(bool show);
    void updateAllUserInfoArray(const UserInfos& pool);
    bool isCohost() const { return m_isCohost; }
    void setIsCohost(bool coHost) { m_isCohost = coHost; }
    int32_t boStatus() const { return m_boStatus; }
    void setBoStatus(int32_t status);
    void recoverSession(const std::string& name, const std::string& bid, const std::vector<std::string>& guids, bool hasHost);
    void updateUserActionStutasByInfoArray(const UserInfos& users, const std::string& bid);
    void addNewUserByInfoArray(const UserInfos& users);
    void removeUserByInfoArray(const UserInfos& users);
    void modifyUserNameByInfoArray(const UserInfos& users);
    void updateRemainSeconds(int32_t seconds);
    void updateRemainSecondsByselfTick(int32_t seconds);
    int32_t secondsRemain() const { return m_secondsRemain; }
    // Rooms in the list, the "Unassigned" room not counted.
    int32_t getSessionCount() const;

    // ---- Asked by the create dialog ----
    void removeAllSession();
    void autoCreateSessions(int32_t count, bool randomAssignAttendee);
    const VMBOLeftIconButtonRef& recreateSessionButton() const { return m_recreateSessionButton; }

    // ---- Asked by the rows and the pop-ups ----
    bool canShowAssignToDialoue() const;
    bool canShowMoveToDialoue() const;
    bool canShowExchangeDialoue(const VMBOAttendeeListItem* row);
    void showMoveToSessionDialogue(const std::shared_ptr<VMBOAttendeeListItem>& row, const ui::Point& tip, float buttonLength);
    void showExchangeSessionDialogue(const std::shared_ptr<VMBOAttendeeListItem>& row, const ui::Point& tip, float buttonLength);
    void onAttendeeMoved(const std::shared_ptr<VMBOSessionListItem>& target);
    void onAttendeeExchanged(const std::shared_ptr<VMBOAttendeeListItem>& other, const std::shared_ptr<VMBOSessionListItem>& parent);
    void onSendBroadcastMessage(const std::string& text);
    AttendeeRows getUnsignedAttendeeItemArray() const;
    void resetButtonStatus();
    void reLayout();

    // ---- Buttons ----
    void onStartButtonClicked();
    void onAddButtonClicked();
    void onRecreateButtonClicked();
    void onbroadcastButtonClicked();
    void onStopButtonClicked();
    void onReturnToMainClicked();
    void onTick();
    void onScrollWheel();
    // Hides the sub-dialogs; the window is only hidden.
    bool windowShouldClose(ui::Window& window) override;

    // ---- Helpers ----
    std::shared_ptr<VMBOSessionListItem> getSessionItemByAttendeeItem(const VMBOAttendeeListItem* row) const;
    std::shared_ptr<VMBOSessionListItem> getSessionItemByUID(const std::string& bid) const;
    int32_t getAttendeeCountInSessions() const;
    // Inserts after the last row whose name sorts before; NO when a row with
    // the same GUID is there already.
    static bool insertAttendeeItemIntoArray(const std::shared_ptr<VMBOAttendeeListItem>& row, AttendeeRows& rows);
    // Room rows in list order, the "Unassigned" room included.
    SessionRows sessionRows() const;

    // ---- Parts ----
    const std::shared_ptr<VMListView>& listView() const { return m_listView; }
    const std::shared_ptr<VMButton>& addSessionButton() const { return m_addSessionButton; }
    const std::shared_ptr<VMButton>& startSessionButton() const { return m_startSessionButton; }
    const VMBOLeftIconButtonRef& broatcastButton() const { return m_broatcastButton; }
    const std::shared_ptr<VMButton>& stopSessionButton() const { return m_stopSessionButton; }
    const std::shared_ptr<VMButton>& returnToMainButton() const { return m_returnToMainButton; }
    const VMBOWarningViewRef& warningView() const { return m_warningView; }
    const std::shared_ptr<VMBOLeavingWarningView>& warningViewLeavingBO() const { return m_warningViewLeavingBO; }
    const VMLineRef& backgroundLine() const { return m_backgroundLine; }
    const std::shared_ptr<VMBOSessionListItem>& unsignedSessionItem() const { return m_unsignedSessionItem; }
    const AttendeeRows& attendeeItemArray() const { return m_attendeeItemArray; }
    const std::shared_ptr<VMBOCreateSessionDlg>& createSessionDlg() const { return m_createSessionDlg; }
    const std::shared_ptr<VMBOMoveToDlg>& moveToDlg() const { return m_moveToDlg; }
    const std::shared_ptr<VMBOExchangeDlg>& exchangDlg() const { return m_exchangDlg; }
    const std::shared_ptr<VMBOAssignDlg>& assignDlg() const { return m_assignDlg; }
    const std::shared_ptr<VMBOBroadcastDlg>& broadcastDlg() const { return m_broadcastDlg; }
    const std::shared_ptr<VMBOJoinConfirmDlg>& joinConfirmDlg() const { return m_joinConfirmDlg; }
    const std::shared_ptr<VMBOLeaveConfirmDlg>& leaveConfirmDlg() const { return m_leaveConfirmDlg; }
    const std::shared_ptr<VMBODeleteConfirmDlg>& deleteConfirmDlg() const { return m_deleteConfirmDlg; }
    const std::shared_ptr<VMBORenameConfirmDlg>& renameConfirmDlg() const { return m_renameConfirmDlg; }

protected:
    VMBOMainDlg();
    void init();

private:
    // Building (VMBOMainDlg.cpp).
    void buildButtons();
    void buildWarningViews();
    std::shared_ptr<VMListView> makeListView();
    void layoutNotStarted();
    void layoutOpen();
    void layoutClosing();
    void setCountdownTitle(int32_t seconds);
    void hideSubDialogs(bool visibleOnly);

    // Rooms and the pool (VMBOMainDlgRooms.cpp).
    std::shared_ptr<VMBOSessionListItem> makeSessionItem(const std::string& name, const std::string& bid);
    std::shared_ptr<VMBOSessionListItem> ensureUnsignedSessionItem(bool insertIntoList);
    void dropUnsignedSessionItem();
    void addUnsignedAttendeeAfterBOStart();
    bool isInList(const VMBOAttendeeListItem* row) const;
    std::shared_ptr<VMBOAttendeeListItem> poolRowByGUID(const std::string& guid) const;
    void assignAtRandom(const SessionRows& created, uint32_t quota);
    void refreshAssignDlg();
    void applyRoomUser(VMBOSessionListItem& room, const VMBOUserInfoRef& info);
    void moveRow(const std::shared_ptr<VMBOAttendeeListItem>& row, VMBOSessionListItem& from, VMBOSessionListItem& to);

    int32_t m_boStatus { 1 };
    int32_t m_secondsRemain { kCountdownSeconds };
    std::shared_ptr<VMListView> m_listView;
    VMBOLeftIconButtonRef m_recreateSessionButton;
    std::shared_ptr<VMButton> m_addSessionButton;
    std::shared_ptr<VMButton> m_startSessionButton;
    VMBOLeftIconButtonRef m_broatcastButton;
    std::shared_ptr<VMButton> m_stopSessionButton;
    std::shared_ptr<VMButton> m_returnToMainButton;
    VMBOWarningViewRef m_warningView;
    std::shared_ptr<VMBOLeavingWarningView> m_warningViewLeavingBO;
    std::shared_ptr<VMBOSessionListItem> m_unsignedSessionItem;
    std::shared_ptr<VMBOSessionListItem> m_parentSessionItem;
    std::shared_ptr<VMBOMoveToDlg> m_moveToDlg;
    std::shared_ptr<VMBOAttendeeListItem> m_willMoveView;
    std::shared_ptr<VMBOExchangeDlg> m_exchangDlg;
    std::shared_ptr<VMBOAttendeeListItem> m_willExchangeView;
    std::shared_ptr<VMBOAssignDlg> m_assignDlg;
    std::shared_ptr<VMBOJoinConfirmDlg> m_joinConfirmDlg;
    std::shared_ptr<VMBOLeaveConfirmDlg> m_leaveConfirmDlg;
    std::shared_ptr<VMBODeleteConfirmDlg> m_deleteConfirmDlg;
    std::shared_ptr<VMBORenameConfirmDlg> m_renameConfirmDlg;
    std::shared_ptr<VMBOBroadcastDlg> m_broadcastDlg;
    VMLineRef m_backgroundLine;
    AttendeeRows m_attendeeItemArray;
    std::shared_ptr<VMBOCreateSessionDlg> m_createSessionDlg;
    bool m_isCohost { false };
};
