#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"

class IQorConfMgrAPI;
class VPChatInMeeting;

// What the conference reports of one message (getChatMsgInfoByID).
struct VPChatMessageInfo {
    uint32_t senderId { 0 };
    // A user id, or 0 (everyone) or 1 (all panelists).
    uint32_t receiverId { 0 };
    std::optional<std::string> content;
    std::optional<base::Date> time;
};

// The in-meeting chat's only road to the conference's chat: sending texts and
// webinar messages, reading the history, moving files and changing whom
// attendees may chat with. It keeps nothing: every call asks for the
// conference interface afresh and, while there is none, answers NO, 0, nil or
// 1 (the transfer calls' refusal) without calling anything.
class VPChatMessageHelper : public base::Object {
public:
    using Text = std::optional<std::string>;

    // The transfer calls' answer when nothing was asked of the conference.
    static constexpr uint32_t kTransferNotStarted = 1;
    // Conference commands that allow and disallow attendee chat.
    static constexpr int32_t kAllowAttendeeChatCmd = 106;
    static constexpr int32_t kDisallowAttendeeChatCmd = 107;

    static std::shared_ptr<VPChatMessageHelper> create();
    ~VPChatMessageHelper() override;

    // ---- Sending (the receiver: a user id, or 0 everyone, 1 all panelists) ----
    // The send call's own answer: a refused message is reported as refused.
    bool sendChatMsg(const std::string& text, uint32_t receiverId) const;
    bool sendChatTo(uint32_t receiverId, const std::string& text, bool isToAllPanelists) const;
    bool sendChatTo(uint32_t receiverId, const std::string& text, bool isToAllPanelists, bool notShowUI,
                    uint32_t attendeeId) const;
    bool sendXmppChatToAllPanelists(const std::string& text) const;
    bool sendXmppChatToIndividual(const std::string& receiverJID, const std::string& text, bool isCCToAllPanelists) const;

    // ---- History and lookup ----
    int32_t getMessageCount() const;
    // Nil for an empty id; the conference's notification flag is copied to
    // `isNotification` even then (left alone when nothing was asked).
    Text getMessageIDByIndex(uint32_t index, bool* isNotification) const;
    std::shared_ptr<VPChatInMeeting> getMessageByID(const std::string& messageId) const;
    // YES with `output` filled; NO (and `output` untouched) for a null
    // output, no conference or an unknown message. A message without text
    // keeps the caller's content.
    bool getChatMsgInfoByID(const std::string& messageId, VPChatMessageInfo* output) const;
    uint32_t getSenderUserIDByMsgID(const std::string& messageId) const;
    uint32_t getReceiverUserIDByMsgID(const std::string& messageId) const;
    Text getMsgContentByMsgID(const std::string& messageId) const;
    std::optional<base::Date> getMsgTimeByMsgID(const std::string& messageId) const;
    // Nil for user id 0 (no user is asked), an unknown user or an empty name.
    Text getSenderNameByMsgID(const std::string& messageId) const;
    Text getReceiverNameByMsgID(const std::string& messageId) const;
    void updateChattedAttendees() const;

    // ---- File transfer (results arrive later as the sink's events) ----
    uint32_t uploadFile(const std::string& path, uint32_t receiverId) const;
    uint32_t downloadFile(const std::string& path, const std::string& messageId) const;
    bool filePause(const std::string& messageId) const;
    bool fileResume(const std::string& messageId) const;
    bool fileCancel(const std::string& messageId) const;

    // ---- Privileges ----
    bool isAllowAttendeeChat() const;
    bool setAllowAttendeeChat(bool allow) const;
    // 1 everyone, 2 all panelists, 3 the host only.
    void changeAttendeeChatPrivilege(int32_t privilege) const;

    IQorConfMgrAPI* getConfAPI() const;
    void cleanUp() { }

private:
    VPChatMessageHelper() = default;
    Text userNameOf(uint32_t userId) const;
};
