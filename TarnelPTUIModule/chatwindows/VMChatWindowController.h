#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Strings.h"
#include "base/Subscriptions.h"
#include "base/Value.h"
#include "chatlists/VMChatAlertWindowControllerDelegate.h"
#include "chatlists/VMPTStatusImage.h"
#include "chatwindows/VMChatAddonResponder.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatNotifyViewDelegate.h"
#include "chatwindows/VMChatPaneViews.h"
#include "chatwindows/VMChatSearchListWindowController.h"
#include "chatwindows/sessionsearch/SessionSearchTree.h"
#include "chatwindows/sessionsearch/VMChatCleanSearchView.h"
#include "chatwindows/VMChatWindowSessionListView.h"
#include "VCommonUI/VMNewMessageReceivedView.h"
#include "VCommonUI/VMStatusMessageTextField.h"
#include "ui/Image.h"
#include "ui/OutlineView.h"
#include "ui/SplitView.h"
#include "ui/TreeNode.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

namespace base {
class Notification;
class Timer;
}
namespace ui {
class Event;
class ScrollView;
class TabView;
class TextField;
class TextFieldDelegate;
class TextView;
}

class VMChatContentViewController;
namespace chatwindows {
class CreateGroupPanel;
}
class VMChatInviteTextView;
class VMChatNotifyView;
class UserStatusMenu;
class VMChatSplitView;
class VMChatTabItemInfo;
class VMChatTabItemView;
class VMChatTestScrollView;
class VMChatViewController;
class VMMessageAdapter;
class VMMessengerAdapter;
class VMPTUserOutlineView;
class VMPTBaseTextAttachmentCell;
class VMPTGiphyHeaderCell;
class VPFriend;

