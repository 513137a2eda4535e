#include "core/VMMessageAdapter.h"

#include <algorithm>

#include "base/Strings.h"
#include "business/IVelaMessage.h"
#include "core/AdapterText.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

constexpr std::string_view kRobotOpen = "<robot>";
constexpr std::string_view kRobotClose = "</robot>";

std::string asciiLowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// A bot message carries its text in Base64 between the tags (in any letter
// case): the first opening tag and the last closing one after it. Text
// without both, or whose middle is no Base64 of UTF-8 text, stays as it is.
std::string decodedRobotText(const std::string& text)
{
    const std::string lower = asciiLowercase(text);
    const size_t open = lower.find(kRobotOpen);
    if (open == std::string::npos)
        return text;
    const size_t start = open + kRobotOpen.size();
    const size_t close = lower.rfind(kRobotClose);
    if (close == std::string::npos || close < start)
        return text;
    const auto bytes = base::dataWithBase64EncodedString(std::string_view(text).substr(start, close - start));
    if (!bytes)
        return text;
    std::string decoded(bytes->begin(), bytes->end());
    if (!base::isValidUtf8(decoded))
        return text;
    return std::string(kRobotOpen) + decoded + std::string(kRobotClose);
}

} // namespace

std::shared_ptr<VMMessageAdapter> VMMessageAdapter::init()
{
    std::shared_ptr<VMMessageAdapter> message(new VMMessageAdapter());
    message->m_msgType = kEmptyMessageType;
    message->m_timeStamp = base::Date::now();
    message->m_isSupportedMessage = true;
    return message;
}

std::shared_ptr<VMMessageAdapter> VMMessageAdapter::initWithMessage(IVelaMessage* item)
{
    std::shared_ptr<VMMessageAdapter> message(new VMMessageAdapter());
    if (item)
        message->fill(*item);
    return message;
}

std::shared_ptr<VMMessageAdapter> VMMessageAdapter::initTimeMessage(std::optional<std::string> description)
{
    std::shared_ptr<VMMessageAdapter> message(new VMMessageAdapter());
    message->m_msgType = kTimeMessageType;
    message->m_timeDescription = std::move(description);
    return message;
}

std::string VMMessageAdapter::displayedBody(int32_t type, const std::string& text)
{
    switch (type) {
    case 1:
    case 5:
    case 6:
        return "[Image]";
    case 2:
        return "[Voice Message]";
    case 10:
        return "[File]";
    case 11:
        return decodedRobotText(text);
    default:
        return text;
    }
}

void VMMessageAdapter::fill(IVelaMessage& message)
{
    m_msgID = stringOrNilFromQorText(message.GetMessageID());
    m_msgType = message.GetMessageType();
    m_msgState = message.GetMessageState();
    m_isPending = message.IsPending();
    m_isSendingFailed = message.IsSendingFailed();
    m_isUnread = message.IsUnread();
    m_isFileDownloaded = message.IsFileDownloaded();
    m_timeStamp = base::Date(message.GetTimeStamp().ToDoubleSeconds());
    fillFlags(message);
    // The edit time comes in milliseconds; the date keeps whole seconds.
    const int64_t editMilliseconds = message.GetEditTime();
    if (editMilliseconds > 0)
        editTime = base::Date(static_cast<double>(editMilliseconds / 1000));
    svrSideTime = message.GetServerSideTime();
    prevMsgSvrSideTime = message.GetPrevMsgServerSideTime();
    fillTransfer(message);
    m_giphyID = stringOrNilFromQorText(message.GetGiphyID());
    std::vector<std::string> mentions;
    for (const auto& jid : message.GetAtList()) {
        if (!jid.IsEmpty())
            mentions.push_back(jid.str());
    }
    if (!mentions.empty())
        m_atList = std::move(mentions);
    m_receiverID = stringOrNilFromQorText(message.GetReceiverID());
    m_senderID = stringOrNilFromQorText(message.GetSenderID());
    m_senderName = stringOrNilFromQorText(message.GetSenderName());
    m_msgGroupID = stringOrNilFromQorText(message.GetSessionID());
    m_XMPPGuid = stringOrNilFromQorText(message.GetXMPPGuid());
    if (auto body = stringOrNilFromQorText(message.GetBody()))
        m_msgBody = displayedBody(m_msgType, *body);
    m_localFilePath = stringOrNilFromQorText(message.GetLocalFilePath());
    m_picturePreviewPath = stringOrNilFromQorText(message.GetPicturePreviewPath());
    m_extention = message.GetExtension();
    uint32_t length = 0;
    m_audioLength = message.GetAudioLength(length) ? length : 0;
    length = 0;
    m_videoLength = message.GetVideoLength(length) ? length : 0;
    uint32_t size = 0;
    Qor::CStringT<char> name;
    const bool hasFile = message.GetFileInfo(size, name);
    m_fileSize = hasFile ? size : 0;
    if (hasFile)
        m_fileName = stringOrNilFromQorText(name);
}

void VMMessageAdapter::fillFlags(IVelaMessage& message)
{
    m_isPlayed = message.IsPlayed();
    m_isPreviewPicDownloaded = message.IsPreviewPicDownloaded();
    m_isOffline = message.IsOffline();
    m_isFileUploaded = message.IsFileUploaded();
    m_atEveryone = message.IsAtEveryone();
    m_isHistorySyncMessage = message.IsHistorySyncMessage();
    isStickerMessage = message.IsStickerMessage();
    m_isSupportedMessage = message.IsSupportedMessage();
    isNeedTriggerUpdate = message.IsNeedTriggerUpdate();
    isE2EMessage = message.IsE2EMessage();
    filterType = message.GetFilterType();
}

// Upload progress is asked only for a file still going up.
void VMMessageAdapter::fillTransfer(IVelaMessage& message)
{
    if (m_isFileUploaded)
        return;
    ChatUploadProgress_s progress;
    if (!message.GetUploadProgress(progress))
        return;
    m_uploadPercentage = static_cast<uint64_t>(progress.percentage);
    m_uplaodBitsPerSecond = static_cast<uint64_t>(progress.bitsPerSecond);
    m_uploadTransferredSize = static_cast<uint64_t>(progress.transferredSize);
    m_uploadErrorID = progress.errorID;
}

bool VMMessageAdapter::isSystemMessage() const
{
    static constexpr int32_t kSystemTypes[] = { 20, 21, 22, 23, 24, 70, 71, 80, 88, kEmptyMessageType };
    return std::find(std::begin(kSystemTypes), std::end(kSystemTypes), m_msgType) != std::end(kSystemTypes);
}

bool VMMessageAdapter::isE2EMessageDecoded() const
{
    static constexpr int32_t kDecodedStates[] = { 1, 2, 4, 6, 7, 12 };
    return std::find(std::begin(kDecodedStates), std::end(kDecodedStates), m_msgState) != std::end(kDecodedStates);
}

bool VMMessageAdapter::isMentioned(std::string_view jid) const
{
    return m_atList && std::find(m_atList->begin(), m_atList->end(), jid) != m_atList->end();
}

bool VMMessageAdapter::isMyselfMsg() const
{
    auto messenger = ptmanagers::messengerAdapter();
    if (!messenger)
        return false;
    return m_senderID && *m_senderID == messenger->getMySelfJID();
}
