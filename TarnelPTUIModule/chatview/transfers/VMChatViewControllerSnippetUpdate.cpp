// A code snippet's cell once its files are on disk: the placeholder (or the
// snippet shown before an edit) gives way to the snippet read from them.

#include <memory>
#include <string>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/list/AttachmentCells.h"
#include "chatview/transfers/TransferSupport.h"
#include "core/VMMessageAdapter.h"
#include "emoji/VMCodeEditMgr.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"

bool VMChatViewController::updateCodeSnippetCell(VMChatMessagesTextView& list, uint64_t index, const MessageRef& message,
                                                 bool wasPlaceholder)
{
    const std::string messageID = message->m_msgID.value_or("");
    VMCodeSnippetUploadDownloadMgr* manager = VMCodeSnippetUploadDownloadMgr::sharedInstance();
    const auto files = manager ? manager->getCodeSnippetFileDict(sessionId(), messageID) : std::nullopt;
    auto cell = chat_runs::codeSnippetCell(files, message->m_msgID, list.isNeedShowCodeSnippetCellDownloadTip());
    if (!cell) {
        // Files that cannot be read count as a download that timed out.
        fileActionTimeOutWithMessageID(messageID, true);
        return false;
    }
    chat_transfers::replaceAttachmentAt(list, index, cell->attachment());
    relayoutAttachment(list, index, true);
    if (!wasPlaceholder) {
        // The snippet was edited: its header follows and an open preview of the old one closes.
        if (m_textView)
            m_textView->updateHeadForMessage(message, false);
        VMCodePreviewWnd::closeCodePreviewWithMsgID(messageID);
    }
    return false;
}
