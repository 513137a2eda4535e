/*
 * Declares a callback table with no data of its own: the messenger calls in, and the implementer
 * reacts. The events return void, so a receiver cannot refuse one or answer through it. Many calls
 * carry just ids or nothing, which leaves the receiver to read the changed data elsewhere; others
 * bring full records. Outcomes of requests come back as later events, often matched by a request
 * id and judged by a result code. The number after each declaration is its slot, so caller and
 * implementer must be built against the same order: inserting, removing or moving one method
 * shifts the slots after it.
 */
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <vector>

#include "business/InvitationItem.h"
#include "business/MessengerUIRecords.h"
#include "qorlib/QorString.h"
#include "qorlib/Time.h"

namespace ns_vela_messager {

// Everything the messenger reports to the pre-meeting module: connection and
// presence, contacts and their groups, subscriptions, group chats, sessions
// and messages, calls, files and transfers, search, encryption, profiles and
// GIFs. Implemented by the module's messaging sink and registered with the
// messenger; called on the main thread, by position. The events the module
// does not use keep their place with an empty body. The destructor comes
// last, after the events.
class IVelaMessengerUI {
public:
    using QorString = Qor::CStringT<char>;
    using IDList = std::vector<QorString>;
    using IDSet = std::set<QorString>;
    // Session ID to message ID, ordered by session ID.
    using SessionMessages = std::map<QorString, QorString>;

    // ---- Connection, presence, contacts and their groups ----
    virtual void OnDataReady() = 0;                                                        // 0
    virtual void OnConnectingBegin() = 0;                                                  // 1
    // An override must repeat the parameter types exactly. `error` is unsigned here while many
    // later events pass `int32_t result`; with the wrong one the class declares a new method and
    // this one stays pure, so the implementer remains abstract.
    virtual void OnConnectReturn(uint32_t error) = 0;                                      // 2
    virtual void OnMyPresenceChanged() = 0;                                                // 3
    virtual void OnBuddyListUpdated() = 0;                                                 // 4
    // The number in a placeholder's name is one more than its slot: `Unused6` sits in slot 5 and
    // `Unused124` in slot 123. Count by the trailing comment, not by the name. Deleting this line
    // would move `OnBuddyInfoUpdated` from 6 to 5 and shift the later events with it.
    virtual void Unused6() { }                                                             // 5
    virtual void OnBuddyInfoUpdated(const QorString& jid) = 0;                             // 6
    virtual void Unused8() { }                                                             // 7
    virtual void OnLargeBuddiesOnline() = 0;                                               // 8
    // Passes group ids without names, so a receiver that wants to show what was removed must still
    // hold its own copy of the names.
    virtual void OnBuddyGroupsRemoved(const IDList& groupIDs) = 0;                         // 9
    virtual void OnBuddyPresenceUpdated(const QorString& jid) = 0;                         // 10
    virtual void OnBuddyGroupAdded(const QorString& groupID) = 0;                          // 11
    virtual void OnBuddyGroupInfoUpdated(const QorString& groupID) = 0;                    // 12
    // Has the same parameter list as the removal event that follows. Swapping the two declarations
    // on one side would still compile, but additions would then arrive as removals.
    virtual void OnBuddyGroupMembersAdded(const QorString& groupID, const IDList& jids) = 0; // 13
    virtual void OnBuddyGroupMembersRemoved(const QorString& groupID, const IDList& jids) = 0; // 14
    virtual void OnBuddyGroupsReloaded(const std::vector<BuddyGroupRecord_s>& groups) = 0; // 15
    // A set holds each id once and iterates in the order of the ids, so neither duplicates nor a
    // display order can be expected from `groupIDs`.
    virtual void OnBuddyGroupsListed(const QorString& jid, const IDSet& groupIDs) = 0;     // 16
    virtual void OnBuddiesPresenceUpdated(const IDList& jids, const IDList& moreJids) = 0;  // 17
    // The second list is a `std::list`, which has no indexing and must be walked. Keep the
    // separate name instead of overloading the event before it: some compilers group overloaded
    // virtual methods in the table, which would break the numbering by declaration order.
    virtual void OnBuddiesPresenceUpdatedInList(const IDList& jids, const std::list<QorString>& moreJids) = 0; // 18
    virtual void OnBuddiesPresenceUpdatedAll(const IDList& jids) = 0;                      // 19
    virtual void OnBuddiesPresenceRefreshed(const std::list<QorString>& jids) = 0;         // 20
    virtual void OnSubscribedPresenceExpired(const IDList& jids, int32_t kind) = 0;        // 21
    virtual void OnBuddyAddedToGroup(const QorString& jid, int32_t result, const QorString& groupID) = 0; // 22
    virtual void OnContactRemoved(const QorString& jid, int32_t result) = 0;               // 23
    // There is no request id; the outcome is matched by the `jid` itself, and by `key` in the next
    // event. Two searches for the same value cannot be told apart from the arguments.
    virtual void OnSearchBuddyReturn(const QorString& jid, uint32_t result) = 0;           // 24
    virtual void OnSearchBuddyByKeyReturn(const QorString& key, uint32_t result) = 0;      // 25
    virtual void Unused27() { }                                                            // 26
    virtual void Unused28() { }                                                            // 27
    virtual void Unused29() { }                                                            // 28
    virtual void OnSubscribeRequest(const QorString& jid, const QorString& message) = 0;   // 29
    virtual void OnSubscriptionAccepted(const QorString& jid) = 0;                         // 30
    virtual void OnSubscriptionDenied(const QorString& jid) = 0;                           // 31
    virtual void Unused33() { }                                                            // 32
    virtual void OnSubscribeRequestUpdated(const QorString& jid) = 0;                      // 33

