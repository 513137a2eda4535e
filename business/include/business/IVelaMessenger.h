/*
 * Serves as the single entry point to messaging: from here callers reach contacts, groups,
 * sessions and pending requests as pointers, and change most things by passing JIDs or IDs. Many
 * calls give back a requestId through a reference, which identifies the request they started, and
 * events go to the sink set with SetUISink. For a message with styled ranges, create a style list,
 * append items, then either hand it to a send or an edit, or destroy it, but not both, because
 * handing it over ends the caller's ownership. Slot numbers follow declaration order, so the order
 * is part of the contract.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "business/Forward.h"
#include "business/MessageStyleRecords.h"
#include "business/MessengerRecords.h"
#include "qorlib/QorString.h"

// The messenger: presence, contacts and their groups, contact requests, the
// block list, group chats, sessions, messages, files and GIFs. Lists of JIDs
// and IDs pass as vectors of texts. Implemented by the business layer; never
// deleted through this interface.
class IVelaMessenger {
public:
    using QorString = Qor::CStringT<char>;
    using JIDList = std::vector<QorString>;

    // The messaging sink every messenger event is reported to; null removes it.
    virtual bool SetUISink(ns_vela_messager::IVelaMessengerUI* sink) = 0; // 0
    // Whether the user has been idle for the minutes given.
    virtual bool HasIdleInMinutes(int32_t minutes, int32_t& idleValue, int32_t flag) = 0; // 1
    virtual bool IsConnectionGood() = 0;                            // 2
    virtual bool IsStreamConflict() = 0;                            // 3
    virtual bool IsForceSignout() = 0;                              // 4
    virtual QorString GetSessionDataFolder(const QorString& sessionId) = 0; // 5
    virtual bool SetMyPresence(int32_t presence) = 0;               // 6
    virtual int32_t GetMyPresence() = 0;                            // 7
    virtual int32_t GetMyPresenceStatus() = 0;                      // 8
    // The subscribe flag sits beside the list, so a plain query needs an explicit false.
    // SubBuddyTempPresence is the separate call for temporary subscriptions.
    virtual int32_t GetBuddiesPresence(const JIDList& jids, bool subscribe) = 0; // 9
    virtual int32_t SubBuddyTempPresence(const JIDList& jids) = 0;  // 10
    virtual uint32_t GetContactsPresence_V2(const JIDList& jids) = 0; // 11
    virtual uint32_t SubscribeContactsPresence_V2(const JIDList& jids, int32_t type) = 0; // 12
    // Takes no type, unlike SubscribeContactsPresence_V2, so the JIDs alone say what to drop.
    virtual int32_t UnsubscribeContactsPresence(const JIDList& jids) = 0; // 13
    virtual IVelaBuddy* GetMyself() = 0;                            // 14
    virtual QorString GetAddBuddyEmail() = 0;                       // 15
    // Pairs with GetBuddyAt: with a count of 3 the indexes are 0, 1 and 2. The same pattern serves
    // buddy groups, groups, sessions and contact requests. Read the count afresh before each walk,
    // since the lists can change in between.
    virtual uint32_t GetBuddyCount() = 0;                           // 16
    virtual IVelaBuddy* GetBuddyAt(uint32_t index) = 0;             // 17
    // Null when there is no such contact; the flags widen the search.
    virtual IVelaBuddy* GetBuddyByJID(const QorString& jid, int32_t flags, int32_t extra) = 0; // 18
    virtual IVelaBuddy* GetBuddyByPhoneNumber(const QorString& number) = 0; // 19
    virtual IVelaBuddy* GetBuddyBySipPhone(const QorString& number) = 0; // 20
    // Fills a list because one address may match several JIDs; don't assume exactly one entry, and
    // check for an empty list before taking the first.
    virtual bool GetJidsByEmail(const QorString& email, JIDList& jids) = 0; // 21
    virtual bool IsMyFriend(const QorString& jid) = 0;              // 22
    // All five parameters are QorString, so swapped arguments compile silently. The order is JID,
    // request text, group name, contact name, e-mail.
    virtual bool AddBuddy(const QorString& jid, const QorString& requestText, const QorString& groupName, const QorString& name, const QorString& email) = 0; // 23
    virtual bool AddBuddyByEmail(const QorString& email) = 0;       // 24
    virtual bool AddSameOrgBuddy(const QorString& jid) = 0;         // 25
    // Takes the JID first and then a group name, while RemoveBuddyFromGroupChat takes a group ID
    // first and then the JID. The compiler cannot tell these texts apart, so check the order at
    // each call.
    virtual bool RemoveBuddyFromGroup(const QorString& jid, const QorString& groupName) = 0; // 26
    // Returns only a bool; the contacts found are read through GetBuddySearchData. That object
    // describes the last search, so take what is needed from it before starting another.
    // SearchBuddiesByKey differs in filling a list of JIDs directly.
    virtual bool SearchBuddy(const QorString& key) = 0;             // 27
    virtual bool SearchBuddyByKey(const QorString& key) = 0;        // 28
    virtual IVelaBuddySearchData* GetBuddySearchData() = 0;         // 29
    virtual IVelaPendingRequests* GetPendingRequests() = 0;         // 30
    virtual IVelaPublicRoomSearch* GetPublicRoomSearch() = 0;       // 31
    // One call covers both answers to a contact request: true accepts and false declines.
    virtual bool AckBuddySubscribe(const QorString& jid, bool accept) = 0; // 32
    virtual bool RemoveBuddy(const QorString& jid, const QorString& text) = 0; // 33
    virtual bool CanRemoveBuddy(const QorString& jid) = 0;          // 34
    virtual bool IsFavoriteBuddy(const QorString& jid) = 0;         // 35
    virtual bool IsContactInMyGroups(const QorString& jid, QorString& groupName) = 0; // 36
    // Whether the JID is one of the user's contacts.
    virtual bool IsMyBuddy(const QorString& jid, int32_t flags, int32_t extra) = 0; // 37
    virtual bool IsCompanyContact(const QorString& jid) = 0;        // 38
    virtual bool IsPhoneContact(const QorString& jid) = 0;          // 39
    virtual bool IsAutoAcceptBuddy(const QorString& jid) = 0;       // 40
    virtual bool IsVelaRoomContact(const QorString& jid) = 0;       // 41
    virtual bool RefreshBuddyVCard(const QorString& jid, bool rightNow) = 0; // 42
    virtual bool SearchBuddiesByKey(const QorString& key, JIDList& jids, QorString& text, int32_t limit) = 0; // 43
    virtual bool GetCompanyBuddies(JIDList& jids) = 0;              // 44
    // Mode 0: by name.
    virtual bool SortIDs(const JIDList& ids, int32_t mode, JIDList& sorted, QorString& text) = 0; // 45
    // Use separate vectors for ids and sorted. The input is a const reference, not a copy, so if
    // both named the same vector, writing the result would change the input while it is being
    // read.
    virtual bool SortSessionIDs(const JIDList& ids, JIDList& sorted, bool& flag) = 0; // 46
    virtual bool OrderLastOpenedSessions(const JIDList& ids, JIDList& sorted, int32_t& value) = 0; // 47
    virtual bool SortGroupIDs(const JIDList& ids, JIDList& sorted, bool& flag) = 0; // 48
    // Buddy groups (IVelaBuddyGroup) divide up the contact list, while IVelaGroup is the group
    // behind a group chat. Both are found by a QorString ID, so an ID of one kind passed to the
    // other's lookup compiles without complaint.
    virtual uint32_t GetBuddyGroupCount() = 0;                      // 49
    virtual IVelaBuddyGroup* GetBuddyGroupAt(uint32_t index) = 0;   // 50
    virtual IVelaBuddyGroup* GetBuddyGroupByID(const QorString& groupId) = 0; // 51
    virtual IVelaBuddyGroup* GetFavoriteBuddyGroup() = 0;           // 52
    virtual IVelaBuddyGroup* GetBuddyGroupByType(int32_t type) = 0; // 53
    virtual bool GetRoomBuddyGroups(std::vector<IVelaBuddyGroup*>& groups) = 0; // 54
    virtual bool IsLargeGroup() = 0;                                // 55
    virtual uint32_t GetGroupCount() = 0;                           // 56
    virtual IVelaGroup* GetGroupAt(uint32_t index) = 0;             // 57
    virtual IVelaGroup* GetGroupByID(const QorString& groupId) = 0; // 58
    virtual bool CreateGroup(const JIDList& jids, const QorString& name, QorString& first, QorString& second, int32_t& number) = 0; // 59
    // Useful for an early answer, but it does not replace handling reason 1 from CreateGroupChat:
    // the name may be taken between the check and the creation.
    virtual bool IsGroupNameTaken(const QorString& name) = 0;       // 60
    // Reason 1: a group with the name exists.
    virtual uint32_t CreateGroupChat(const GroupChatCreate_s& parameters, QorString& requestId, QorString& groupId, int32_t& reason) = 0; // 61
    virtual bool RenameGroup(const QorString& groupId, const QorString& name) = 0; // 62
    virtual bool DeleteGroup(const QorString& groupId) = 0;         // 63
    virtual bool AddBuddiesToGroup(const QorString& groupId, const JIDList& jids) = 0; // 64
    virtual bool RemoveBuddyFromGroupChat(const QorString& groupId, const QorString& jid) = 0; // 65
    virtual bool DisbandGroup(const QorString& groupId) = 0;        // 66
    virtual bool AssignGroupAdmins(const QorString& groupId, const JIDList& jids) = 0; // 67
    virtual bool AssignGroupAdminsV2(const QorString& groupId, const JIDList& jids) = 0; // 68
    // Note that value is a reference the call can write, while options after it is plain input;
    // both are int32_t, so two swapped variables would still compile.
    virtual bool EditGroup(const QorString& groupId, const QorString& name, const JIDList& members, int32_t& value, int32_t options) = 0; // 69
    virtual bool RefreshGroupInfo(const QorString& groupId) = 0;    // 70
    virtual uint32_t GetSessionCount() = 0;                         // 71
    // Keep the session ID rather than this pointer across events, and look the session up again
    // with GetSessionByID, which returns null once it is gone. Indexes are no substitute, as a
    // position can come to mean another session.
    virtual IVelaChatSession* GetSessionAt(uint32_t index) = 0;     // 72
    // Null once the session is gone.
    virtual IVelaChatSession* GetSessionByID(const QorString& sessionId) = 0; // 73
    // Also finds sessions not yet listed; null when there is none.
    virtual IVelaChatSession* FindSessionByID(const QorString& sessionId) = 0; // 74
    // Takes no session, so it speaks for the messenger as a whole;
    // IVelaChatSession::GetUnreadMessageCount answers for one session. Messages marked unread have
    // their own count in the next method.
    virtual uint32_t GetUnreadMessageCount() = 0;                   // 75
    virtual uint32_t GetMarkedUnreadMessageCount() = 0;             // 76
    virtual bool DeleteSession(const QorString& sessionId, bool alsoLocalCache) = 0; // 77
    virtual bool SearchSessionsLastMessageCtx(const JIDList& sessionIds) = 0; // 78
    virtual int32_t SyncSessionHistory(const QorString& sessionId, QorString& requestId, int64_t time, int32_t count) = 0; // 79
    // Here requestId comes first and is writable, whereas SyncSessionHistory takes the session ID
    // first. Arguments given in that other order still compile when the session ID is a non-const
    // string, and the call could then overwrite it.
    virtual bool SearchMessageContext(QorString& requestId, const QorString& sessionOrSenderId, int64_t time, int32_t count) = 0; // 80
    virtual bool JumpToMessage(QorString& requestId, const JumpToMessageRequest_s& request) = 0; // 81
    virtual bool MatchGroupsByKey(const QorString& key, JIDList& groupIds) = 0; // 82
    virtual bool IsBuddyGroupExpanded(const QorString& groupId) = 0; // 83
    virtual bool IsGroupChatExpanded(const QorString& groupId) = 0; // 84
    virtual bool GetExpandedBuddyGroups(JIDList& groupIds) = 0;     // 85
    virtual bool GetExpandedGroupChats(JIDList& groupIds) = 0;      // 86
    // Sets the state outright rather than toggling it, so pass false to collapse.
    // IsBuddyGroupExpanded reads one group back and GetExpandedBuddyGroups lists them; group chats
    // have a parallel trio.
    virtual bool ExpandBuddyGroup(const QorString& groupId, bool expanded) = 0; // 87
    virtual bool ExpandGroupChat(const QorString& groupId, bool expanded) = 0; // 88
    virtual bool IsGroupMemberListHidden(const QorString& groupId) = 0; // 89
    virtual bool HideGroupMemberList(const QorString& groupId, bool hidden) = 0; // 90
    virtual bool IsSessionBlocked(const QorString& sessionId) = 0;  // 91
    // The flag covers both directions, with false lifting the block. Contacts differ, having
    // BlockContacts and UnblockContacts as separate calls that take lists.
    virtual bool BlockSession(const QorString& sessionId, bool blocked) = 0; // 92
    // 2 blocks every message notification, 1 allows them.
    virtual bool SetMessageNotificationMode(int32_t& mode) = 0;     // 93
    // Both mode calls take a non-const reference, so the setter needs a variable as well: passing
    // the literal 2 to SetMessageNotificationMode does not compile. Since the setter can write to
    // that variable, don't rely on it keeping its value.
    virtual bool GetMessageNotificationMode(int32_t& mode) = 0;     // 94
    virtual bool IsGroupSavedToContacts(const QorString& groupId) = 0; // 95
    virtual bool SaveGroupToContacts(const QorString& groupId, bool saved) = 0; // 96
    virtual bool GetLastOpenedSessions(JIDList& sessionIds) = 0;    // 97
    virtual bool ClearLastOpenedSessions() = 0;                     // 98
    // Pass false for open to record that a session is no longer open; ClearLastOpenedSessions
    // drops the whole list that GetLastOpenedSessions returns.
    virtual bool SetLastOpenedSession(const QorString& sessionId, bool open) = 0; // 99
    virtual bool GetBlockedContacts(JIDList& jids) = 0;             // 100
    virtual bool IsUserBlocked(const QorString& jid) = 0;           // 101
    virtual bool BlockContacts(const JIDList& jids) = 0;            // 102
    virtual bool UnblockContacts(const JIDList& jids) = 0;          // 103
    virtual bool SetSignature(const QorString& signature, QorString& requestId) = 0; // 104
    virtual bool GetUserProfile(const QorString& jid, QorString& profile) = 0; // 105
    // The extension of a message whose send failed goes back to the messenger.
    virtual void TakeBackMessageExtension(void* extension) = 0;     // 106
    // Fills the message ID when it is empty.
    virtual bool InsertSystemMessage(const QorString& sessionId, const QorString& buddyId, const QorString& body, Qor::Time time, int32_t type, int32_t isRead, QorString& messageId, int64_t serverSideTime, int64_t previousMessageTime) = 0; // 107
    virtual bool OnMeetingLeft(int64_t meetingNumber) = 0;          // 108
    virtual bool OnCallMissed(int64_t number) = 0;                  // 109
    virtual bool ClearAllMessages() = 0;                            // 110
    virtual bool DownloadMessageFile(const QorString& sessionId, const QorString& messageId, const QorString& path) = 0; // 111
    // Transfers are named by session ID and message ID together, in that order, and not by a
    // requestId. Pausing, resuming and cancelling must use the same pair that was given to
    // DownloadMessageFile.
    virtual bool PauseTransfer(const QorString& sessionId, const QorString& messageId) = 0; // 112
    virtual bool ResumeTransfer(const QorString& sessionId, const QorString& messageId) = 0; // 113
    virtual bool CancelTransfer(const QorString& sessionId, const QorString& messageId) = 0; // 114
    // The bool and the int32_t at the end convert into each other implicitly, so swapping them
    // compiles; the int32_t before requestId is a separate value again. Count the arguments with
    // care when adding a call.
    virtual int32_t DownloadFileByURL(const QorString& url, const QorString& path, int32_t first, QorString& requestId, bool isFromVela, int32_t last) = 0; // 115
    virtual int32_t DownloadFileForCodeSnippetEdit(const QorString& webFileId, const QorString& path, QorString& requestId, uint64_t size) = 0; // 116
    virtual uint32_t GetUnreadRequestCount() = 0;                   // 117
    virtual uint32_t GetPendingRequestCount(int32_t kind) = 0;      // 118
    virtual uint32_t GetContactRequestCount() = 0;                  // 119
    // The index is signed although GetContactRequestCount returns uint32_t, so convert the count
    // once and loop with an int32_t to avoid a mixed comparison.
    virtual IVelaSubscribeRequest* GetContactRequestAt(int32_t index) = 0; // 120
    // Identifies the request by position. To delete several, go from the highest index to the
    // lowest: if 1 and 3 are to go and later entries move up, deleting 1 first would leave the old
    // entry 4 at position 3.
    virtual bool DeleteContactRequest(int32_t index) = 0;           // 121
    virtual bool MarkAllRequestsRead() = 0;                         // 122
    // 1: chat is allowed.
    virtual int32_t GetChatOption() = 0;                            // 123
    virtual QorString GetEmojiData() = 0;                           // 124
    // 1: local storage is on, for the time given.
    virtual int32_t GetLocalStorageRetention(int64_t& years, int64_t& months, int64_t& days) = 0; // 125
    // The option getters return numbers rather than bools. Compare against a specific value, as
    // GetChatOption does with 1, instead of testing for non-zero.
    virtual int32_t GetIMSettingsEditableOption() = 0;              // 126
    virtual int32_t GetCodeSnippetOption() = 0;                     // 127
    virtual int32_t GetScreenCaptureOption() = 0;                   // 128
    virtual int32_t GetGiphyOption() = 0;                           // 129
    virtual int32_t GetMyE2EOption() = 0;                           // 130
    virtual int32_t GetMyE2EState() = 0;                            // 131
    virtual uint32_t GetE2EAutoSignoutMinutes() = 0;                // 132
    virtual bool GetSessionState(const QorString& sessionId, int32_t& state) = 0; // 133
    virtual bool CheckFTE(const QorString& jid) = 0;                // 134
    // 37: the message cannot be decoded.
    virtual int32_t TryDecodeMessage(const QorString& sessionId, const QorString& messageId) = 0; // 135
    // 0 on success; the second out text is the new message's ID.
    virtual int32_t SendMessage(const ChatSendMessage_s& message, std::vector<QorString>& outTexts) = 0; // 136
    virtual bool SyncAllContactRequestsAsRead() = 0;                // 137
    // Returns a bool, while SendMessage and GetCachedTrendingGiphyIDs return 0 on success. A
    // condition copied from one style to the other is therefore reversed: if (SendMessage(...)) is
    // entered on failure.
    virtual bool SearchMessages(const MessageSearchRequest_s& request, QorString& requestId) = 0; // 138
    virtual int32_t SearchGiphy(const GiphyRequest_s& request, QorString& requestId) = 0; // 139
    virtual int32_t GetTrendingGiphy(const GiphyRequest_s& request, QorString& requestId) = 0; // 140
    // Takes the GIF's ID and not the requestId that DownloadGiphy fills in. Both are QorString, so
    // passing the wrong one is not caught at compile time.
    virtual int32_t CancelGiphyDownload(const QorString& giphyId) = 0; // 141
    virtual int32_t DownloadGiphy(const GiphyDownload_s& giphy, QorString& requestId) = 0; // 142
    virtual int32_t GetGiphyInfo(const QorString& giphyId, GiphyInfo_s& info) = 0; // 143
    // Takes the same message structure and output vector as SendMessage. There the new ID is the
    // second text, outTexts[1], so make sure the vector holds at least two entries before reading
    // it.
    virtual int32_t SendGiphyMessage(const ChatSendMessage_s& message, std::vector<QorString>& outTexts) = 0; // 144
    virtual int32_t IsGiphyFileExist(const QorString& giphyId, int32_t& value) = 0; // 145
    // 0 on success.
    virtual int32_t GetCachedTrendingGiphyIDs(JIDList& giphyIds) = 0; // 146
    // The output list comes before the input session ID, unlike GetSessionState and most other
    // calls here that take an ID.
    virtual bool GetRobotCommands(std::vector<RobotCommand_s>& commands, const QorString& sessionId) = 0; // 147
    virtual int32_t EditCodeSnippetMessage(const CodeSnippetEdit_s& edit, QorString& requestId) = 0; // 148
    virtual int32_t GoOffline() = 0;                                // 149
    virtual int32_t ResumeFromOffline() = 0;                        // 150
    // The style list of one outgoing message (emoji ranges of its body): new
    // and empty, owned by the caller until handed to a send or an edit.
    virtual MessageExtension_s* CreateMessageStyleList() = 0;        // 151
    // Adds a copy of the item at the list's end.
    virtual bool AppendMessageStyleItem(MessageExtension_s* list, const MessageStyleItem_s& item) = 0; // 152
    // The list's items, in order.
    virtual bool GetMessageStyleItems(const MessageExtension_s* list, std::vector<MessageStyleItem_s>& items) = 0; // 153
    // Destroys a list that was not handed over.
    virtual void DestroyMessageStyleList(MessageExtension_s* list) = 0; // 154

protected:
    // New methods belong after slot 154. One inserted before GetSessionCount, for example, would
    // push it from 71 to 72, where callers built with the old order expect GetSessionAt, and they
    // would take a count for a pointer.
    IVelaMessenger() = default;
    IVelaMessenger(const IVelaMessenger&) = default;
    IVelaMessenger& operator=(const IVelaMessenger&) = default;
    ~IVelaMessenger() = default;
};
