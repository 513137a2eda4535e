/*
 * Keeps the state of the meeting chat in one controller and answers the delegate calls of its
 * views. The recipient list is a tree that ends up in m_userNodes, and the choice made from it is
 * kept as a code in m_selectID, with m_lastUserName and m_isCCToAllString telling the "To:" line
 * what to show. The chooser pop-up and its search both read that tree through childrenForItem, and
 * a click in the list comes back through cellCliecked. The conference manager is held weakly, the
 * views by shared pointers and the three collaborators exclusively, so a change of state must be
 * followed by the update call that redraws it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "VCommonUI/VMPTIMInMeetingHeaderCell.h"
#include "chat/VPChatInMeetingTextView.h"
#include "base/Date.h"
#include "base/Subscriptions.h"
#include "ui/AttributedString.h"
#include "ui/Forward.h"
#include "ui/OutlineView.h"
#include "ui/ParagraphStyle.h"
#include "ui/SplitView.h"
#include "ui/TextViewDelegate.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

// Naming these types is enough here, since a shared_ptr member can be declared and destroyed with
// an incomplete type. A source file that calls into one of them has to include its header itself.
class VMAccessibilityStaticTextField;
class VMBOLeftIconButton;
class VMButton;
class VMChatListUserInfo;
class VMChatTextView;
class VMCustomMenu;
class VMCustomMenuButton;
class VMLine;
class VMPTSendFileCell;
class VMSearchField;
class VMUILibPopupDlg;
class VPChatBackView;
class VPChatUserOutlineView;
class VPChatInMeeting;
class VPChatInMeetingTextView;
class VPChatInfoBackgroundView;
class VPChatMessageHelper;
class VPConfChatMgr;
class VPChatFileTransfer;
class VPChatMoreMenu;
class VPChatPrivileges;
namespace ui {
class ImageView;
class TabView;
class TextField;
class TreeNode;
}

// The meeting's one chat window: a floating window whose chat view (a split
// view of the message list over the input) can also dock in the meeting
// window's side panel. It lists the meeting's messages under headers grouped
// by sender, links web addresses, reminds of messages that arrived out of
// view, and sends what the user types to the recipient chosen from a list
// that follows the roster and the meeting's chat rules, over the route the
// meeting kind and the user's role allow.
//
// Who may chat with whom, the More menu with saving, and files are the work
// of three collaborators the controller owns and forwards to.
class VPChatInMeetingWindowCtrl : public ui::WindowController,
                                  public ui::WindowDelegate,
                                  public ui::SplitViewDelegate,
                                  public ui::TextViewDelegate,
                                  public VMNewMessageReceivedViewDelegate,
                                  public VMPTIMInMeetingHeaderCellDelegate,
                                  public ui::OutlineViewDataSource,
                                  public ui::OutlineViewDelegate,
                                  public VPChatInMeetingTextViewFileDelegate {
public:
    static constexpr double kInputMinHeight = 80;
    static constexpr double kInputMaxHeight = 150;
    static constexpr size_t kMaxInputLength = 1024;
    // In seconds, so 300 means five minutes.
    static constexpr double kGroupSeconds = 300;
    // Signed like m_totleLength, so the two compare without conversion; kMaxInputLength is an
    // unsigned size_t and does not mix with them as freely.
    static constexpr int32_t kGroupMaxLength = 256;
    static constexpr double kReminderEndDistance = 30;
    static constexpr double kTipStripSeconds = 5;
    static constexpr ui::Size kFirstShowSize { 370, 420 };

    // The constructor is protected, so outside code gets a controller here and holds it by
    // shared_ptr from the start.
    static std::shared_ptr<VPChatInMeetingWindowCtrl> initWithManager(const std::shared_ptr<VPConfChatMgr>& manager);
    // Has to be defined in a source file that includes the headers of the three collaborators:
    // their unique_ptr members delete them, and deleting needs the complete types, which are only
    // forward-declared here.
    ~VPChatInMeetingWindowCtrl() override;

    void loadWindow() override;
    void windowDidLoad() override;

    // ---- Set-up, showing, layout ----
    virtual void onConfReady();
    void adjustWindowInfo();
    void showChat();
    void close();
    // cellCliecked asks this before it makes the window key, because the chat view can be docked
    // in the meeting window while this controller's own window is not on screen.
    bool isWindowVisible() const;
    ui::ViewRef getChatView() const;
    void relayoutChatUI();
    void adjustTextviewSize();
    bool cannotChangeSplitView() const { return m_cannotChangeSplitView; }
    void setCannotChangeSplitView(bool flag) { m_cannotChangeSplitView = flag; }
    // cellCliecked raises this flag just before it calls selectFriendById to choose the current
    // recipient again, so that order matters to whatever reads the flag during the selection.
    bool shouldMakeselfFirstResponder() const { return m_shouldMakeselfFirstResponder; }
    void setShouldMakeselfFirstResponder(bool flag) { m_shouldMakeselfFirstResponder = flag; }
    // Null once the manager is gone, so check each result. Keep the returned pointer for the whole
    // operation instead of calling this twice, as the manager could go away between the calls.
    std::shared_ptr<VPConfChatMgr> manager() const { return m_manager.lock(); }
    void setManager(const std::shared_ptr<VPConfChatMgr>& manager) { m_manager = manager; }
    void cleanUp();

    // ---- Messages and sending ----
    void receiveMessage(const std::shared_ptr<VPChatInMeeting>& message);
    void reloadMessages();
    void addTextMessage(const std::shared_ptr<VPChatInMeeting>& message);
    void addHeaderFrom(const std::shared_ptr<VPChatInMeeting>& message);
    // Changes the passed text in place; being const, it leaves the controller's own fields alone.
    void parseURLs(ui::AttributedString& text) const;
    void showNotInSessionError();
    // Sends the input's text to the chosen recipient (Enter).
    void sendInput();
    std::shared_ptr<VMChatListUserInfo> getItemByID(int32_t userId) const;
    std::shared_ptr<VMChatListUserInfo> getItemByID(int32_t userId, const ui::TreeNode& node) const;
    // Shows an error in the tip strip and hides it after five seconds.
    void showLeftInfo(const std::string& text);

    // ---- Recipients: the list and the choice ----
    // Builds the recipient list anew for the meeting kind, the local role and
    // the attendee chat privilege, swaps it in whole and selects the current
    // recipient again.
    void updateUserList();
    void setCanChat2WebinarAttendee(const std::string& jid);
    // Roster ids arrive as uint32_t, while recipient codes such as m_selectID are int32_t and are
    // tested for being negative. Comparing the two directly converts the signed side, so a code of
    // -1 would equal the id 4294967295.
    void attendeeRemovedWithNodeID(uint32_t userId);
    void refreshAttendeeList(uint32_t userId);
    bool removeNodeWithNodeID(uint32_t userId, const std::shared_ptr<ui::TreeNode>& node);
    // Chooses the listed recipient of that code (or of the attendee's JID in a
    // webinar); NO when none is listed, which leaves the choice as it was.
    bool selectFriendById(int32_t userId, const std::optional<std::string>& jid, bool shouldDeselect);
    // cellCliecked calls this as its last step, after the pop-up is closed, with the entry behind
    // the selected row. A row whose node carries no entry gives a null pointer here.
    void updateUIForSelectedCtroller(const std::shared_ptr<VMChatListUserInfo>& entry);
    bool needSelectedUser();
    bool canSendToUser(int32_t userId, const std::optional<std::string>& jid) const;
    bool isUserInSession(int32_t userId) const;

    // ---- The "To:" line and the chooser pop-up ----
    void updateSelectedString();
    // This and showChattoWithSelectionButton are the two states of the "To:" line. Both write to
    // m_sendtoRightLabel, so whichever ran last determines its text and position;
    // updateSelectedString picks between them.
    void showChattoWithLabel(const std::string& label, const std::string& name);
    void showChattoWithSelectionButton();
    // Opens the pop-up, and cellCliecked closes it. The first names the button's window as the
    // pop-up's next key window and the second clears that again, so the two have to stay a pair.
    void sendtoUserSelectButtonClicked();
    void cellCliecked();
    // Has to run after the search text changes: childrenForItem only looks at whether the field
    // holds text and then hands out the results as they were last collected.
    void onSearch();
    // The search results while the search field holds text, else the list.
    const std::vector<std::shared_ptr<ui::TreeNode>>& childrenForItem(const ui::OutlineItem& item) const;

    // ---- Privileges, the More menu and saving ----
    void onAttendeeChatPrivilegeChanged();
    void hostChagne(uint32_t userId);
    void cohostChagne(uint32_t userId);
    void updateMoreButton();
    void resetMenu();
    void moreButtonClicked();
    void saveFile();
    void sendtoNoneChecked();
    void sendtoPanelistsChecked();
    void sendtoHostOnlyChecked();
    void sendtoEveryoneChecked();
    void docktoVideoWindow();
    void closeTip();
    void hideTipView();
    void closeNotify();
    void showInFinder();
    // Collapses the input under the cannot-chat tip, or brings it back.
    void setInputViewHidden(bool hidden);
    uint8_t previousChatpPrivilege() const;

    // ---- Files ----
    void sendFile();
    void dragFileWithPath(const std::string& path) override;
    void showDictionaryErrorInfo(const std::string& name) override;
    // updateSelectedString uses the answer to enable or disable the send item, so when it may have
    // changed, that method must run for the control to follow.
    bool canSendFile() const;
    void addFileMessage(const std::shared_ptr<VPChatInMeeting>& message);
    void fileUplaodedWithMessageID(const std::string& messageId, uint32_t result);
    bool updateAttachmentWithMessageID(const std::string& messageId);
    // File updates name a message by its id, so the cell is looked up again rather than held by
    // the sender of the update.
    std::shared_ptr<VMPTSendFileCell> findCellWithMessageID(const std::string& messageId) const;
    void updateFileProgressWithMessageID(const std::string& messageId, uint32_t ratio, uint32_t completeSize, uint32_t speed);
    void fileStateChangeWithMessageID(const std::string& messageId);
    // The cannot-chat tip over the messages, with its close button.
    void setShowCannotChatTip(bool show);

    // ---- Delegates ----
    void windowWillClose(ui::Window& window) override;
    void windowDidBecomeKey(ui::Window& window) override;
    void windowDidResize(ui::Window& window) override;
    ui::Size windowWillResize(ui::Window& window, ui::Size proposedFrameSize) override;
    double constrainMaxCoordinate(ui::SplitView& splitView, double proposedMaximum, long dividerIndex) override;
    double constrainMinCoordinate(ui::SplitView& splitView, double proposedMinimum, long dividerIndex) override;
    bool shouldHideDividerAtIndex(ui::SplitView& splitView, long dividerIndex) override;
    bool shouldAdjustSizeOfSubview(ui::SplitView& splitView, ui::View& subview) override;
    bool canCollapseSubview(ui::SplitView& splitView, ui::View& subview) override;
    bool resizeSubviewsWithOldSize(ui::SplitView& splitView, ui::Size oldSize) override;
    bool shouldChangeTextInRange(ui::TextView& textView, base::Range range,
                                 const std::optional<std::string>& replacement) override;
    // The selector is only a view of the caller's characters; copy it if it has to outlive the
    // call.
    bool doCommandBySelector(ui::TextView& textView, std::string_view selector) override;
    void clickedOnCell(ui::TextView& textView, const std::shared_ptr<ui::TextAttachmentCell>& cell,
                       const ui::Rect& cellFrame, uint64_t charIndex) override;
    void boundsDidChange();
    void newMessageReceivedViewClicked(VMNewMessageReceivedView& view) override;
    // This, child and isItemExpandable all answer from childrenForItem, so count, rows and
    // expandability agree. When the data behind them is exchanged, the outline view needs a
    // reloadData before it asks again.
    long numberOfChildrenOfItem(ui::OutlineView& outlineView, const ui::OutlineItem& item) override;
    ui::OutlineItem child(ui::OutlineView& outlineView, long index, const ui::OutlineItem& item) override;
    bool isItemExpandable(ui::OutlineView& outlineView, const ui::OutlineItem& item) override;
    ui::ViewRef viewForTableColumn(ui::OutlineView& outlineView, ui::TableColumn* column, const ui::OutlineItem& item) override;
    double heightOfRowByItem(ui::OutlineView& outlineView, const ui::OutlineItem& item) override;
    bool shouldSelectItem(ui::OutlineView& outlineView, const ui::OutlineItem& item) override;
    bool shouldCollapseItem(ui::OutlineView& outlineView, const ui::OutlineItem& item) override;
    // The row's name as a tooltip when its cell could not show it whole.
    std::optional<std::string> toolTipForItem(ui::OutlineView& outlineView, const ui::OutlineItem& item) override;

    // ---- State ----
    const std::shared_ptr<ui::SplitView>& chatInfoView() const { return m_chatInfoView; }
    // These accessors hand out references to the members themselves. A caller that must keep an
    // object while the member may be replaced has to copy the shared_ptr, and the const covers the
    // pointer only: the view behind it can still be changed.
    const std::shared_ptr<VPChatInfoBackgroundView>& chatInfoBackgroundView() const { return m_chatInfoBackgroundView; }
    const std::shared_ptr<VMChatTextView>& textView() const { return m_textView; }
    const std::shared_ptr<ui::ScrollView>& textScrollView() const { return m_textScrollView; }
    const std::shared_ptr<VMNewMessageReceivedView>& newMessageRemindView() const { return m_newMessageRemindView; }
    const std::shared_ptr<VPChatBackView>& inputBackView() const { return m_inputBackView; }
    const std::shared_ptr<VPChatInMeetingTextView>& inputTextView() const { return m_inputTextView; }
    const std::shared_ptr<ui::ScrollView>& inputScrollView() const { return m_inputScrollView; }
    const std::shared_ptr<VMAccessibilityStaticTextField>& sendToInfo() const { return m_sendToInfo; }
    const std::shared_ptr<VMBOLeftIconButton>& sendtoUserSelectButton() const { return m_sendtoUserSelectButton; }
    const std::shared_ptr<ui::TextField>& sendtoRightLabel() const { return m_sendtoRightLabel; }
    const std::shared_ptr<VMButton>& moreButton() const { return m_moreButton; }
    const std::shared_ptr<VMUILibPopupDlg>& userlistPopupDlg() const { return m_userlistPopupDlg; }
    const std::shared_ptr<VPChatUserOutlineView>& listOutlineView() const { return m_listOutlineView; }
    const std::shared_ptr<ui::ScrollView>& listScrollView() const { return m_listScrollView; }
    // onSearch clears and refills this vector, so iterators and element references taken from it
    // do not survive the next search.
    const std::vector<std::shared_ptr<ui::TreeNode>>& searchResultNodes() const { return m_searchResultNodes; }
    const std::shared_ptr<VMChatListUserInfo>& theOldCheckedUser() const { return m_theOldCheckedUser; }
    bool isCCToAllString() const { return m_isCCToAllString; }
    bool isShowTip() const { return m_isShowTip; }
    const std::shared_ptr<VMButton>& closeNotifyButton() const { return m_closeNotifyButton; }
    const std::shared_ptr<VMButton>& closeTipButton() const { return m_closeTipButton; }
    const std::shared_ptr<VMButton>& showInFinderButton() const { return m_showInFinderButton; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return m_imageView; }
    const std::vector<std::shared_ptr<VMCustomMenuButton>>& menuItems() const { return m_menuItems; }
    const std::shared_ptr<VMSearchField>& searchField() const { return m_searchField; }
    const std::shared_ptr<VMLine>& searchSeparatorLine() const { return m_searchSeparatorLine; }
    const std::shared_ptr<VMCustomMenu>& moreMenu() const { return m_moreMenu; }
    const std::shared_ptr<VMCustomMenuButton>& saveMenuItem() const { return m_saveMenuItem; }
    const std::shared_ptr<ui::View>& tipView() const { return m_tipView; }
    const std::shared_ptr<ui::TabView>& tabView() const { return m_tabView; }
    const std::shared_ptr<ui::TextField>& leftInfo() const { return m_leftInfo; }
    bool isWebinar() const { return m_isWebinar; }
    bool isHost() const { return m_isHost; }
    bool isAttendee() const { return m_isAttendee; }
    bool isPanelist() const { return m_isPanelist; }
    bool isPrivateOff() const { return m_isPrivateOff; }
    bool isFirstTimeShowChatWindow() const { return m_isFirstTimeShowChatWindow; }
    int32_t selectID() const { return m_selectID; }
    // Stores the code and nothing else. The row selected in the list and the "To:" line stay as
    // they are until selectFriendById or updateSelectedString brings them in step.
    void setSelectID(int32_t userId) { m_selectID = userId; }
    const std::optional<std::string>& lastUserName() const { return m_lastUserName; }
    // Like setSelectID, this redraws nothing. An absent name is shown as an empty string.
    void setLastUserName(std::optional<std::string> name) { m_lastUserName = std::move(name); }
    const std::shared_ptr<ui::TreeNode>& userNodes() const { return m_userNodes; }
    int32_t totleLength() const { return m_totleLength; }

protected:
    VPChatInMeetingWindowCtrl();
    void initWithManagerSteps(const std::shared_ptr<VPConfChatMgr>& manager);

private:
    // These classes reach the private members directly, so renaming a field or changing what its
    // values mean has to be checked in their code as well as in the controller's.
    friend class VPChatPrivileges;
    friend class VPChatFileTransfer;
    friend class VPChatMoreMenu;

    void buildChatView(const ui::ViewRef& content);
    void buildTipStrip(const ui::ViewRef& content);
    void setUpAtLoad();
    void setUpTextViews();
    void readMeetingRoles();
    // Until both this button and the right label exist, showChattoWithSelectionButton returns
    // without touching the line.
    void createRecipientButton(double toY);
    void createRightLabel(double toY);
    // The pop-up's width outlasts each opening: sendtoUserSelectButtonClicked works out height and
    // position anew but takes the width from the frame the pop-up already has.
    void createRecipientPopup(double width);
    void setUpRecipientOutline();
    void buildRecipientList();
    void setUpTipButtons();
    void setUpShowInFinder();
    void buildTipStripButtons(const ui::ViewRef& savedView);
    void wireMoreMenuItems();
    // The "To:" line measures its room up to this button's left edge, or up to the input's full
    // width while there is no button. After the button appears or moves, updateSelectedString has
    // to run for the line to fit again.
    void createMoreButton(double toY);
    void createMoreMenu(double width);
    void handChatLabelsToConference() const;
    void placeWindow();
    void takeBackChatView();
    ui::ParagraphStyle contentParagraphStyle() const;
    bool isBlockedAttendee() const;
    void showReminderFor(bool followedEnd, const VPChatInMeeting& message);
    bool hitNameArea(const VMPTIMInMeetingHeaderCell::NameArea& area, ui::Point point, const ui::Rect& cellFrame) const;
    void chooseFromHeader(const VMPTIMInMeetingHeaderCell::NameArea& area, bool withJid);
    // Three outcomes, so that a text that was not sent can be told from one that failed. As a
    // scoped enum it does not convert to bool, and each use has to name the outcome it tests.
    enum class SendResult { Sent, Failed, NotSent };
    SendResult sendText(const std::string& text);
    SendResult sendToWebinarAttendee(const VPChatMessageHelper& helper, uint32_t userId, const std::string& text) const;
    bool shouldChangeInput(base::Range range, const std::optional<std::string>& replacement);
    // Recipient list steps.
    bool buildAttendeeList(const std::shared_ptr<ui::TreeNode>& root, uint8_t privilege, bool allowed, bool& reselect);
    // The list steps add to the root they are given, not to m_userNodes, so the pop-up goes on
    // reading the previous tree while the new one is still incomplete.
    void addParticipantsForWebinar(const std::shared_ptr<ui::TreeNode>& root);
    bool addChattedAttendees(const std::shared_ptr<ui::TreeNode>& root);
    void addChosenAttendee(const std::shared_ptr<ui::TreeNode>& root, bool attendeesAdded);
    void addParticipantsForMeeting(const std::shared_ptr<ui::TreeNode>& root, bool hostOnly);
    // Const for the controller, yet it can write to the entry it is given.
    void markHostOrCoHost(VMChatListUserInfo& entry, uint32_t userId) const;
    // Takes its own reference to the new root. References that childrenForItem gave into the
    // previous tree may dangle once that tree is let go, so none should be held across this call.
    void installUserNodes(std::shared_ptr<ui::TreeNode> root, bool reselect);
    std::shared_ptr<ui::TreeNode> findNode(int32_t userId) const;
    void selectNode(const std::shared_ptr<ui::TreeNode>& node);
    void deselectAllRecipients();
    void setInputPlaceholder(const std::string& key);
    // Gives a localisation key, not text for display. setInputPlaceholder does the lookup, so text
    // that is already translated must not be passed there.
    std::string placeholderForRecipient() const;
    double recipientListHeight() const;

    // Weak, so the chat does not keep the manager alive and adds no ownership cycle if the manager
    // holds this controller.
    std::weak_ptr<VPConfChatMgr> m_manager;
    std::shared_ptr<ui::SplitView> m_chatInfoView;
    std::shared_ptr<VPChatInfoBackgroundView> m_chatInfoBackgroundView;
    std::shared_ptr<ui::ScrollView> m_textScrollView;
    std::shared_ptr<VMChatTextView> m_textView;
    std::shared_ptr<VMNewMessageReceivedView> m_newMessageRemindView;
    std::shared_ptr<VPChatBackView> m_inputBackView;
    std::shared_ptr<ui::ScrollView> m_inputScrollView;
    std::shared_ptr<VPChatInMeetingTextView> m_inputTextView;
    // Carries the spoken version of the whole line as its accessibility value. Its left edge is
    // also where the plain label starts, so its frame has to be right even while it is hidden.
    std::shared_ptr<VMAccessibilityStaticTextField> m_sendToInfo;
    std::shared_ptr<VMBOLeftIconButton> m_sendtoUserSelectButton;
    // Serves two purposes: in the label state it holds the whole line, in the button state only
    // what follows the button.
    std::shared_ptr<ui::TextField> m_sendtoRightLabel;
    std::shared_ptr<VMButton> m_moreButton;
    std::shared_ptr<VMButton> m_saveButton;
    // updateSelectedString turns to this button only when there is no m_sendMenuItem.
    std::shared_ptr<VMButton> m_sendButton;
    std::shared_ptr<ui::View> m_tipView;
    std::shared_ptr<ui::TabView> m_tabView;
    std::shared_ptr<ui::TextField> m_saveInfo;
    std::shared_ptr<ui::TextField> m_leftInfo;
    std::shared_ptr<VMUILibPopupDlg> m_userlistPopupDlg;
    std::shared_ptr<VMSearchField> m_searchField;
    std::shared_ptr<VMLine> m_searchSeparatorLine;
    std::shared_ptr<VPChatUserOutlineView> m_listOutlineView;
    std::shared_ptr<ui::ScrollView> m_listScrollView;
    // The root is not a row itself: its children are the rows, separators included. While it is
    // null the list is empty and the "To:" line shows as a label.
    std::shared_ptr<ui::TreeNode> m_userNodes;
    // Shares its nodes with m_userNodes instead of copying them, so a result row leads to the same
    // entry as the row in the full list.
    std::vector<std::shared_ptr<ui::TreeNode>> m_searchResultNodes;
    std::shared_ptr<VMChatListUserInfo> m_theOldCheckedUser;
    std::string m_webinarAttendeeJIDWhichPanelistWantoTalk;
    // Outranks m_selectID in the button state: while it is set, the line says that all panelists
    // read along, whichever recipient is chosen.
    bool m_isCCToAllString { false };
    std::shared_ptr<VMButton> m_closeNotifyButton;
    std::shared_ptr<VMButton> m_closeTipButton;
    std::shared_ptr<VMButton> m_showInFinderButton;
    std::shared_ptr<ui::ImageView> m_imageView;
    std::shared_ptr<VMCustomMenuButton> m_sendMenuItem;
    std::shared_ptr<VMCustomMenuButton> m_allowAttendeeChatTo;
    std::shared_ptr<VMCustomMenuButton> m_send2NoneMenuItem;
    std::shared_ptr<VMCustomMenuButton> m_send2PanelistsMenuItem;
    std::shared_ptr<VMCustomMenuButton> m_send2HostOnlyMenuItem;
    std::shared_ptr<VMCustomMenuButton> m_send2EveryoneMenuItem;
    std::shared_ptr<VMCustomMenuButton> m_dockToVideoWindowMenuItem;
    std::shared_ptr<VMCustomMenuButton> m_separatorMenuItem;
    std::shared_ptr<VMCustomMenu> m_moreMenu;
    std::vector<std::shared_ptr<VMCustomMenuButton>> m_menuItems;
    std::shared_ptr<VMCustomMenuButton> m_saveMenuItem;
    ui::TextAttributes m_textAttribute;
    std::optional<base::Date> m_lastDate;
    std::shared_ptr<VPChatInMeeting> m_lastMessage;
    int32_t m_totleLength { 0 };
    // The roles are stored, whereas updateSelectedString fetches the attendee chat privilege
    // afresh on each call. The stored ones therefore have to be brought up to date before that
    // method runs.
    bool m_isWebinar { false };
    bool m_isHost { false };
    bool m_isAttendee { false };
    bool m_isPanelist { false };
    // Counts only outside a webinar, where it forces the plain label however many recipients the
    // list has.
    bool m_isPrivateOff { false };
    bool m_isEnableFileTransfer { false };
    bool m_isShowTip { false };
    // Either a recipient's id or one of the special codes of VMChatListUserInfo, such as
    // kEveryoneID. A negative value keeps cellCliecked from selecting the recipient again when no
    // row is selected.
    int32_t m_selectID { 0 };
    std::optional<std::string> m_lastUserName;
    bool m_isFirstTimeShowChatWindow { true };
    bool m_cannotChangeSplitView { false };
    bool m_shouldMakeselfFirstResponder { false };
    base::Subscriptions m_subscriptions;
    // Members are destroyed in reverse order, so the three collaborators, declared last, go before
    // the subscriptions and the controller's references to its views. Keep them at the end if
    // their destructors use the controller's state.
    std::unique_ptr<VPChatPrivileges> m_privileges;
    std::unique_ptr<VPChatMoreMenu> m_moreMenuActions;
    std::unique_ptr<VPChatFileTransfer> m_fileTransfer;
};
