#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "chatlists/VMChatAlertWindowControllerDelegate.h"
#include "chatlists/VMChatTestScrollView.h"
#include "ui/Forward.h"
#include "ui/OutlineView.h"
#include "ui/SearchField.h"
#include "ui/TabView.h"
#include "ui/TableView.h"

class VMBuddyAdapter;
class VMChatCreateGroupWindowController;
class VMChatGroupListBaseView;
class VMColorfulTitleButton;
class VMPTAddBuddyWindowController;
class VMPTRequestNotificationWindowController;
class VMPTUserOutlineView;
class VPFriend;

namespace imcontent {
class IMChatsList;
class IMConnectionState;
class IMContactsTree;
class IMSearchResults;
class IMVisibleRows;
}

// The contacts-and-chats panel of the signed-in main window: an outline of
// contact groups, the recent chats with the contact-request row, a search over
// contacts, the directory and group chats, presence for the rows in view and
// the idle sign-out check. The buddy-list events and the chat manager drive it
// through the calls below; each group of behaviour lives in a collaborator
// (tree, chats list, search, connection, visible rows) that the panel owns.
class VMPTIMContentViewController : public base::Object,
                                    public ui::OutlineViewDataSource,
                                    public ui::OutlineViewDelegate,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public ui::SearchFieldDelegate,
                                    public VMChatTestScrollViewUpdateSelected,
                                    public VMChatTestScrollViewDeselected,
                                    public VMChatAlertWindowControllerDelegate {
public:
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;
    using IDs = std::vector<std::string>;

    // Makers of the neighbour windows (made on first use) and of the list
    // rows by identifier; a maker left empty answers what the running client has.
    struct Makers {
        std::function<std::shared_ptr<VMChatCreateGroupWindowController>(const FriendRef& myInfo)> groupWindow;
        std::function<std::shared_ptr<VMPTAddBuddyWindowController>()> addBuddyWindow;
        std::function<std::shared_ptr<VMPTRequestNotificationWindowController>()> requestWindow;
        std::function<std::shared_ptr<VMChatGroupListBaseView>(const std::string& identifier)> row;
    };

    static constexpr long kContactsTab = 0;
    static constexpr long kChatsTab = 1;
    static constexpr long kListsTab = 0;
    static constexpr long kSearchTab = 1;
    static constexpr double kWidth = 300;
    static constexpr double kHeight = 520;

    static std::shared_ptr<VMPTIMContentViewController> create(Makers makers = {});
    ~VMPTIMContentViewController() override;

    // The panel's view; nil until it is loaded.
    virtual ui::ViewRef view() { return m_view; }
    virtual void cleanUp();
    // 0 contacts, 1 chats.
    virtual void showTabWithIndex(int index);

    // ---- The user's own record ----
    const FriendRef& myInfo() const { return m_myInfo; }
    void updateMyInfo();
    virtual void updateMyInfo(const FriendRef& user);
    // The signed-in user's JID as the messenger knows it.
    virtual std::string getMyJID();
    virtual std::optional<std::string> getUsernameByJID(const std::string& jid);
    ui::ImageRef getUserAvatarByID(const std::string& jid);
    static ui::ImageRef getUserAvatarByFriendInfo(const FriendRef& info);

    // ---- Contact groups tree ----
    // Adds or refreshes a group of contact rows (index -1: at the end); a nil ID is ignored.
    virtual void addGroupWithGroupID(const std::optional<std::string>& groupID, const std::string& groupName,
                                     const FriendList& groupContacts, bool isSession, bool isLargeGroup,
                                     int64_t index);
    virtual void cleanUpAllUesrContacts();
    // Ends a rebuild: groups stored as expanded open again, then presence.
    virtual void fininshUpdateAllUserContacts();
    virtual void addTipToGroup(const std::string& groupID);
    virtual void removeTipToGroup(const std::string& groupID);
    virtual void setHasLargeGroup(bool hasLargeGroup);
    // Whether the company contacts group of the buddy list is a large group.
    virtual bool hasLargeGroup();
    virtual void updateBuddyGroupNameWith(const std::string& groupID, const std::string& newName);
    virtual bool changeGroupNameWithSessionID(const std::string& sessionID, const std::string& newName);
    virtual void removeBuddyGroups(const IDs& groupIDs);
    virtual bool removeAllGroupUsers(const std::string& groupID);
    virtual void removeuserFromBuddyGroup(const std::string& groupID, const IDs& jids);
    virtual void onChatSessionUpdatedWithSessionId(const std::string& sessionID);
    // Adds or removes a group chat in the contacts outline; NO when the row to remove is missing.
    virtual bool saveOrRemoveGroup(const std::string& groupID, bool isSave);
    virtual void addUsersWithBuddies(const std::vector<std::shared_ptr<VMBuddyAdapter>>& buddies,
                                     const std::string& sessionID);
    virtual bool removeUserWithJID(const std::string& jid, const std::string& sessionID);
    // The contacts outline; nil until the panel is loaded.
    virtual std::shared_ptr<ui::OutlineView> oulineView();

    // ---- Presence and visible rows ----
    virtual void updateFriend(const FriendRef& user, bool isOnlyPreseceChanged);
    void tryToUpdateVisableBuddiesVCard();
    // The contacts' JIDs its lists show now; nil when none.
    virtual std::optional<IDs> visableUserJids();

    // ---- Chats list ----
    // Rebuilds the chats list from the rows (newest first).
    virtual void updateHistoryChatList(const FriendList& rows);
    virtual void updateHistoryChat(const FriendRef& row);
    void updateHistoryChatWithJid(const std::string& jid);
    // The session's history was cleared: its row forgets its last message.
    virtual void cleanUpHistoryChatUserMessage(const std::string& sessionID);
    void updateUnreadMessageUI();
    void updateChatsListLastMessage();
    void openChat(const FriendRef& info);
    virtual void removeChatSession(const std::string& sessionID);
    void removeChatSession(const std::string& sessionID, bool withDeleteDBAndCached);
    virtual void notifySubscribeRequest(const std::string& jid, const std::string& message);
    virtual void notifySubscriptionAccepted(const std::string& jid);
    virtual void notifySubscriptionDenied(const std::string& jid);
    virtual void notifySubscribeRequestUpdated(const std::string& jid);
    // Opens the contact-request list.
    virtual void showSysNotificationWindow();
    virtual void updateWithAlertModeChanged(bool alertWhenReceiveMessage);
    bool alertWhenReceiveMessage() const { return m_alertWhenReceiveMessage; }
    virtual void groupCreatedWithGroupId(const std::string& groupID, const std::string& creatorID);
    // Opens the add-people window preset from that session (700 x 400, centred).
    virtual void createNewChatWithGroupID(const std::string& sessionID, const std::string& creatorID);
    // Opens the create or edit group window with these values.
    virtual void createGroupWithFriendList(const FriendList& friends, const std::string& groupName,
                                           const std::string& groupID, const std::string& creatorID,
                                           bool isCreate);
    void newChat();
    void newGroupChat();
    void addContact();
    std::optional<IDs> getGroupUserIDsArray(const std::string& groupID);
    void onAlertConfirmed(const base::Object* sender) override;

    // ---- Search ----
    virtual void updateSearchResult();
    virtual void addSearchResultFromWeb(const FriendList& rows, const std::string& key);
    virtual void onSearchBuddyBack(const std::string& key, const IDs& jids);

    // ---- Connection ----
    // The online state follows the code; going offline disconnects the lists.
    virtual void connectReturn(uint32_t code);
    void startConnecting();
    bool isOnline() const;

    // ---- Views and collaborators ----
    const std::shared_ptr<VMPTUserOutlineView>& outline() const { return m_outlineView; }
    const ui::TableViewRef& chatsView() const { return m_chatsView; }
    const ui::TableViewRef& searchResultView() const { return m_searchResultView; }
    const ui::SearchFieldRef& searchField() const { return m_searchField; }
    const ui::TabViewRef& tabView() const { return m_tabView; }
    const ui::TabViewRef& mainTabView() const { return m_mainTabView; }
    const std::shared_ptr<VMChatTestScrollView>& outlineScrollView() const { return m_outlineScroll; }
    const std::shared_ptr<VMChatTestScrollView>& chatsScrollView() const { return m_chatsScroll; }
    const std::shared_ptr<VMChatTestScrollView>& searchScrollView() const { return m_searchScroll; }
    const std::shared_ptr<VMColorfulTitleButton>& addContactButton() const { return m_addContact; }
    const std::shared_ptr<VMColorfulTitleButton>& newGroupButton() const { return m_newGroup; }
    const std::shared_ptr<VMColorfulTitleButton>& newChatButton() const { return m_newChat; }
    long selectedTab() const { return m_selectedTab; }
    bool searchFieldHasText() const;
    // Empties the search field and shows the lists.
    void clearSearch();
    imcontent::IMContactsTree& tree() { return *m_tree; }
    imcontent::IMChatsList& chats() { return *m_chats; }
    imcontent::IMSearchResults& search() { return *m_search; }
    imcontent::IMConnectionState& connection() { return *m_connection; }
    imcontent::IMVisibleRows& visibleRows() { return *m_visibleRows; }
    // The delayed requests aimed at the panel, all cancelled at cleanUp.
    base::Subscriptions& delayed() { return m_delayed; }
    // A row view of that identifier; nil when the running client has none yet.
    std::shared_ptr<VMChatGroupListBaseView> makeRow(const std::string& identifier);
    // The neighbour windows, each made on first use; nil where none is made.
    VMChatCreateGroupWindowController* newGroupWindow() const { return m_newGroupWindowController.get(); }
    VMChatCreateGroupWindowController* newChatWindow() const { return m_newChatController.get(); }
    VMPTAddBuddyWindowController* addBuddyWindow() const { return m_addBuddyController.get(); }
    VMPTRequestNotificationWindowController* requestWindow() const { return m_requestController.get(); }
    // The two group windows, each only while visible.
    std::vector<VMChatCreateGroupWindowController*> visibleGroupWindows() const;
    // The request window while visible; nil otherwise.
    VMPTRequestNotificationWindowController* visibleRequestWindow() const;
    // The request window, made on first use; nil where none is made.
    VMPTRequestNotificationWindowController* ensureRequestWindow();

    // ---- Clicks and menus ----
    void cellCliecked(ui::TableView& table);
    void cellDoubleCliecked(ui::TableView&) { }
    // {"sender": the table, "row": number}; the row's own menu.
    std::shared_ptr<ui::Menu> getOutlineViewMenu(const std::optional<base::Dictionary>& info);

    // ---- Outline data source and delegate ----
    long numberOfChildrenOfItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    ui::OutlineItem child(ui::OutlineView& outline, long index, const ui::OutlineItem& item) override;
    bool isItemExpandable(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    ui::ViewRef viewForTableColumn(ui::OutlineView& outline, ui::TableColumn* column, const ui::OutlineItem& item) override;
    ui::TableRowViewRef rowViewForItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    double heightOfRowByItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    bool shouldSelectItem(ui::OutlineView&, const ui::OutlineItem&) override { return true; }
    bool isGroupItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    bool shouldExpandItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    bool shouldCollapseItem(ui::OutlineView& outline, const ui::OutlineItem& item) override;
    void selectionDidChange(ui::OutlineView& outline) override;

    // ---- Tables (chats and search results) ----
    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView& table, long row) override;
    bool shouldSelectRow(ui::TableView& table, long row) override;
    void selectionDidChange(ui::TableView& table) override;

    // ---- Search field ----
    void controlTextDidChange(ui::TextField& field) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;

    // ---- Hover scroll views ----
    void updateSelectedView(VMChatTestScrollView& scrollView) override;
    void deselectedView(VMChatTestScrollView& scrollView) override;

protected:
    VMPTIMContentViewController();
    explicit VMPTIMContentViewController(Makers makers);
    void init();

private:
    void loadViews();
    void followTheViewsSize();
    void awakeFromNib();
    void setUpLists();
    void setUpButtons();
    void layOut();
    void observeScrolling();
    void observeRowNotifications();
    std::shared_ptr<VMChatTestScrollView> makeScroll(const ui::TableViewRef& table);
    void deleteContact(const std::optional<std::string>& jid);
    void floatGroupClicked(const std::optional<std::string>& groupID);
    void clickItem(const ui::OutlineItem& item, long row);
    template <class Window>
    void cleanUpWindow(std::shared_ptr<Window>& window);
    void makeGroupWindow(std::shared_ptr<VMChatCreateGroupWindowController>& window, bool forChat);

    Makers m_makers;
    ui::ViewRef m_view;
    std::shared_ptr<VMPTUserOutlineView> m_outlineView;
    ui::TabViewRef m_tabView;
    ui::SearchFieldRef m_searchField;
    ui::TableViewRef m_searchResultView;
    ui::TableViewRef m_chatsView;
    ui::TabViewRef m_mainTabView;
    std::shared_ptr<VMColorfulTitleButton> m_newGroup;
    std::shared_ptr<VMColorfulTitleButton> m_newChat;
    std::shared_ptr<VMColorfulTitleButton> m_addContact;
    std::shared_ptr<VMChatTestScrollView> m_outlineScroll;
    std::shared_ptr<VMChatTestScrollView> m_chatsScroll;
    std::shared_ptr<VMChatTestScrollView> m_searchScroll;
    FriendRef m_myInfo;
    std::shared_ptr<VMChatCreateGroupWindowController> m_newGroupWindowController;
    std::shared_ptr<VMChatCreateGroupWindowController> m_newChatController;
    std::shared_ptr<VMPTAddBuddyWindowController> m_addBuddyController;
    std::shared_ptr<VMPTRequestNotificationWindowController> m_requestController;
    long m_selectedTab { -1 };
    bool m_alertWhenReceiveMessage { false };
    bool m_isFirstLoad { true };
    std::unique_ptr<imcontent::IMContactsTree> m_tree;
    std::unique_ptr<imcontent::IMChatsList> m_chats;
    std::unique_ptr<imcontent::IMSearchResults> m_search;
    std::unique_ptr<imcontent::IMConnectionState> m_connection;
    std::unique_ptr<imcontent::IMVisibleRows> m_visibleRows;
    base::Subscriptions m_delayed;
    base::Subscriptions m_subscriptions;
};