// The stand-alone chat window: on the left the session list (chats, groups
// and the all-files entry, with unread counts and two floating rows pinned to
// the bottom), on the right one tab per open session. It keeps its frame per
// signed-in user, re-dates its sessions' day separators after midnight, and
// narrows the list column in a narrow window. Made by the chat manager with
// create(); a test may subclass it (the session operations that other issues
// complete are virtual) and give it recording session panes.
class VMChatWindowController : public ui::WindowController,
                               public VMChatAddonResponder,
                               public VMChatGroupListWindowControllerDelegate,
                               public VMChatSearchListWindowControllerDelegate,
                               public VMChatCleanSearchViewDelegate,
                               public ui::WindowDelegate,
                               public ui::SplitViewDelegate,
                               public ui::OutlineViewDataSource,
                               public ui::OutlineViewDelegate,
                               public VMNewMessageReceivedViewDelegate,
                               public VMChatWindowSessionListViewDelegate,
                               public VMChatNotifyViewDelegate,
                               public VMStatusMessageTextFieldDelegate,
                               public VMChatAlertWindowControllerDelegate {
public:
    using NodeRef = ui::TreeNodeRef;
    using ItemRef = std::shared_ptr<VMChatTabItemInfo>;
    using PaneMaker = std::function<std::shared_ptr<VMChatViewController>()>;

    // Pseudo session IDs of the list's rows.
    static constexpr const char* kChats = "##chats##";
    static constexpr const char* kGroups = "##groups##";
    static constexpr const char* kContents = "##contents##";
    static constexpr const char* kFloatContents = "##float_contents##";
    static constexpr const char* kAddChat = "##add_chat##";
    static constexpr const char* kAddGroup = "##add_group##";
    static constexpr double kFloatRowHeight = 30;
    static constexpr double kNarrowWindowWidth = 780;
    static constexpr double kListColumnWidth = 210;
    static constexpr double kNarrowListColumnWidth = 160;

    // alloc + init: the window and its views are made at once.
    static std::shared_ptr<VMChatWindowController> create();
    ~VMChatWindowController() override;

    using MessageRef = std::shared_ptr<VMMessageAdapter>;
    using FriendRef = std::shared_ptr<VPFriend>;
    using IDs = std::vector<std::string>;
    using ViewControllerRef = std::shared_ptr<VMChatViewController>;

    // ---- Session panes ----
    // What makes the session panes (a test's recording panes); empty: the
    // chat view controller itself.
    void setPaneMaker(PaneMaker maker) { m_paneMaker = std::move(maker); }
    // Makes a session's pane (or the create view's), hosted by this window,
    // and keeps it among its session panes.
    ViewControllerRef createViewControllerWithSessionID(const std::string& sessionID, bool isCreateView);
    // A pane coming back from its single-chat window: hosted in a selected
    // tab, its session made current, the single-chat window removed.
    virtual void addSessionWithViewController(const ViewControllerRef& viewController);
    // The tab of that identifier (made at index 0 when missing) shows the view.
    void setTabItemView(const ui::ViewRef& view, const std::string& sessionID, bool shouldShow);
    void currentSessionChangedFrom(const std::string& oldSessionID, const std::string& newSessionID);
    // Fills the pane (first time: the session's newest page) and, shown,
    // selects its row and makes its session current.
    void updateViewController(const ViewControllerRef& viewController, bool shouldShow, bool isFirstCreated);
    // The pane's session gets a selected chats row and becomes current.
    void addTabInChatListForController(const ViewControllerRef& viewController);
    // Used by the pop-out: the pane leaves first, then the current session and the row.
    void removeSessionShouldCleanUpViewController(const std::string& sessionID, bool shouldCleanUpViewController);
    void removeViewController(const std::string& sessionID, bool shouldCleanUp);
    const std::vector<ViewControllerRef>& sessionViewControllers() const { return m_sessionViewControllers; }
    // The views this window supplies to the panes it makes: the group
    // members' table and the header's presence dot.
    virtual VMChatPaneViews paneViews();
    // Moves that session's pane into a single-chat window at the mouse; back into a tab.
    virtual void popOut(const std::string& sessionID);
    virtual void combine(const std::string& sessionID);
    // The right pane in screen coordinates, less the notify bar while it shows.
    ui::Rect popOutRect();

    virtual void cleanUp();
    // Shows the tab of the chats with unread messages (the dock icon was clicked).
    virtual void swithToTabInCludeUnreadMessage();
    virtual std::string currentSessionID() { return m_currentSessionID; }
    // Makes the session the one shown on the right.
    virtual void setCurrentSessionID(const std::string& sessionID);
    // The view controller of an open session; nil for an empty or unknown ID.
    virtual std::shared_ptr<VMChatViewController> getChatController(const std::string& sessionID);
    // An emoji picked in the emoji picker, for the pane of the current session.
    virtual void addEmoji(const base::Dictionary& emoji);
    virtual void addSession(const std::string& sessionID, bool shouldShow);
    // "##chats##", "##groups##", "##add_chat##" or "##add_group##".
    virtual void addNewGroupSession(const std::string& pseudoSessionID);
    // Types 0 (closed) and 2 (removed everywhere).
    virtual void removeSession(const std::string& sessionID, int removeType);
    // The create view's first message goes to the one-to-one chat with that
    // JID, or to the existing group of that ID, which the window opens.
    virtual void updateNewChatWithSessionID(const std::string& jid);
    virtual void updateExistedMUCWithSessionID(const std::string& groupID);
    virtual std::optional<base::Array> getAllChats();
    virtual bool isViewVisable(const std::string& sessionID) { return !sessionID.empty() && sessionID == currentSessionID(); }
    // Clears the unread badge of the session's row.
    virtual void cleanCellUnreadMessages(const std::string& sessionID);
    // Shows the all-files browser (YES: and selects its list entry).
    virtual void selectContentTab(bool selectNode);
    // ---- The session-list search (see window/ChatWindowSearch.cpp) ----
    // The outline shows the results for the field's text; keys of three
    // characters or more also ask the directory 0.5 s later.
    virtual void beginSearch();
    // Back to the session tree, with its expanded roots and selection.
    virtual void cancelSearch();
    // Empties the field, which ends the search.
    void cleanSearch(const base::Object* sender) override;
    // The directory search for the field's key, or for an invitee field's.
    virtual void startSearch();
    void calculateRearchResultForString(const std::string& key);
    // The search's "View More" row: lists every contact found.
    virtual void viewMoreSearchResult();
    // Asks the presence of the contacts the search rows show.
    virtual void getVisableSearchResultPresence();
    void doSomethingAfterControlTextDidEndEditing();
    // The search field's events: focus, a change of its text, the end of
    // editing, and its commands (YES when handled).
    void fieldBecomeFirstResponder(ui::TextField& field);
    void searchFieldTextDidChange();
    void searchFieldDidEndEditing();
    bool searchFieldCommand(std::string_view selector);
    const std::shared_ptr<ui::TextField>& searchField() const { return m_searchField; }
    const std::shared_ptr<VMChatCleanSearchView>& cleanSearchView() const { return m_cleanSearchView; }
    const NodeRef& searchNodes() const { return m_searchNodes; }
    const chatwindows::SessionSearchTree::FriendList& allFoundFriends() const { return m_searchTree.allFoundFriends(); }
    bool isInviteSearch() const { return m_isInviteSearch; }
    // ---- The notify bar over the panes ----
    // Shows the bar when a notice is due: no connection, else the retention notice once.
    virtual void checkNotification();
    void showNotifyViewWithType(uint64_t type);
    void updateNotifyViewSize();
    void closeNotifyView() override;
    void closeNotifyViewByType(uint64_t type);
    bool isShouldShowTimedChatBar();
    void onTimedChatQuestionMarkClickedWithScreenX(double x, double y);
    const std::shared_ptr<VMChatNotifyView>& notifiyView() const { return m_notifiyView; }
    const std::shared_ptr<ui::View>& topView() const { return m_topView; }
    const std::shared_ptr<ui::View>& rightView() const { return m_rightView; }

    // ---- Forwarded by session to its view controller ----
    virtual void receiveMessage(const MessageRef& message, const std::string& sessionID, bool shouldScrollToEnd,
                                bool isUnread);
    virtual void messageSendFailed(const MessageRef& message, const std::string& sessionID);
    virtual void updateAttachmentWithMessageID(const std::string& messageID, const std::string& sessionID);
    virtual void updateFileProgressWithMessageID(const std::string& messageID, const std::string& sessionID,
                                                 int64_t ratio, int64_t completeSize, int64_t speed);
    virtual void fileUplaodedWithMessageID(const std::string& messageID, const std::string& sessionID, uint32_t result);
    virtual void onE2EMessageStateUpdate(const std::string& messageID, const std::string& sessionID, uint32_t newState);
    virtual void onE2ESessionStateUpdate(const std::string& sessionID, uint32_t newState);
    virtual void inputStatusChangedWithStatus(uint32_t status, const std::string& sessionID);
    virtual void addGroupUser(const FriendRef& user, const std::string& sessionID);
    virtual void removeGroupUser(const std::string& jid, const std::string& sessionID);
    virtual void stopAnimationWithID(const std::string& sessionID);
    virtual void responseMessage(const std::string& text, const std::string& sessionID);
    virtual void cleanUpUnreadMessages(const std::string& sessionID);
    virtual void blockedUserUpdate(const std::string& jid);
    // The fold control of a GIF's header was clicked: the current session's pane folds or unfolds it.
    void expandOrCollapsedGiphyImg(const std::shared_ptr<VMPTGiphyHeaderCell>& cell);
    // A pane sent a message: the session moves up in the window's chat list
    // and is selected, or gets a row (not built yet).
    virtual void updateChatListWhenISendMessage(const std::string& sessionID);

    // ---- The whole window ----
    virtual void setOnline(bool online);
    virtual void updateUI();
    // Contact details changed: the search's contact rows read them again.
    virtual void updateSearchResult();
    virtual void updateUserInfo(const FriendRef& user, bool isOnlyPreseceChanged);
    virtual void updateAllContactsPresence();
    virtual void updateUIWithSessionID(const std::string& sessionID);
    virtual void updateNodeViewBySessionID(const std::string& sessionID);
    virtual void updateMyStatus() { updateUserImpresence(); }
    virtual void beginConnecting();
    // The messenger's answer to a group the user created: shown when the
    // user made it, and listed among the groups in name order.
    virtual void addCreatedGroupSession(const std::string& groupID, const std::string& requestID,
                                        const std::string& creator, int32_t result);
    // A group created from the new-chat panel takes the panel's place; YES
    // when the answer was for the panel's own request and it took over.
    virtual bool updateMucChatWithSessionID(const std::string& groupID, const std::string& requestID, int32_t result);
    virtual void changeGroupChatNameWithId(const std::string& groupID, const std::string& newName);
    virtual void onSipCallStatus(int status);
    virtual void noticeSipRegisterResult(int64_t result);
    virtual void updateWindowStatus(int64_t status);
    // The directory's answer for a key: to every pane, to an invitee field
    // whose key it is, else merged into the session-list search.
    virtual void addSearchResultFromWeb(const std::vector<FriendRef>& rows, const std::string& key);
    virtual void synchronizeUnreadMessage(const std::string& sessionID, int64_t count, int64_t markUnreadCount);
    // Files dropped on a row: additionalInfo {"type": 0 chats or 1 groups,
    // "info": the row's item}; the row is selected and its session's pane
    // takes the drop (info: the drag, a raw pointer). NO without both keys.
    virtual bool performDragOperation(const base::Value& info, const base::Value& additionalInfo);
    // ---- Alerts and the contact search popup ----
    // The "removed from this group" sheet on this window; its confirmation
    // removes the current session.
    virtual void showBeRemovedAlert();
    void onAlertConfirmed(const base::Object* sender) override;
    // A contact picked in the contact search popup ({"jid", "name"}): to the
    // new-chat pane when it is current, else an invitee token of the
    // create-group panel in place of the text typed; the popup closes.
    void selectUserInSearchList(const base::Dictionary& user) override;
    // ---- The create-group / join-a-public-group panel (window/ChatWindowCreateGroup.cpp) ----
    const std::shared_ptr<chatwindows::CreateGroupPanel>& createGroupPanel() const { return m_createGroupPanel; }
    // The panel's invitee field and the range of the text typed after its last token.
    const std::shared_ptr<VMChatInviteTextView>& invitedContacts() const { return m_invitedContacts; }
    base::Range keyRange() const { return m_keyRange; }
    const std::string& inviteSearchKey() const { return m_inviteSearchKey; }
    void relayoutCreateGroupView();
    void updateCreateButtonStatus();
    void onCreate();
    void onJoin();
    void onSwitchTab();
    void onMatrixChange();
    void onCloseCreate();
    bool isRoomSelected(const std::string& jid) const;
    static std::vector<std::string> getInvitedUserInfoFromView(const ui::TextView& textView);
    void onJoinRoomBack(const base::Notification& notification);
    // The text typed after the invitee field's last token, kept as keyRange;
    // nil unless the selection is a caret after the field's start.
    std::optional<std::string> getUserNameWhenSelectionChange();
    // The invitee field's caret moved: the popup follows the text typed.
    void inviteeSelectionDidChange();
    // The invitee field's commands: the popup's arrows and Return.
    bool inviteeCommand(std::string_view selector);
    // ---- The user's own header over the list: avatar, name, presence, note ----
    virtual void updateMyInfo(const FriendRef& user);
    virtual void updateMyPersonNote(const std::string& note);
    void updateUserImpresence();
    void adjustUserInfoView() override { resetHeaderWhenUserStatusChanged(false); }
    // Places the name and the status chevron; force: the name sits above the note.
    void resetHeaderWhenUserStatusChanged(bool force);
    void showMyStatusMenu();
    // The status menu's personal-note item: adds (shows the field to type in) or removes the note.
    void onUserPersonNoteChanged(const base::Notification& notification);
    void statusTextFieldBeginEdit(VMStatusMessageTextField& field) override;
    void statusTextFieldEndEdit(VMStatusMessageTextField& field) override;
    // The note as typed: cut to its first 60 characters.
    void noteFieldTextDidChange();
    void noteFieldTextDidEndEdited();
    const std::shared_ptr<ui::View>& myBasicInfoView() const { return m_myBasicInfoView; }
    const std::shared_ptr<VMStatusMessageTextField>& noteField() const { return m_noteField; }
    const std::shared_ptr<UserStatusMenu>& userStatusMenu() const { return m_userStatusMenu; }
    virtual void saveDraft();
    virtual void tryToCloseSynErrorNotification();
    virtual std::optional<IDs> visableUserJids() { return std::nullopt; }
    virtual void updateWebHookMessageForURL(const std::string& url, const ui::ImageRef& image);
    virtual void onCodeSnippetBundleDownloadSuccess();
    virtual void onReloadFileContents();
    virtual void onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID, int32_t result,
                                             const IDs& fileIDs, int64_t timeStamp);
    virtual void onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result, const IDs& fileIDs,
                                                  int64_t timeStamp);
    // The public groups found for the join page's filter.
    virtual void onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex);

    // ---- Tabs and the contact search popup of the invitee fields ----
    virtual bool selectPreviewTab();
    virtual bool selectNextTab();
    // Shows the contact search popup under the field, filled with the
    // contacts matching the key that are not in the field yet.
    virtual void initSearchListWithString(const std::string& key, const std::shared_ptr<ui::TextView>& field);
    virtual void showSearchListWindowWithTextView(const std::shared_ptr<ui::TextView>& field);
    virtual void closeSearchListWindow();

    // ---- The mention popup's delegate and the keys, for the current session's pane ----
    // A member clicked in the mention popup goes into the pane's text view 0.1 s later.
    void selectUserInGroupList(const base::Dictionary& entry) override;
    // A key the window did not handle: Command-W closes the current session,
    // Command-Up and Command-Down step through the list, any other key goes
    // to the current session's pane. Nothing without a current pane.
    virtual void retainFocuse(const ui::Event& event);
    // An app card's overflow menu and its actions, for the current session's pane.
    void showAddonMenuInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell) override;
    void sendAddonActionWithInfo(const base::Dictionary& info) override;

    // ==== Lifecycle and layout ====
    void awakeFromNib();
    void windowDidLoad() override;
    void loadWindow() override;
    void saveWindowSize();
    void onTimer();
    void remoteControlChanged(const base::Notification& notification);
    std::shared_ptr<VPFriend> getMyInfo();
    std::shared_ptr<VMChatViewController> currentViewController() { return getChatController(currentSessionID()); }
    const NodeRef& lastSelectedNode() const { return m_lastSelectedNode; }
    void setLastSelectedNode(NodeRef node) { m_lastSelectedNode = std::move(node); }
    bool hasAdjustTabWidth() const { return m_hasAdjustTabWidth; }
    bool isShowContents() const { return m_isShowContents; }
    bool isSearching() const { return m_isSearching; }
    bool isFileTransferDisabled() const { return m_isFileTransferDisabled; }
    const std::shared_ptr<base::Timer>& timer() const { return m_timer; }

    // Window and split view delegate.
    void windowDidBecomeMain(ui::Window&) override;
    void windowDidResignMain(ui::Window&) override;
    void windowDidMove(ui::Window&) override;
    ui::Size windowWillResize(ui::Window&, ui::Size proposedFrameSize) override;
    void windowDidResize(ui::Window&) override;
    void windowWillClose(ui::Window&) override;
    double constrainMinCoordinate(ui::SplitView&, double proposedMinimum, long dividerIndex) override;
    double constrainMaxCoordinate(ui::SplitView&, double proposedMaximum, long dividerIndex) override;
    bool shouldHideDividerAtIndex(ui::SplitView&, long) override { return true; }
    bool shouldAdjustSizeOfSubview(ui::SplitView&, ui::View& view) override;

    // The views the layout made.
    const std::shared_ptr<VMChatSplitView>& splitView() const { return m_splitView; }
    const std::shared_ptr<VMPTUserOutlineView>& outlineView() const { return m_outlineView; }
    const std::shared_ptr<VMChatTestScrollView>& listScrollView() const { return m_listScrollView; }
    const std::shared_ptr<ui::TabView>& chatsTab() const { return m_chatsTab; }
    // The all-files page, made the first time it is shown.
    const std::shared_ptr<VMChatContentViewController>& contentViewController() const { return m_contentViewController; }
    const std::shared_ptr<VMChatWindowSessionListView>& sessionListBackView() const { return m_sessionListBackView; }
    const std::shared_ptr<VMNewMessageReceivedView>& newMessageRemindView() const { return m_newMessageRemindView; }
    const std::shared_ptr<VMChatTabItemView>& floatBottomView() const { return m_floatBottomView; }
    const std::shared_ptr<VMChatTabItemView>& floatGroupView() const { return m_floatGroupView; }
    // The width of the session list column.
    double listColumnWidth() const;
    void setListColumnWidth(double width);

    // ==== The session list ====
    const NodeRef& userNodes() const { return m_userNodes; }
    void initList();
    void addGroupWithTitleID(const std::string& rootID);
    void addAllGroups();
    void addLastOpendSession();
    void addAllUnreadSession();
    bool addCellWithSessionID(const std::string& sessionID, bool shouldSelect, bool shouldAnimation, bool isAddToHeader);
    void addSessionToGroupList(const std::shared_ptr<VPFriend>& group);
    bool addSessionToGroupListByOreder(const std::string& sessionID, bool shouldExpand);
    virtual void sortChatsList();
    void moveCellToTop(const std::string& jid);
    void updateChatListLoactionWithSession(const std::string& sessionID);
    bool removeTab(const std::string& sessionID, bool atChatList);
    NodeRef getChatsNode() const;
    NodeRef getGroupsNode() const;
    NodeRef getContentsNode() const;
    NodeRef getNodeFromChatList(const std::string& sessionID) const;
    NodeRef getNodeFromGroupList(const std::string& sessionID) const;
    NodeRef getNodeByTabItemInfo(const VMChatTabItemInfo* item) const;
    void selectNode(const NodeRef& node);
    void selectViewByNode(const NodeRef& node);
    long getSelectedRowIndex() const;
    NodeRef getNextSelectedNode();
    NodeRef getNextSelectedNodeAtChatList(bool chats);
    void selectContentTab();
    void cellCliecked();
    void cellDoubleCliecked() { }
    void updateViewByNode(const NodeRef& node);
    void updateFriend(const std::shared_ptr<VPFriend>& user, const NodeRef& root);
    void updateCellUnreadMessages(const std::string& sessionID, int64_t unreadMsgCount);
    int64_t getTotalUnreadMessagesCount() const;
    int64_t getUnvisableUnreadMessagesCount() const;
    void updateUnreadMessagesView();
    void updateRecentChatsNodeUnreadTip();
    void newMessageReceivedViewClicked(VMNewMessageReceivedView& view) override;
    void scrollViewFramDidChange();
    void updateFloatBottomViewVisableState();
    void boundsDidChange(const base::Notification& notification);
    void floatGroupClicked(const base::Notification& notification);
    void tabButtonClicked(const base::Notification& notification);
    void delayScrollRowToVisable(long row);
    void updateSelectedHover();
    std::shared_ptr<ui::Menu> getOutlineViewMenu(const base::Dictionary& info);

    // Outline data source and delegate.
    long numberOfChildrenOfItem(ui::OutlineView&, const ui::OutlineItem& item) override;
    ui::OutlineItem child(ui::OutlineView&, long index, const ui::OutlineItem& item) override;
    bool isItemExpandable(ui::OutlineView&, const ui::OutlineItem& item) override;
    ui::ViewRef viewForTableColumn(ui::OutlineView&, ui::TableColumn*, const ui::OutlineItem& item) override;
    ui::TableRowViewRef rowViewForItem(ui::OutlineView&, const ui::OutlineItem& item) override;
    double heightOfRowByItem(ui::OutlineView&, const ui::OutlineItem& item) override;
    bool shouldSelectItem(ui::OutlineView&, const ui::OutlineItem&) override { return false; }
    bool isGroupItem(ui::OutlineView&, const ui::OutlineItem& item) override;
    bool shouldExpandItem(ui::OutlineView&, const ui::OutlineItem& item) override;
    bool shouldCollapseItem(ui::OutlineView&, const ui::OutlineItem& item) override;
    void itemDidExpand(ui::OutlineView&, const ui::OutlineItem& item) override;
    void itemDidCollapse(ui::OutlineView&, const ui::OutlineItem& item) override;

