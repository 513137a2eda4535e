#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qorlib/QorString.h"
#include "sim/CallLog.h"
#include "sim/SimChatMessageItem.h"

namespace sim {

// The messages of the simulated conference's chat, in the order they came:
// texts and files, with their senders, receivers and transfer records. The
// conference's chat operations read and change it; a test adds messages or
// refuses sends through it.
class SimChatStore {
public:
    using QorString = Qor::CStringT<char>;

    // Transfer states the store gives its files.
    static constexpr int32_t kSending = 1;
    static constexpr int32_t kPaused = 2;
    static constexpr int32_t kCancelled = 3;
    static constexpr int32_t kDownloaded = 13;
    // Transfer results: the request was taken, or refused.
    static constexpr uint32_t kTaken = 0;
    static constexpr uint32_t kRefused = 1;

    explicit SimChatStore(CallLog& log);
    ~SimChatStore();

    // Adding an id again replaces that message.
    SimChatMessageItem& addMessage(const std::string& messageId);
    SimChatMessageItem* message(std::string_view messageId);
    SimChatMessageItem* messageAt(size_t index);
    size_t size() const { return m_messages.size(); }

    // Every text sent is refused while set (nothing is added).
    void setSendsRefused(bool refused) { m_sendsRefused = refused; }
    // Adds the text as sent by the local user ("sent-<n>"); NO when refused.
    bool send(uint32_t senderId, uint32_t receiverId, int32_t messageType, const QorString& text);
    // Adds the file as sent by the local user and starts its transfer;
    // refused for a path that names no file.
    uint32_t sendFile(uint32_t senderId, const QorString& path, uint32_t receiverId);
    // Stores a received file at the path; refused for an unknown id or a
    // message without a file.
    uint32_t download(const QorString& messageId, const QorString& path);
    // While set to a code other than kTaken, every file send or download is
    // answered with it and nothing is added or stored.
    void setSendFileResult(uint32_t result) { m_sendFileResult = result; }
    void setDownloadResult(uint32_t result) { m_downloadResult = result; }
    // Moves a file's transfer to the state; NO for an unknown id or a message
    // without a transfer.
    bool changeTransfer(const QorString& messageId, int32_t state);

    // Conference commands 106 and 107 allow and disallow attendee chat.
    static constexpr int32_t kAllowAttendeeChatCmd = 106;
    static constexpr int32_t kDisallowAttendeeChatCmd = 107;
    void onConfCommand(int32_t cmd);
    bool attendeeChatAllowed() const { return m_attendeeChatAllowed; }
    void setAttendeeChatAllowed(bool allowed) { m_attendeeChatAllowed = allowed; }
    // The labels the module handed over last, and how often the chat was saved.
    const std::vector<std::string>& labels() const { return m_labels; }
    void setLabels(std::vector<std::string> labels) { m_labels = std::move(labels); }
    int saves() const { return m_saves; }
    void save() { ++m_saves; }

private:
    SimChatMessageItem& addSent(uint32_t senderId, uint32_t receiverId);

    CallLog& m_log;
    std::vector<std::unique_ptr<SimChatMessageItem>> m_messages;
    bool m_sendsRefused { false };
    uint32_t m_sendFileResult { kTaken };
    uint32_t m_downloadResult { kTaken };
    bool m_attendeeChatAllowed { true };
    int m_sent { 0 };
    int m_saves { 0 };
    std::vector<std::string> m_labels;
};

} // namespace sim
