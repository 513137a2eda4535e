#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/VPAppAdapterBase.h"

class FileContentMgr;
class IVelaMessenger;
class LinkCrawler;
class VMBuddyAdapter;
class VMBuddyGroupAdapter;
class VMMessageSessionAdapter;
class VMSubscribeRequestAdapter;
class VPFriend;

// The chat windows' one way to the business layer's messenger: the user's
// identity and presence, contacts and contact lists, presence subscriptions,
// contact groups, relations, contact requests and the block list. Each call
// asks the messenger again and wraps what comes back in new adapters; the
// only thing kept is the user's own JID, until cleanup. Without a messenger
// every operation answers its fallback (nil, NO, 0) at once.
class VMMessengerAdapter : public VPAppAdapterBase {
public:
    using Text = std::optional<std::string>;
    using JIDs = std::vector<std::string>;
    using BuddyRef = std::shared_ptr<VMBuddyAdapter>;
    using BuddyList = std::vector<BuddyRef>;
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;
    using BuddyGroupRef = std::shared_ptr<VMBuddyGroupAdapter>;
    // A recent-first list holds entries, or their JIDs when asked for JIDs.
    using FriendEntry = std::variant<FriendRef, std::string>;
    using BuddyEntry = std::variant<BuddyRef, std::string>;
    // {"jid": ..., "name": ...}
    using BlockedContact = std::map<std::string, std::string>;

    static std::shared_ptr<VMMessengerAdapter> create();
    ~VMMessengerAdapter() override;

    // ---- Access and lifetime ----
    virtual IVelaMessenger* getMessenger();
    IVelaMessenger* getIMMessager() { return getMessenger(); }
    virtual FileContentMgr* getFileContentMgr();
    virtual LinkCrawler* getLinkCrawler();
    // Forgets the user's own JID (at teardown and at messaging sign-out).
    virtual void cleanup();

    // ---- Own identity and connection ----
    virtual bool isConnectionGood();
    bool isStreamConflict();
    bool isForceSignout();
    bool hasIdleInMinutes(int32_t minutes);
    int64_t getMyPresence();
    bool setPresenct(int32_t presence);
    // The user's own contact, showing the current presence on the desktop.
    BuddyRef getMyself();
    FriendRef getMyselfInfo();
    // Kept once known; "" while it cannot be had.
    virtual std::string getMySelfJID();
    bool isMyJID(const Text& jid);
    // "" when the status text is empty; nil without the own contact.
    Text getMyStatusInfo();
    bool goToOffline();
    bool resumeFromOffline();

    // ---- Contacts ----
    uint64_t getBuddyCount();
    uint64_t getLocalContactsNumber() { return getBuddyCount(); }
    BuddyRef getBuddyAt(uint32_t index);
    // Asks narrowly, then widely; the user's own entry shows the own presence.
    BuddyRef getBuddyByJID(const Text& jid);
    BuddyRef getBuddyByPhoneNumber(const Text& number);
    BuddyRef getBuddyBySipPhone(const Text& number);
    Text getFriendNameByJID(const Text& jid);
    Text getAddBuddyEmail();
    std::optional<JIDs> getJidsByEmail(const Text& email);
    std::optional<JIDs> getCompanyBuddies();
    std::optional<BuddyList> getBuddySearchData();
    bool refreshBuddyVCard(const Text& jid, bool rightNow);
    Text getUserProfile(const Text& jid);
    // Stores the request ID ("" when none) whenever the messenger was asked.
    bool setUserSignature(const Text& signature, Text* requestID);

    // ---- Contact lists ----
    // The contacts that are buddies, not pending, not meeting rooms, with a JID.
    FriendList getAllFriends();
    FriendList getAllFriendsSortWithAlphabet();
    // Every presence but 0 and 4 from highest to lowest, then 4, then 0;
    // by name within each.
    FriendList getAllFriendsSortWithPresence();
    std::optional<std::vector<FriendEntry>> getAllSortedFriends();
    // Newest last message first (equal times keep the given order), then the
    // IDs without one in the messenger's name order; nil when empty.
    std::optional<std::vector<FriendEntry>> sortBudddies(const JIDs& ids, bool isJID);
    std::optional<std::vector<BuddyEntry>> sortedBudddies(const JIDs& ids, bool isJID);

