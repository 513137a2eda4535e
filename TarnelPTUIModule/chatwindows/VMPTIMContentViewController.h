#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Forward.h"

class VMBuddyAdapter;
class VPFriend;

// The main window's contacts-and-chats panel.
//
// Not built yet: only what the main window and the buddy-list events ask of
// it, doing nothing.
class VMPTIMContentViewController : public base::Object {
public:
    // The panel's view; nil until it is loaded.
    virtual ui::ViewRef view() { return nullptr; }
    virtual void updateMyInfo(const std::shared_ptr<VPFriend>& /*user*/) { }
    // 0 contacts, 1 chats.
    virtual void showTabWithIndex(int /*index*/) { }
    virtual std::optional<std::string> getUsernameByJID(const std::string& /*jid*/) { return std::nullopt; }
    virtual void cleanUp() { }
    // The signed-in user's JID as the panel knows it.
    virtual std::string getMyJID() { return {}; }
    virtual void updateWithAlertModeChanged(bool /*alertWhenReceiveMessage*/) { }
    virtual void removeChatSession(const std::string& /*sessionID*/) { }
    // The contacts' JIDs its lists show now; nil when none.
    virtual std::optional<std::vector<std::string>> visableUserJids() { return std::nullopt; }
    // Opens the contact-request list.
    virtual void showSysNotificationWindow() { }

    // ---- What the buddy-list events tell it ----
    using FriendList = std::vector<std::shared_ptr<VPFriend>>;
    using IDs = std::vector<std::string>;
    // The online state follows the code; going offline disconnects the lists.
    virtual void connectReturn(uint32_t /*code*/) { }
    // Adds or replaces a group of contact rows (index -1: at the end); a nil ID is ignored.
    virtual void addGroupWithGroupID(const std::optional<std::string>& /*groupID*/, const std::string& /*groupName*/,
                                     const FriendList& /*groupContacts*/, bool /*isSession*/, bool /*isLargeGroup*/,
                                     int64_t /*index*/) { }
    virtual void cleanUpAllUesrContacts() { }
    virtual void addTipToGroup(const std::string& /*groupID*/) { }
    virtual void removeTipToGroup(const std::string& /*groupID*/) { }
    virtual void setHasLargeGroup(bool /*hasLargeGroup*/) { }
    // Whether the company contacts group of the buddy list is a large group.
    virtual bool hasLargeGroup() { return false; }
    // Ends a rebuild and refreshes.
    virtual void fininshUpdateAllUserContacts() { }
    virtual void updateFriend(const std::shared_ptr<VPFriend>& /*user*/, bool /*isOnlyPreseceChanged*/) { }
    virtual void updateSearchResult() { }
    virtual void addSearchResultFromWeb(const FriendList& /*rows*/, const std::string& /*key*/) { }
    virtual void onSearchBuddyBack(const std::string& /*key*/, const IDs& /*jids*/) { }
    virtual void notifySubscribeRequest(const std::string& /*jid*/, const std::string& /*message*/) { }
    virtual void notifySubscriptionAccepted(const std::string& /*jid*/) { }
    virtual void notifySubscriptionDenied(const std::string& /*jid*/) { }
    virtual void notifySubscribeRequestUpdated(const std::string& /*jid*/) { }
    // Rebuilds the chats list from the rows.
    virtual void updateHistoryChatList(const FriendList& /*rows*/) { }
    virtual void onChatSessionUpdatedWithSessionId(const std::string& /*sessionID*/) { }
    virtual void updateHistoryChat(const std::shared_ptr<VPFriend>& /*row*/) { }
    virtual void groupCreatedWithGroupId(const std::string& /*groupID*/, const std::string& /*creatorID*/) { }
    // Adds or removes a group session in the contacts outline; NO when the row to remove is missing.
    virtual bool saveOrRemoveGroup(const std::string& /*groupID*/, bool /*isSave*/) { return false; }
    virtual void changeGroupNameWithSessionID(const std::string& /*sessionID*/, const std::string& /*newName*/) { }
    virtual void removeUserWithJID(const std::string& /*jid*/, const std::string& /*sessionID*/) { }
    virtual void addUsersWithBuddies(const std::vector<std::shared_ptr<VMBuddyAdapter>>& /*buddies*/,
                                     const std::string& /*sessionID*/) { }
    virtual void updateBuddyGroupNameWith(const std::string& /*groupID*/, const std::string& /*newName*/) { }
    virtual void removeBuddyGroups(const IDs& /*groupIDs*/) { }
    virtual void removeAllGroupUsers(const std::string& /*groupID*/) { }
    virtual void removeuserFromBuddyGroup(const std::string& /*groupID*/, const IDs& /*jids*/) { }
    // ---- What the chat panes ask of it ----
    // Opens the group-creation window preset from that session (700 x 400, centred).
    virtual void createNewChatWithGroupID(const std::string& /*sessionID*/, const std::string& /*creatorID*/) { }
    // Opens the create or edit group window with these values.
    virtual void createGroupWithFriendList(const FriendList& /*friends*/, const std::string& /*groupName*/,
                                           const std::string& /*groupID*/, const std::string& /*creatorID*/,
                                           bool /*isCreate*/) { }
    // The session's history was cleared: its row forgets its last message.
    virtual void cleanUpHistoryChatUserMessage(const std::string& /*sessionID*/) { }
    // The contacts outline; nil until the panel is loaded.
    virtual std::shared_ptr<ui::OutlineView> oulineView() { return nullptr; }

protected:
    VMPTIMContentViewController() = default;
};
