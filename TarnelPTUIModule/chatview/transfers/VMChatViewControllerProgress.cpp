// Transfer reports that reach the pane while a file moves: progress, the
// result of an upload and a time-out.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatview/filecells/FileCellStatus.h"
#include "chatview/list/RunKeys.h"
#include "chatview/transfers/TransferSupport.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"

namespace chat_transfers {

// A file cell takes the reported progress: a download that was partly done or
// stopped is downloading, an upload that was waiting or stopped is uploading.
void applyProgress(VMPTSendFileCell& cell, int64_t ratio, int64_t completeSize, int64_t speed)
{
    using namespace file_cell_status;
    const int status = cell.status();
    if (status == kPartlyDownloaded || status == kNotDownloaded)
        cell.setStatus(kDownloading);
    else if (status == kUploadWaiting || status == kUploadStopped)
        cell.setStatus(kUploading);
    cell.setSpeed(uint64_t(std::max<int64_t>(speed, 0)));
    cell.setRatio(uint64_t(std::max<int64_t>(ratio, 0)));
    cell.setReceivedSize(uint64_t(std::max<int64_t>(completeSize, 0)));
}

} // namespace chat_transfers

void VMChatViewController::updateFileProgressWithMessageID(const std::string& messageID, int64_t ratio,
                                                           int64_t completeSize, int64_t speed)
{
    auto cell = m_textView ? m_textView->findCellWithMessageID(messageID) : nullptr;
    if (!cell) {
        // Not a file (a picture, for example): the download animation shows the ratio.
        resetAnimatedCellWaitNumberByID(messageID, ratio);
        return;
    }
    chat_transfers::applyProgress(*cell, ratio, completeSize, speed);
    if (m_showMessageType != kShowConversation && m_historyTextView)
        if (auto twin = m_historyTextView->findCellWithMessageID(messageID))
            chat_transfers::applyProgress(*twin, ratio, completeSize, speed);
    if (isPaneVisible())
        shownList().redrawVisibleRect();
}

void VMChatViewController::fileUplaodedWithMessageID(const std::string& messageID, uint32_t result)
{
    auto session = ptmanagers::messengerAdapter() ? getChatSession() : nullptr;
    MessageRef message = session ? session->getMessageByID(messageID) : nullptr;
    if (!message || chat_runs::isPictureType(message->m_msgType))
        return;
    // The update of the message's cell consumes the result. A result that no
    // cell took (no run of the message, or a code snippet, whose cell is
    // updated later by its manager) must not mark the next file as failed.
    m_lastFileError = result;
    updateAttachmentWithMessageID(messageID);
    m_lastFileError = 0;
    if (isPaneVisible())
        shownList().redrawVisibleRect();
}

void VMChatViewController::fileActionTimeOutWithMessageID(const std::string& messageID, bool isDownload)
{
    const base::Range run = m_textView ? m_textView->findMessageRangeWithMessageID(messageID)
                                       : base::Range { base::kNotFound, 0 };
    if (!run.found())
        return;
    if (auto messenger = ptmanagers::messengerAdapter())
        messenger->ftCancel(sessionId(), messageID);
    updateUIAtRangeWhenTimeout(run, *m_textView, isDownload, messageID);
    if (m_showMessageType == kShowConversation || !m_historyTextView)
        return;
    const base::Range historyRun = m_historyTextView->findMessageRangeWithMessageID(messageID);
    if (historyRun.found())
        updateUIAtRangeWhenTimeout(historyRun, *m_historyTextView, isDownload, messageID);
}

void VMChatViewController::updateUIAtRangeWhenTimeout(base::Range range, VMChatMessagesTextView& list,
                                                      bool isDownload, const std::string& messageID)
{
    const auto attachment = chat_transfers::attachmentOfRun(list, range);
    if (auto picture = chat_transfers::cellOf<VMPTIMImageCell>(attachment)) {
        picture->setFileStatus(isDownload ? 6 : 2);
        removeAniatedCellByID(picture->messageID().value_or(""));
        if (!isDownload && &list == m_textView.get()) {
            // A failed upload of the live list gets its resend mark.
            auto session = getChatSession();
            if (MessageRef message = session ? session->getMessageByID(messageID) : nullptr)
                list.addFailedMessage(message);
        }
    } else if (auto placeholder = chat_transfers::cellOf<VMPTCodeSnippetPlaceholderCell>(attachment)) {
        // A snippet whose files did not come is a picture that failed: a click asks again.
        placeholder->setFileStatus(isDownload ? 6 : 2);
        removeAniatedCellByID(placeholder->messageID().value_or(""));
    } else if (auto file = chat_transfers::cellOf<VMPTSendFileCell>(attachment)) {
        file->setFileErrorID(file_cell_status::kErrorTimeOut);
        file->setStatus(isDownload ? file_cell_status::kDownloadFailed : file_cell_status::kUploadFailed);
    } else {
        return;
    }
    if (isPaneVisible())
        list.redrawVisibleRect();
}
