#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "business/IVelaMessenger.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"
#include "sim/SimBuddy.h"
#include "sim/SimBuddyGroup.h"
#include "sim/SimChatSession.h"
#include "sim/SimContactItems.h"
#include "sim/SimGroup.h"
#include "sim/SimPublicRoomSearch.h"

namespace sim {

// The messenger (GetMessenger). It holds what the contact windows read: the
// contact list in the order contacts were added, contacts it knows only by a
// wide lookup, the user's own contact and presence, the connection, contact
// groups and which are expanded, the favourite and auto-accept groups,
// contact requests, the pending requests, the block list and the chat
// sessions. Every other operation answers what a test sets with setAnswer;
// every call is recorded.
class SimMessenger final : public IVelaMessenger {
public:
    explicit SimMessenger(CallLog& log);
    ~SimMessenger();

    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }

    // ---- Sessions ----
    SimChatSession& addSession(const QorString& sessionId);
    void dropSession(const QorString& sessionId);

    // ---- Contacts ----
    // A contact of the list (added again: a fresh contact, same place).
    SimBuddy& addBuddy(const QorString& jid);
    // A contact the messenger finds only when both lookup flags are set.
    SimBuddy& addOutsideBuddy(const QorString& jid);
    // The contacts IsMyBuddy answers YES for.
    void setMyBuddies(std::set<QorString> jids) { m_myBuddies = std::move(jids); }
    void setMyFriends(std::set<QorString> jids) { m_friends = std::move(jids); }
    void setVelaRoomContacts(std::set<QorString> jids) { m_roomContacts = std::move(jids); }
    // Null answers NO to GetCompanyBuddies.
    void setCompanyBuddies(std::optional<JIDList> jids) { m_companyBuddies = std::move(jids); }
    // Contacts and the group of each that IsContactInMyGroups names.
    void setContactGroups(std::map<QorString, QorString> groups) { m_contactGroups = std::move(groups); }
    void setJidsByEmail(const QorString& email, JIDList jids) { m_jidsByEmail[email] = std::move(jids); }
    const std::set<QorString>& favorites() const { return m_groupMembers.at("Favorites"); }
    const std::set<QorString>& autoAccepted() const { return m_groupMembers.at("AutoAccept"); }
    // The user's own contact, or none.
    SimBuddy& setMyself(const QorString& jid);
    void clearMyself() { m_myself.reset(); }
    void setMyPresence(int32_t presence, int32_t status) { m_myPresence = presence; m_myPresenceStatus = status; }
    void setConnected(bool connected) { m_connected = connected; }
    // YES: a moment after the module hands its sink over, the messenger
    // connects and reports it as the service does once the user signed in:
    // the connection made, the contact list and the chat sessions listed.
    // Off by default, so a test raises those events itself.
    void setConnectsWhenSinkSet(bool connects) { m_connectsWhenSinkSet = connects; }
    bool isOffline() const { return m_offline; }
    ns_vela_messager::IVelaMessengerUI* uiSink() const { return m_uiSink; }

    // ---- Contact groups ----
    SimBuddyGroup& addBuddyGroup(const QorString& groupId, int32_t type, bool isRoom = false);

    // ---- Requests and the block list ----
    SimSubscribeRequest& addContactRequest(const QorString& jid);
    void setUnreadRequestCount(uint32_t count) { m_unreadRequests = count; }
    // Null: GetPendingRequests answers null.
    SimPendingRequests* pendingRequests() { return m_pending.get(); }
    void setPendingRequestsAvailable(bool available);
    SimBuddySearchData* buddySearchData() { return m_searchData.get(); }
    void setBuddySearchDataAvailable(bool available);
    void setBlockedContacts(JIDList jids) { m_blocked = std::move(jids); }
    const JIDList& blockedContacts() const { return m_blocked; }
    // YES: UnblockContacts refuses (answers NO) and keeps the list as it is.
    void setRefusesUnblock(bool refuses) { m_refusesUnblock = refuses; }


