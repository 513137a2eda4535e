/*
 * Uploads chosen or dropped files, puts file messages into the chat text as attachment cells, and
 * keeps those cells in step with the transfer. Conference events carry a message ID; locate()
 * turns it into a text index, and the cell found there is changed in place, except that a
 * successful upload swaps in a cell of another type. Clicks go the other way, from the cell to the
 * message helper. The owner's text view, selected recipient and notice area are shared state,
 * reached through m_owner.
 */
#include "chat/window/files/VPChatFileTransfer.h"

#include <filesystem>

#include "VCommonUI/VMChatTextView.h"
#include "VCommonUI/VMPTFileCells.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/FreeFileName.h"
#include "base/StandardPaths.h"
#include "base/StringFormat.h"
#include "business/IQorUser.h"
#include "chat/VPChatInMeeting.h"
#include "chat/VPChatMessageHelper.h"
#include "chat/VPConfChatMgr.h"
#include "chat/window/VPChatInMeetingWindowCtrl.h"
#include "chat/window/privileges/VPChatMoreMenu.h"
#include "core/VMUserHelper.h"
#include "ui/Application.h"
#include "ui/OpenPanel.h"
#include "ui/SplitView.h"
#include "ui/TextField.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"
#include "ui/Workspace.h"

namespace {

namespace fs = std::filesystem;

// Ends a file line, so that the paragraph style set on it stays its own.
constexpr const char* kChatFileParagraphSeparator = "\u2029";
// Conference file states the window acts on.
constexpr int32_t kChatFileStateSending = 1;
constexpr int32_t kChatFileStateQueued = 28;
constexpr int32_t kChatFileStateFailed = 11;
constexpr int32_t kChatFileStateDone = 13;

// The error_code overload is used so that a path that can't be examined counts as absent instead
// of throwing.
bool chatFileExists(const std::optional<std::string>& path)
{
    std::error_code error;
    return path && !path->empty() && fs::exists(*path, error);
}

bool chatFileIsFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// The English text doubles as the key that showUploadError() looks up for the localized one; code
// 21, for example, gives "The file is too big to send".
std::string chatUploadErrorText(uint32_t code)
{
    switch (code) {
    case 20:
        return "Invalid file";
    case 21:
        return "The file is too big to send";
    case 25:
        return "Connection lost";
    default:
        return "Failed to send file";
    }
}

// Gives null when the owner has no manager, so callers must test the result.
std::shared_ptr<VPChatMessageHelper> chatFileHelper(const VPChatInMeetingWindowCtrl& owner)
{
    auto manager = owner.manager();
    return manager ? manager->chatMessageHelper() : nullptr;
}

std::string chatFileLocalized(std::string_view key) { return VPBundleHelper::localizedString(key); }

} // namespace

// ---- Sending ----

void VPChatFileTransfer::sendFile()
{
    if (!m_owner.m_isEnableFileTransfer)
        return;
    if (!m_owner.canSendToUser(m_owner.m_selectID, std::nullopt)) {
        m_owner.showNotInSessionError();
        return;
    }
    auto panel = ui::OpenPanel::openPanel();
    panel->setCanChooseFiles(true);
    panel->setCanChooseDirectories(false);
    panel->setAllowsMultipleSelection(false);
    panel->setResolvesAliases(false);
    auto host = m_owner.m_chatInfoView ? m_owner.m_chatInfoView->window() : nullptr;
    // The handler holds both weakly: a strong reference to the panel inside its own handler could
    // keep the panel alive, and the chat window may go away while the sheet is open. `this` is
    // used only after the owner has been found alive.
    std::weak_ptr<ui::OpenPanel> weakPanel = panel;
    std::weak_ptr<VPChatInMeetingWindowCtrl> owner = m_owner.self<VPChatInMeetingWindowCtrl>();
    panel->beginSheetModalForWindow(host, [this, weakPanel, owner](ui::ModalResponse response) {
        auto panel = weakPanel.lock();
        if (!panel || !owner.lock())
            return;
        panel->orderOut();
        const auto chosen = panel->URL();
        if (response != ui::ModalResponseCode::OK || !chosen)
            return;
        std::error_code error;
        if (!fs::exists(*chosen, error))
            return;
        // The panel is set to refuse directories, but the path is tested again, and a folder ends
        // in a notice instead of an upload.
        if (chatFileIsFolder(chosen->string()))
            showDictionaryErrorInfo(chosen->filename().string());
        else
            uploadPath(chosen->string(), true);
    });
}

