#pragma once

#include <cstdint>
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
class VMMessageAdapter;
class VPInvitationItemAdapter;

// The bridge between the messaging sink and the chat windows' event
// handlers: it makes and registers the sink at messaging sign-in and hands
// each event the sink passes on to the buddy-list events, the chat events or
// the chat manager.
//
// Not built yet: every operation does nothing and answers NO; the messaging
// sink already calls each of them.
class VMIMMsgSinkWrapper : public base::Object {
public:
    using IDs = std::vector<std::string>;
    using BuddyList = std::vector<std::shared_ptr<VMBuddyAdapter>>;
    using FileHits = std::vector<std::shared_ptr<VMChatSearchFileInfo>>;
    using MessageHits = std::vector<std::shared_ptr<VMChatSearchMessageInfo>>;

    // ---- The sink and the event handlers ----
    virtual void initUISink() { }
    virtual void registerUISink() { }
    virtual void unregisterUISink() { }
    virtual void uninitUISink() { }
    virtual void initEvents() { }
    virtual void uninitEvents() { }

    // ---- Connection, presence, contacts and their groups ----
    virtual void onDataReady() { }
    virtual void onJIDUpdated() { }
    virtual void onConnectRetrurn(uint32_t /*code*/) { }
    virtual void onMyPresenceChanged() { }
    virtual void onBuddyListUpdated() { }
    virtual void onBuddyInfoUpdated(const std::string& /*jid*/, bool /*isOnlyPreseceChanged*/) { }
    virtual void onSearchBuddy(const std::string& /*jid*/, uint32_t /*result*/) { }
    virtual void onSearchBuddyByKey(const std::string& /*key*/, uint32_t /*result*/) { }
    virtual void notifySubscribeRequest(const std::string& /*jid*/, const std::string& /*message*/) { }
    virtual void notifySubscriptionAccepted(const std::string& /*jid*/) { }
    virtual void notifySubscriptionDenied(const std::string& /*jid*/) { }
    virtual void notifySubscribeRequestUpdated(const std::string& /*jid*/) { }
    virtual void onBuddyGroupsRemoved(const IDs& /*groupIDs*/) { }
    virtual void onBuddyGroupAdded(const std::string& /*groupID*/) { }
    virtual void onBuddyGroupInfoUpdated(const std::string& /*groupID*/) { }
    virtual void onBuddyGroupMembersAdded(const std::string& /*groupID*/, const IDs& /*jidsList*/) { }
    virtual void onBuddyGroupMembersRemoved(const std::string& /*groupID*/, const IDs& /*jidsList*/) { }
    virtual void onBuddyGroupReload(const std::string& /*groupID*/) { }
    virtual void onRemoveContact(const std::string& /*jid*/) { }

    // ---- Group chats ----
    virtual void onMakeGroup(int32_t /*result*/, const std::string& /*owner*/, const std::string& /*groupID*/,
                             base::Date /*time*/, const std::string& /*requestID*/) { }
    virtual void onModifyGroupName(int32_t /*result*/, const std::string& /*owner*/, const std::string& /*groupID*/,
                                   const std::string& /*newName*/, base::Date /*time*/) { }
    // The owner is nil when the administrator deleted the group.
    virtual void onDeleteGroup(int32_t /*result*/, const std::optional<std::string>& /*owner*/,
                               const std::string& /*groupID*/, base::Date /*time*/) { }
    virtual void onAddedToGroup(int32_t /*result*/, const std::string& /*owner*/, const std::string& /*groupID*/,
                                const BuddyList& /*buddies*/, base::Date /*time*/) { }
    virtual void onRemovedFromGroup(int32_t /*result*/, const std::string& /*owner*/, const std::string& /*groupID*/,
                                    const std::string& /*buddyID*/, base::Date /*time*/) { }
    virtual void onGroupInfoChangedWithId(const std::string& /*groupID*/) { }

