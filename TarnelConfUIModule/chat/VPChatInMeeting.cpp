/*
 * Copies one chat message from the business layer's item into a record of its own.
 * initWithChatMessage() creates an empty record and fills it through readFrom(), which ends with
 * the file transfer figures. Empty JIDs stay nil, whereas the other texts hold a value even when
 * empty. The avatar path and the send-to-me flag are not set here.
 */
#include "chat/VPChatInMeeting.h"

#include "business/IQorChatMessageItem.h"

namespace {

// Empty messaging ids stay nil.
VPChatInMeeting::Text jidOrNil(const Qor::CStringT<char>& text)
{
    return text.IsEmpty() ? VPChatInMeeting::Text() : VPChatInMeeting::Text(text.str());
}

} // namespace

std::shared_ptr<VPChatInMeeting> VPChatInMeeting::create()
{
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<VPChatInMeeting>(new VPChatInMeeting());
}

std::shared_ptr<VPChatInMeeting> VPChatInMeeting::initWithChatMessage(IQorChatMessageItem& item)
{
    auto record = create();
    record->readFrom(item);
    return record;
}

VPChatInMeeting::~VPChatInMeeting()
{
    cleanUp();
}

void VPChatInMeeting::readFrom(IQorChatMessageItem& item)
{
    m_messageContent = item.GetContent().str();
    m_messageID = item.GetMessageID().str();
    m_sendName = item.GetSenderName().str();
    m_receiveName = item.GetReceiverName().str();
    // An empty JID skips the assignment, which leaves the nil of the new record in place.
    if (auto jid = jidOrNil(item.GetSenderJID()))
        m_sendJID = std::move(jid);
    if (auto jid = jidOrNil(item.GetReceiverJID()))
        m_receiveJID = std::move(jid);
    m_isSelfSend = item.IsSelfSend();
    m_messageType = item.GetMessageType();
    m_sendID = item.GetSenderUserId();
    m_receiveID = item.GetReceiverUserId();
    // The send time is taken as whole seconds since 1970.
    m_date = base::Date::dateWithTimeIntervalSince1970(static_cast<double>(item.GetSendTime()));
    m_isFile = item.IsFile();
    m_isDownloaded = item.IsDownloaded();
    m_isUploaded = item.IsUploaded();
    m_isDownloadFile = item.IsDownloadFile();
    m_fileURL = item.GetFileURL().str();
    m_fileName = item.GetFileName().str();
    m_localFilePath = item.GetLocalFilePath().str();
    m_fileSize = item.GetFileSize();
    readTransferFrom(item);
}

// Without transfer information the record says so: no state, no progress,
// error 1.
void VPChatInMeeting::readTransferFrom(IQorChatMessageItem& item)
{
    QorChatFileTransferInfo_s info {};
    // On failure the whole structure is replaced, so nothing the call may have written into it
    // reaches the record.
    if (!item.GetFileTransferInfo(info))
        info = QorChatFileTransferInfo_s { .error = 1 };
    m_fileState = info.state;
    m_percentage = info.percentage;
    m_bitsPerSecond = info.bitsPerSecond;
    m_transferredSize = info.transferredSize;
    m_error = info.error;
}

// Flags, ids and sizes keep their values. The destructor calls this too, and a repeated call
// changes nothing.
void VPChatInMeeting::cleanUp()
{
    m_messageID.reset();
    m_messageContent.reset();
    m_receiveName.reset();
    m_sendName.reset();
    m_date.reset();
    m_photoURL.reset();
    m_sendJID.reset();
    m_receiveJID.reset();
    m_localFilePath.reset();
    m_fileName.reset();
    m_fileURL.reset();
}