    // ---- Group chats ----
    virtual void OnGroupCreated(const QorString& requestID, int32_t result, const QorString& owner,
                                const QorString& groupID, Qor::Time time, const IDList& notInvited,
                                const QorString& messageID, int64_t serverSideTime, int64_t prevMsgTime) = 0; // 34
    // Brings the new name but not the old one, so a receiver that shows both must read its stored
    // name before overwriting it. `serverSideTime` and `prevMsgTime` are neighbours of the same
    // type here and in the other group events that carry them; exchanging them would compile
    // unnoticed.
    virtual void OnGroupRenamed(int32_t result, const QorString& owner, const QorString& groupID,
                                const QorString& newName, Qor::Time time, const QorString& messageID,
                                int64_t serverSideTime, int64_t prevMsgTime) = 0;                 // 35
    virtual void Unused37() { }                                                            // 36
    // Unlike a rename, this carries no message id and no server times, and its `result` is
    // unsigned.
    virtual void OnGroupDeleted(uint32_t result, const QorString& owner, const QorString& groupID, Qor::Time time) = 0; // 37
    // One call reports two outcomes in lists of the same type. With `added` = {a, b} and
    // `notInvited` = {c}, a receiver that handles just the first list loses c.
    virtual void OnGroupMembersAdded(int32_t result, const QorString& owner, const QorString& groupID,
                                     const std::vector<GroupMember_s>& added, Qor::Time time,
                                     const std::vector<GroupMember_s>& notInvited, const QorString& messageID,
                                     int64_t serverSideTime, int64_t prevMsgTime) = 0;            // 38
    // Reports a single member by id, whereas the next event brings a vector of member records. The
    // two forms have separate slots, so handling one does not cover the other.
    virtual void OnGroupMemberRemoved(int32_t result, const QorString& owner, const QorString& groupID,
                                      const QorString& removedJID, Qor::Time time, const QorString& messageID,
                                      int64_t serverSideTime, int64_t prevMsgTime) = 0;           // 39
    virtual void OnGroupMembersRemoved(int32_t result, const QorString& owner, const QorString& groupID,
                                       const std::vector<GroupMember_s>& removed, Qor::Time time,
                                       const QorString& messageID, int64_t serverSideTime, int64_t prevMsgTime) = 0; // 40
    // The group's name comes along, so the notice can be shown without looking up a group that may
    // already be gone. There is no result to test.
    virtual void OnGroupDeletedByAdmin(const QorString& groupID, const QorString& groupName, Qor::Time time) = 0; // 41
    virtual void OnGroupRemoved(uint32_t result, const QorString& owner, const QorString& groupID, int32_t reason,
                                Qor::Time time) = 0;                                               // 42
    virtual void OnGroupAdminChanged(int32_t result, const QorString& owner, const QorString& groupID,
                                     const IDList& newAdmins, Qor::Time time, const QorString& messageID,
                                     int64_t serverSideTime, int64_t prevMsgTime) = 0;            // 43
    virtual void OnGroupInfoChanged(const QorString& sessionID) = 0;                       // 44
    virtual void Unused46() { }                                                            // 45