    // ---- Sessions, messages and calls ----
    virtual void onChatSessionListUpdated() { }
    virtual void onChatSessionUpdatedWithId(const std::string& /*sessionID*/) { }
    virtual void updateChatsListLastMessage() { }
    virtual void onMessageSentConfirm(const std::string& /*sessionID*/, const std::string& /*messageID*/,
                                      uint32_t /*result*/) { }
    virtual void onMessageRecieved(const std::string& /*sessionID*/, const std::string& /*senderID*/,
                                   const std::string& /*messageID*/) { }
    virtual void onSystemMessageReceive(const std::shared_ptr<VMMessageAdapter>& /*message*/) { }
    virtual void onInputStateChanged(const std::string& /*sessionID*/, uint32_t /*status*/) { }
    virtual void onCallReceived(const std::string& /*sessionID*/, const std::string& /*senderID*/,
                                const std::shared_ptr<VPInvitationItemAdapter>& /*invitationItem*/) { }
    virtual void onHistoryReqComplete(const std::string& /*requestID*/, const std::string& /*sessionID*/,
                                      int32_t /*count*/, int32_t /*errCode*/) { }

    // ---- Files and transfers ----
    virtual void onFTSend(const std::string& /*messageID*/, const std::string& /*sessionID*/, uint32_t /*result*/) { }
    virtual void onDownloadProgressWithRequestID(const std::string& /*requestID*/, const std::string& /*fileID*/,
                                                 uint32_t /*ratio*/, int32_t /*completedSize*/, int32_t /*speed*/) { }
    virtual void onUploadFileProgressWithRequestID(const std::string& /*requestID*/, uint32_t /*ratio*/,
                                                   uint32_t /*completedSize*/, uint32_t /*bitPerSecond*/) { }
    virtual void onUploadFileDoneWithRequestID(const std::string& /*requestID*/, const std::string& /*webID*/,
                                               int32_t /*result*/) { }
    virtual void onWebFileDownloadedWithRequsetID(const std::string& /*requestID*/, const std::string& /*fileID*/,
                                                  int32_t /*result*/) { }
    virtual void onFileDeleteFile(const std::string& /*fileID*/, const std::string& /*requestID*/, uint32_t /*result*/) { }
    virtual void onFileDeletedByOther(const base::Dictionary& /*info*/) { }
    virtual void onFileMessageDeletedInSession(const std::string& /*sessionID*/, const std::string& /*messageID*/) { }
    virtual void onQueryMyFilesResponse(const std::string& /*requestID*/, int32_t /*result*/, const IDs& /*fileIDs*/,
                                        int64_t /*timeStamp*/) { }
    virtual void onQuerySessionFilesResponse(const std::string& /*sessionID*/, const std::string& /*requestID*/,
                                             int32_t /*result*/, const IDs& /*fileIDs*/, int64_t /*timeStamp*/) { }
    virtual void onQueryFilesSharedWithMeResponse(const std::string& /*requestID*/, int32_t /*result*/,
                                                  const IDs& /*fileIDs*/, int64_t /*timeStamp*/) { }

    // ---- Search and encryption ----
    // Nil hits when the search failed.
    virtual void onFileSearchBackWithRequestID(const std::string& /*requestID*/, uint32_t /*result*/,
                                               const std::optional<FileHits>& /*files*/) { }
    virtual void onMessageSearchBackWithRequestID(const std::string& /*requestID*/, uint32_t /*result*/,
                                                  const std::optional<MessageHits>& /*messages*/) { }
    virtual void onMessageContextBackWithRequestID(const std::string& /*requestID*/, const IDs& /*messagesID*/,
                                                   const std::string& /*sessionID*/) { }
    virtual void onE2EMessageStateUpdate(const std::string& /*messageID*/, const std::string& /*sessionID*/,
                                         uint32_t /*newState*/) { }
    virtual void onE2ESessionStateUpdate(const std::string& /*sessionID*/, uint32_t /*newState*/) { }

    // ---- Public rooms ----
    virtual void onPublicRoomSearchBackWithCount(uint32_t /*count*/, uint32_t /*fromIndex*/) { }
    virtual void OnJoinRoom(const std::string& /*roomID*/, int32_t /*result*/) { }
    // Hands the sink's public-room part to the search, then searches the key.
    virtual bool searchPublicRoom(IVelaPublicRoomSearch* /*search*/, const std::optional<std::string>& /*key*/)
    {
        return false;
    }
    virtual bool getNextPageOfPublicRooms(IVelaPublicRoomSearch* /*search*/) { return false; }

protected:
    VMIMMsgSinkWrapper() = default;
};
