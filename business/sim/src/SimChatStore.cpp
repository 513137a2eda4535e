/*
 * Holds the in-meeting chat that the simulated conference answers from. Messages are put in by a
 * test through addMessage or made by send and sendFile, and are found again by id or index. A file
 * message carries a transfer record, which sendFile starts, download completes and changeTransfer
 * moves between states. Sends and downloads can be made to fail beforehand, in which case the
 * store is left unchanged.
 */
#include "sim/SimChatStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace sim {

SimChatStore::SimChatStore(CallLog& log)
    : m_log(log)
{
}

SimChatStore::~SimChatStore() = default;

// An id occurs once at most: adding it again puts a new item in the old one's place, so its index
// stays but references to the old item end.
SimChatMessageItem& SimChatStore::addMessage(const std::string& messageId)
{
    auto item = std::make_unique<SimChatMessageItem>(m_log, messageId);
    // Taken before the move, which empties the unique_ptr but leaves the item itself where it is.
    auto& kept = *item;
    const auto same = std::ranges::find_if(m_messages, [&](const auto& m) { return m->messageId() == messageId; });
    if (same != m_messages.end())
        *same = std::move(item);
    else
        m_messages.push_back(std::move(item));
    return kept;
}

SimChatMessageItem* SimChatStore::message(std::string_view messageId)
{
    const auto found = std::ranges::find_if(m_messages, [&](const auto& m) { return m->messageId() == messageId; });
    return found == m_messages.end() ? nullptr : found->get();
}

SimChatMessageItem* SimChatStore::messageAt(size_t index)
{
    return index < m_messages.size() ? m_messages[index].get() : nullptr;
}

SimChatMessageItem& SimChatStore::addSent(uint32_t senderId, uint32_t receiverId)
{
    // Counted up before use, so with m_sent at 2 the next id is "sent-3". A refused send does not
    // get here and uses up no number.
    SimChatMessageItem& item = addMessage("sent-" + std::to_string(++m_sent));
    auto& contents = item.contents();
    contents.selfSend = true;
    contents.senderId = static_cast<int32_t>(senderId);
    contents.receiverId = static_cast<int32_t>(receiverId);
    return item;
}

bool SimChatStore::send(uint32_t senderId, uint32_t receiverId, int32_t messageType, const QorString& text)
{
    if (m_sendsRefused)
        return false;
    auto& contents = addSent(senderId, receiverId).contents();
    contents.messageType = messageType;
    contents.content = text;
    return true;
}

uint32_t SimChatStore::sendFile(uint32_t senderId, const QorString& path, uint32_t receiverId)
{
    if (m_sendFileResult != kTaken)
        return m_sendFileResult;
    std::error_code error;
    const std::filesystem::path file(path.str());
    // The error_code overload reports a missing or unreadable path as false instead of throwing,
    // and the send is refused before any message exists.
    if (!std::filesystem::is_regular_file(file, error))
        return kRefused;
    auto& contents = addSent(senderId, receiverId).contents();
    contents.isFile = true;
    contents.fileName = QorString(file.filename().string().c_str());
    contents.fileSize = std::filesystem::file_size(file, error);
    contents.localFilePath = path;
    contents.transfer = QorChatFileTransferInfo_s { .state = kSending };
    return kTaken;
}

// Completes at once, with no bytes written to path; an unknown id or a message that is not a file
// is refused.
uint32_t SimChatStore::download(const QorString& messageId, const QorString& path)
{
    if (m_downloadResult != kTaken)
        return m_downloadResult;
    SimChatMessageItem* item = message(messageId.view());
    if (!item || !item->contents().isFile)
        return kRefused;
    auto& contents = item->contents();
    contents.localFilePath = path;
    contents.downloaded = true;
    contents.transfer = QorChatFileTransferInfo_s { .state = kDownloaded, .percentage = 100,
                                                    .transferredSize = static_cast<uint32_t>(contents.fileSize) };
    return kTaken;
}

// Needs a transfer already begun by sendFile, download or the test, and changes its state alone,
// leaving percentage and size as they were.
bool SimChatStore::changeTransfer(const QorString& messageId, int32_t state)
{
    SimChatMessageItem* item = message(messageId.view());
    if (!item || !item->contents().transfer)
        return false;
    item->contents().transfer->state = state;
    return true;
}

// Commands other than these two leave the setting as it was.
void SimChatStore::onConfCommand(int32_t cmd)
{
    if (cmd == kAllowAttendeeChatCmd || cmd == kDisallowAttendeeChatCmd)
        m_attendeeChatAllowed = cmd == kAllowAttendeeChatCmd;
}

} // namespace sim