void VPChatFileTransfer::dragFileWithPath(const std::string& path)
{
    if (!canSendFile())
        return;
    if (!m_owner.canSendToUser(m_owner.m_selectID, std::nullopt)) {
        m_owner.showNotInSessionError();
        return;
    }
    if (!chatFileExists(path))
        return;
    // A failure after a drop is shown but not spoken, unlike one after the open panel.
    uploadPath(path, false);
}

void VPChatFileTransfer::uploadPath(const std::string& path, bool spoken)
{
    auto helper = chatFileHelper(m_owner);
    if (!helper)
        return;
    const uint32_t code = helper->uploadFile(path, static_cast<uint32_t>(m_owner.m_selectID));
    // Zero means that the helper took the file; how the upload ends is reported later through
    // fileUplaodedWithMessageID().
    if (code != 0)
        showUploadError(code, spoken);
}

void VPChatFileTransfer::showUploadError(uint32_t code, bool spoken)
{
    const std::string text = chatFileLocalized(chatUploadErrorText(code));
    m_owner.m_leftInfo->setStringValue(text);
    if (spoken)
        VMSpeecher::speakString(text);
    m_owner.m_moreMenuActions->showTipPage("left", kErrorSeconds);
}

void VPChatFileTransfer::showDictionaryErrorInfo(const std::string& name)
{
    // The notice names the folder, while the spoken text below leaves the name out.
    m_owner.m_leftInfo->setStringValue(base::stringWithFormat(chatFileLocalized("\"%@\" is not a supported file format."), { name }));
    VMSpeecher::speakString(chatFileLocalized("It is not a supported file format."));
    m_owner.m_moreMenuActions->showTipPage("left", kFolderErrorSeconds);
}

bool VPChatFileTransfer::canSendFile() const
{
    if (!m_owner.m_isEnableFileTransfer)
        return false;
    const int32_t recipient = m_owner.m_selectID;
    // The two group recipients are accepted before the user lookup, since they stand for no single
    // participant whose support could be asked.
    if (recipient == VPChatInMeeting::kToEveryone || recipient == VPChatInMeeting::kToAllPanelists)
        return true;
    auto* users = VMUserHelper::sharedHelper();
    // Only a positive ID is cast to unsigned and looked up; any other leaves user null and the
    // answer false.
    IQorUser* user = users && recipient > 0 ? users->getQorUserById(static_cast<uint32_t>(recipient)) : nullptr;
    return user && user->IsFileTransferSupported();
}

// ---- File lines ----

std::shared_ptr<ui::TextAttachmentCell> VPChatFileTransfer::makeCell(const VPChatInMeeting& message) const
{
    // An upload that is already complete gets the finished cell type. The lookups by message ID
    // cast to VMPTSendFileCell, so later events pass such a line by.
    if (message.isSelfSend() && message.isUploaded()) {
        auto sent = VMPTSendedFileCell::create();
        sent->setMessageID(message.messageID());
        sent->setFileName(message.fileName());
        sent->setFilePath(message.localFilePath());
        return sent;
    }
    auto cell = VMPTSendFileCell::create();
    cell->setMessageID(message.messageID());
    cell->setFileName(message.fileName());
    cell->setRealSize(message.fileSize());
    cell->setFilePath(message.localFilePath());
    if (message.isSelfSend()) {
        const int32_t state = message.fileState();
        // State 28 (queued) and state 1 (sending) both show as Sending; any other state of an
        // unfinished upload shows as stopped, which offers a resume.
        cell->setStatus(state == kChatFileStateQueued || state == kChatFileStateSending ? Sending : SendingStopped);
        cell->setIsMySend(true);
    } else if (message.isDownloaded()) {
        cell->setStatus(Downloaded);
        // The message may say downloaded although the file has since been moved or deleted, so the
        // disk is asked as well.
        if (!chatFileExists(message.localFilePath()))
            cell->setFileErrorID(kFileMissingError);
    } else if (message.transferredSize() == 0) {
        // Nothing has been received yet, so the path set above is taken back.
        cell->setFilePath(std::nullopt);
        cell->setStatus(NotDownloaded);
    } else {
        cell->setStatus(PartlyReceived);
        cell->setReceivedSize(message.transferredSize());
        cell->setSpeed(message.bitsPerSecond());
    }
    return cell;
}