    // ---- Sessions, messages and calls ----
    virtual void OnChatSessionListUpdated() = 0;                                           // 46
    // Neither this event nor the one before it says which session is concerned, so the receiver
    // has to reread the list as a whole.
    virtual void OnChatSessionListChanged() = 0;                                           // 47
    virtual void OnGroupSessionChanged(const QorString& sessionID, int32_t change) = 0;    // 48
    virtual void OnUnreadCountsChanged() = 0;                                              // 49
    virtual void OnSessionNoticed(const QorString& sessionID) = 0;                         // 50
    virtual void Unused52() { }                                                            // 51
    virtual void OnLastMessagesChanged() = 0;                                              // 52
    virtual void OnMyJIDUpdated() = 0;                                                     // 53
    virtual void OnMessageSent(const QorString& sessionID, const QorString& messageID, uint32_t result) = 0; // 54
    // This event, the one before it and the one after it share one parameter list, so the compiler
    // cannot catch a handler body placed under the wrong one.
    virtual void Confirm_FileDownloaded(const QorString& sessionID, const QorString& messageID, uint32_t result) = 0; // 55
    virtual void Confirm_PreviewPicFileDownloaded(const QorString& sessionID, const QorString& messageID,
                                                  uint32_t result) = 0;                    // 56
    // The map is keyed by session, so one call can name at most one message per session: {s1: m1,
    // s2: m2} fits, but m1 and m2 of the same s1 do not. The single `result` applies to the whole
    // map.
    virtual void OnFilesDownloaded(const SessionMessages& messages, int32_t result) = 0;   // 57
    // Brings three ids of the same type, in the order session, sender, message. The message's
    // content is not passed and has to be fetched with them.
    virtual void OnMessageReceived(const QorString& sessionID, const QorString& senderJID,
                                   const QorString& messageID) = 0;                        // 58
    virtual void OnInputStateChanged(const QorString& sessionID, uint32_t state) = 0;      // 59
    virtual void Unused61() { }                                                            // 60
    // The record comes by reference, and nothing here promises that it outlives the call; copy
    // whatever is needed later.
    virtual void OnCallAction(const CallActionInfo_s& call) = 0;                           // 61
    // `error` and `count` are adjacent integers of the same type, with the error first. Check it
    // before relying on the count.
    virtual void Confirm_HistoryReqComplete(const QorString& requestID, const QorString& sessionID, int32_t error,
                                            int32_t count) = 0;                            // 62
    virtual void OnCallReceived(const QorString& sessionID, const QorString& senderJID,
                                const InvitationItem& item) = 0;                           // 63