protected:
    VMChatWindowController() = default;
    // The window and its views, laid out as the window first opens.
    virtual void buildLayout();

private:
    void observeNotifications();
    void restoreWindowFrame();
    std::string windowFrameKey();
    void scheduleSaveWindowSize();
    void makeFloatingRows();
    ItemRef newItem(const std::string& sessionID, uint64_t tabType) const;
    std::vector<NodeRef> childrenForItem(const ui::OutlineItem& item) const;
    NodeRef listRoot() const { return m_isSearching ? m_searchNodes : m_userNodes; }
    void insertRow(const NodeRef& node, size_t index, const NodeRef& parent, bool animated);
    void refreshRowUnread(const NodeRef& node, const std::string& sessionID);
    void moveNodeToTop(const NodeRef& node);
    void expandRoot(const NodeRef& root);
    void toggleRoot(const NodeRef& root);
    void afterGroupsRootExpanded();
    void resetCreateGroupPanel();
    void buildCreateGroupPanel();
    void showCreateGroupPanel();
    // Invitee results of the directory for an invitee field whose key it is; NO otherwise.
    bool addInviteeSearchResult(const std::vector<FriendRef>& rows, const std::string& key);
    base::Array inviteeEntries(const std::vector<FriendRef>& friends, bool skipRobots, bool companyOnly,
                               VMChatSearchListWindowController& popup);
    // Hands the new-chat pane's text, files or prepared message over to the target pane.
    void handOver(VMChatViewController& from, VMChatViewController& to);
    void sendPending(VMChatViewController& pane);
    ViewControllerRef shownControllerForRow(const NodeRef& row);
    long rowOf(const NodeRef& node) const;
    void selectChildAt(const NodeRef& root, long index);
    long selectedIndexIn(const NodeRef& root) const;
    void scrollRowToVisible(long row);
    ui::Rect visibleListRect() const;
    void schedule(const char* key, double delay, std::function<void()> action);
    void cancelScheduled(const char* key);
    void buildSearchField();
    void setUpSearchField();
    void setListColours(bool searching);
    void redisplaySessionListBack(uint64_t drawingType);
    void reloadSearchRows();
    void restoreSessionTree();
    void selectSearchResult(const NodeRef& node);
    bool searchFieldHasText() const;
    std::vector<std::string> visibleSearchContactJids() const;

    void scheduleSortChatsList();
    void forEachController(const std::function<void(VMChatViewController&)>& action);
    ViewControllerRef forwardee(const std::string& sessionID) { return getChatController(sessionID); }
    void leaveSession(const std::string& oldSessionID);
    bool enterSession(const std::string& newSessionID);
    void selectNextOrClose(const std::string& sessionID, bool* keepController);
    void fillFirstPage(VMChatViewController& controller);
    void goOffline();
    void goOnline();
    void giveSplitViewHeight(double barHeight);
    void buildMyHeader();
    void initMyHeader();

    PaneMaker m_paneMaker;
    std::vector<ViewControllerRef> m_sessionViewControllers;
    base::Subscriptions m_subscriptions;
    std::shared_ptr<ui::View> m_topView;
    std::shared_ptr<VMChatNotifyView> m_notifiyView;
    std::shared_ptr<ui::View> m_myBasicInfoView;
    std::shared_ptr<VMStatusMessageTextField> m_noteField;
    std::shared_ptr<UserStatusMenu> m_userStatusMenu;
    std::shared_ptr<chatwindows::CreateGroupPanel> m_createGroupPanel;
    std::shared_ptr<VMChatInviteTextView> m_invitedContacts;
    std::string m_inviteSearchKey;
    base::Range m_keyRange { base::kNotFound, 0 };
    std::shared_ptr<ui::TextFieldDelegate> m_noteFieldDelegate;
    // The all-files browser; none is made while it is not built.
    std::shared_ptr<VMChatContentViewController> m_contentViewController;
    std::shared_ptr<VMChatSplitView> m_splitView;
    std::shared_ptr<ui::View> m_listColumn;
    std::shared_ptr<ui::View> m_rightView;
    std::shared_ptr<ui::TabView> m_chatsTab;
    std::shared_ptr<ui::TextField> m_searchField;
    std::shared_ptr<VMPTUserOutlineView> m_outlineView;
    std::shared_ptr<VMChatTestScrollView> m_listScrollView;
    std::shared_ptr<VMChatWindowSessionListView> m_sessionListBackView;
    std::shared_ptr<VMNewMessageReceivedView> m_newMessageRemindView;
    std::shared_ptr<VMChatTabItemView> m_floatBottomView;
    std::shared_ptr<VMChatTabItemView> m_floatGroupView;
    NodeRef m_userNodes;
    NodeRef m_searchNodes;
    chatwindows::SessionSearchTree m_searchTree;
    std::shared_ptr<VMChatCleanSearchView> m_cleanSearchView;
    std::shared_ptr<ui::TextFieldDelegate> m_searchFieldDelegate;
    bool m_isInviteSearch { false };
    NodeRef m_lastSelectedNode;
    std::string m_currentSessionID;
    std::shared_ptr<base::Timer> m_timer;
    std::optional<base::Date> m_lastDate;
    bool m_isSearching { false };
    bool m_hasAdjustTabWidth { false };
    bool m_isShowContents { false };
    bool m_isFirstAwakeFromNib { true };
    bool m_isFileTransferDisabled { false };
};