    // ---- Chats: the order of sessions and groups, sends, searches ----
    // The sessions in the order they were added (GetSessionCount, GetSessionAt).
    const JIDList& sessionOrder() const { return m_sessionOrder; }
    // The messenger's order of sessions: SortSessionIDs and
    // OrderLastOpenedSessions answer it (IDs not in it left out); unset, the
    // session sort sets no flag and the last-opened order is the one given.
    void setSessionSortOrder(std::optional<JIDList> order) { m_sessionSortOrder = std::move(order); }
    void setGroupSortOrder(std::optional<JIDList> order) { m_groupSortOrder = std::move(order); }
    void setLastOpenedSessions(JIDList ids) { m_lastOpened = std::move(ids); }
    const JIDList& lastOpenedSessions() const { return m_lastOpened; }
    int32_t notificationMode() const { return m_notificationMode; }
    const std::set<QorString>& blockedSessions() const { return m_blockedSessions; }
    void setSessionState(const QorString& sessionId, int32_t state) { m_sessionStates[sessionId] = state; }
    // Null: local storage is off (GetLocalStorageRetention answers 0).
    void setRetention(std::optional<std::array<int64_t, 3>> retention) { m_retention = retention; }
    // The code SendMessage and SendGiphyMessage answer; 0 sends with a new ID.
    void setSendCode(int32_t code) { m_sendCode = code; }
    // The request ID the last request that got one was given ("req-N").
    QorString lastRequestId() const { return QorString("req-" + std::to_string(m_nextId)); }
    // The extensions handed back after failed sends, in order.
    const std::vector<void*>& takenBackExtensions() const { return m_takenBack; }
    // The style lists made and not yet destroyed (a send keeps its list).
    size_t liveStyleListCount() const { return m_styleLists.size(); }
    void setInsertSystemMessageAnswer(bool answer) { m_insertAnswer = answer; }
    struct CreateGroupChatResult {
        uint32_t code { 0 };
        QorString requestId;
        QorString groupId;
        int32_t reason { 0 };
    };
    void setCreateGroupChatResult(CreateGroupChatResult result) { m_createResult = std::move(result); }
    // A group chat of the messenger, in the order added; its name, flags and
    // members answer through the group's own answers.
    SimGroup& addGroup(const QorString& groupId, const QorString& name);
    // The messenger no longer lists the group chat (it was deleted); the
    // object lives on for whoever still holds it. False when none has the ID.
    bool removeGroup(const QorString& groupId);
    void setRobotCommands(const QorString& sessionId, std::vector<RobotCommand_s> commands) { m_robotCommands[sessionId] = std::move(commands); }
    void addGiphy(GiphyInfo_s giphy) { m_giphies[giphy.id] = std::move(giphy); }
    // Null: GetCachedTrendingGiphyIDs answers 1 (nothing cached).
    void setTrendingGiphyIDs(std::optional<JIDList> ids) { m_trendingGiphies = std::move(ids); }
    // Null: GetPublicRoomSearch answers null.
    SimPublicRoomSearch* publicRoomSearch() { return m_roomSearch.get(); }
    void setPublicRoomSearchAvailable(bool available);
    // The sink last handed to the public-room search (null without a search).
    ns_vela_messager::IVelaPublicRoomSearchSink* publicRoomSearchSink() const
    {
        return m_roomSearch ? m_roomSearch->sink() : nullptr;
    }

