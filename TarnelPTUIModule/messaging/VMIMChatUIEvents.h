#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"

class VMBuddyAdapter;
class VMMessageAdapter;

// The chat windows' side of the sink bridge: passes message, presence,
// typing, encryption, file and public-room events to the chat manager, turns
// the results of group-chat operations into a chat-manager update or an
// error alert, and offers renaming and leaving a group chat and finding a
// group chat by its members. What the sink bridge calls is virtual, so that
// a test can record it.
class VMIMChatUIEvents : public base::Object {
public:
    using IDs = std::vector<std::string>;
    using BuddyList = std::vector<std::shared_ptr<VMBuddyAdapter>>;

    static std::shared_ptr<VMIMChatUIEvents> create();
    virtual void cleanup() { }

    // ---- Group-chat results (0: success, else an alert with the code) ----
    virtual void groupChatCreatedWithResult(int32_t result, const std::string& owner, const std::string& groupId,
                                    base::Date time, const std::string& requestID);
    virtual void groupDeletedWithResult(int32_t result, const std::optional<std::string>& owner, const std::string& groupId,
                                base::Date time);
    virtual void groupNameChangedWithResult(int32_t result, const std::string& owner, const std::string& groupId,
                                    const std::string& newName, base::Date time);
    virtual void userAddedToGroupWithResult(int32_t result, const std::string& owner, const std::string& groupId,
                                    const BuddyList& buddies, base::Date time);
    virtual void userRemovedFromGroupWithResult(int32_t result, const std::string& owner, const std::string& groupId,
                                        const std::string& buddyId, base::Date time);

    // ---- Events passed to the chat manager ----
    virtual void onIMMessageSent(const std::string& sessionID, const std::string& messageID, uint32_t result);
    virtual void onMessageRecieved(const std::string& sessionID, const std::string& senderID, const std::string& messageID);
    virtual void systemMessageReceived(const std::shared_ptr<VMMessageAdapter>& message);
    virtual void onUpdateSearchResult();
    virtual void onBuddyInfoUpdated(const std::string& jid, bool isOnlyPreseceChanged);
    virtual void updateBuddyList();
    virtual void updateMyInfo();
    virtual void groupInfoChangedWithID(const std::string& sessionID);
    virtual void inputStatusChangedWithSessionId(const std::string& sessionID, uint32_t status);
    virtual void onFTSend(const std::string& messageID, const std::string& sessionID, uint32_t result);
    virtual void onE2EMessageStateUpdate(const std::string& messageID, const std::string& sessionID, uint32_t newState);
    virtual void onE2ESessionStateUpdate(const std::string& sessionID, uint32_t newState);
    virtual void onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex);
    virtual void onUploadFileProgressWithRequestID(const std::string& requestID, uint32_t ratio, uint32_t completedSize,
                                           uint32_t bitPerSecond);
    virtual void onUploadFileDoneWithRequestID(const std::string& requestID, const std::string& webID, int32_t result);
    virtual void onQueryMyFilesResponse(const std::string& requestID, int32_t result, const IDs& fileIDs, int64_t timeStamp);
    virtual void onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID, int32_t result,
                                     const IDs& fileIDs, int64_t timeStamp);
    virtual void onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result, const IDs& fileIDs,
                                          int64_t timeStamp);
    void updateChatSessionList();

    // ---- Requests ----
    bool onModifyGroupNameWithId(const std::string& groupID, const std::string& groupName);
    // The result comes back later as groupDeletedWithResult.
    bool onLeaveGroupWithId(const std::string& groupID);
    // The ID of the first group chat whose members are exactly these JIDs; nil when none.
    std::optional<std::string> getGroupIdWithBuddyIDs(const IDs& buddyIDs);
    // Whether the members are exactly these JIDs: same count, each member
    // matched by at most one JID (so a repeated JID does not stand for two
    // members).
    static bool isTwoBuddiesTheSame(const IDs& jids, const BuddyList& anotherArray);

protected:
    VMIMChatUIEvents() = default;
};
