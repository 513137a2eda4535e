/*
 * Puts one controller behind a window with two tables, acting as data source and delegate for the
 * tables, the search field, the split view and the window itself. The object comes from a factory,
 * is then filled with a group or a one-to-one chat, and only after that has data worth showing or
 * sending. Rows come from vectors of shared items, and one search flag decides which vector backs
 * the candidate table. Most state has no lock and is read through accessors that return references
 * into the controller, so callers see live data rather than snapshots.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "chatlists/VMChatTestScrollView.h"
#include "ui/Button.h"
#include "ui/SearchField.h"
#include "ui/SplitView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

// The controller holds these types only through shared pointers, so forward declarations are
// enough here. A source file that calls into one of them must include its full header itself.
class VMChatContactItemInfo;
class VMChatCreateGroupWindowGroupView;
class VMChatCreateGroupWindowLeftView;
class VMMaxLengthTextField;
class VMPTUserTableView;
class VPFriend;

// The window in which the user picks the people of a group chat: candidates
// with a search on the left, the chosen members on the right. In group mode
// (type 0) it creates a group with a name, or edits an existing group's
// members and name; in new-chat mode (type 1) it adds people to a one-to-one
// chat, which makes a new group chat of them. The contacts-and-chats panel
// keeps one per mode, fills it before every showing and forwards contact
// events to it.
class VMChatCreateGroupWindowController : public ui::WindowController,
                                          public ui::WindowDelegate,
                                          public ui::SearchFieldDelegate,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate,
                                          public ui::SplitViewDelegate {
public:
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;
    using IDs = std::vector<std::string>;
    using Item = std::shared_ptr<VMChatContactItemInfo>;
    using Items = std::vector<Item>;

    static constexpr uint64_t kGroupMode = 0;
    static constexpr uint64_t kNewChatMode = 1;
    // Item states: not chosen, chosen, chosen and fixed.
    static constexpr uint64_t kUnchecked = 0;
    static constexpr uint64_t kChecked = 1;
    static constexpr uint64_t kFixed = 2;
    static constexpr uint64_t kMostGroupMembers = 2000;
    // One below kMostGroupMembers, so the two limits are not interchangeable: a count of 2000 fits
    // that limit and exceeds this one.
    static constexpr uint64_t kMostChatMembers = 1999;
    static constexpr size_t kMostCandidates = 1000;
    static constexpr size_t kMostNameLength = 256;
    static constexpr double kRightPaneWidth = 280;
    // heightOfRow returns this for every row of either table, so ten rows take 400 units before
    // any spacing the table adds.
    static constexpr double kRowHeight = 40;
    // This name and the two below are plain character pointers: compare them by content, since
    // equal text at another address makes a pointer comparison fail.
    static constexpr const char* kRemoveFromListNotification = "kIM_editRemoveFromList";
    static constexpr const char* kRemoteControlNotification = "Noti_Conf_RemoteControl";
    static constexpr const char* kRemoteControlChangeKey = "Param_RemoteControl_ControlChange";

    // Without the user: init.
    static std::shared_ptr<VMChatCreateGroupWindowController> initWithMyInfo(const FriendRef& myInfo);
    ~VMChatCreateGroupWindowController() override;

    bool isWindowVisible();
    void setWindowFrame(double x, double y, double width, double height);
    void loadWindow() override;
    void windowDidLoad() override;

    // ---- Filling and showing ----
    void adjustToChatUI();
    void initDataWithGroupID(const std::string& groupID, const std::string& creatorID);
    // An absent group name is distinct from an empty one, so test the optional before reading it.
    void initDataWithGroupContacts(const FriendList& contacts, const std::optional<std::string>& groupName,
                                   const std::string& groupID, const std::string& creatorID, bool isCreate);
    void hideList(bool hide);
    void resetFistResponder(bool isCreate);
    void cleanUp();
    // Returns a reference to the member, not a copy. Its text changes with the next setCreatorId,
    // so copy it if the old value is still needed afterwards.
    const std::string& creatorId() const { return m_creatorId; }
    // Only stores the value. Lists and views that were built from the old creator are not
    // refreshed by this call.
    void setCreatorId(const std::string& creatorID) { m_creatorId = creatorID; }
    const std::string& groupID() const { return m_groupId; }
    // Stores the ID and nothing else; the members already loaded stay as they are until the lists
    // are filled again.
    void setGroupID(const std::string& groupID) { m_groupId = groupID; }

    // ---- Contact events forwarded by the panel ----
    void addSearchResultFromWeb(const FriendList& rows, const std::string& key);
    void updateSearchResult();
    void updateUser(const FriendRef& user);
    void updateAllContactsPresence();
    void setOnline(bool online);
    // The contacts both lists show now (and asks their presence); nil while hidden.
    std::optional<IDs> visableUserJids();
    bool isFriendExist(const std::string& jid) const;

    // ---- Picking ----
    void cellCliecked(ui::TableView& table);
    void onGroupUsersCellClicked(ui::TableView& table);
    void addGroupUser(const FriendRef& user, bool isAlwaysCheck);
    void removeGroupUser(const std::optional<std::string>& jid);
    void checkButtonStatus();

    // ---- Search ----
    void controlTextDidChange(ui::TextField& field) override;
    // The selector is a view of text owned by the caller, so copy it if it has to outlive the
    // call.
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void calculateRearchResultForString(const std::string& key);
    uint64_t getUserCheckStatus(const std::string& jid) const;
    void startSearch();
    void changeCheckStatusOnSelectedCell();

    // ---- Presence and hover of the rows in view ----
    // The JIDs of the rows shown in that table's visible rectangle, whose presence it asks.
    IDs getVisableContactsPresenceForView(ui::TableView& table);
    void tryToUpdateVisableBuddiesPresence();
    void updateSelectedView(ui::TableView& table);

    // ---- Sending ----
    void createGroup();
    std::string getGroupName();
    void cancel();
    void onOK();

    // ---- Window, tables and split view ----
    void windowWillClose(ui::Window& window) override;
    // The same object answers for both tables, so the table argument has to decide which list is
    // counted.
    long numberOfRowsInTableView(ui::TableView& table) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    ui::TableRowViewRef rowViewForRow(ui::TableView& table, long row) override;
    double heightOfRow(ui::TableView&, long) override { return kRowHeight; }
    void selectionDidChange(ui::TableView& table) override;
    double constrainMinCoordinate(ui::SplitView& split, double proposedMinimum, long dividerIndex) override;
    double constrainMaxCoordinate(ui::SplitView& split, double proposedMaximum, long dividerIndex) override;
    bool shouldAdjustSizeOfSubview(ui::SplitView& split, ui::View& subview) override;

    // ---- State and views ----
    uint64_t groupType() const { return m_groupType; }
    bool isCreate() const { return m_isCreate; }
    bool isSearching() const { return m_isSearching; }
    // This and the next two accessors expose the live vectors. Copy one before looping if the loop
    // body can add or remove items, because that invalidates iterators. Such a copy duplicates the
    // pointers, not the items behind them.
    const Items& allContacts() const { return m_allContacts; }
    const Items& searchContacts() const { return m_searchContacts; }
    const Items& listContacts() const { return m_listContacts; }
    // The view accessors from here on return null until the views have been made, because the
    // members start empty.
    const std::shared_ptr<VMPTUserTableView>& allUsersView() const { return m_allUsersView; }
    const std::shared_ptr<VMPTUserTableView>& groupUsersView() const { return m_groupUsersView; }
    const std::shared_ptr<VMChatTestScrollView>& allUsersScrollView() const { return m_allUsersScroll; }
    const std::shared_ptr<VMMaxLengthTextField>& groupName() const { return m_groupName; }
    const ui::TextFieldRef& groupTitle() const { return m_groupTitle; }
    const ui::SearchFieldRef& searchField() const { return m_searchField; }
    const ui::ButtonRef& createButton() const { return m_createButton; }
    const ui::ButtonRef& cancelButton() const { return m_cancelButton; }
    const ui::TextFieldRef& groupNumber() const { return m_groupNumber; }
    const std::shared_ptr<VMChatCreateGroupWindowLeftView>& leftView() const { return m_leftView; }
    const std::shared_ptr<VMChatCreateGroupWindowGroupView>& rightView() const { return m_rightView; }
    const ui::WindowRef& alertWindow() const { return m_alertWindow; }
    const ui::TextFieldRef& alertMessage() const { return m_alertMessage; }

protected:
    // Protected, so outside code cannot construct a controller directly and has to go through
    // initWithMyInfo, which hands it out already owned by a shared pointer.
    VMChatCreateGroupWindowController() = default;

private:
    void makeViews(const ui::ViewRef& content);
    void makeLeftPane(double width, double height);
    void makeRightPane(double height);
    void makeAlertSheet();
    void setUpTables();
    void observe();
    void placeCancelAfterCreate();
    void setGroupTypeOfPanes(uint64_t type);
    void emptyLists();
    void fillGroupCandidates(const FriendList& members);
    void fillGroupMembers(const FriendList& members);
    void fillChatCandidates();
    // Being const, it cannot add the new item to a list; the caller has to store the result.
    Item makeItem(const FriendRef& person, uint64_t status, bool isListType) const;
    // Candidate row numbers are indexes into this result. With ten contacts and three matches, row
    // 2 is the third match during a search but the third contact otherwise, so reload the table
    // whenever m_isSearching changes.
    const Items& shownCandidates() const { return m_isSearching ? m_searchContacts : m_allContacts; }
    bool iAmCreator() const;
    std::string myJID() const;
    void onMemberRemoved(const base::Object* rowView);
    void endSearching();
    void moveEntered(bool down);
    // Takes the shared pointer where the immediate methods take a reference, so delayed work can
    // hold on to the table after this call returns.
    void schedulePresence(const std::shared_ptr<VMPTUserTableView>& table, double delay);
    void scheduleHover(const std::shared_ptr<VMPTUserTableView>& table);
    void requestPresenceOfBothTables();
    void refreshRow(ui::TableView& table, long row);
    void sendCreateOrEdit(const IDs& members);
    // The cast to base::Object comes before the conversion to void. With several base classes
    // their parts can lie at different addresses, so converting this directly could give a pointer
    // that does not equal one taken from a base::Object pointer.
    const void* target() const { return static_cast<const base::Object*>(this); }

    std::shared_ptr<VMPTUserTableView> m_allUsersView;
    std::shared_ptr<VMPTUserTableView> m_groupUsersView;
    std::shared_ptr<VMChatTestScrollView> m_allUsersScroll;
    std::shared_ptr<VMChatTestScrollView> m_groupUsersScroll;
    ui::TextFieldRef m_groupTitle;
    std::shared_ptr<VMMaxLengthTextField> m_groupName;
    ui::ButtonRef m_createButton;
    ui::ButtonRef m_cancelButton;
    ui::SearchFieldRef m_searchField;
    ui::TextFieldRef m_groupNumber;
    ui::SplitViewRef m_splitView;
    std::shared_ptr<VMChatCreateGroupWindowLeftView> m_leftView;
    std::shared_ptr<VMChatCreateGroupWindowGroupView> m_rightView;
    ui::WindowRef m_alertWindow;
    ui::TextFieldRef m_alertMessage;
    // Items are shared, so a state change shows in each list holding the same pointer. Two items
    // made separately for one person must each be updated.
    Items m_allContacts;
    Items m_searchContacts;
    Items m_listContacts;
    FriendRef m_myInfo;
    std::string m_groupId;
    std::string m_creatorId;
    bool m_isSearching { false };
    // False at first, so a controller that has not been filled reads as editing a group whose ID
    // is empty.
    bool m_isCreate { false };
    // Both panes keep their own copy, also starting at 0, and draw from it; a change here has to
    // be passed on to them or their titles and bands no longer match the mode.
    uint64_t m_groupType { kGroupMode };
    FriendList m_friendInfo;
    // Declared last, so it is destroyed first: members go in reverse order, and the lists and
    // views above still exist while the subscriptions are being released. Keep new members above
    // it.
    base::Subscriptions m_subscriptions;
};
