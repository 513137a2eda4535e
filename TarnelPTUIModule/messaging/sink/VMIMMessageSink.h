/*
 * Declares the receiver that the messenger services call into, with one overridden function per
 * event. Control enters through those functions, which run on the caller's thread; a handler
 * filters and converts its arguments and then reaches for the bridge or the notification center.
 * Events flow only between registerSink() and unregisterSink() for the services these two cover,
 * and the destructor makes the second call itself. The weak bridge pointer is the only state, so
 * handlers do not depend on what earlier events left in the sink. Some handlers call others, so
 * changing one can alter several events.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "business/IVelaMessengerUI.h"
#include "business/MessengerServiceSinks.h"

class VMIMMsgSinkWrapper;

// The one object through which the messenger and four of its services
// (public-room search, link crawler, group-member reader, unsupported
// messages) report messaging events to the module. It keeps nothing but the
// bridge that made it: each event is converted and then posted as a kIM_
// notification, handed to the bridge, or written into a conversation as a
// system message. Every event runs to its end on the calling (main) thread.
class VMIMMessageSink : public ns_vela_messager::IVelaMessengerUI,
                        public ns_vela_messager::IVelaPublicRoomSearchSink,
                        public ns_im_crawler::CrawlerUICallback,
                        public ns_vela_messager::AsynReadGroupMemberUICallback,
                        public ns_unsupport_message::UnsupportMessageUICallBack {
public:
    // The bridge owns the sink; the sink does not keep it alive.
    explicit VMIMMessageSink(std::weak_ptr<VMIMMsgSinkWrapper> bridge);
    // Unregisters, then forgets the bridge.
    ~VMIMMessageSink() override;
    // Copies are ruled out because the services point at this very object, and because destroying
    // a copy would unregister the original.
    VMIMMessageSink(const VMIMMessageSink&) = delete;
    VMIMMessageSink& operator=(const VMIMMessageSink&) = delete;

    // Hands the messenger, the link crawler, the group-member reader and the
    // unsupported-message service their part of the sink, each only when the
    // application interface and the service exist.
    void registerSink();
    // Hands the same services a null sink, and forgets the user's own JID
    // that the messenger facade keeps, since the next sign-in may be another
    // user's.
    void unregisterSink();
    // Null once the bridge is gone, so callers test the result. Holding the returned pointer for
    // the length of an event keeps the bridge alive until the handler is done.
    std::shared_ptr<VMIMMsgSinkWrapper> bridge() const { return m_bridge.lock(); }

    // ---- The messenger's events ----
    void OnDataReady() override;
    // Posted, not sent to the bridge, so it goes out whether or not the bridge still exists.
    void OnConnectingBegin() override;
    // The code reaches the bridge as it came, zero included; success and failure are not told
    // apart here.
    void OnConnectReturn(uint32_t error) override;
    void OnMyPresenceChanged() override;
    void OnBuddyListUpdated() override;
    void OnBuddyInfoUpdated(const QorString& jid) override;
    void OnLargeBuddiesOnline() override;
    // Empty IDs inside the list are left out, and the rest reach the bridge in one call, in their
    // order.
    void OnBuddyGroupsRemoved(const IDList& groupIDs) override;
    // The four bulk presence events below end here, one call per JID, so work added here is
    // multiplied: a list of 200 JIDs makes 200 bridge calls.
    void OnBuddyPresenceUpdated(const QorString& jid) override;
    void OnBuddyGroupAdded(const QorString& groupID) override;
    void OnBuddyGroupInfoUpdated(const QorString& groupID) override;
    // Also called by OnBuddyAddedToGroup() with a list of one. Only the group ID is required:
    // empty JIDs are left out, and the bridge is called even if none remain.
    void OnBuddyGroupMembersAdded(const QorString& groupID, const IDList& jids) override;
    void OnBuddyGroupMembersRemoved(const QorString& groupID, const IDList& jids) override;
    // Groups without an ID are skipped; the others are reported one at a time, in the order given.
    void OnBuddyGroupsReloaded(const std::vector<BuddyGroupRecord_s>& groups) override;
    void OnBuddyGroupsListed(const QorString& jid, const IDSet& groupIDs) override;
    void OnBuddiesPresenceUpdated(const IDList& jids, const IDList& moreJids) override;
    // Differs from the event above only in the container of the second list, which is copied into
    // an IDList before both are passed on to it.
    void OnBuddiesPresenceUpdatedInList(const IDList& jids, const std::list<QorString>& moreJids) override;
    void OnBuddiesPresenceUpdatedAll(const IDList& jids) override;
    void OnBuddiesPresenceRefreshed(const std::list<QorString>& jids) override;
    // The kind is not interpreted; observers find it under the key "type", next to the JIDs under
    // "array".
    void OnSubscribedPresenceExpired(const IDList& jids, int32_t kind) override;
    // Needs a zero result and both IDs. A failure is dropped, so nothing tells the bridge that the
    // addition did not happen.
    void OnBuddyAddedToGroup(const QorString& jid, int32_t result, const QorString& groupID) override;
    void OnContactRemoved(const QorString& jid, int32_t result) override;
    // Unlike a contact removal, a failed search is still reported: the result goes to the bridge
    // as it came, and only an empty JID stops it.
    void OnSearchBuddyReturn(const QorString& jid, uint32_t result) override;
    void OnSearchBuddyByKeyReturn(const QorString& key, uint32_t result) override;
    // A request with an empty message is dropped just like one with an empty JID, so a text is
    // needed for the bridge to hear of it.
    void OnSubscribeRequest(const QorString& jid, const QorString& message) override;
    void OnSubscriptionAccepted(const QorString& jid) override;
    void OnSubscriptionDenied(const QorString& jid) override;
    void OnSubscribeRequestUpdated(const QorString& jid) override;
    // Request, owner, group and message IDs share one type, so the compiler does not catch a
    // mix-up; the owner comes before the group, as in the other group events that carry both.
    void OnGroupCreated(const QorString& requestID, int32_t result, const QorString& owner, const QorString& groupID,
                        Qor::Time time, const IDList& notInvited, const QorString& messageID, int64_t serverSideTime,
                        int64_t prevMsgTime) override;
    void OnGroupRenamed(int32_t result, const QorString& owner, const QorString& groupID, const QorString& newName,
                        Qor::Time time, const QorString& messageID, int64_t serverSideTime,
                        int64_t prevMsgTime) override;
    void OnGroupDeleted(uint32_t result, const QorString& owner, const QorString& groupID, Qor::Time time) override;
    // Two lists of the same type stand on either side of the time: the added members first, those
    // not invited second. Swapping them would compile.
    void OnGroupMembersAdded(int32_t result, const QorString& owner, const QorString& groupID,
                             const std::vector<GroupMember_s>& added, Qor::Time time,
                             const std::vector<GroupMember_s>& notInvited, const QorString& messageID,
                             int64_t serverSideTime, int64_t prevMsgTime) override;
    void OnGroupMemberRemoved(int32_t result, const QorString& owner, const QorString& groupID,
                              const QorString& removedJID, Qor::Time time, const QorString& messageID,
                              int64_t serverSideTime, int64_t prevMsgTime) override;
    void OnGroupMembersRemoved(int32_t result, const QorString& owner, const QorString& groupID,
                               const std::vector<GroupMember_s>& removed, Qor::Time time, const QorString& messageID,
                               int64_t serverSideTime, int64_t prevMsgTime) override;
    void OnGroupDeletedByAdmin(const QorString& groupID, const QorString& groupName, Qor::Time time) override;
    void OnGroupRemoved(uint32_t result, const QorString& owner, const QorString& groupID, int32_t reason,
                        Qor::Time time) override;
    void OnGroupAdminChanged(int32_t result, const QorString& owner, const QorString& groupID,
                             const IDList& newAdmins, Qor::Time time, const QorString& messageID,
                             int64_t serverSideTime, int64_t prevMsgTime) override;
    // Serves two sources: the messenger, and OnGroupMembersRead(), which passes its session ID on
    // unchecked. An empty ID can therefore arrive here.
    void OnGroupInfoChanged(const QorString& sessionID) override;
    void OnChatSessionListUpdated() override;
    void OnChatSessionListChanged() override;
    void OnGroupSessionChanged(const QorString& sessionID, int32_t change) override;
    void OnUnreadCountsChanged() override;
    void OnSessionNoticed(const QorString& sessionID) override;
    void OnLastMessagesChanged() override;
    void OnMyJIDUpdated() override;
    void OnMessageSent(const QorString& sessionID, const QorString& messageID, uint32_t result) override;
    // The spelling has to match the base interface; renaming it after the On pattern here alone
    // would not compile, because override demands a base function of that name.
    void Confirm_FileDownloaded(const QorString& sessionID, const QorString& messageID, uint32_t result) override;
    void Confirm_PreviewPicFileDownloaded(const QorString& sessionID, const QorString& messageID,
                                          uint32_t result) override;
    void OnFilesDownloaded(const SessionMessages& messages, int32_t result) override;
    void OnMessageReceived(const QorString& sessionID, const QorString& senderJID,
                           const QorString& messageID) override;
    void OnInputStateChanged(const QorString& sessionID, uint32_t state) override;
    void OnCallAction(const CallActionInfo_s& call) override;
    void Confirm_HistoryReqComplete(const QorString& requestID, const QorString& sessionID, int32_t error,
                                    int32_t count) override;
    void OnCallReceived(const QorString& sessionID, const QorString& senderJID, const InvitationItem& item) override;
    void OnFileMessageSent(const QorString& sessionID, const QorString& messageID, uint32_t result) override;
    void OnFileDownloadProgress(const QorString& sessionID, const QorString& messageID, uint32_t ratio,
                                int32_t completedSize, int32_t bitsPerSecond) override;
    void OnWebFileDownloadProgress(const QorString& requestID, const QorString& fileID, uint32_t ratio,
                                   int32_t completedSize, int32_t bitsPerSecond) override;
    // Size and speed are unsigned here but signed in the two download events above. A value over
    // 2147483647 would turn negative if passed to code written for those.
    void OnUploadProgress(const QorString& requestID, uint32_t ratio, uint32_t completedSize,
                          uint32_t bitsPerSecond) override;
    void OnDownloadTimeout(const QorString& sessionID, const QorString& messageID) override;
    void OnUploadTimeout(const QorString& sessionID, const QorString& messageID) override;
    void OnDownloadByFileIDTimeout(const QorString& requestID, const QorString& fileID) override;
    void OnAddonImageDownloaded(const QorString& requestID, uint32_t result) override;
    void OnFileDeleted(const QorString& requestID, const QorString& fileID, uint32_t result) override;
    void OnFileShared(const QorString& requestID, const QorString& fileID, int32_t shareKind,
                      const QorString& sessionID, const QorString& messageID, uint32_t result) override;
    void OnFileMessageShared(const QorString& requestID, const QorString& sessionID, const QorString& messageID,
                             int32_t shareKind, uint32_t result) override;
    void OnFileUnshared(const QorString& requestID, const QorString& fileID, int32_t result) override;
    void OnUploadDone(const QorString& requestID, const QorString& webFileID, int32_t result) override;
    void OnWebFileDownloaded(const QorString& requestID, const QorString& fileID, int32_t result) override;
    void OnFilePreviewDownloaded(const QorString& requestID, const QorString& fileID, int32_t result) override;
    void OnQueryMyFilesReturn(const QorString& requestID, int32_t result, const IDList& fileIDs,
                              int64_t timeStamp) override;
    void OnQuerySessionFilesReturn(const QorString& requestID, const QorString& sessionID, int32_t result,
                                   const IDList& fileIDs, int64_t timeStamp) override;
    void OnQuerySharedWithMeReturn(const QorString& requestID, int32_t result, const IDList& fileIDs,
                                   int64_t timeStamp) override;
    void OnFileRenamed(int32_t result, const QorString& requestID, const QorString& fileID) override;
    void OnFileStatusChanged(const QorString& fileID, int32_t status) override;
    void OnNewFileSharedWithMe(const QorString& fileID, const QorString& sessionID) override;
    void OnNewPersonalFile(const QorString& fileID, int32_t kind) override;
    void OnFileMessageDeleted(const QorString& sessionID, const QorString& messageID) override;
    void OnFileActionByOther(const FileActionInfo_s& action) override;
    // Result and reason are neighbours of the same integer type, so take care with their order
    // when passing them on.
    void OnCodeSnippetEditReturn(const QorString& editRequestID, const QorString& webFileID, int32_t result,
                                 int32_t reason, const SessionMessages& messages) override;
    void OnFileSearchReturn(const QorString& requestID, uint32_t result,
                            const std::vector<FileSearchResult_s>& files) override;
    void OnMessageSearchReturn(const QorString& requestID, uint32_t result,
                               const std::vector<MessageSearchResult_s>& messages) override;
    void OnMessageContextReturn(const QorString& key, const QorString& requestID, const QorString& sessionID,
                                const IDSet& messageIDs) override;
    void OnHistorySynced(const HistorySyncInfo_s& history) override;
    // The old state is signed and the new one unsigned. Comparing them directly converts the old
    // one, so that -1 would count as 4294967295.
    void OnE2ESessionStateUpdate(const QorString& sessionID, int32_t oldState, uint32_t newState) override;
    void E2E_MessageStateUpdate(const QorString& sessionID, const QorString& messageID, uint32_t newState) override;
    void OnE2EKeyBindingFailed(const QorString& sessionID, const IDList& ids) override;
    void OnVCardReady(const QorString& jid) override;
    void OnMessageRecalled(const RecallMessageInfo_s& recall, int32_t result) override;
    // The result is a bool here, not a code with zero for success. A test for non-zero copied from
    // OnContactRemoved() would drop the event exactly when it is true.
    void OnMessageEdited(const EditMessageInfo_s& edit, bool result) override;
    void OnBlockListChanged(const IDList& jids) override;
    void OnBlockListUpdated(const IDList& jids) override;
    void OnProfileDownloaded(const UserProfileInfo_s& profile) override;
    void OnGiphyInfoReturn(const GiphyInfoResult_s& info) override;
    void OnGiphyTrendingReturn(const GiphyInfoResult_s& info) override;
    void OnGiphyDownloaded(const GiphyDownloadResult_s& download) override;
    void OnOutdatedHistoryRemoved(const IDList& sessionIDs) override;

    // ---- The public-room search ----
    void OnSearchResult(int32_t result, uint32_t fromIndex, uint32_t count) override;
    void OnJoinRoomResult(const QorString& roomID, int32_t result) override;

    // ---- The link crawler ----
    void OnURLCrawled(const CrawlResult_s& crawl) override;
    // Shares its path with the favicon event below; the "isImage" entry is what lets observers
    // tell the two apart.
    void OnPreviewImageDownloaded(uint32_t result, const QorString& requestID) override;
    void OnFaviconDownloaded(uint32_t result, const QorString& requestID) override;

    // ---- The group-member reader and unsupported messages ----
    void OnGroupMembersRead(const QorString& sessionID, const std::vector<GroupMember_s>& members) override;
    // Only the flag and the two IDs decide whether a notification is posted; the value is ignored.
    void OnUnsupportMessagesRefreshed(int32_t flag, int32_t value, const QorString& sessionID,
                                      const QorString& messageID) override;

private:
    // One routine serves both directions, so a service added to it is set and cleared alike.
    // Setting one elsewhere would leave that service with a dangling pointer once the sink is
    // gone, unless it is cleared there too.
    void handToServices(bool registering);
    // The notices that the could-not-be-invited members of a group get.
    void noteNotInvited(const std::vector<QorString>& jids, const QorString& owner, const QorString& groupID,
                        Qor::Time time, int64_t serverSideTime, int64_t prevMsgTime);
    // Failed downloads are posted as well: only an empty request ID stops the notification, so
    // observers must read the result.
    void linkPreviewDownloaded(uint32_t result, const QorString& requestID, bool isImage);
    void showShareError(uint32_t result, const std::string& fileName);
    void deleteByOther(const FileActionInfo_s& action);
    bool codeSnippetEdited(const FileActionInfo_s& action);

    // Weak because a shared pointer back to the owner would form a cycle: neither object would be
    // freed, and the destructor that unregisters the sink would not run.
    std::weak_ptr<VMIMMsgSinkWrapper> m_bridge;
};
