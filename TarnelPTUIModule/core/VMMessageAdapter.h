#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Date.h"
#include "base/Object.h"

class IVelaMessage;

// The chat windows' copy of one chat message, filled once from the
// messenger's message item and never reading it again; the windows read and
// change its fields freely and ask for a fresh copy when the message changes.
// It also serves for the time separator and placeholder rows the chat view
// builds itself. The fields keep the names the windows know them by; a nil
// text or date is an empty optional.
class VMMessageAdapter : public base::Object {
public:
    static constexpr int32_t kTimeMessageType = 99;
    static constexpr int32_t kEmptyMessageType = 100;

    // An empty row: type 100, now, supported.
    static std::shared_ptr<VMMessageAdapter> init();
    // A copy of the item; a null item gives an object with every field empty
    // and type 0.
    static std::shared_ptr<VMMessageAdapter> initWithMessage(IVelaMessage* message);
    // A time separator row: type 99 with its text.
    static std::shared_ptr<VMMessageAdapter> initTimeMessage(std::optional<std::string> description);

    bool isSystemMessage() const;
    bool isE2EMessageDecoded() const;
    bool isMentioned(std::string_view jid) const;
    // The sender is the signed-in user (as the messenger facade knows it).
    bool isMyselfMsg() const;

    const std::optional<std::string>& getMessageID() const { return m_msgID; }
    int32_t getMessageType() const { return m_msgType; }
    int32_t getMessageState() const { return m_msgState; }
    bool isPendingMessage() const { return m_isPending; }
    bool isUnread() const { return m_isUnread; }
    const std::optional<std::string>& getReceiverID() const { return m_receiverID; }
    const std::optional<std::string>& getSenderID() const { return m_senderID; }
    const std::optional<std::string>& getSenderName() const { return m_senderName; }
    const std::optional<std::string>& getGroupID() const { return m_msgGroupID; }
    const std::optional<base::Date>& getTime() const { return m_timeStamp; }
    const std::optional<std::string>& getBody() const { return m_msgBody; }
    const std::optional<std::string>& getLocalFilePath() const { return m_localFilePath; }
    const std::optional<std::string>& getPicturePreviewPath() const { return m_picturePreviewPath; }
    bool isFileDownloaded() const { return m_isFileDownloaded; }
    uint64_t getAudioLength() const { return m_audioLength; }
    uint64_t getVideoLength() const { return m_videoLength; }
    const std::optional<std::string>& getTimeStampDescription() const { return m_timeDescription; }
    const std::optional<std::string>& getFileName() const { return m_fileName; }
    uint64_t getFileSize() const { return m_fileSize; }
    bool isPlayed() const { return m_isPlayed; }

    std::optional<std::string> m_msgID;
    std::optional<std::string> m_XMPPGuid;
    int32_t m_msgType { 0 };
    int32_t m_msgState { 0 };
    bool m_isPending { false };
    bool m_isSendingFailed { false };
    bool m_isOffline { false };
    bool m_isHistorySyncMessage { false };
    bool m_isUnread { false };
    bool m_isPlayed { false };
    std::optional<std::string> m_receiverID;
    std::optional<std::string> m_senderID;
    std::optional<std::string> m_senderName;
    std::optional<std::string> m_msgGroupID;
    std::optional<base::Date> m_timeStamp;
    uint64_t svrSideTime { 0 };
    uint64_t prevMsgSvrSideTime { 0 };
    std::optional<base::Date> editTime;
    std::optional<std::string> m_msgBody;
    std::optional<std::string> m_giphyID;
    std::optional<std::vector<std::string>> m_atList;
    bool m_atEveryone { false };
    std::optional<std::string> m_localFilePath;
    std::optional<std::string> m_picturePreviewPath;
    bool m_isFileDownloaded { false };
    bool m_isPreviewPicDownloaded { false };
    uint64_t m_audioLength { 0 };
    uint64_t m_videoLength { 0 };
    uint64_t m_fileSize { 0 };
    std::optional<std::string> m_fileName;
    bool m_isFileUploaded { false };
    uint64_t m_uploadPercentage { 0 };
    uint64_t m_uplaodBitsPerSecond { 0 };
    uint64_t m_uploadTransferredSize { 0 };
    int64_t m_uploadErrorID { 0 };
    // The message's extension data, borrowed from the business layer; null when none.
    void* m_extention { nullptr };
    bool isE2EMessage { false };
    bool isStickerMessage { false };
    bool m_isSupportedMessage { false };
    bool isNeedTriggerUpdate { false };
    int64_t filterType { 0 };
    std::optional<std::string> m_timeDescription;
    bool m_sendRightNow { false };

    // The body shown for a message of that type: "[Image]", "[Voice
    // Message]", "[File]", a bot message's text decoded, or the text as it is.
    static std::string displayedBody(int32_t type, const std::string& text);

protected:
    VMMessageAdapter() = default;

private:
    void fill(IVelaMessage& message);
    void fillFlags(IVelaMessage& message);
    void fillTransfer(IVelaMessage& message);
};