    // ---- Files and transfers ----
    virtual void Unused65() { }                                                            // 64
    virtual void OnFileMessageSent(const QorString& sessionID, const QorString& messageID, uint32_t result) = 0; // 65
    // The speed is in bits: 8,000,000 means 1,000,000 bytes per second. `completedSize` is signed
    // and ends at 2,147,483,647, while the upload event in slot 70 passes an unsigned value.
    virtual void OnFileDownloadProgress(const QorString& sessionID, const QorString& messageID, uint32_t ratio,
                                        int32_t completedSize, int32_t bitsPerSecond) = 0; // 66
    virtual void Unused68() { }                                                            // 67
    // Identified by request and file, not by session and message as in slot 66. The types are
    // identical, so a shared handler would mistake one pair of ids for the other.
    virtual void OnWebFileDownloadProgress(const QorString& requestID, const QorString& fileID, uint32_t ratio,
                                           int32_t completedSize, int32_t bitsPerSecond) = 0; // 68
    virtual void Unused70() { }                                                            // 69
    // No file id is given during an upload. Match progress by `requestID`, and take the
    // `webFileID` that `OnUploadDone` brings under its own `requestID`.
    virtual void OnUploadProgress(const QorString& requestID, uint32_t ratio, uint32_t completedSize,
                                  uint32_t bitsPerSecond) = 0;                             // 70
    virtual void OnDownloadTimeout(const QorString& sessionID, const QorString& messageID) = 0; // 71
    virtual void OnUploadTimeout(const QorString& sessionID, const QorString& messageID) = 0; // 72
    virtual void OnDownloadByFileIDTimeout(const QorString& requestID, const QorString& fileID) = 0; // 73
    virtual void Unused75() { }                                                            // 74
    virtual void Unused76() { }                                                            // 75
    virtual void OnAddonImageDownloaded(const QorString& requestID, uint32_t result) = 0;  // 76
    virtual void OnFileDeleted(const QorString& requestID, const QorString& fileID, uint32_t result) = 0; // 77
    virtual void OnFileShared(const QorString& requestID, const QorString& fileID, int32_t shareKind,
                              const QorString& sessionID, const QorString& messageID, uint32_t result) = 0; // 78
    // Names the file by its message, with no file id, and puts `shareKind` fourth where the event
    // before it has it third.
    virtual void OnFileMessageShared(const QorString& requestID, const QorString& sessionID,
                                     const QorString& messageID, int32_t shareKind, uint32_t result) = 0; // 79
    // `result` is signed here but unsigned in the two sharing events before it. A test such as
    // `result < 0` can succeed here and never there.
    virtual void OnFileUnshared(const QorString& requestID, const QorString& fileID, int32_t result) = 0; // 80
    virtual void OnUploadDone(const QorString& requestID, const QorString& webFileID, int32_t result) = 0; // 81
    virtual void OnWebFileDownloaded(const QorString& requestID, const QorString& fileID, int32_t result) = 0; // 82
    virtual void OnFilePreviewDownloaded(const QorString& requestID, const QorString& fileID, int32_t result) = 0; // 83
    // Shares its parameter list with `OnQuerySharedWithMeReturn`, so what was queried shows in the
    // event called, not in the arguments. The files come as ids alone.
    virtual void OnQueryMyFilesReturn(const QorString& requestID, int32_t result, const IDList& fileIDs,
                                      int64_t timeStamp) = 0;                              // 84
    virtual void OnQuerySessionFilesReturn(const QorString& requestID, const QorString& sessionID, int32_t result,
                                           const IDList& fileIDs, int64_t timeStamp) = 0;  // 85
    virtual void OnQuerySharedWithMeReturn(const QorString& requestID, int32_t result, const IDList& fileIDs,
                                           int64_t timeStamp) = 0;                         // 86
    virtual void Unused88() { }                                                            // 87
    // Here `result` precedes the ids, unlike in the neighbouring request events, and the new name
    // is not passed.
    virtual void OnFileRenamed(int32_t result, const QorString& requestID, const QorString& fileID) = 0; // 88
    virtual void OnFileStatusChanged(const QorString& fileID, int32_t status) = 0;         // 89
    virtual void OnNewFileSharedWithMe(const QorString& fileID, const QorString& sessionID) = 0; // 90
    virtual void OnNewPersonalFile(const QorString& fileID, int32_t kind) = 0;             // 91
    // Concerns a file's message, keyed by session and message; the deletion in slot 77 is keyed by
    // request and file.
    virtual void OnFileMessageDeleted(const QorString& sessionID, const QorString& messageID) = 0; // 92
    virtual void OnFileActionByOther(const FileActionInfo_s& action) = 0;                  // 93
    // As in slot 57, the map allows one message per session. `result` and `reason` are neighbours
    // of the same type, with the result first.
    virtual void OnCodeSnippetEditReturn(const QorString& editRequestID, const QorString& webFileID, int32_t result,
                                         int32_t reason, const SessionMessages& messages) = 0; // 94