    bool SetUISink(ns_vela_messager::IVelaMessengerUI* sink) override;
    bool HasIdleInMinutes(int32_t minutes, int32_t& idleValue, int32_t flag) override;
    bool IsConnectionGood() override;
    bool IsStreamConflict() override;
    bool IsForceSignout() override;
    QorString GetSessionDataFolder(const QorString& sessionId) override;
    bool SetMyPresence(int32_t presence) override;
    int32_t GetMyPresence() override;
    int32_t GetMyPresenceStatus() override;
    int32_t GetBuddiesPresence(const JIDList& jids, bool subscribe) override;
    int32_t SubBuddyTempPresence(const JIDList& jids) override;
    uint32_t GetContactsPresence_V2(const JIDList& jids) override;
    uint32_t SubscribeContactsPresence_V2(const JIDList& jids, int32_t type) override;
    int32_t UnsubscribeContactsPresence(const JIDList& jids) override;
    IVelaBuddy* GetMyself() override;
    QorString GetAddBuddyEmail() override;
    uint32_t GetBuddyCount() override;
    IVelaBuddy* GetBuddyAt(uint32_t index) override;
    IVelaBuddy* GetBuddyByJID(const QorString& jid, int32_t flags, int32_t extra) override;
    IVelaBuddy* GetBuddyByPhoneNumber(const QorString& number) override;
    // The listed contact with that SIP phone number; an answer a test set wins.
    IVelaBuddy* GetBuddyBySipPhone(const QorString& number) override;
    bool GetJidsByEmail(const QorString& email, JIDList& jids) override;
    bool IsMyFriend(const QorString& jid) override;
    bool AddBuddy(const QorString& jid, const QorString& requestText, const QorString& groupName, const QorString& name, const QorString& email) override;
    bool AddBuddyByEmail(const QorString& email) override;
    bool AddSameOrgBuddy(const QorString& jid) override;
    bool RemoveBuddyFromGroup(const QorString& jid, const QorString& groupName) override;
    bool SearchBuddy(const QorString& key) override;
    bool SearchBuddyByKey(const QorString& key) override;
    IVelaBuddySearchData* GetBuddySearchData() override;
    IVelaPendingRequests* GetPendingRequests() override;
    IVelaPublicRoomSearch* GetPublicRoomSearch() override;
    bool AckBuddySubscribe(const QorString& jid, bool accept) override;
    bool RemoveBuddy(const QorString& jid, const QorString& text) override;
    bool CanRemoveBuddy(const QorString& jid) override;
    bool IsFavoriteBuddy(const QorString& jid) override;
    bool IsContactInMyGroups(const QorString& jid, QorString& groupName) override;
    bool IsMyBuddy(const QorString& jid, int32_t flags, int32_t extra) override;
    bool IsCompanyContact(const QorString& jid) override;
    bool IsPhoneContact(const QorString& jid) override;
    bool IsAutoAcceptBuddy(const QorString& jid) override;
    bool IsVelaRoomContact(const QorString& jid) override;
    bool RefreshBuddyVCard(const QorString& jid, bool rightNow) override;
    bool SearchBuddiesByKey(const QorString& key, JIDList& jids, QorString& text, int32_t limit) override;
    bool GetCompanyBuddies(JIDList& jids) override;
    bool SortIDs(const JIDList& ids, int32_t mode, JIDList& sorted, QorString& text) override;
    bool SortSessionIDs(const JIDList& ids, JIDList& sorted, bool& flag) override;
    bool OrderLastOpenedSessions(const JIDList& ids, JIDList& sorted, int32_t& value) override;
    bool SortGroupIDs(const JIDList& ids, JIDList& sorted, bool& flag) override;
    uint32_t GetBuddyGroupCount() override;
    IVelaBuddyGroup* GetBuddyGroupAt(uint32_t index) override;
    IVelaBuddyGroup* GetBuddyGroupByID(const QorString& groupId) override;
    IVelaBuddyGroup* GetFavoriteBuddyGroup() override;
    IVelaBuddyGroup* GetBuddyGroupByType(int32_t type) override;
    bool GetRoomBuddyGroups(std::vector<IVelaBuddyGroup*>& groups) override;
    bool IsLargeGroup() override;
    uint32_t GetGroupCount() override;
    IVelaGroup* GetGroupAt(uint32_t index) override;
    IVelaGroup* GetGroupByID(const QorString& groupId) override;
    bool CreateGroup(const JIDList& jids, const QorString& name, QorString& first, QorString& second, int32_t& number) override;
    bool IsGroupNameTaken(const QorString& name) override;
    uint32_t CreateGroupChat(const GroupChatCreate_s& parameters, QorString& requestId, QorString& groupId, int32_t& reason) override;
    bool RenameGroup(const QorString& groupId, const QorString& name) override;
    bool DeleteGroup(const QorString& groupId) override;
    bool AddBuddiesToGroup(const QorString& groupId, const JIDList& jids) override;
    bool RemoveBuddyFromGroupChat(const QorString& groupId, const QorString& jid) override;
    bool DisbandGroup(const QorString& groupId) override;
    bool AssignGroupAdmins(const QorString& groupId, const JIDList& jids) override;
    bool AssignGroupAdminsV2(const QorString& groupId, const JIDList& jids) override;
    bool EditGroup(const QorString& groupId, const QorString& name, const JIDList& members, int32_t& value, int32_t options) override;
    bool RefreshGroupInfo(const QorString& groupId) override;
    uint32_t GetSessionCount() override;
    IVelaChatSession* GetSessionAt(uint32_t index) override;
    IVelaChatSession* GetSessionByID(const QorString& sessionId) override;
    IVelaChatSession* FindSessionByID(const QorString& sessionId) override;
    uint32_t GetUnreadMessageCount() override;
    uint32_t GetMarkedUnreadMessageCount() override;
    bool DeleteSession(const QorString& sessionId, bool alsoLocalCache) override;
    bool SearchSessionsLastMessageCtx(const JIDList& sessionIds) override;
    int32_t SyncSessionHistory(const QorString& sessionId, QorString& requestId, int64_t time, int32_t count) override;
    bool SearchMessageContext(QorString& requestId, const QorString& sessionOrSenderId, int64_t time, int32_t count) override;
    bool JumpToMessage(QorString& requestId, const JumpToMessageRequest_s& request) override;
    bool MatchGroupsByKey(const QorString& key, JIDList& groupIds) override;
    bool IsBuddyGroupExpanded(const QorString& groupId) override;
    bool IsGroupChatExpanded(const QorString& groupId) override;
    bool GetExpandedBuddyGroups(JIDList& groupIds) override;
    bool GetExpandedGroupChats(JIDList& groupIds) override;
    bool ExpandBuddyGroup(const QorString& groupId, bool expanded) override;
    bool ExpandGroupChat(const QorString& groupId, bool expanded) override;
    bool IsGroupMemberListHidden(const QorString& groupId) override;
    bool HideGroupMemberList(const QorString& groupId, bool hidden) override;
    bool IsSessionBlocked(const QorString& sessionId) override;
    bool BlockSession(const QorString& sessionId, bool blocked) override;
    bool SetMessageNotificationMode(int32_t& mode) override;
    bool GetMessageNotificationMode(int32_t& mode) override;
    bool IsGroupSavedToContacts(const QorString& groupId) override;
    bool SaveGroupToContacts(const QorString& groupId, bool saved) override;
    bool GetLastOpenedSessions(JIDList& sessionIds) override;
    bool ClearLastOpenedSessions() override;
    bool SetLastOpenedSession(const QorString& sessionId, bool open) override;
    bool GetBlockedContacts(JIDList& jids) override;
    bool IsUserBlocked(const QorString& jid) override;
    bool BlockContacts(const JIDList& jids) override;
    bool UnblockContacts(const JIDList& jids) override;
    bool SetSignature(const QorString& signature, QorString& requestId) override;
    bool GetUserProfile(const QorString& jid, QorString& profile) override;
    void TakeBackMessageExtension(void* extension) override;
    bool InsertSystemMessage(const QorString& sessionId, const QorString& buddyId, const QorString& body, Qor::Time time, int32_t type, int32_t isRead, QorString& messageId, int64_t serverSideTime, int64_t previousMessageTime) override;
    bool OnMeetingLeft(int64_t meetingNumber) override;
    bool OnCallMissed(int64_t number) override;
    bool ClearAllMessages() override;
    bool DownloadMessageFile(const QorString& sessionId, const QorString& messageId, const QorString& path) override;
    bool PauseTransfer(const QorString& sessionId, const QorString& messageId) override;
    bool ResumeTransfer(const QorString& sessionId, const QorString& messageId) override;
    bool CancelTransfer(const QorString& sessionId, const QorString& messageId) override;
    int32_t DownloadFileByURL(const QorString& url, const QorString& path, int32_t first, QorString& requestId, bool isFromVela, int32_t last) override;
    int32_t DownloadFileForCodeSnippetEdit(const QorString& webFileId, const QorString& path, QorString& requestId, uint64_t size) override;
    uint32_t GetUnreadRequestCount() override;
    uint32_t GetPendingRequestCount(int32_t kind) override;
    uint32_t GetContactRequestCount() override;
    IVelaSubscribeRequest* GetContactRequestAt(int32_t index) override;
    bool DeleteContactRequest(int32_t index) override;
    bool MarkAllRequestsRead() override;
    int32_t GetChatOption() override;
    QorString GetEmojiData() override;
    int32_t GetLocalStorageRetention(int64_t& years, int64_t& months, int64_t& days) override;
    int32_t GetIMSettingsEditableOption() override;
    int32_t GetCodeSnippetOption() override;
    int32_t GetScreenCaptureOption() override;
    int32_t GetGiphyOption() override;
    int32_t GetMyE2EOption() override;
    int32_t GetMyE2EState() override;
    uint32_t GetE2EAutoSignoutMinutes() override;
    bool GetSessionState(const QorString& sessionId, int32_t& state) override;
    bool CheckFTE(const QorString& jid) override;
    int32_t TryDecodeMessage(const QorString& sessionId, const QorString& messageId) override;
    int32_t SendMessage(const ChatSendMessage_s& message, std::vector<QorString>& outTexts) override;
    bool SyncAllContactRequestsAsRead() override;
    bool SearchMessages(const MessageSearchRequest_s& request, QorString& requestId) override;
    int32_t SearchGiphy(const GiphyRequest_s& request, QorString& requestId) override;
    int32_t GetTrendingGiphy(const GiphyRequest_s& request, QorString& requestId) override;
    int32_t CancelGiphyDownload(const QorString& giphyId) override;
    int32_t DownloadGiphy(const GiphyDownload_s& giphy, QorString& requestId) override;
    int32_t GetGiphyInfo(const QorString& giphyId, GiphyInfo_s& info) override;
    int32_t SendGiphyMessage(const ChatSendMessage_s& message, std::vector<QorString>& outTexts) override;
    int32_t IsGiphyFileExist(const QorString& giphyId, int32_t& value) override;
    int32_t GetCachedTrendingGiphyIDs(JIDList& giphyIds) override;
    bool GetRobotCommands(std::vector<RobotCommand_s>& commands, const QorString& sessionId) override;
    int32_t EditCodeSnippetMessage(const CodeSnippetEdit_s& edit, QorString& requestId) override;
    int32_t GoOffline() override;
    int32_t ResumeFromOffline() override;
    MessageExtension_s* CreateMessageStyleList() override;
    bool AppendMessageStyleItem(MessageExtension_s* list, const MessageStyleItem_s& item) override;
    bool GetMessageStyleItems(const MessageExtension_s* list, std::vector<MessageStyleItem_s>& items) override;
    void DestroyMessageStyleList(MessageExtension_s* list) override;

private:
    void connectLater();
    SimBuddy* listedBuddy(const QorString& jid) const;
    SimBuddyGroup* buddyGroupWhere(const std::function<bool(SimBuddyGroup&)>& test) const;
    // The listed group chat of the ID; m_groups.end() when none.
    std::vector<std::unique_ptr<SimGroup>>::iterator listedGroup(const QorString& groupId);

