// A file's cell after its transfer: the user's upload is announced (the
// pane's notice while it shows, else the chat bubble) and its cell becomes a
// sent file or shows the error; a received file shows whether it arrived and
// opens when it is a picture.

#include <filesystem>
#include <memory>
#include <string>

#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VPBundleHelper.h"
#include "chatlists/VMChatNotificationWindowController.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/filecells/FileCellStatus.h"
#include "chatview/transfers/TransferSupport.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMChatCommonAPI.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/Workspace.h"

// Brings one file cell up to date with its message. A false answer means the cell belongs to
// another message and nothing was touched; otherwise the answer is that of finishAttachmentUpdate,
// which runs after every branch.
bool VMChatViewController::updateFileCell(VMChatMessagesTextView& list, uint64_t index, const MessageRef& message,
                                          VMPTSendFileCell& cell)
{
    if (cell.messageID() != message->m_msgID)
        return false;
    const std::string messageID = message->m_msgID.value_or("");
    // The four characters are the two before the attachment, the attachment and the one after it:
    // for index 10, those from 8 to 11. Below 2 the unsigned subtraction would wrap around, so
    // nothing is deleted.
    if (cell.status() == file_cell_status::kRunToGo) {
        // The run is to go, with the two characters before it.
        if (index >= 2)
            list.textStorage()->deleteCharactersInRange({ index - 2, 4 });
    } else if (message->m_senderID == getMyJID()) {
        updateUploadedFileCell(list, index, message, cell);
    } else {
        updateReceivedFileCell(list, message, cell);
    }
    return finishAttachmentUpdate(messageID);
}

// The outcome is read from m_lastFileError, where 0 means success. The notice, the bubble and the
// cell all depend on it, so it has to keep its value until the end.
void VMChatViewController::updateUploadedFileCell(VMChatMessagesTextView& list, uint64_t index,
                                                  const MessageRef& message, VMPTSendFileCell& cell)
{
    const bool showing = isPaneVisible();
    if (showing)
        showNotificationWithType(m_lastFileError != 0 ? kNoticeFileNotSent : kNoticeFileSent,
                                 chat_transfers::shownFileName(cell), true, kFileNoticeSeconds);
    else
        popUploadBubble(message);
    if (m_lastFileError != 0) {
        cell.setFileErrorID(m_lastFileError);
        cell.setStatus(file_cell_status::kUploadFailed);
        if (showing)
            list.redrawVisibleRect();
    } else {
        // Success needs a cell of another type, not just a new status. The message ID is copied so
        // that the new cell can still be matched to its message.
        auto sent = VMPTSendedFileCell::create();
        sent->setMessageID(cell.messageID());
        sent->setFileName(cell.fileName());
        sent->setFilePath(cell.filePath());
        sent->setRealSize(cell.realSize());
        const auto& storage = list.textStorage();
        // This is a copy, so the new cell has to be written back; the full set is written so that
        // the character keeps its other attributes.
        ui::TextAttributes attributes = storage->attributesAtIndex(index);
        if (attributes.attachment) {
            attributes.attachment->cell = sent;
            storage->setAttributes(attributes, { index, 1 });
        }
        relayoutAttachment(list, index, false);
    }
    // Cleared last, so that this transfer's error is not taken for the next one's.
    m_lastFileError = 0;
}

// Announces the upload when the pane is not showing, and does nothing when there is no chat
// manager or bubble. It reads m_lastFileError, so it must be called before that is reset.
void VMChatViewController::popUploadBubble(const MessageRef& message)
{
    auto chats = ptmanagers::chatMgr();
    auto bubble = chats ? chats->notifyController() : nullptr;
    if (!bubble)
        return;
    std::string userName;
    // The user is the sender here, so a one-to-one chat is named after the receiver and a group
    // after its session title. If the lookup fails the name stays empty.
    if (isGroupChat()) {
        auto session = getChatSession();
        userName = session ? session->getSessionTitle().value_or("") : "";
    } else if (auto messenger = ptmanagers::messengerAdapter()) {
        userName = messenger->getFriendNameByJID(message->m_receiverID).value_or("");
    }
    bubble->setUserName(userName);
    bubble->setMessage(VPBundleHelper::localizedString(m_lastFileError != 0 ? "Failed to send the file"
                                                                            : "The file sent successfully"));
    ui::ImageRef image = VMChatCommonAPI::getUserAvatarByID(sessionId());
    // A session without an avatar gets the group icon.
    bubble->setImage(image ? image : VMChatCommonAPI::groupIconImage(sessionId()));
    bubble->setSessionID(sessionId());
    bubble->setMessageID(message->m_msgID.value_or(""));
    bubble->popupBubble();
}

void VMChatViewController::updateReceivedFileCell(VMChatMessagesTextView& list, const MessageRef& message,
                                                  VMPTSendFileCell& cell)
{
    // A recorded error decides before the message's own flag does. Without one, a file not marked
    // as downloaded still counts as failed, but no error ID is set.
    if (m_lastFileError != 0) {
        cell.setFileErrorID(m_lastFileError);
        cell.setStatus(file_cell_status::kDownloadFailed);
        m_lastFileError = 0;
    } else {
        cell.setStatus(message->m_isFileDownloaded ? file_cell_status::kDownloaded
                                                   : file_cell_status::kDownloadFailed);
    }
    // Set before the visibility check, so that a cell in a hidden pane also has its path when the
    // pane is shown again.
    cell.setFilePath(message->m_localFilePath);
    // A hidden pane stops here, so a picture that arrives in the background does not open by
    // itself.
    if (!isPaneVisible())
        return;
    list.redrawVisibleRect();
    const std::string path = message->m_localFilePath.value_or("");
    if (message->m_isFileDownloaded && !path.empty() && VMChatInputBaseTextView::isPictureFile(path))
        ui::Workspace::sharedWorkspace()->openFile(path);
}
