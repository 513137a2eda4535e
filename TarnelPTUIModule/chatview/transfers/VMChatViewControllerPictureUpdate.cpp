// A picture's cell after its transfer: a GIF whose file arrived shows the
// file itself, a picture the user clicked opens, and the cell takes the
// message's paths.

#include <filesystem>
#include <memory>
#include <string>

#include "VCommonUI/VMPTIMMediaCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/actions/ActionSupport.h"
#include "chatview/list/AttachmentCells.h"
#include "chatview/transfers/TransferSupport.h"
#include "core/VMMessageAdapter.h"
#include "ui/Workspace.h"

// Brings one picture cell in line with its message, trying the cheapest change that will do: swap
// a GIF's attachment for its file, else set only the paths when the preview is already there, else
// redraw and lay out again. It returns false only when the cell belongs to another message.
bool VMChatViewController::updatePictureCell(VMChatMessagesTextView& list, uint64_t index, const MessageRef& message,
                                             VMPTIMImageCell& cell, bool shouldOpen)
{
    if (cell.messageID() != message->m_msgID)
        return false;
    const std::string messageID = message->m_msgID.value_or("");
    const std::string localPath = message->m_localFilePath.value_or("");
    const bool onDisk = message->m_isFileDownloaded && chat_actions::isExistingFile(localPath);
    if (message->m_msgType == kSendGIFPicture && onDisk) {
        const int buttonType = isDisableShare() || message->isE2EMessage ? 1 : 3;
        // Without a wrapper the GIF is not lost: control falls through and it is updated like any
        // other picture.
        if (auto wrapper = chat_runs::pictureFileWrapper(*message, isOutgoingForMessage(message), buttonType)) {
            ui::TextAttachment shown;
            shown.fileWrapper = wrapper;
            chat_transfers::replaceAttachmentAt(list, index, shown);
            removeAniatedCellByID(messageID);
            relayoutAttachment(list, index, true);
            return finishAttachmentUpdate(messageID);
        }
    }
    // The three conditions together keep a finished download from opening by itself; shouldOpen is
    // false for a second list whose twin was already updated.
    if (onDisk && cell.clicked() && shouldOpen)
        ui::Workspace::sharedWorkspace()->openFile(localPath);
    // This reads the cell's old flag, before the setter further down changes it. The first update
    // with a preview therefore redraws, and later ones stop here.
    if (cell.isPreviewDownloaded()) {
        cell.setPath(message->m_localFilePath);
        cell.setIsDownloaded(message->m_isFileDownloaded);
        removeAniatedCellByID(messageID);
        return finishAttachmentUpdate(messageID);
    }
    cell.setPreviewPath(message->m_picturePreviewPath);
    cell.setPath(message->m_localFilePath);
    cell.setIsDownloaded(message->m_isFileDownloaded);
    cell.setIsPreviewDownloaded(message->m_isPreviewPicDownloaded);
    cell.udpateImage();
    removeAniatedCellByID(messageID);
    relayoutAttachment(list, index, true);
    return finishAttachmentUpdate(messageID);
}
