#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"
#include "qorlib/QorString.h"

class IVelaChatSession;
class IVelaMessage;
class VMBuddyAdapter;
class VMMessageAdapter;
class VMSessionGroupAdapter;

// The chat windows' handle on one chat session of the messenger. It keeps the
// session's ID only and looks the session up again on every call, so a
// window that outlives its chat never touches a dead session: once the
// session is gone every operation answers nil, 0 or NO (100 for a message
// type). Messages come back as snapshots, the buddy and the group as copies.
class VMMessageSessionAdapter : public base::Object {
public:
    using MessageRef = std::shared_ptr<VMMessageAdapter>;
    using MessageList = std::vector<MessageRef>;
    static constexpr int32_t kUnknownMessageType = 100;
    static constexpr const char* kEveryoneMarker = "##@EVERYONE##";
    static constexpr const char* kEncryptedPlaceholder = "[This is an encrypted message]";

    // Keeps the session's ID (nil when it has none), not the session.
    static std::shared_ptr<VMMessageSessionAdapter> initWithMessageSession(IVelaChatSession* session);

    const std::optional<std::string>& getSessionID() const { return m_sID; }
    int32_t getSessionType() const { return m_sType; }
    // The session of that ID, now; null once it is gone.
    IVelaChatSession* getPSession() const;

    // ---- The session ----
    bool isGroup();
    uint64_t getMessageCount();
    uint64_t getUnreadMessageCount();
    void cleanUnreadMessageCount();
    bool hasMoreMessages();
    bool hasUnreadMessageAtMe();
    bool hasUnreadMessageAtAll();
    int64_t getReadedMessageTime();
    void setInputStatus(int64_t status);
    bool contianMoreMessages();
    void clearSyncedFlag();
    bool hasAnyNewMessagesForReload();
    void saveMessageDraft(const std::optional<std::string>& draft);
    std::optional<std::string> getmessageDraft();
    bool clearAllMarkedUnreadMessage();
    std::shared_ptr<VMBuddyAdapter> getSessionBuddy();
    std::shared_ptr<VMSessionGroupAdapter> getSessionGroup();
    bool isForceE2EGroup();
    bool isRoom();
    std::optional<std::string> getSessionTitle();
    std::shared_ptr<VMBuddyAdapter> getBuddyByPhoneNumber(const std::optional<std::string>& number);
    // Notifications of the session, through the messenger facade.
    bool receiveNotificationOn();
    bool setReceiveNotification(bool receive);
    bool ableToSetNotification();

    // ---- Messages by ID ----
    void checkAutoDownloadForMessage(const std::optional<std::string>& messageID);
    bool resendPendingMessage(const std::optional<std::string>& messageID);
    bool resendPendingGiphyMessage(const std::optional<std::string>& messageID);
    bool revokeMessageByXMPPGuid(const std::optional<std::string>& guid);
    bool deleteMessage(const std::optional<std::string>& messageID);
    bool deleteLocalMessage(const std::optional<std::string>& messageID);
    bool markMessageAsUnread(const std::optional<std::string>& messageID);
    bool unmarkUnreadMessage(const std::optional<std::string>& messageID);
    bool isMessageMarkUnread(const std::optional<std::string>& messageID);
    void cancelMessagesRequest(const std::optional<std::string>& requestID);
    // Always to the session's default place: the path is not used.
    bool downloadFileForMessage(const std::optional<std::string>& messageID, const std::optional<std::string>& path);
    bool downloadCodeFileForMessage(const std::optional<std::string>& messageID, const std::optional<std::string>& path);
    int32_t getMessageTypeByID(const std::optional<std::string>& messageID);
    void setMessageAsRead(const std::optional<std::string>& messageID);
    void setMessage(const std::optional<std::string>& messageID, bool isRead);
    void setMsgAsPlayed(const std::optional<std::string>& messageID);

    // ---- Snapshots; a message without a sender name gets the contact's ----
    MessageRef getMessageByID(const std::optional<std::string>& messageID);
    MessageRef getMessageByXMPPGuid(const std::optional<std::string>& guid);
    MessageRef getMessageByServerSideTime(std::optional<uint64_t> serverSideTime);
    MessageRef getLastMessage();
    // Nil for a negative index; an empty snapshot when the session has none there.
    MessageRef getMessageByIndex(int64_t index);
    // The contact's screen name ("" when it has none); nil without the contact.
    std::optional<std::string> getSenderNameByJID(const std::optional<std::string>& jid);

    // ---- Ranges and pages ----
    std::optional<MessageList> getMessages(uint32_t count, std::optional<int64_t>& dirtyTime);
    std::optional<MessageList> getMessagesFrom(uint32_t start, uint32_t count, std::optional<int64_t>& dirtyTime);
    bool hasMoreMessagesAtServerSide(std::optional<int64_t>& serverTime);
    // How many messages lie between the two, among the newest 200; 0 when
    // either is not among them.
    uint64_t distanceOldMessage(const VMMessageAdapter& oldMessage, const VMMessageAdapter& newMessage);
    std::optional<MessageList> getNewestMessagesPageWithRequestID(std::optional<std::string>& requestID);
    std::optional<MessageList> getPrePageWithMessageID(const std::optional<std::string>& messageID,
                                                       std::optional<std::string>& requestID);

    // ---- Unread marks ----
    uint64_t getMarkedUnreadMsgCount();
    // Server times, newest first; nil when the session has none marked.
    std::optional<std::vector<int64_t>> getMarkUnreadMessageArray();
    bool searchMarkUnreadMessageCtx(std::optional<std::string>& context, int64_t timeStamp, uint32_t maxNumber);

    // ---- Editing and sending ----
    // {"guid", "body", "atList" (array of JIDs), "emojiInfo" (a raw pointer)}.
    bool editMessage(const base::Dictionary& info);
    std::optional<std::string> sendAddonMessage(const std::optional<std::string>& text,
                                                const std::optional<std::string>& jid);
    bool resendPendingE2EImageMessage(const std::optional<std::string>& messageID, int32_t type,
                                      const std::optional<base::Bytes>& previewData);

protected:
    VMMessageSessionAdapter() = default;

private:
    using QorString = Qor::CStringT<char>;

    bool flag(bool (IVelaChatSession::*operation)());
    bool flagForID(bool (IVelaChatSession::*operation)(const QorString&), const std::optional<std::string>& text,
                   bool wordGuard);
    MessageRef completedSnapshot(IVelaMessage* message);
    MessageList snapshotsOfIDs(const std::vector<QorString>& messageIDs);

    std::optional<std::string> m_sID;
    int32_t m_sType { 0 };
};
