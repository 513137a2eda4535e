#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"
#include "base/Value.h"

class IVelaPublicRoomSearch;
class VMBuddyAdapter;
class VMChatSearchFileInfo;
class VMChatSearchMessageInfo;
class VMIMChatUIEvents;
class VMIMMessageSink;
class VMIMUserListEvents;
class VMMessageAdapter;
class VPInvitationItemAdapter;

// The bridge between the messaging sink and the chat side: it owns the sink
// and the two event objects, registers the sink with the messenger and its
// services at messaging sign-in, and turns each event the sink hands it into
// calls on the buddy-list events, the chat events or the chat manager, or
// into a kIM_ notification sent by the bridge.
//
// Events are handled on the main thread: one arriving on another thread is
// queued for the main run loop, behind the ones queued before it; one
// arriving on the main thread is handled before the call returns.
//
// The operations are virtual so that a test can put a recording bridge in
// the helper's place.
class VMIMMsgSinkWrapper : public base::Object {
public:
    using IDs = std::vector<std::string>;
    using BuddyList = std::vector<std::shared_ptr<VMBuddyAdapter>>;
    using FileHits = std::vector<std::shared_ptr<VMChatSearchFileInfo>>;
    using MessageHits = std::vector<std::shared_ptr<VMChatSearchMessageInfo>>;

    // connectType: no connection reported yet, connected, connection failed.
    static constexpr uint64_t kNotConnected = 0;
    static constexpr uint64_t kConnected = 1;
    static constexpr uint64_t kConnectFailed = 2;

    // A bridge with its sink and both event objects, nothing registered.
    static std::shared_ptr<VMIMMsgSinkWrapper> create();
    ~VMIMMsgSinkWrapper() override;

    // ---- The sink and the event objects ----
    // Destroys the sink, then cleans up and drops the event objects.
    virtual void cleanup();
    // Null when there is none.
    VMIMMessageSink* getIMSink() const { return m_imSink.get(); }
    virtual void initUISink();
    virtual void uninitUISink();
    virtual void initEvents();
    virtual void uninitEvents();
    // Hands the messenger, the link crawler, the group-member reader and the
    // unsupported-message service their part of the sink; a missing one is
    // skipped. The facade's kept lists are read again: the messenger's events
    // before this went nowhere.
    virtual void registerUISink();
    // Hands each of them a null sink, and forgets the last connection report,
    // so that the first one after the next sign-in counts as a first success.
    virtual void unregisterUISink();
    const std::shared_ptr<VMIMUserListEvents>& userListEvents() const { return m_userListEvents; }
    void setUserListEvents(std::shared_ptr<VMIMUserListEvents> events) { m_userListEvents = std::move(events); }
    const std::shared_ptr<VMIMChatUIEvents>& chatUIEvents() const { return m_chatUIEvents; }
    void setChatUIEvents(std::shared_ptr<VMIMChatUIEvents> events) { m_chatUIEvents = std::move(events); }
    uint64_t connectType() const { return m_connectType; }

    // ---- Connection, presence, contacts and their groups ----
    // Both only make the facade read its kept lists again.
    virtual void onDataReady();
    virtual void onJIDUpdated();
    virtual void onConnectRetrurn(uint32_t code);
    virtual void onMyPresenceChanged();
    virtual void onBuddyListUpdated();
    virtual void onBuddyInfoUpdated(const std::string& jid, bool isOnlyPreseceChanged);
    virtual void onSearchBuddy(const std::string& jid, uint32_t result);
    virtual void onSearchBuddyByKey(const std::string& key, uint32_t result);
    virtual void notifySubscribeRequest(const std::string& jid, const std::string& message);
    virtual void notifySubscriptionAccepted(const std::string& jid);
    virtual void notifySubscriptionDenied(const std::string& jid);
    virtual void notifySubscribeRequestUpdated(const std::string& jid);
    virtual void onBuddyGroupsRemoved(const IDs& groupIDs);
    virtual void onBuddyGroupAdded(const std::string& groupID);
    virtual void onBuddyGroupInfoUpdated(const std::string& groupID);
    virtual void onBuddyGroupMembersAdded(const std::string& groupID, const IDs& jidsList);
    virtual void onBuddyGroupMembersRemoved(const std::string& groupID, const IDs& jidsList);
    virtual void onBuddyGroupReload(const std::string& groupID);
    virtual void onRemoveContact(const std::string& jid);

    // ---- Group chats ----
    virtual void onMakeGroup(int32_t result, const std::string& owner, const std::string& groupID,
                             base::Date time, const std::string& requestID);
    virtual void onModifyGroupName(int32_t result, const std::string& owner, const std::string& groupID,
                                   const std::string& newName, base::Date time);
    // The owner is nil when the administrator deleted the group.
    virtual void onDeleteGroup(int32_t result, const std::optional<std::string>& owner,
                               const std::string& groupID, base::Date time);
    virtual void onAddedToGroup(int32_t result, const std::string& owner, const std::string& groupID,
                                const BuddyList& buddies, base::Date time);
    virtual void onRemovedFromGroup(int32_t result, const std::string& owner, const std::string& groupID,
                                    const std::string& buddyID, base::Date time);
    virtual void onGroupInfoChangedWithId(const std::string& groupID);

