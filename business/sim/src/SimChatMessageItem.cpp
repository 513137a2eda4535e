/*
 * Presents one chat message through the message item interface. The ID is fixed at construction,
 * and everything else is read from m_contents at the time of the call, so a change to the contents
 * shows in the next answer. Fields are returned as stored, with no check that they agree with one
 * another.
 */
#include "sim/SimChatMessageItem.h"

namespace sim {

// messageId is used for the label before it is moved, which requires m_recorder to be declared
// ahead of m_messageId.
SimChatMessageItem::SimChatMessageItem(CallLog& log, std::string messageId)
    : m_recorder(log, "chat message " + messageId)
    , m_messageId(std::move(messageId))
{
}

SimChatMessageItem::QorString SimChatMessageItem::GetMessageID()
{
    m_recorder.log<&IQorChatMessageItem::GetMessageID>();
    // The ID is kept as a std::string and converted on each call, so the caller gets its own
    // object.
    return QorString(m_messageId.c_str());
}

SimChatMessageItem::QorString SimChatMessageItem::GetContent()
{
    m_recorder.log<&IQorChatMessageItem::GetContent>();
    return m_contents.content;
}

bool SimChatMessageItem::IsSelfSend()
{
    m_recorder.log<&IQorChatMessageItem::IsSelfSend>();
    return m_contents.selfSend;
}

int32_t SimChatMessageItem::GetMessageType()
{
    m_recorder.log<&IQorChatMessageItem::GetMessageType>();
    return m_contents.messageType;
}

// The numeric user IDs and the JIDs are separate fields; setting one does not fill in the other.
int32_t SimChatMessageItem::GetSenderUserId()
{
    m_recorder.log<&IQorChatMessageItem::GetSenderUserId>();
    return m_contents.senderId;
}

int32_t SimChatMessageItem::GetReceiverUserId()
{
    m_recorder.log<&IQorChatMessageItem::GetReceiverUserId>();
    return m_contents.receiverId;
}

SimChatMessageItem::QorString SimChatMessageItem::GetSenderJID()
{
    m_recorder.log<&IQorChatMessageItem::GetSenderJID>();
    return m_contents.senderJID;
}

SimChatMessageItem::QorString SimChatMessageItem::GetReceiverJID()
{
    m_recorder.log<&IQorChatMessageItem::GetReceiverJID>();
    return m_contents.receiverJID;
}

SimChatMessageItem::QorString SimChatMessageItem::GetSenderName()
{
    m_recorder.log<&IQorChatMessageItem::GetSenderName>();
    return m_contents.senderName;
}

SimChatMessageItem::QorString SimChatMessageItem::GetReceiverName()
{
    m_recorder.log<&IQorChatMessageItem::GetReceiverName>();
    return m_contents.receiverName;
}

int64_t SimChatMessageItem::GetSendTime()
{
    m_recorder.log<&IQorChatMessageItem::GetSendTime>();
    return m_contents.sendTime;
}

// Not inferred from the file name or URL: a message counts as a file only when this flag is set.
bool SimChatMessageItem::IsFile()
{
    m_recorder.log<&IQorChatMessageItem::IsFile>();
    return m_contents.isFile;
}

bool SimChatMessageItem::IsDownloadFile()
{
    m_recorder.log<&IQorChatMessageItem::IsDownloadFile>();
    return m_contents.isDownloadFile;
}

SimChatMessageItem::QorString SimChatMessageItem::GetFileURL()
{
    m_recorder.log<&IQorChatMessageItem::GetFileURL>();
    return m_contents.fileURL;
}

SimChatMessageItem::QorString SimChatMessageItem::GetFileName()
{
    m_recorder.log<&IQorChatMessageItem::GetFileName>();
    return m_contents.fileName;
}

// The size is 64 bits wide, so files of 4 GiB (4294967296 bytes) and more are reported without
// wrapping.
uint64_t SimChatMessageItem::GetFileSize()
{
    m_recorder.log<&IQorChatMessageItem::GetFileSize>();
    return m_contents.fileSize;
}

SimChatMessageItem::QorString SimChatMessageItem::GetLocalFilePath()
{
    m_recorder.log<&IQorChatMessageItem::GetLocalFilePath>();
    return m_contents.localFilePath;
}

// Independent of GetLocalFilePath, so a path may be present while this is still false.
bool SimChatMessageItem::IsDownloaded()
{
    m_recorder.log<&IQorChatMessageItem::IsDownloaded>();
    return m_contents.downloaded;
}

bool SimChatMessageItem::IsUploaded()
{
    m_recorder.log<&IQorChatMessageItem::IsUploaded>();
    return m_contents.uploaded;
}

bool SimChatMessageItem::GetFileTransferInfo(QorChatFileTransferInfo_s& info)
{
    m_recorder.log<&IQorChatMessageItem::GetFileTransferInfo>();
    // The transfer details may be absent, and then info is left untouched. The test must come
    // before the dereference below.
    if (!m_contents.transfer)
        return false;
    info = *m_contents.transfer;
    return true;
}

} // namespace sim
