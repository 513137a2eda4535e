// The pane's cells follow the transfers of their messages' files: the update
// of a message's cell once a transfer ends, its common steps, the voice cell
// hand-over and whether the user sent a message.

#include <memory>
#include <string>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTIMNoticeCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/list/RunKeys.h"
#include "chatview/transfers/TransferSupport.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"

using chat_transfers::attachmentOfRun;
using chat_transfers::cellOf;

// Updates a message's cells after a transfer, the live list first and then the history list when
// one is in use. Each list goes through the overload below, which finds the message's run and
// picks the update by cell kind and message type. The picture, snippet and file updates, and the
// voice branch here, share relayoutAttachment and finishAttachmentUpdate as their closing steps
// where they need them.
void VMChatViewController::updateAttachmentWithMessageID(const std::string& messageID)
{
    auto session = getChatSession();
    MessageRef message = session ? session->getMessageByID(messageID) : nullptr;
    if (message && message->m_msgType == kSendCodeSnippet) {
        // The snippet manager checks its files and comes back with the update itself.
        if (VMCodeSnippetUploadDownloadMgr* manager = VMCodeSnippetUploadDownloadMgr::sharedInstance())
            manager->checkCodeSnippetMsgFiles(sessionId(), messageID);
        // Returns even without a manager, so a snippet never reaches the two list updates from
        // here.
        return;
    }
    // Both lists' cells of an upload show its result: the live list's update
    // consumes it, so the history list is given it again.
    const int64_t result = m_lastFileError;
    const bool updated = m_textView && updateAttachmentWithMessageID(messageID, *m_textView, true);
    if (m_showMessageType != kShowConversation && m_historyTextView) {
        m_lastFileError = result;
        // A picture opens at most once: if the live list returned true, the history list gets
        // shouldOpen false; if it had no cell to update, the history list gets true.
        updateAttachmentWithMessageID(messageID, *m_historyTextView, !updated);
    }
}

bool VMChatViewController::updateAttachmentWithMessageID(const std::string& messageID, VMChatMessagesTextView& list,
                                                         bool shouldOpen)
{
    if (list.textStorage()->length() == 0 || !ptmanagers::messengerAdapter())
        return false;
    auto session = getChatSession();
    MessageRef message = session ? session->getMessageByID(messageID) : nullptr;
    if (!message)
        return false;
    const base::Range run = list.findMessageRangeWithMessageID(messageID);
    const auto attachment = attachmentOfRun(list, run);
    if (!attachment)
        return false;
    // Held for the whole update: the branches below may replace the attachment.
    const ui::TextAttachmentCellRef kept = attachment->cell;
    const int32_t type = message->m_msgType;
    // The cell kind and the message type must both fit. A picture message whose attachment is some
    // other cell goes on to the tests below, down to the resend mark.
    if (auto picture = cellOf<VMPTIMImageCell>(attachment); picture && chat_runs::isPictureType(type))
        return updatePictureCell(list, run.location, message, *picture, shouldOpen);
    // The last argument says whether a placeholder is being replaced; when it is not, the update
    // also refreshes the message's header and closes an open preview.
    if (type == kSendCodeSnippet)
        return updateCodeSnippetCell(list, run.location, message, cellOf<VMPTCodeSnippetPlaceholderCell>(attachment) != nullptr);
    if (auto voice = cellOf<VMPTIMVoiceCell>(attachment); voice && type == 2) {
        if (voice->messageID() != messageID)
            return false;
        voice->setIsDownloaded(message->m_isFileDownloaded);
        voice->setPath(message->m_localFilePath);
        return finishAttachmentUpdate(messageID);
    }
    if (auto file = cellOf<VMPTSendFileCell>(attachment); file && type == kSendFile)
        return updateFileCell(list, run.location, message, *file);
    if (auto mark = cellOf<VMPTIMResendCell>(attachment); mark && mark->messageID() == messageID) {
        // Removes two characters from the start of the run: with location 10, characters 10 and 11
        // go. Positions after the run found earlier are stale from here on, so nothing may use
        // them.
        list.textStorage()->deleteCharactersInRange({ run.location, 2 });
        return true;
    }
    return false;
}

// Lays out one attachment character again after its cell changed. The order matters: the old
// layout is dropped first, then the scroll view is adjusted, and only then can the list scroll to
// its new end. The history list is never scrolled here, whatever followEnd says.
void VMChatViewController::relayoutAttachment(VMChatMessagesTextView& list, uint64_t index, bool followEnd)
{
    list.layoutManager()->invalidateLayoutForCharacterRange({ index, 1 });
    chat_transfers::reflectScrollViewOf(list);
    if (followEnd && &list == m_textView.get() && list.shouldAutoScroll())
        list.scrollToEndOfDocument();
}

// The result is always true, so that an update can end by returning this call.
bool VMChatViewController::finishAttachmentUpdate(const std::string& messageID)
{
    if (m_showMessageType == kShowJumpTo)
        updateJumpToMessageWithMessageID(messageID);
    return true;
}

void VMChatViewController::updateCurrentVoiceCell(const std::shared_ptr<VMPTIMVoiceCell>& cell)
{
    // Missing and empty IDs are turned away because two cells without an ID would otherwise
    // compare equal and pass for the same voice message.
    if (!cell || !m_clickedVoiceCell || !cell->messageID() || cell->messageID()->empty()
        || cell->messageID() != m_clickedVoiceCell->messageID())
        return;
    // The animation state must be read before the next line replaces the clicked cell, or playback
    // would seem to stop in the new one.
    cell->setIsAnimating(m_clickedVoiceCell->isAnimating());
    m_clickedVoiceCell = cell;
}

bool VMChatViewController::isOutgoingForMessage(const MessageRef& message)
{
    return VMChatMessagesTextView::isOutgoingForMessage(message);
}
