// The chat window's files, forwarded to the collaborator that moves them.
#include "chat/window/VPChatInMeetingWindowCtrl.h"

#include "VCommonUI/VMPTFileCells.h"
#include "chat/VPChatInMeeting.h"
#include "chat/window/files/VPChatFileTransfer.h"

// Hands the chat window's file actions to m_fileTransfer, which does the work; nothing is decided
// or stored here. The calls dereference m_fileTransfer without testing it, so it has to exist
// before the first of them arrives. Results and progress are keyed by message id and come in as
// unsigned numbers, which are turned into signed ones on the way through.
void VPChatInMeetingWindowCtrl::sendFile() { m_fileTransfer->sendFile(); }
void VPChatInMeetingWindowCtrl::dragFileWithPath(const std::string& path) { m_fileTransfer->dragFileWithPath(path); }
void VPChatInMeetingWindowCtrl::showDictionaryErrorInfo(const std::string& name) { m_fileTransfer->showDictionaryErrorInfo(name); }
bool VPChatInMeetingWindowCtrl::canSendFile() const { return m_fileTransfer->canSendFile(); }
void VPChatInMeetingWindowCtrl::addFileMessage(const std::shared_ptr<VPChatInMeeting>& message) { m_fileTransfer->addFileMessage(message); }

// The result keeps its bits but changes sign type, so a code of 0xFFFFFFFF arrives at the
// collaborator as -1.
void VPChatInMeetingWindowCtrl::fileUplaodedWithMessageID(const std::string& messageId, uint32_t result)
{
    m_fileTransfer->fileUplaodedWithMessageID(messageId, static_cast<int32_t>(result));
}

bool VPChatInMeetingWindowCtrl::updateAttachmentWithMessageID(const std::string& messageId)
{
    return m_fileTransfer->updateAttachmentWithMessageID(messageId);
}

std::shared_ptr<VMPTSendFileCell> VPChatInMeetingWindowCtrl::findCellWithMessageID(const std::string& messageId) const
{
    return m_fileTransfer->findCellWithMessageID(messageId);
}

void VPChatInMeetingWindowCtrl::updateFileProgressWithMessageID(const std::string& messageId, uint32_t ratio, uint32_t completeSize,
                                                                uint32_t speed)
{
    // Ratio, size and speed keep their value through these casts up to 2147483647, the largest
    // int32_t.
    m_fileTransfer->updateFileProgressWithMessageID(messageId, static_cast<int32_t>(ratio), static_cast<int32_t>(completeSize),
                                                    static_cast<int32_t>(speed));
}

void VPChatInMeetingWindowCtrl::fileStateChangeWithMessageID(const std::string& messageId)
{
    m_fileTransfer->fileStateChangeWithMessageID(messageId);
}
