#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Date.h"
#include "base/Object.h"

class IQorChatMessageItem;

// The module's own copy of one chat message of the running meeting, made
// afresh from the business layer's item whenever a window or manager needs
// the message; the item itself is only read while the record is made. Texts
// are nil (nullopt) where the record has none.
class VPChatInMeeting : public base::Object {
public:
    using Text = std::optional<std::string>;

    // Addressing of a message.
    static constexpr int32_t kToEveryone = 0;
    static constexpr int32_t kToAllPanelists = 1;
    static constexpr int32_t kToOneAndAllPanelists = 2;
    static constexpr int32_t kPrivately = 3;

    // An empty record.
    static std::shared_ptr<VPChatInMeeting> create();
    // The record of the item's message, read in one pass.
    static std::shared_ptr<VPChatInMeeting> initWithChatMessage(IQorChatMessageItem& item);
    ~VPChatInMeeting() override;

    const Text& messageID() const { return m_messageID; }
    void setMessageID(Text value) { m_messageID = std::move(value); }
    const Text& messageContent() const { return m_messageContent; }
    void setMessageContent(Text value) { m_messageContent = std::move(value); }
    const Text& sendName() const { return m_sendName; }
    void setSendName(Text value) { m_sendName = std::move(value); }
    const Text& receiveName() const { return m_receiveName; }
    void setReceiveName(Text value) { m_receiveName = std::move(value); }
    // The sender's avatar path: set by the chat when the message arrives.
    const Text& photoURL() const { return m_photoURL; }
    void setPhotoURL(Text value) { m_photoURL = std::move(value); }
    const Text& sendJID() const { return m_sendJID; }
    void setSendJID(Text value) { m_sendJID = std::move(value); }
    const Text& receiveJID() const { return m_receiveJID; }
    void setReceiveJID(Text value) { m_receiveJID = std::move(value); }
    const std::optional<base::Date>& date() const { return m_date; }
    void setDate(std::optional<base::Date> value) { m_date = value; }
    bool isSelfSend() const { return m_isSelfSend; }
    void setIsSelfSend(bool value) { m_isSelfSend = value; }
    // Addressed to the local user personally: set by the chat, never read
    // from the item.
    bool isSendToMe() const { return m_isSendToMe; }
    void setIsSendToMe(bool value) { m_isSendToMe = value; }
    int32_t messageType() const { return m_messageType; }
    void setMessageType(int32_t value) { m_messageType = value; }
    int32_t sendID() const { return m_sendID; }
    void setSendID(int32_t value) { m_sendID = value; }
    int32_t receiveID() const { return m_receiveID; }
    void setReceiveID(int32_t value) { m_receiveID = value; }
    bool isFile() const { return m_isFile; }
    void setIsFile(bool value) { m_isFile = value; }
    bool isDownloaded() const { return m_isDownloaded; }
    void setIsDownloaded(bool value) { m_isDownloaded = value; }
    bool isUploaded() const { return m_isUploaded; }
    void setIsUploaded(bool value) { m_isUploaded = value; }
    bool isDownloadFile() const { return m_isDownloadFile; }
    void setIsDownloadFile(bool value) { m_isDownloadFile = value; }
    // The whole size the item reports: files above 4 GiB keep their size.
    uint64_t fileSize() const { return m_fileSize; }
    void setFileSize(uint64_t value) { m_fileSize = value; }
    const Text& localFilePath() const { return m_localFilePath; }
    void setLocalFilePath(Text value) { m_localFilePath = std::move(value); }
    const Text& fileName() const { return m_fileName; }
    void setFileName(Text value) { m_fileName = std::move(value); }
    const Text& fileURL() const { return m_fileURL; }
    void setFileURL(Text value) { m_fileURL = std::move(value); }
    int32_t fileState() const { return m_fileState; }
    void setFileState(int32_t value) { m_fileState = value; }
    uint32_t percentage() const { return m_percentage; }
    void setPercentage(uint32_t value) { m_percentage = value; }
    uint32_t bitsPerSecond() const { return m_bitsPerSecond; }
    void setBitsPerSecond(uint32_t value) { m_bitsPerSecond = value; }
    uint32_t transferredSize() const { return m_transferredSize; }
    void setTransferredSize(uint32_t value) { m_transferredSize = value; }
    int32_t error() const { return m_error; }
    void setError(int32_t value) { m_error = value; }

    // Drops every text and the date.
    void cleanUp();

private:
    VPChatInMeeting() = default;
    void readFrom(IQorChatMessageItem& item);
    void readTransferFrom(IQorChatMessageItem& item);

    Text m_messageID;
    Text m_messageContent;
    Text m_sendName;
    Text m_receiveName;
    Text m_photoURL;
    Text m_sendJID;
    Text m_receiveJID;
    std::optional<base::Date> m_date;
    bool m_isSelfSend { false };
    bool m_isSendToMe { false };
    int32_t m_messageType { 0 };
    int32_t m_sendID { 0 };
    int32_t m_receiveID { 0 };
    bool m_isFile { false };
    bool m_isDownloaded { false };
    bool m_isUploaded { false };
    bool m_isDownloadFile { false };
    uint64_t m_fileSize { 0 };
    Text m_localFilePath;
    Text m_fileName;
    Text m_fileURL;
    int32_t m_fileState { 0 };
    uint32_t m_percentage { 0 };
    uint32_t m_bitsPerSecond { 0 };
    uint32_t m_transferredSize { 0 };
    int32_t m_error { 0 };
};