// Every file message gets a header of its own and leaves the running text
// count alone.
void VPChatFileTransfer::addFileMessage(const std::shared_ptr<VPChatInMeeting>& message)
{
    if (!message || !message->isFile())
        return;
    ui::TextAttachment attachment;
    attachment.cell = makeCell(*message);
    auto line = ui::AttributedString::withAttachment(attachment);
    line.append(kChatFileParagraphSeparator, m_owner.m_textAttribute);
    // The header goes into the text before the line's index is read below; the other way round,
    // the index would point at the header.
    m_owner.addHeaderFrom(message);
    ui::TextAttributes style;
    style.paragraphStyle = m_owner.contentParagraphStyle();
    // Covers the attachment character and the separator after it, so the whole paragraph has one
    // style.
    line.addAttributes(style, base::Range { 0, line.length() });
    m_owner.m_lastMessage = message;
    // The line starts with its attachment character, so the length before appending is that
    // character's index: with 120 characters in the list, it lands at 120.
    const uint64_t at = m_owner.m_textView->textStorage()->length();
    // Finished cells are not indexed, as locate() would not accept them. emplace() leaves an
    // existing entry alone when an ID comes twice.
    if (message->messageID() && std::dynamic_pointer_cast<VMPTSendFileCell>(attachment.cell))
        m_lineIndex.emplace(*message->messageID(), at);
    m_owner.m_textView->appendAttributedString(line);
}

// ---- Events of the conference ----

void VPChatFileTransfer::fileUplaodedWithMessageID(const std::string& messageId, int32_t result)
{
    // Must be set before the update, because takeUploadResult() reads the result from this field
    // and not from a parameter. With no matching cell the value stays until a later report.
    m_lastFileError = result;
    updateAttachmentWithMessageID(messageId);
    redrawList(false);
}

bool VPChatFileTransfer::updateAttachmentWithMessageID(const std::string& messageId)
{
    // Asks for a cell that is still Sending, so a result does not change a line that was stopped
    // or has failed before.
    const auto index = locate(messageId, true);
    if (!index)
        return false;
    auto attachment = m_owner.m_textView->textStorage()->attributesAtIndex(*index).attachment;
    // This shared pointer keeps the cell alive while takeUploadResult() replaces the attachment
    // that holds it.
    auto cell = std::dynamic_pointer_cast<VMPTSendFileCell>(attachment ? attachment->cell : nullptr);
    if (!cell)
        return false;
    takeUploadResult(*index, *cell);
    return true;
}

void VPChatFileTransfer::takeUploadResult(uint64_t index, VMPTSendFileCell& cell)
{
    if (m_lastFileError == 0) {
        const std::string text = base::stringWithFormat(chatFileLocalized("File (%@) sent successfully."), { cell.fileName().value_or("") });
        m_owner.m_leftInfo->setStringValue(text);
        VMSpeecher::speakString(text);
        m_owner.m_moreMenuActions->showTipPage("left", kErrorSeconds);
        auto sent = VMPTSendedFileCell::create();
        sent->setMessageID(cell.messageID());
        sent->setFileName(cell.fileName());
        sent->setFilePath(cell.filePath());
        sent->setRealSize(cell.realSize());
        // The new cell is not a VMPTSendFileCell, so an index kept for this ID could no longer
        // match.
        if (cell.messageID())
            m_lineIndex.erase(*cell.messageID());
        m_lastFileError = 0;
        replaceAttachment(index, sent);
        return;
    }
    cell.setFileErrorID(m_lastFileError);
    cell.setStatus(UploadFailed);
    redrawList(true);
    // The cell now carries the error, so the field is cleared for the next report.
    m_lastFileError = 0;
    // On failure the same cell is put back, which keeps its message ID and lets firstAction()
    // resume it.
    replaceAttachment(index, cell.self<ui::TextAttachmentCell>());
}

// The one character is put in again so that the list lays the line out anew.
void VPChatFileTransfer::replaceAttachment(uint64_t index, const std::shared_ptr<ui::TextAttachmentCell>& cell)
{
    ui::TextAttachment attachment;
    attachment.cell = cell;
    ui::TextAttributes style;
    style.paragraphStyle = m_owner.contentParagraphStyle();
    auto character = ui::AttributedString::withAttachment(attachment, style);
    // One character replaces one, so the text keeps its length and the indexes kept for other
    // lines stay right.
    m_owner.m_textView->textStorage()->replaceCharactersInRange(base::Range { index, 1 }, character);
}