    // ---- Sessions, messages and calls ----
    virtual void onChatSessionListUpdated();
    virtual void onChatSessionUpdatedWithId(const std::string& sessionID);
    virtual void updateChatsListLastMessage();
    virtual void onMessageSentConfirm(const std::string& sessionID, const std::string& messageID,
                                      uint32_t result);
    virtual void onMessageRecieved(const std::string& sessionID, const std::string& senderID,
                                   const std::string& messageID);
    virtual void onSystemMessageReceive(const std::shared_ptr<VMMessageAdapter>& message);
    virtual void onInputStateChanged(const std::string& sessionID, uint32_t status);
    virtual void onCallReceived(const std::string& sessionID, const std::string& senderID,
                                const std::shared_ptr<VPInvitationItemAdapter>& invitationItem);
    virtual void onHistoryReqComplete(const std::string& requestID, const std::string& sessionID,
                                      int32_t count, int32_t errCode);

    // ---- Files and transfers ----
    virtual void onFTSend(const std::string& messageID, const std::string& sessionID, uint32_t result);
    virtual void onDownloadProgressWithRequestID(const std::string& requestID, const std::string& fileID,
                                                 uint32_t ratio, int32_t completedSize, int32_t speed);
    virtual void onUploadFileProgressWithRequestID(const std::string& requestID, uint32_t ratio,
                                                   uint32_t completedSize, uint32_t bitPerSecond);
    virtual void onUploadFileDoneWithRequestID(const std::string& requestID, const std::string& webID,
                                               int32_t result);
    virtual void onWebFileDownloadedWithRequsetID(const std::string& requestID, const std::string& fileID,
                                                  int32_t result);
    virtual void onFileDeleteFile(const std::string& fileID, const std::string& requestID, uint32_t result);
    virtual void onFileDeletedByOther(const base::Dictionary& info);
    virtual void onFileMessageDeletedInSession(const std::string& sessionID, const std::string& messageID);
    virtual void onQueryMyFilesResponse(const std::string& requestID, int32_t result, const IDs& fileIDs,
                                        int64_t timeStamp);
    virtual void onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID,
                                             int32_t result, const IDs& fileIDs, int64_t timeStamp);
    virtual void onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result,
                                                  const IDs& fileIDs, int64_t timeStamp);

    // ---- Search and encryption ----
    // Nil hits when the search failed.
    virtual void onFileSearchBackWithRequestID(const std::string& requestID, uint32_t result,
                                               const std::optional<FileHits>& files);
    virtual void onMessageSearchBackWithRequestID(const std::string& requestID, uint32_t result,
                                                  const std::optional<MessageHits>& messages);
    virtual void onMessageContextBackWithRequestID(const std::string& requestID, const IDs& messagesID,
                                                   const std::string& sessionID);
    virtual void onE2EMessageStateUpdate(const std::string& messageID, const std::string& sessionID,
                                         uint32_t newState);
    virtual void onE2ESessionStateUpdate(const std::string& sessionID, uint32_t newState);

    // ---- Public rooms ----
    virtual void onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex);
    virtual void OnJoinRoom(const std::string& roomID, int32_t result);
    // Hands the sink's public-room part to the search, then searches the key.
    // NO for a nil search or key, or without a sink; else the search's answer.
    virtual bool searchPublicRoom(IVelaPublicRoomSearch* search, const std::optional<std::string>& key);
    virtual bool getNextPageOfPublicRooms(IVelaPublicRoomSearch* search);

protected:
    // Out of line: the sink's type is complete only there.
    VMIMMsgSinkWrapper();

private:
    // Runs the work now on the main thread; from another thread, queues it
    // for the main run loop (dropped if the bridge is gone by then).
    template <class Work>
    void onMain(Work&& work)
    {
        if (isMainThread())
            work();
        else
            handToMain(std::function<void()>(std::forward<Work>(work)));
    }
    static bool isMainThread();
    void handToMain(std::function<void()> work);
    // The facade's kept contact and group-chat lists are read again: what
    // changed while no events reached it, or since the messenger reloaded.
    static void facadeListsOutdated();
    void connectionReported(uint32_t code);
    void refreshLastMessageLater();
    // The kIM_ notifications, sent by the bridge.
    void post(const char* name, base::Dictionary userInfo);

    std::unique_ptr<VMIMMessageSink> m_imSink;
    std::shared_ptr<VMIMUserListEvents> m_userListEvents;
    std::shared_ptr<VMIMChatUIEvents> m_chatUIEvents;
    uint64_t m_connectType { kNotConnected };
};
