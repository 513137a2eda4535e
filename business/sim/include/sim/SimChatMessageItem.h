#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "business/IQorChatMessageItem.h"
#include "sim/Recorder.h"

namespace sim {

// One chat message of the simulated conference: what it says, who sent it to
// whom, and for a file its name, size, local path and transfer record. Its
// calls are logged as made on "chat message <id>".
class SimChatMessageItem final : public IQorChatMessageItem {
public:
    struct Contents {
        QorString content;
        bool selfSend { false };
        int32_t messageType { 0 };
        int32_t senderId { 0 };
        int32_t receiverId { 0 };
        QorString senderJID;
        QorString receiverJID;
        QorString senderName;
        QorString receiverName;
        int64_t sendTime { 0 };
        bool isFile { false };
        bool isDownloadFile { false };
        QorString fileURL;
        QorString fileName;
        uint64_t fileSize { 0 };
        QorString localFilePath;
        // None: the item knows nothing of a transfer.
        std::optional<QorChatFileTransferInfo_s> transfer;
        bool downloaded { false };
        bool uploaded { false };
        // Listed among the meeting's notifications rather than its messages.
        bool isNotification { false };
    };

    SimChatMessageItem(CallLog& log, std::string messageId);

    QorString GetMessageID() override;
    QorString GetContent() override;
    bool IsSelfSend() override;
    int32_t GetMessageType() override;
    int32_t GetSenderUserId() override;
    int32_t GetReceiverUserId() override;
    QorString GetSenderJID() override;
    QorString GetReceiverJID() override;
    QorString GetSenderName() override;
    QorString GetReceiverName() override;
    int64_t GetSendTime() override;
    bool IsFile() override;
    bool IsDownloadFile() override;
    QorString GetFileURL() override;
    QorString GetFileName() override;
    uint64_t GetFileSize() override;
    QorString GetLocalFilePath() override;
    bool GetFileTransferInfo(QorChatFileTransferInfo_s& info) override;
    bool IsDownloaded() override;
    bool IsUploaded() override;

    const std::string& messageId() const { return m_messageId; }
    Contents& contents() { return m_contents; }
    const Contents& contents() const { return m_contents; }

private:
    Recorder m_recorder;
    std::string m_messageId;
    Contents m_contents;
};

} // namespace sim
