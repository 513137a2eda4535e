#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"
#include "ui/Image.h"

namespace ui {
class WindowController;
}
class VMBuddyAdapter;
class VMMessageAdapter;
class VMNotificationSettingHelper;
class VPFriend;

// The chat windows' manager.
//
// Not built yet: every operation does nothing and answers NO or nil; the
// module root, the messaging sink and the main window already call them.
class VMChatMgr : public base::Object {
public:
    using IDs = std::vector<std::string>;
    using BuddyList = std::vector<std::shared_ptr<VMBuddyAdapter>>;

    virtual void cleanUp() { }
    // Whether a screenshot would go to a chat (the chat window is key or a
    // single-chat window is main), and starting one.
    virtual bool shouldShowScreenShot() { return false; }
    virtual void onScreenShot() { }

    // ---- The own account and the meeting-call status, from the main window ----
    virtual void updateMyUser(const std::shared_ptr<VPFriend>& /*user*/) { }
    virtual void updateMyPersonNote(const std::string& /*note*/) { }
    virtual void updateWindowStatus(int64_t /*callStatus*/) { }
    // Do-not-disturb is on now (the notification settings' quiet hours).
    virtual bool isInDndStatus() const { return false; }

    // ---- Windows ----
    // The chat window controller; nil when none exists.
    virtual std::shared_ptr<ui::WindowController> chatWindowController() { return nullptr; }
    // The messaging notification-settings helper; nil while there is none.
    virtual std::shared_ptr<VMNotificationSettingHelper> notifySettingHelper() { return nullptr; }

    // ---- Call history and old messages ----
    // Records a meeting call (meeting ID, peer, type as status, audio or video,
    // message ID, time) in the call history.
    virtual void addCallHistory(const std::string& /*meetingID*/, const std::string& /*callJID*/,
                                int32_t /*callType*/, bool /*isAudioType*/, const std::string& /*msgID*/,
                                base::Date /*dateTime*/) { }
    // Tells the chat views of these sessions that their old history is gone.
    virtual void onOutdatedHistoryRemoved(const IDs& /*sessionIDs*/) { }

    // ---- Messages and contacts in the chat windows ----
    virtual void onConnectedReturn(uint32_t /*code*/) { }
    virtual void updateUserInfoById(const std::string& /*jid*/, bool /*isOnlyPreseceChanged*/) { }
    virtual void receiveMessage(const std::shared_ptr<VMMessageAdapter>& /*message*/, const std::string& /*sessionID*/) { }
    virtual void receiveMessage(const std::string& /*sessionID*/, const std::string& /*senderID*/,
                                const std::string& /*messageID*/) { }
    virtual void receiveSystemMessage(const std::shared_ptr<VMMessageAdapter>& /*message*/) { }
    virtual void updateSearchResult() { }
    virtual void updateUserList() { }
    virtual void updateGroupWithId(const std::string& /*groupID*/) { }
    virtual void inputStatusChangedWithSessionId(const std::string& /*sessionID*/, uint32_t /*status*/) { }
    virtual void onFTSend(const std::string& /*messageID*/, const std::string& /*sessionID*/, uint32_t /*result*/) { }
    virtual void onE2EMessageStateUpdate(const std::string& /*messageID*/, const std::string& /*sessionID*/,
                                         uint32_t /*newState*/) { }
    virtual void onE2ESessionStateUpdate(const std::string& /*sessionID*/, uint32_t /*newState*/) { }
    virtual void onPublicRoomSearchBackWithCount(uint32_t /*count*/, uint32_t /*fromIndex*/) { }
    virtual void onQuerySessionFilesResponse(const std::string& /*sessionID*/, const std::string& /*requestID*/,
                                             int32_t /*result*/, const IDs& /*fileIDs*/, int64_t /*timeStamp*/) { }
    virtual void onQueryFilesSharedWithMeResponse(const std::string& /*requestID*/, int32_t /*result*/,
                                                  const IDs& /*fileIDs*/, int64_t /*timeStamp*/) { }
    virtual void onQueryMyFilesResponse(const std::string& /*requestID*/, int32_t /*result*/, const IDs& /*fileIDs*/,
                                        int64_t /*timeStamp*/) { }
    virtual void onUploadFileProgressWithRequestID(const std::string& /*requestID*/, uint32_t /*ratio*/,
                                                   uint32_t /*completedSize*/, uint32_t /*bitPerSecond*/) { }
    virtual void onUploadFileDoneWithRequestID(const std::string& /*requestID*/, const std::string& /*webID*/,
                                               int32_t /*result*/) { }

    // ---- Group chats in the chat windows ----
    virtual void showGroupChatWindowWithId(const std::string& /*groupID*/, const std::string& /*owner*/,
                                           base::Date /*time*/, const std::string& /*requestID*/, int32_t /*result*/) { }
    virtual void groupDeletedWithId(const std::string& /*groupID*/) { }
    virtual void changeGroupChatNameWithId(const std::string& /*groupID*/, const std::string& /*newName*/) { }
    virtual void userAddedToGroupWithId(const std::string& /*groupID*/, const BuddyList& /*buddies*/) { }
    virtual void userRemoveFromGroupWithId(const std::string& /*groupID*/, const std::string& /*buddyID*/,
                                           const std::string& /*owner*/) { }

    // ---- Declared for the conversation list; the chat manager's own work builds them ----
    // The picture downloaded before for a web add-on's address (nil while its
    // download starts). Not built yet: nil.
    virtual ui::ImageRef requestToGetWebAddonImageWithURL(const std::string& /*url*/, const std::string& /*fileName*/)
    {
        return nullptr;
    }

protected:
    VMChatMgr() = default;
};

// The chat manager that tells of new messages through the system's user
// notifications (systems from 10.8 on).
class VPUserNotificationChatMgr : public VMChatMgr {
protected:
    VPUserNotificationChatMgr() = default;
};