std::shared_ptr<VMPTSendFileCell> VPChatFileTransfer::findCellWithMessageID(const std::string& messageId) const
{
    // Takes the cell in any status, as progress and state reports also concern downloads.
    const auto index = locate(messageId, false);
    if (!index)
        return nullptr;
    auto attachment = m_owner.m_textView->textStorage()->attributesAtIndex(*index).attachment;
    return std::dynamic_pointer_cast<VMPTSendFileCell>(attachment ? attachment->cell : nullptr);
}

std::optional<uint64_t> VPChatFileTransfer::locate(const std::string& messageId, bool sendingOnly) const
{
    const auto& storage = *m_owner.m_textView->textStorage();
    // A kept index can go stale when text before it is added or removed. It is therefore used only
    // if it lies inside the text and the cell there has the wanted ID; otherwise the list is
    // walked.
    if (auto kept = m_lineIndex.find(messageId); kept != m_lineIndex.end() && kept->second < storage.length()) {
        auto attachment = storage.attributesAtIndex(kept->second).attachment;
        auto cell = std::dynamic_pointer_cast<VMPTSendFileCell>(attachment ? attachment->cell : nullptr);
        // The kept line may match the ID but no longer be Sending; another line with the same ID
        // might still be, so the walk looks for that one.
        if (cell && cell->messageID() == messageId)
            return (!sendingOnly || cell->status() == Sending) ? std::optional<uint64_t>(kept->second) : walkFor(messageId, true);
    }
    return walkFor(messageId, sendingOnly);
}

// From the start of the list: past stretches without an attachment at once,
// else one character at a time.
std::optional<uint64_t> VPChatFileTransfer::walkFor(const std::string& messageId, bool sendingOnly) const
{
    const auto& storage = *m_owner.m_textView->textStorage();
    const auto& characters = storage.characters();
    const uint64_t length = storage.length();
    for (uint64_t at = 0; at < length;) {
        base::Range run;
        const auto attachment = storage.attributeAtIndex(ui::TextAttribute::Attachment, at, &run, base::Range { 0, length }).attachment;
        if (!attachment) {
            // Jumps to the end of the stretch: one from 0 with length 40 moves the walk to 40.
            // Taking at least at + 1 keeps the loop moving even for an empty range.
            at = std::max(run.location + run.length, at + 1);
            continue;
        }
        auto cell = std::dynamic_pointer_cast<VMPTSendFileCell>(attachment->cell);
        // The attribute alone is not enough: the character itself must be the attachment mark,
        // because takeUploadResult() replaces exactly the one character at the returned index.
        if (characters[at] == ui::kAttachmentCharacter && cell && cell->messageID() == messageId
            && (!sendingOnly || cell->status() == Sending))
            return at;
        ++at;
    }
    return std::nullopt;
}

void VPChatFileTransfer::updateFileProgressWithMessageID(const std::string& messageId, int32_t ratio, int32_t completeSize,
                                                         int32_t speed)
{
    auto cell = findCellWithMessageID(messageId);
    if (!cell)
        return;
    // Only the figures change here; the status moves through clicks, upload results and state
    // changes.
    cell->setSpeed(static_cast<uint64_t>(speed));
    cell->setRatio(static_cast<uint64_t>(ratio));
    cell->setReceivedSize(static_cast<uint64_t>(completeSize));
    redrawList(false);
}

void VPChatFileTransfer::fileStateChangeWithMessageID(const std::string& messageId)
{
    auto helper = chatFileHelper(m_owner);
    auto message = helper ? helper->getMessageByID(messageId) : nullptr;
    auto cell = findCellWithMessageID(messageId);
    if (!message || !cell)
        return;
    const int32_t state = message->fileState();
    // Only the two final states, 11 (failed) and 13 (done), touch the cell; for others its status
    // stands.
    if (state != kChatFileStateFailed && state != kChatFileStateDone)
        return;
    cell->setStatus(state == kChatFileStateFailed ? DownloadFailed : Downloaded);
    // The path is read again from the message, so that opening the file uses the location the
    // conference settled on.
    cell->setFilePath(message->localFilePath());
    redrawList(true);
}

// ---- Clicks ----

