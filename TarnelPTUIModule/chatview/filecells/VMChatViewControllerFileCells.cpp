/*
 * Handles clicks on the file cells of the live and history lists. The click's place picks one of
 * three actions, and the cell's transfer state then decides what that action does. Transfer
 * requests go to the messenger first, and the cells change only on its YES. The clicked cell and
 * its twin in the other list are changed together, and the shown list is redrawn at the end when
 * the action asks for it.
 */
#include "chatview/VMChatViewController.h"

#include <memory>
#include <string>

#include "VCommonUI/VMPTFileCells.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/actions/ActionSupport.h"
#include "chatview/filecells/FileCellStatus.h"
#include "chatview/filecells/FileDownloads.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Geometry.h"
#include "ui/Workspace.h"

// A click on a file cell: its first action button cancels, resumes, downloads
// or shows the file by the transfer's state, its next one shares the file, and
// its body opens a file on disk or downloads one not yet received. Whatever
// changes on the cell changes on the other list's cell of the message too.
void VMChatViewController::onSendFileCellClicked(VMChatMessagesTextView& list,
                                                 const std::shared_ptr<VMPTSendFileCell>& cell,
                                                 const ui::Rect& cellFrame)
{
    // The handlers below use the messenger without checking it, so they must be reached through
    // this test.
    if (!cell || !ptmanagers::messengerAdapter())
        return;
    const ui::Point point = list.locationInView();
    const auto inCell = [&](const ui::Rect& region) {
        // The cell's regions are relative to the cell: one at (100, 5) in a cell at (20, 300) is
        // tested at (120, 305) in the list.
        return ui::rectContainsPoint(ui::rectOffset(region, cellFrame.origin.x, cellFrame.origin.y), point);
    };
    const std::shared_ptr<VMPTSendFileCell> twin = twinFileCell(list, *cell);
    bool redraw = true;
    if (inCell(cell->firstActionRect()))
        onFileCellFirstAction(list, *cell, twin.get());
    else if (inCell(cell->nextActionRect()))
        redraw = onFileCellShareAction(*cell);
    else
        redraw = onFileCellBodyClicked(*cell, twin.get());
    if (redraw)
        shownList().redrawVisibleRect();
}

std::shared_ptr<VMPTSendFileCell> VMChatViewController::twinFileCell(const VMChatMessagesTextView& list,
                                                                     const VMPTSendFileCell& cell)
{
    const std::string messageID = cell.messageID().value_or("");
    // A click in the live list looks for a twin only while something other than the conversation
    // is shown and a history list exists; a click in the history list looks in the live one
    // whenever there is one.
    if (&list == m_textView.get() && m_showMessageType != kShowConversation && m_historyTextView)
        return m_historyTextView->findCellWithMessageID(messageID);
    if (&list == m_historyTextView.get() && m_textView)
        return m_textView->findCellWithMessageID(messageID);
    return nullptr;
}

void VMChatViewController::onFileCellFirstAction(VMChatMessagesTextView& list, VMPTSendFileCell& cell,
                                                 VMPTSendFileCell* twin)
{
    VMMessengerAdapter& messenger = *ptmanagers::messengerAdapter();
    // Read once before any change: `onBoth` alters the clicked cell first, and the twin must
    // follow the state that cell had, not its new one.
    const int was = cell.status();
    const auto onBoth = [&](auto&& change) {
        change(cell);
        if (twin)
            change(*twin);
    };
    switch (was) {
    case file_cell_status::kUploading:
    case file_cell_status::kDownloading:
        if (messenger.ftCancel(m_sessionId, cell.messageID()))
            onBoth([was](VMPTSendFileCell& c) {
                // Each cancelled transfer lands in a state this button can start again: a stopped
                // upload is resumed, a file not downloaded is downloaded.
                c.setStatus(was == file_cell_status::kUploading ? file_cell_status::kUploadStopped
                                                                : file_cell_status::kNotDownloaded);
                c.setSpeed(0);
                c.setReceivedSize(0);
                c.setRatio(0);
            });
        break;
    case file_cell_status::kUploadFailed:
    case file_cell_status::kUploadStopped:
        if (messenger.ftResume(m_sessionId, cell.messageID()))
            onBoth([](VMPTSendFileCell& c) {
                c.setStatus(file_cell_status::kUploading);
                c.setFileErrorID(0);
                c.setReceivedSize(0);
            });
        break;
    case file_cell_status::kDownloaded:
        // A file received earlier may have been moved or deleted since; it is shown in its folder
        // if still there, else downloaded again.
        if (const std::string path = cell.filePath().value_or(""); chat_actions::isExistingFile(path)) {
            ui::Workspace::sharedWorkspace()->selectFile(path);
            break;
        }
        list.downloadFileWithCell(cell, twin);
        break;
    case file_cell_status::kDownloadFailed:
    case file_cell_status::kNotDownloaded:
        list.downloadFileWithCell(cell, twin);
        break;
    default:
        // Other states offer no first action: the click only redraws.
        break;
    }
}

// The result tells the caller whether to redraw: true only when a download was started, false when
// a file was opened, is missing, or the state offers nothing.
bool VMChatViewController::onFileCellBodyClicked(VMPTSendFileCell& cell, VMPTSendFileCell* twin)
{
    switch (cell.status()) {
    case file_cell_status::kDownloaded:
    case file_cell_status::kUploadStopped:
        // Stopped uploads are included because their file is the user's own and can be opened
        // without the transfer.
        if (const std::string path = cell.filePath().value_or(""); chat_actions::isExistingFile(path)) {
            ui::Workspace::sharedWorkspace()->openFile(path);
            return false;
        }
        cell.setFileErrorID(file_cell_status::kErrorFileMissing);
        if (twin)
            twin->setFileErrorID(file_cell_status::kErrorFileMissing);
        return false;
    case file_cell_status::kNotDownloaded:
        // Sets the cells to downloading on a YES, so a second click on the body falls to the
        // default case and starts no second download.
        return file_downloads::startDownload(*ptmanagers::messengerAdapter(), m_sessionId, cell,
                                             twin, file_downloads::StartZeros::ErrorAndSize);
    default:
        return false;
    }
}
