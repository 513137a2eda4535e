#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Notification.h"
#include "base/Object.h"
#include "base/Value.h"
#include "ui/Image.h"

class VMMessageAdapter;
class VMScreenShotItem;
class VPFriend;

// The view controller of one open chat session (in the chat window or in a
// detached single-chat window).
//
// Not built yet: only what the chat manager asks of it, doing nothing.
class VMChatViewController : public base::Object {
public:
    using MessageRef = std::shared_ptr<VMMessageAdapter>;
    using IDs = std::vector<std::string>;

    // Pending refresh flags that updateUIByChatViewFlag applies and clears.
    static constexpr uint64_t kReloadMessagesFlag = 1;
    static constexpr uint64_t kCheckConnectionFlag = 2;
    static constexpr uint64_t kReloadContentsFlag = 4;
    static constexpr uint64_t kRefreshCodeSnippetsFlag = 8;

    virtual std::string sessionId() { return {}; }
    virtual bool isGroupChat() { return false; }
    // The request ID of the pending history sync.
    virtual std::string syncRequestID() { return {}; }
    // The members shown in its open member list; nil for one-to-one chats.
    virtual std::optional<IDs> visableUserJids() { return std::nullopt; }
    virtual uint64_t iChatViewFlag() { return 0; }
    virtual void setIChatViewFlag(uint64_t /*flag*/) { }

    // ---- Messages ----
    virtual void receiveMessage(const MessageRef& /*message*/, bool /*shouldScrollToEnd*/, bool /*isUnread*/) { }
    virtual void messageSendFailed(const MessageRef& /*message*/) { }
    virtual void onMessageRevoked(const base::Notification& /*notification*/) { }
    virtual void editMessageBack(const base::Dictionary& /*userInfo*/) { }
    virtual void onSyncMessagesBack(const base::Notification& /*notification*/) { }
    virtual void onCrawlURLsBack(const base::Notification& /*notification*/) { }
    virtual void keyBindingFailedWithMessages(const IDs& /*messageIDs*/) { }
    virtual void updateAttachmentWithMessageID(const std::string& /*messageID*/) { }
    virtual void updateFileProgressWithMessageID(const std::string& /*messageID*/, int64_t /*ratio*/,
                                                 int64_t /*completeSize*/, int64_t /*speed*/) { }
    virtual void fileActionTimeOutWithMessageID(const std::string& /*messageID*/, bool /*isDownload*/) { }
    virtual void fileUplaodedWithMessageID(const std::string& /*messageID*/, uint32_t /*result*/) { }
    virtual void updateE2EMessageStatus(const std::string& /*messageID*/, uint32_t /*state*/) { }
    virtual void updateE2EStatus(uint32_t /*state*/) { }
    virtual void updateWebHookMessageForURL(const std::string& /*url*/, const ui::ImageRef& /*image*/) { }
    // Redraws one message of its message text view.
    virtual void updateMessageInTextView(const MessageRef& /*message*/, bool /*shouldUpdateHead*/) { }
    virtual void jumpToHistoryWithRequestID(const std::string& /*requestID*/, const base::Value& /*date*/) { }
    virtual void responseMessage(const std::string& /*text*/) { }
    virtual void cleanUpUnreadMessages() { }

    // ---- State ----
    virtual void updateUI() { }
    virtual void updateSingleChatUI() { }
    virtual void updateHeaderInfoWithFriendInfo(const std::shared_ptr<VPFriend>& /*user*/) { }
    virtual void updateGroupUser(const std::shared_ptr<VPFriend>& /*user*/, bool /*isOnlyPreseceChanged*/) { }
    virtual void updateAllContactsPresence() { }
    virtual void tryToUpdateVisableBuddiesVCard() { }
    virtual void offline() { }
    virtual void addGroupUser(const std::shared_ptr<VPFriend>& /*user*/) { }
    virtual void removeGroupUser(const std::string& /*jid*/) { }
    virtual void inputStatusChangedWithStatus(uint32_t /*status*/) { }
    virtual void updateWindowStatus(int64_t /*status*/) { }
    virtual void updateUnreadMessages(int64_t /*count*/) { }
    // 0 a phone call comes in, 1 it was declined.
    virtual void updateSipCallButton(int /*status*/) { }
    virtual void noticeSipRegisterResult(int64_t /*result*/) { }
    virtual void userBlockedUpdate() { }
    virtual void onGroupNotificationChanged(int64_t /*value*/) { }
    virtual void updateUIByChatViewFlag() { }
    virtual void refreshAllCodeSnippetMsg() { }
    virtual void stopAnimation() { }
    virtual void saveDraft() { }
    virtual void cleanDraft() { }
    virtual void tryToCloseSynErrorNotification() { }

    // ---- Actions ----
    virtual void startScreenshot() { }
    virtual void screenShotReceivedWithInfo(const std::shared_ptr<VMScreenShotItem>& /*item*/) { }
    // Opens the code-snippet editor for a new snippet, or on a message's snippet.
    virtual void onCodeSnippetBtnClicked() { }
    virtual void onCodeSnippetEdit(const MessageRef& /*message*/) { }

protected:
    VMChatViewController() = default;
};