bool VPChatFileTransfer::clickedOnCell(const std::shared_ptr<ui::TextAttachmentCell>& cell, const ui::Rect& cellFrame,
                                       ui::Point point)
{
    // A finished upload has no separate buttons: a click anywhere on it selects the file, and one
    // without a path still counts as handled.
    if (auto sent = std::dynamic_pointer_cast<VMPTSendedFileCell>(cell)) {
        if (auto* workspace = ui::Workspace::sharedWorkspace(); workspace && sent->filePath())
            workspace->selectFile(fs::path(*sent->filePath()));
        return true;
    }
    auto file = std::dynamic_pointer_cast<VMPTSendFileCell>(cell);
    if (!file)
        return false;
    // Action rectangles are relative to the cell, the click is not. With a cell at (20, 300), an
    // action at (5, 10) is tested at (25, 310).
    const auto moved = [&](ui::Rect rect) {
        rect.origin.x += cellFrame.origin.x;
        rect.origin.y += cellFrame.origin.y;
        return rect;
    };
    if (ui::rectContainsPoint(moved(file->firstActionRect()), point))
        firstAction(*file);
    else if (ui::rectContainsPoint(moved(file->nextActionRect()), point))
        secondAction(*file);
    else
        return true;
    redrawList(false);
    return true;
}

void VPChatFileTransfer::firstAction(VMPTSendFileCell& cell)
{
    auto helper = chatFileHelper(m_owner);
    const std::string id = cell.messageID().value_or("");
    switch (cell.status()) {
    case Sending:
    case Downloading:
        // The cell changes only if the helper accepts the cancel. The old status picks the new
        // one: an upload becomes SendingStopped and can be resumed, a download becomes
        // NotDownloaded and can be started again.
        if (helper && helper->fileCancel(id)) {
            cell.setStatus(cell.status() == Sending ? SendingStopped : NotDownloaded);
            cell.setSpeed(0);
            cell.setReceivedSize(0);
            cell.setRatio(0);
        }
        break;
    case UploadFailed:
    case SendingStopped:
        if (helper && helper->fileResume(id))
            cell.setStatus(Sending);
        break;
    case Downloaded:
        // The path is dereferenced only after chatFileExists() has found it present and not empty.
        if (chatFileExists(cell.filePath()) && ui::Workspace::sharedWorkspace())
            ui::Workspace::sharedWorkspace()->openFile(fs::path(*cell.filePath()));
        else
            cell.setFileErrorID(kFileMissingError);
        break;
    case DownloadFailed:
    case NotDownloaded:
        download(cell);
        break;
    // Statuses without a case, such as PartlyReceived, ignore the click.
    default:
        break;
    }
}

void VPChatFileTransfer::secondAction(VMPTSendFileCell& cell)
{
    if (cell.status() != Downloaded)
        return;
    if (chatFileExists(cell.filePath()) && ui::Workspace::sharedWorkspace())
        ui::Workspace::sharedWorkspace()->selectFile(fs::path(*cell.filePath()));
    else
        cell.setFileErrorID(kFileMissingError);
}

// The name comes from another participant: it is made one plain name before
// the path is built, so nothing is written outside the Downloads folder. No
// name or no folder gives no path, which the helper refuses.
void VPChatFileTransfer::download(VMPTSendFileCell& cell)
{
    const fs::path folder = base::StandardPaths::downloadsFolder();
    std::string given = cell.fileName().value_or("");
    // Falls back to the last part of the path only when the name is absent; an empty name stays
    // empty and leads to an empty path.
    if (!cell.fileName() && cell.filePath())
        given = fs::path(*cell.filePath()).filename().string();
    const std::string name = base::plainFileName(given);
    std::string path;
    if (!folder.empty() && !name.empty()) {
        const fs::path target = base::freePathInFolder(folder, name);
        path = target.string();
        // If the folder already holds that name, the file is saved under another, and the cell
        // must show the one really used.
        if (target.filename().string() != name)
            cell.setFileName(target.filename().string());
    }
    auto helper = chatFileHelper(m_owner);
    const uint32_t code = helper ? helper->downloadFile(path, cell.messageID().value_or("")) : VPChatMessageHelper::kTransferNotStarted;
    // Without a helper the code is kTransferNotStarted, handled like a refusal. The cell ends in
    // DownloadFailed, from which the next click tries again.
    if (code != 0) {
        cell.setStatus(DownloadFailed);
        cell.setFileErrorID(code);
        return;
    }
    cell.setStatus(Downloading);
}

void VPChatFileTransfer::redrawList(bool onlyWhenVisible) const
{
    const auto& list = m_owner.m_textView;
    auto window = list ? list->window() : nullptr;
    // With onlyWhenVisible set, a list without a visible window is left alone; otherwise the
    // visible part is marked in any case.
    if (onlyWhenVisible && !(window && window->isVisible()))
        return;
    if (list)
        list->setNeedsDisplayInRect(list->visibleRect());
}