    Recorder m_recorder;
    Answers m_answers;
    CallLog& m_log;
    std::map<QorString, std::unique_ptr<SimChatSession>> m_sessions;
    std::map<QorString, std::unique_ptr<SimBuddy>> m_buddies;
    JIDList m_buddyOrder;
    std::map<QorString, std::unique_ptr<SimBuddy>> m_outsideBuddies;
    std::unique_ptr<SimBuddy> m_myself;
    std::set<QorString> m_myBuddies;
    std::set<QorString> m_friends;
    std::set<QorString> m_roomContacts;
    std::optional<JIDList> m_companyBuddies;
    std::map<QorString, QorString> m_contactGroups;
    std::map<QorString, JIDList> m_jidsByEmail;
    std::map<QorString, std::set<QorString>> m_groupMembers { { "Favorites", {} }, { "AutoAccept", {} } };
    int32_t m_myPresence { 0 };
    int32_t m_myPresenceStatus { 0 };
    bool m_connected { false };
    bool m_connectsWhenSinkSet { false };
    // Ends the reports still due when the messenger goes.
    std::shared_ptr<bool> m_liveness { std::make_shared<bool>(true) };
    bool m_offline { false };
    ns_vela_messager::IVelaMessengerUI* m_uiSink { nullptr };
    std::vector<std::unique_ptr<SimBuddyGroup>> m_buddyGroups;
    std::set<QorString> m_roomGroups;
    std::set<QorString> m_expandedGroups;
    std::vector<std::unique_ptr<SimSubscribeRequest>> m_requests;
    uint32_t m_unreadRequests { 0 };
    std::unique_ptr<SimPendingRequests> m_pending;
    std::unique_ptr<SimBuddySearchData> m_searchData;
    JIDList m_blocked;
    bool m_refusesUnblock { false };
    // Fills a request ID for an operation that answered non-zero.
    void fillRequestId(QorString& requestId);
    std::vector<QorString> sortedAs(const JIDList& ids, const JIDList& order) const;

    JIDList m_sessionOrder;
    std::optional<JIDList> m_sessionSortOrder;
    std::optional<JIDList> m_groupSortOrder;
    JIDList m_lastOpened;
    std::set<QorString> m_blockedSessions;
    int32_t m_notificationMode { 1 };
    std::map<QorString, int32_t> m_sessionStates;
    std::optional<std::array<int64_t, 3>> m_retention;
    int32_t m_sendCode { 0 };
    std::vector<void*> m_takenBack;
    // Every style list made, owned here; destroyed ones removed.
    std::map<const MessageExtension_s*, std::unique_ptr<MessageExtension_s>> m_styleLists;
    bool m_insertAnswer { true };
    CreateGroupChatResult m_createResult;
    std::vector<std::unique_ptr<SimGroup>> m_groups;
    std::vector<std::unique_ptr<SimGroup>> m_removedGroups;
    std::map<QorString, std::vector<RobotCommand_s>> m_robotCommands;
    std::map<QorString, GiphyInfo_s> m_giphies;
    std::optional<JIDList> m_trendingGiphies;
    std::unique_ptr<SimPublicRoomSearch> m_roomSearch;
    uint64_t m_nextId { 0 };
};

} // namespace sim