    // ---- Presence subscriptions ----
    bool getBuddiesPresence(const JIDs& jids, bool shouldSubscribe);
    // Always NO, though the subscription is sent.
    bool subBuddyTempPresence(const JIDs& jids);
    int64_t getContactsPresence_V2(const JIDs& jids);
    int64_t subscribeContactsPresence_v2(const JIDs& jids, int32_t type);
    bool unsubscribeContactsPresence(const JIDs& jids);

    // ---- Contact groups ----
    uint32_t getBuddyGroupCount();
    BuddyGroupRef getBuddyGroupAt(uint32_t index);
    BuddyGroupRef getBuddyGroupByType(int32_t type);
    BuddyGroupRef getBuddyGroupWithID(const Text& groupID);
    BuddyGroupRef getFavoriteBuddyGroup();
    std::optional<std::vector<BuddyGroupRef>> getRoomsGroups();
    std::optional<JIDs> getExpandedGroups();
    bool isGroupExpanded(const Text& groupID);
    bool expandGroup(const Text& groupID, bool expanded);
    bool isLargeGroup();

    // ---- Sessions and groups the lists need ----
    std::shared_ptr<VMMessageSessionAdapter> findSessionByID(const Text& sessionID);
    bool isIMChatDisabled();
    // Whether the ID names a group chat (contains "@conference").
    bool isGroupID(const Text& id) const;
    virtual bool blackListIsSessionBlocked(std::string_view) { return false; }
    virtual bool blackListSetSessionBlocked(std::string_view, bool) { return false; }

    // ---- Relations ----
    bool isMyContact(const Text& jid);
    bool isMyFriend(const Text& jid);
    // Stores the group name ("" when none) whenever the messenger was asked.
    bool isContactInMyGroups(const Text& jid, Text* outGroupName);
    bool canRemoveBuddy(const Text& jid);
    bool isFavoriteBuddy(const Text& jid);
    bool isAutoAcceptBuddy(const Text& jid);
    bool isCompanyContact(const Text& jid);
    bool isPhoneContact(const Text& jid);
    bool isVelaRoomContact(const Text& jid);
    bool isUserBlocked(const Text& jid);

    // ---- Adding and removing ----
    bool addBuddyByJID(const Text& jid, const Text& name, const Text& email);
    bool addBuddyByEmail(const Text& email);
    bool addSameOrgBuddyByJID(const Text& jid);
    bool removeBuddy(const Text& jid);
    bool addToFavoriteGroup(const Text& jid);
    bool removeFromFavoriteGroup(const Text& jid);
    bool addToAutoResponseGroup(const Text& jid);
    bool removeFromAutoResponseGroup(const Text& jid);

    // ---- Contact requests ----
    bool ackBuddySubscribeWithJID(const Text& jid, bool accept);
    std::optional<BuddyList> getPendingRequests();
    uint32_t getPendingRequestCount(int32_t kind);
    uint32_t getUnreadRequestCount();
    uint32_t getSubscribeRequestCount();
    std::shared_ptr<VMSubscribeRequestAdapter> getSubscribeRequestAt(int32_t index);
    bool deleteSubscribeRequest(int32_t index);
    bool setAllRequestAsRead();
    void syncAllSubScribeReqAsReaded();

    // ---- Block list ----
    bool blockContacts(const JIDs& jids);
    bool unblockContacts(const JIDs& jids);
    std::optional<std::vector<BlockedContact>> getAllBlockContacts();

protected:
    VMMessengerAdapter() = default;

private:
    // The kept contacts of the contact lists, meeting rooms kept or not.
    BuddyList keptBuddies(bool keepRooms);
    // Patches a contact adapter with the user's own presence, on the desktop.
    void showOwnPresence(VMBuddyAdapter& buddy, IVelaMessenger& messenger);
    bool addToGroup(const Text& jid, std::string_view groupName);
    bool removeFromGroup(const Text& jid, std::string_view groupName);
    template <class Entry, class Make>
    std::optional<std::vector<Entry>> recentFirst(const JIDs& ids, bool isJID, Make make);

    std::string m_myJID;
};
