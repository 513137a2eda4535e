#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/Date.h"
#include "base/Value.h"
#include "core/VPAppAdapterBase.h"

struct ChatSendMessage_s;
class FileContentMgr;
class IVelaFileInterface;
class VMChatFileItem;
class VMPublicRoomInfo;
class VMSessionGroupAdapter;
class IVelaMessenger;
class LinkCrawler;
class VMBuddyAdapter;
class VMBuddyGroupAdapter;
class VMMessageSessionAdapter;
class VMSubscribeRequestAdapter;
class VPFriend;

// The chat windows' one way to the business layer's messenger: the user's
// identity and presence, contacts and contact lists, presence subscriptions,
// contact groups, relations, contact requests and the block list, group
// chats, sessions and messages, shared files, GIFs, link previews, code
// snippets, encryption, search and public rooms. Each call
// asks the messenger again and wraps what comes back in new adapters, but for
// the user's own JID and the contact and group-chat lists: these are read once
// and kept until a messenger event changes them, or until cleanup. Without a messenger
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
    using GroupRef = std::shared_ptr<VMSessionGroupAdapter>;
    using SessionRef = std::shared_ptr<VMMessageSessionAdapter>;
    using FileRef = std::shared_ptr<VMChatFileItem>;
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

    // ---- What the kept lists follow ----
    // One contact's fields or presence changed: that contact is read again
    // when the lists are next asked for.
    void contactInfoChanged(const std::string& jid);
    // Contacts came or went: the contact lists are read again when next asked.
    void contactListChanged();
    // Group chats came, went or changed unnamed: their list is read again when next asked.
    void groupChatsChanged();
    // One group chat came, went or changed: it alone is read again now, and
    // kept in its place in the list (the whole list is read again when next
    // asked where it cannot be placed alone).
    void groupChatChanged(const std::string& groupID);
    // The messenger's data may have changed unreported (it loaded its data
    // again, or its events went nowhere): both lists are read again when next asked.
    void keptListsOutdated();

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

    // ---- Group chats: identification and lookup ----
    // Whether the ID names a group chat (contains "@conference").
    bool isGroupID(const Text& id) const;
    uint32_t getGroupCount();
    GroupRef getGroupAt(uint32_t index);
    GroupRef getGroupByID(const Text& groupID);
    bool amIInGroup(const Text& groupID);
    // NO until the own JID is known.
    bool amIGroupOwner(const Text& groupID);
    Text getSessionTitle(const Text& sessionID);
    // The group chats the user is in, by name from Z to A.
    FriendList getAllGroups();
    // The messenger's order; the given list itself when it sets no order.
    std::optional<JIDs> sortGroupByIDs(const std::optional<JIDs>& groupIDs);

    // ---- Group chats: creating, editing, leaving ----
    bool createGroup(const std::optional<JIDs>& jids, const Text& name);
    // {"result"}, {"groupID"} or {"requestID", "result"}; nil on bad input.
    std::optional<base::Dictionary> createEditGroupChatWithId(const Text& groupID, const Text& name,
                                                              const std::optional<JIDs>& buddies, bool isCreate,
                                                              int32_t groupType);
    bool modifyGroupName(const Text& groupID, const Text& name);
    // A taken name shows the duplicate-name alert and renames nothing.
    bool renameGroup(const Text& groupID, const Text& name);
    bool deleteGroup(const Text& groupID);
    bool adminDisbandGroup(const Text& groupID);
    bool adminOfGroup(const Text& groupID, const JIDs& jids);
    bool adminOfGroupV2(const Text& groupID, const JIDs& jids);
    bool addBuddyToGroup(const Text& groupID, const std::optional<JIDs>& jids);
    bool removeBuddyFromGroup(const Text& groupID, const Text& jid);
    bool refreshGroupInfo(const Text& groupID);

    // ---- Group chats: options and display state ----
    bool groupAllowOutsideOrgJoin(const Text& groupID);
    bool groupHistoryAvailableToNewcome(const Text& groupID);
    bool editGroupGetAvalableHistoryForNewbie(const Text& groupID);
    bool setGroupAllowOutsideOrgJoin(const Text& groupID, bool allow);
    bool setGroupHistoryAvailableToNewcome(const Text& groupID, bool available);
    bool isGroupMemberHidden(const Text& groupID);
    bool setGroupMemberHidden(const Text& groupID, bool hide);
    std::optional<JIDs> getExpandedGroupChats();
    bool isGroupChatExpanded(const Text& groupID);
    bool expandGroupChat(const Text& groupID, bool expanded);
    bool setSaveGroupToContactsFlagWithId(const Text& groupID, bool saved);
    bool isSavedGroupToContacts(const Text& groupID);
    // YES when a member read was started.
    bool checkIfNeedSyncGroupInfo(const std::shared_ptr<VMSessionGroupAdapter>& group);
    bool refreshGroupMemberList(const Text& groupID);

    // ---- Sessions ----
    uint32_t getMessageSessionCount();
    SessionRef getSessionAt(uint32_t index);
    SessionRef getSessionByID(const Text& sessionID);
    SessionRef findSessionByID(const Text& sessionID);
    BuddyRef getSessionBuddyByID(const Text& sessionID);
    std::optional<std::vector<SessionRef>> getChatSessions();
    bool deleteSession(const Text& sessionID, bool withDeleteDBCache);
    Text getSessionDataFolder(const Text& sessionID);
    bool clearAllMessages();
    int32_t querySessionState(const Text& sessionID);
    virtual bool blackListIsSessionBlocked(std::string_view sessionID);
    virtual bool blackListSetSessionBlocked(std::string_view sessionID, bool blocked);
    std::optional<JIDs> sortSessionByIDs(const JIDs& sessionIDs);
    int64_t getInsertIndexForSessionID(const Text& sessionID, const JIDs& sessions);
    // At most 30; the rest are marked as no longer open.
    std::optional<JIDs> getLastOpenedSessionsID();
    bool cleanupAllLastOpendSessions();
    bool setLastOpenedSession(const Text& sessionID, bool isOpen);

    // ---- Unread state ----
    uint64_t getTotalUnreadMessageCount();
    uint64_t getTotalMarkedUnreadMsgCount();
    std::optional<JIDs> getAllUnreadSessionsID();

    // ---- Messages ----
    // The new message's ID; nil on failure, with the messenger's code in *error.
    Text sendText(const Text& sessionID, const Text& receiverJID, const Text& body, const std::optional<JIDs>& atList,
                  void* extension, bool isE2E, int32_t* error);
    bool resendPendingMessage(const Text& messageID, const Text& sessionID);
    Text insertSystemMessage(const Text& sessionID, const Text& messageID, const Text& buddyID, const Text& body,
                             base::Date time, int32_t messageType, bool isMsgRead, int64_t serverSideTime,
                             int64_t prvMsgTime);
    // {"bodyID", "isMissCall", "messageType"}.
    Text insertDeclineCallMessage(const base::Dictionary& info);
    bool syncSessionHistory(const Text& sessionID, std::optional<int64_t> timestamp, uint32_t count, Text* requestID);
    bool notifyLeaveMeeting(int64_t meetingNumber);
    bool notifyMissedCall(int64_t number);
    bool setValue(const Text& value, const Text& eventID, const Text& sessionID, const Text& messageID);
    Text searchUnSupportMessageWithSessionID(const Text& sessionID, const Text& serverTime);
    bool getAllRobotCmdBySessionId(const Text& sessionID, std::map<std::string, std::string>* commands);

    // ---- Notifications and options ----
    bool blockAllMessageNotifications(bool block);
    bool isBlockingAllMessageNotifications();
    bool isIMChatDisabled();
    bool isScreenCaptureEnabled();
    bool isCanEditIMSettingOption();
    bool isLocalStorageEnabled();
    bool localStorageTimeOutYear(int64_t* years, int64_t* months, int64_t* days);
    std::string localStorageTimeString();
    int64_t serverTimeInterval();

    // ---- Sending content ----
    // {"groupID", "filePath", "isE2E", "messageType"}.
    Text sendFileWithFileInfo(const std::optional<base::Dictionary>& info, const void* previewBuffer, int32_t buffSize);
    Text sendMessageForGiphy(const Text& sessionID, const Text& body, const Text& giphyID);
    // "" on bad input; nil when the send fails.
    Text sendCodeSnippetMsg(const Text& sessionID, const Text& filePath, bool isE2E);
    bool sendE2EInvitation();

    // ---- Message files and transfers ----
    bool ftDownload(const Text& sessionID, const Text& messageID, const Text& localPath);
    bool ftPause(const Text& sessionID, const Text& messageID);
    bool ftResume(const Text& sessionID, const Text& messageID);
    bool ftCancel(const Text& sessionID, const Text& messageID);
    Text downloadFileByUrl(const Text& url, const Text& filePath, bool isFromVela = true);

    // ---- Web files ----
    Text uploadFile(const Text& path);
    bool deleteFileByWebFileID(const Text& webFileID);
    bool cancelUploadFileWithRequestID(const Text& requestID);
    Text downloadWebFile(const Text& webFileID, const Text& filePath);
    bool cancelDownloadWithRequestID(const Text& requestID, const Text& webFileID);
    Text downloadPreviewImageWithFileID(const Text& webFileID);
    bool shareWithFileID(const Text& webFileID, const JIDs& destinations);
    std::optional<base::Dictionary> unshareWithFileID(const Text& webFileID, const JIDs& destinations);
    bool renameWithFileID(const Text& webFileID, Text* requestID, const Text& newName);
    bool forwardFileMessage(const Text& sessionID, const Text& messageID, const Text& targetSessionID, Text* requestID);
    FileRef getFileWithWebFileID(const Text& webFileID);
    FileRef getFIleWithMessageID(const Text& messageID, const Text& sessionID);
    // The manager's own file object, handed back when the holder goes.
    std::shared_ptr<IVelaFileInterface> getrawDataOfFileWithWebFileID(const Text& webFileID);
    bool isValildFileItem(IVelaFileInterface* file);
    bool isShowContentsOption();
    std::optional<std::vector<FileRef>> queryOwnedFilesWithJID(const Text& jid, bool* hasWebSearch, int32_t count,
                                                               int64_t timeStamp, Text* requestID);
    std::optional<std::vector<FileRef>> queryImagesForSession(const Text& sessionID, bool* hasWebSearch, int32_t count,
                                                              int64_t timeStamp, Text* requestID);
    std::optional<std::vector<FileRef>> queryFilesForSession(const Text& sessionID, bool* hasWebSearch, int32_t count,
                                                             int64_t timeStamp, Text* requestID);
    std::optional<std::vector<FileRef>> queryAllFilesICanSeeWithCount(int64_t count, bool* hasWebSearch,
                                                                      int64_t timeStamp, Text* requestID);

    // ---- GIFs ----
    bool getHotGiphyInfoWithNum(int64_t count, Text* requestID);
    bool getGiphyInfoByStr(const Text& text, int64_t count, Text* requestID, const Text& sessionID);
    bool downloadGIFFromGiphyByUrl(const std::optional<base::Dictionary>& info, Text* requestID, bool isBigPic);
    std::optional<base::Dictionary> getGiphyInfo(const Text& giphyID);
    Text getGiphyTag(const Text& giphyID);
    bool checkGiphyFileIsExist(const Text& giphyID);
    bool cancelGiphyDownload(const Text& giphyID);
    std::optional<JIDs> getCachedHotGiphyInfoList();
    bool isGiphyOptionEnabled();
    // The account forbids files in chats; NO while the business layer is not bound.
    bool isFileTransferDisabled();
    Text getEmojiOneJsonString();

    // ---- Link previews ----
    std::optional<base::Dictionary> getLinkMetaInfoWithURL(const Text& url);
    std::optional<base::Dictionary> fuzzyGetLinkMetaInfoWithURL(const Text& url);
    // Removes from urls those with a cached preview and attaches these.
    void sendLinkMetaInfoWithSessionID(const Text& sessionID, const Text& messageID, JIDs* urls);
    bool crawlLinkMetaInfoWithInfo(const base::Dictionary& info);
    Text downloadLinkPreviewImageWithURL(const Text& imageURL, const Text& originalURL, const Text& path);
    Text downloadLinkPreviewFaviconWithURL(const Text& faviconURL, const Text& originalURL, const Text& path);

    // ---- Code snippets ----
    Text downloadFileForEditCodeSnippetWithFileId(const Text& webFileID, const Text& localPath, uint64_t fileSize);
    Text editCodeSnippetMsgWithFileId(const Text& webFileID, const Text& fileName, const Text& localPath,
                                      bool isOnlyNameChanged);
    bool isCodeSnippetOptionEnabled();

    // ---- End-to-end encryption ----
    int64_t getMyE2EOption();
    int64_t getMyE2EState();
    int64_t getE2EAutoLogoutMinutes();
    uint32_t checkE2EAbility(int32_t kind, const Text& jid);
    bool isFTEWithJID(const Text& jid);
    bool tryDecodeMessage(const Text& messageID, const Text& sessionID);

    // ---- Search ----
    void searchBuddy(const Text& key);
    void searchBuddyByKey(const Text& key);
    std::optional<FriendList> getMatchedFriendsByKey(const Text& key);
    std::optional<BuddyList> getMatchedBuddiesByKey(const Text& key);
    std::optional<FriendList> getMatchedGroupsByKey(const Text& key);
    // {"key", "jid", "isGroup", "isP2P"}.
    bool searchMessagesWithInfo(const std::optional<base::Dictionary>& info, Text* requestID);
    bool searchFileWithInfo(const std::optional<base::Dictionary>& info, Text* requestID);
    bool searchMessageContextWith(const Text& sessionID, Text* requestID, int64_t timeStamp, int32_t maxNumber);
    // {"sessionID", "timeStamp", "maxCount", "isBack"}.
    bool getJumpToMessageWithInfo(const std::optional<base::Dictionary>& info, Text* requestID);
    bool searchSessionLastMessageCtx(const JIDs& sessionIDs);

    // ---- Public rooms ----
    bool searchPublicRoom(const Text& key);
    bool getNextPageOfPublicRooms();
    std::optional<std::vector<std::shared_ptr<VMPublicRoomInfo>>> getPublicRoomsWithKey(const Text& key, int64_t count,
                                                                                        int64_t fromIndex);
    bool joinPublicRoom(const Text& jid);
    void joinPublicRooms(const JIDs& jids);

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
    static bool isKeptBuddy(const BuddyRef& buddy, bool keepRooms);
    // The messenger's contact, looked up narrowly, then widely; null when none.
    BuddyRef readBuddy(const Text& jid);
    // The contacts of getAllFriends, read when not kept.
    const FriendList& keptFriends();
    bool rereadFriend(const std::string& jid);
    // False when the old entry is not where the presence order puts it.
    bool movedInPresenceOrder(const FriendRef& old, const FriendRef& fresh, size_t index);
    FriendList readGroupChats(bool* complete);
    // The entry of a group chat of the list; null for one the list leaves
    // out. `waits` tells whether it waits for its member read.
    FriendRef readGroupChat(const GroupRef& group, bool* waits);
    // Puts a fresh entry in its place of the kept group chats; false when a
    // namesake makes the place depend on the messenger's order.
    bool placeGroupChat(FriendRef entry);
    // Patches a contact adapter with the user's own presence, on the desktop.
    void showOwnPresence(VMBuddyAdapter& buddy, IVelaMessenger& messenger);
    bool addToGroup(const Text& jid, std::string_view groupName);
    bool removeFromGroup(const Text& jid, std::string_view groupName);
    template <class Entry, class Make>
    std::optional<std::vector<Entry>> recentFirst(const JIDs& ids, bool isJID, Make make);
    bool writeGroupOption(const Text& groupID, uint32_t bit, bool set);
    // Reads the group's option flags; null when the messenger knows no such group.
    std::optional<uint32_t> groupOptions(const Text& groupID);
    void showDuplicateGroupNameAlert();
    Text sendRecord(const ChatSendMessage_s& message, int32_t* error, bool asGiphy = false);
    template <class Query>
    std::optional<std::vector<FileRef>> collectFiles(bool* hasWebSearch, int64_t timeStamp, Text* requestID,
                                                     bool checkAnswer, bool checkOwner, Query query);
    FileRef wrapFile(IVelaFileInterface* file);

    std::string m_myJID;
    // The entries of the kept contacts (no meeting rooms) in the messenger's
    // order, and these by presence; each read again when empty.
    std::optional<FriendList> m_friends;
    // Where each kept contact's JID stands in the entries.
    std::unordered_map<std::string, size_t> m_friendIndex;
    std::optional<FriendList> m_friendsByPresence;
    // Contacts changed since the lists were read, read again when next asked.
    std::set<std::string> m_changedContacts;
    std::optional<FriendList> m_groupChats;
};
