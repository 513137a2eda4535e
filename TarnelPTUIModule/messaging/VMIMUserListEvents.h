#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"
#include "base/Subscriptions.h"

class VMBuddyAdapter;
class VMBuddyGroupAdapter;
class VMMessageAdapter;
class VMMessageSessionAdapter;
class VMPTIMContentViewController;
class VPFriend;
class VPMainWindowController;

// Keeps the main window's contacts-and-chats panel in step with the
// messenger: the sink bridge hands it the buddy-list, presence, buddy-group,
// subscription, search and session-list events; it rebuilds the panel's
// contact groups (once after a burst of changes), updates single contacts,
// builds the chats list with a one-line preview of each chat, and follows
// the user's own status. It also answers a few contact queries.
// What the sink bridge calls is virtual, so that a test can record it.
class VMIMUserListEvents : public base::Object {
public:
    using IDs = std::vector<std::string>;
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;
    using BuddyRef = std::shared_ptr<VMBuddyAdapter>;
    using BuddyList = std::vector<BuddyRef>;
    using BuddyGroupRef = std::shared_ptr<VMBuddyGroupAdapter>;
    // A member handed in as a JID or as a buddy.
    using MemberItem = std::variant<std::string, BuddyRef>;

    static constexpr double kRefreshDelay = 0.5;
    static constexpr size_t kLastMessageSessions = 15;
    static constexpr const char* kFavoritesGroupID = "Favorites";
    static constexpr const char* kRoomsGroupID = "Vela Rooms";
    static constexpr const char* kContactsGroupID = "Contacts";
    static constexpr const char* kSearchBuddyByKeyNotification = "kIM_SearchBuddyByKey";
    static constexpr const char* kUserStatusChangedNotification = "IMUserStatusChanged";
    static constexpr const char* kUserStatusMessageChangedNotification = "IMUserStatusMessageChanged";
    static constexpr const char* kUserStatusKey = "IMUserStatus";

    // Observes the user's own status from now on.
    static std::shared_ptr<VMIMUserListEvents> create();
    ~VMIMUserListEvents() override;
    virtual void cleanup() { }

    static VMPTIMContentViewController* getIMViewController();
    static VPMainWindowController* getMainWindowController();

    // ---- Connection, the own record and single contacts ----
    virtual void onConnectRetrurn(uint32_t code);
    virtual void loginFinished(bool flag);
    virtual void onBuddyInfoUpdated(const std::string& jid, bool isOnlyPreseceChanged);
    virtual void updateMyInfo();
    virtual void onUpdateSearchResult();
    virtual void onSearchResultReturn(const std::string& key, uint32_t result);
    virtual void onSearchBuddy(const std::string& key, uint32_t result);
    virtual void notifySubscribeRequest(const std::string& jid, const std::string& message);
    virtual void notifySubscriptionAccepted(const std::string& jid);
    virtual void notifySubscriptionDenied(const std::string& jid);
    virtual void notifySubscribeRequestUpdated(const std::string& jid);

    // ---- The contact groups ----
    // Rebuilds every group 0.5 s after the last of a burst of calls.
    virtual void onBuddyListUpdated();
    void updateBuddyList();
    virtual void onBuddyGroupsRemoved(const IDs& groupIDs);
    virtual void onBuddyGroupAdded(const std::string& groupID);
    virtual void onBuddyGroupInfoUpdated(const std::string& groupID);
    void onBuddyGroupMembersAdded(const std::string& groupID, const std::vector<MemberItem>& jidsList);
    virtual void onBuddyGroupMembersAdded(const std::string& groupID, const IDs& jidsList);
    virtual void onBuddyGroupReload(const std::string& groupID);
    virtual void onBuddyGroupMembersRemoved(const std::string& groupID, const IDs& jidsList);
    virtual void onRemoveContact(const std::string& jid);
    // Adds a group to the panel (index -1: at the end) with its members as rows.
    void addGroup(const BuddyGroupRef& group, const std::optional<std::string>& groupID, const std::string& groupName,
                  bool isLargeGroup, int64_t index);

    // ---- Chats and group chats ----
    // Rebuilds the chats list 0.5 s after the last of a burst of calls.
    virtual void onChatSessionListUpdated();
    virtual void updateChatSessionList();
    virtual void updateChatsListLastMessage();
    virtual void onChatSessionUpdatedWithSessionId(const std::string& sessionID);
    virtual void onGroupChatCreatedWithResult(int32_t result, const std::string& groupId, const std::string& creatorId);
    virtual void onGroupDeletedWithResult(int32_t result, const std::optional<std::string>& owner, const std::string& groupId,
                                  base::Date time);
    virtual void changeGroupNameWithSessionID(const std::string& sessionID, const std::string& newName);
    virtual void removeUserWithJID(const std::string& jid, const std::string& sessionID);
    virtual void addUsersWithBuddies(const BuddyList& buddies, const std::string& sessionID);

    // Cancels a pending run of the work under that key and asks for it again
    // kRefreshDelay later, so that a burst of requests leads to one run after
    // the last of them. The sink bridge debounces the last-message refresh so.
    void schedule(const char* key, void (VMIMUserListEvents::*work)());

    // ---- Queries ----
    virtual FriendRef getMyInfo();
    virtual FriendRef getUserByJID(const std::string& jid);
    // One row per contact of the list but me, each JID once; nil without contacts.
    virtual std::optional<FriendList> getAllUsersArray();
    static bool isUserInArray(const std::optional<FriendList>& array, const std::string& userJID);
    std::optional<IDs> getGroupUserIDsArray(const std::string& sessionID);
    void setSavedToContactFlagForGroupOwner(const std::string& sessionID, bool asSaved);
    // One row per chat with its last message's preview; nil without the messenger.
    std::optional<FriendList> getFriendInfoListFromChatSessions();

protected:
    VMIMUserListEvents() = default;

private:
    void init();
    void onUserStatus(const std::string& name, int32_t status);
    void addListedGroups();
    void addDirectoryGroups();
    std::string panelGroupIDForRemoval(const BuddyGroupRef& group, const std::string& groupID) const;
    FriendRef rowForSession(VMMessageSessionAdapter& session);

    base::Subscriptions m_subscriptions;
};