    // ---- Search, history, encryption, profiles, GIFs ----
    virtual void OnFileSearchReturn(const QorString& requestID, uint32_t result,
                                    const std::vector<FileSearchResult_s>& files) = 0;     // 95
    virtual void OnMessageSearchReturn(const QorString& requestID, uint32_t result,
                                       const std::vector<MessageSearchResult_s>& messages) = 0; // 96
    virtual void Unused98() { }                                                            // 97
    // The set iterates in the order of the ids, which need not be the order of the chat; a
    // receiver that shows the messages must sort them itself.
    virtual void OnMessageContextReturn(const QorString& key, const QorString& requestID, const QorString& sessionID,
                                        const IDSet& messageIDs) = 0;                      // 98
    virtual void Unused100() { }                                                           // 99
    virtual void OnHistorySynced(const HistorySyncInfo_s& history) = 0;                    // 100
    virtual void Unused102() { }                                                           // 101
    virtual void Unused103() { }                                                           // 102
    virtual void Unused104() { }                                                           // 103
    // The old state is signed and the new one unsigned. Comparing them directly converts the old
    // one, so -1 would become 4,294,967,295; convert deliberately first.
    virtual void OnE2ESessionStateUpdate(const QorString& sessionID, int32_t oldState, uint32_t newState) = 0; // 104
    // Gives just the new state, so a receiver that reacts to a transition must remember the
    // previous one per message.
    virtual void E2E_MessageStateUpdate(const QorString& sessionID, const QorString& messageID, uint32_t newState) = 0; // 105
    virtual void Unused107() { }                                                           // 106
    virtual void OnE2EKeyBindingFailed(const QorString& sessionID, const IDList& ids) = 0; // 107
    virtual void OnVCardReady(const QorString& jid) = 0;                                   // 108
    virtual void OnMessageRecalled(const RecallMessageInfo_s& recall, int32_t result) = 0; // 109
    // The outcome is a `bool` here but an integer code in the recall event before it. The two
    // cannot share a test: a code of 0 converts to `false`.
    virtual void OnMessageEdited(const EditMessageInfo_s& edit, bool result) = 0;          // 110
    virtual void Unused112() { }                                                           // 111
    virtual void Unused113() { }                                                           // 112
    // Has the same parameter list as the next event, so only the slot tells the two apart.
    virtual void OnBlockListChanged(const IDList& jids) = 0;                               // 113
    virtual void OnBlockListUpdated(const IDList& jids) = 0;                               // 114
    virtual void OnProfileDownloaded(const UserProfileInfo_s& profile) = 0;                // 115
    virtual void OnGiphyInfoReturn(const GiphyInfoResult_s& info) = 0;                     // 116
    // Uses the same record type as the event before it, so a receiver that treats them differently
    // must note which event was called.
    virtual void OnGiphyTrendingReturn(const GiphyInfoResult_s& info) = 0;                 // 117
    virtual void OnGiphyDownloaded(const GiphyDownloadResult_s& download) = 0;             // 118
    virtual void Unused120() { }                                                           // 119
    virtual void OnOutdatedHistoryRemoved(const IDList& sessionIDs) = 0;                   // 120
    virtual void Unused122() { }                                                           // 121
    virtual void Unused123() { }                                                           // 122
    // The last placeholder keeps the destructor at its numbered position.
    virtual void Unused124() { }                                                           // 123

    // Takes two numbers because the Itanium C++ ABI gives a virtual destructor two table entries,
    // one that destroys the object and one that also frees it. Being public and virtual, it lets a
    // `delete` through this interface run the implementer's destructor.
    virtual ~IVelaMessengerUI() = default;                                                 // 124, 125
};

} // namespace ns_vela_messager
