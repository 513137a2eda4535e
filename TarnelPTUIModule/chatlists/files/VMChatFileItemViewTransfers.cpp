// The file row's transfers: its picture, downloads by web file or by chat
// message, their progress, end, time-out and cancel, and opening the file.
#include "chatlists/VMChatFileItemView.h"

#include <filesystem>

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Notification.h"
#include "base/StringFormat.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/files/SharedFileSupport.h"
#include "messaging/VMChatFileItemInfo.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/FileTypeIcon.h"
#include "ui/Image.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/Workspace.h"

namespace {

constexpr int32_t kFileRowCodeSnippet = 6;

} // namespace

// ---- Picture ----

void VMChatFileItemView::updateImage()
{
    auto shown = file();
    if (!shown)
        return;
    if (!shared_file::isPicture(shown->fileType())) {
        showIcon(false);
        return;
    }
    // The flag alone is not enough: the preview must still be on disk, otherwise the row goes on
    // to request it again.
    if (shown->isPreviewDownloaded() && shared_file::existsOnDisk(shown->previewPath())) {
        showPictureAt(*shown->previewPath());
        return;
    }
    VMMessengerAdapter* facade = shared_file::messenger();
    const auto request = facade ? facade->downloadPreviewImageWithFileID(shown->webFileID()) : std::nullopt;
    // No request ID, or an empty one, means that no preview is on its way. Only then does the
    // local original stand in for it, provided the item is marked as existing and has a path.
    if ((!request || request->empty()) && m_itemInfo->isFileExisted() && shown->localPath()) {
        showPictureAt(*shown->localPath());
        return;
    }
    // The icon fills the place until onPreviewDownloaded swaps in the picture.
    showIcon(true);
    // Dropping the old observer first leaves the row with one preview handler, however often
    // updateImage runs.
    m_previewObserver.cancelAll();
    m_previewObserver.observe("kIM_ContentsPreviewDownloaded", nullptr,
                              [this](const base::Notification& note) { onPreviewDownloaded(note); });
}

// The icon of the file's kind: a code snippet's own, else the icon for the
// name's extension (none without one).
void VMChatFileItemView::showIcon(bool picture)
{
    // The file is used here without a null check, so callers must make sure there is one, as
    // updateImage does with its early return.
    auto shown = file();
    // Clears a flag that showPictureAt or the snippet icon below may have left set on the same
    // view.
    m_humbnailView->setNotCompressSize(false);
    if (!picture && shown->fileType() == kFileRowCodeSnippet) {
        m_humbnailView->setNotCompressSize(true);
        m_humbnailView->setImage(VPBundleHelper::getImageByName("codeFileIcon"));
        return;
    }
    // The extension comes with its dot: "report.pdf" gives ".pdf", and substr(1) leaves "pdf". A
    // name such as "notes." gives just ".", which the size test rejects, and the view then keeps
    // the image it had.
    const std::string extension = std::filesystem::path(shown->fileName().value_or("")).extension().string();
    if (extension.size() > 1)
        m_humbnailView->setImage(ui::iconForFileType(extension.substr(1)));
}

void VMChatFileItemView::showPictureAt(const std::string& path)
{
    m_humbnailView->setNotCompressSize(true);
    m_humbnailView->setImage(ui::Image::imageWithContentsOfFile(path));
    m_humbnailView->setNeedsDisplay(true);
}

void VMChatFileItemView::onPreviewDownloaded(const base::Notification& note)
{
    // The empty ID is ruled out first, so a note without an ID cannot match a row whose own web ID
    // is empty.
    const std::string fileID = shared_file::noteText(note, "fileID");
    if (fileID.empty() || fileID != webID())
        return;
    // One answer for this file ends the wait, whether it brings a preview or a failure.
    m_previewObserver.cancelAll();
    // The fallback of -1 makes a note without a result count as failed, since only 0 means
    // success.
    if (shared_file::noteNumber(note, "result", -1) == 0) {
        VMMessengerAdapter* facade = shared_file::messenger();
        auto fresh = facade ? facade->getFileWithWebFileID(fileID) : nullptr;
        if (fresh && fresh->isPreviewDownloaded() && shared_file::existsOnDisk(fresh->previewPath())) {
            // Match info and key belong to the row's present item, so they are copied over before
            // setFileItem replaces it. Without this the new item would lack them.
            fresh->setMatchInfo(file()->matchInfo());
            fresh->setKey(file()->key());
            m_itemInfo->setFileItem(fresh);
            showPictureAt(*fresh->previewPath());
        }
    } else if (m_itemInfo->isFileExisted() && file()->localPath()) {
        showPictureAt(*file()->localPath());
    }
    m_humbnailView->setNeedsDisplay(true);
}

// ---- Open and reveal ----

void VMChatFileItemView::openFile()
{
    auto shown = file();
    if (!shown)
        return;
    if (shared_file::isDownloadedHere(*shown)) {
        ui::Workspace::sharedWorkspace()->openFile(*shown->localPath());
        m_itemInfo->setIsFileExisted(true);
        return;
    }
    // A web download and a message download are tracked separately, so both are checked to keep a
    // second click from starting another transfer.
    if (shown->isFileDownloading() || m_isDownloadingMessage)
        return;
    m_itemInfo->setIsFileExisted(false);
    // Type 1 records that the finished download should be opened.
    // updateViewAfterDownloadWithResult reads it and calls openFile again, which then takes the
    // branch for a file already on disk.
    m_itemInfo->setDownloadType(1);
    startDownload();
}

// Works like openFile, but selects the file in its folder. Type 2 brings the finished download
// back here instead of to openFile.
void VMChatFileItemView::openFolder()
{
    auto shown = file();
    if (!shown)
        return;
    if (shared_file::isDownloadedHere(*shown)) {
        ui::Workspace::sharedWorkspace()->selectFile(*shown->localPath());
        m_itemInfo->setIsFileExisted(true);
        return;
    }
    if (shown->isFileDownloading() || m_isDownloadingMessage)
        return;
    m_itemInfo->setIsFileExisted(false);
    m_itemInfo->setDownloadType(2);
    startDownload();
}

// ---- Download ----

void VMChatFileItemView::startDownload()
{
    m_actionView->setHidden(true);
    m_shareButton->setEntered(false);
    m_secondButton->setEntered(false);
    auto shown = file();
    const auto target = shown ? shared_file::downloadTarget(shown->fileName()) : std::nullopt;
    // Without a target path or a web ID neither route is tried, and the row keeps its style.
    if (!target || webID().empty())
        return;
    VMMessengerAdapter* facade = shared_file::messenger();
    const auto request = facade ? facade->downloadWebFile(shown->webFileID(), target) : std::nullopt;
    // Only a non-empty request ID counts as a started download. It is stored because
    // cancleDownloadIfNeeded must hand it back to stop the transfer.
    if (request && !request->empty()) {
        observeWebDownload();
        m_itemInfo->setRequestID(request);
        setStyle(kStyleDownloading);
    } else {
        setStyle(startMessageDownload() ? kStyleDownloading : kStyleDownloadFailed);
    }
    updateUIWhenStyleChanged();
}

// The file's chat message downloads it when the web file cannot be had.
bool VMChatFileItemView::startMessageDownload()
{
    // The file is not checked again here, since startDownload calls this only after finding one.
    auto shown = file();
    if (!shared_file::downloadThroughMessage(m_itemInfo->currentSession(), shown->messageID()))
        return false;
    // The flag and the message ID go together: isForThisMessage rejects each note unless both are
    // set, and cancelling uses them to choose the message route. They are also cleared together
    // when the transfer ends or is cancelled.
    m_isDownloadingMessage = true;
    m_itemInfo->setMessageID(shown->messageID());
    observeMessageDownload();
    return true;
}

void VMChatFileItemView::observeWebDownload()
{
    // A retry comes through here again, so old observers go first; otherwise each note would be
    // handled twice.
    m_webDownloadObservers.cancelAll();
    m_webDownloadObservers.observe("kIM_Download_WebFile_progress", nullptr,
                                   [this](const base::Notification& note) { updateDownloadProgress(note); });
    m_webDownloadObservers.observe("kIM_Download_WebFile_downloaded", nullptr,
                                   [this](const base::Notification& note) { onFileDownloaded(note); });
    m_webDownloadObservers.observe("kIM_DownloadFileByFileIDTimeout", nullptr,
                                   [this](const base::Notification& note) { onFileDownloadTimeOut(note); });
}

void VMChatFileItemView::observeMessageDownload()
{
    m_messageDownloadObservers.cancelAll();
    m_messageDownloadObservers.observe("kIM_FileDownloadProgress", nullptr,
                                       [this](const base::Notification& note) { updateMessageDownloadProgress(note); });
    // Despite its name this note can also report a failure: onMessageFileDownloaded looks at its
    // result before treating the file as downloaded.
    m_messageDownloadObservers.observe("kIM_FileDownloadSuccess", nullptr,
                                       [this](const base::Notification& note) { onMessageFileDownloaded(note); });
}

void VMChatFileItemView::stopDownloadObservations()
{
    m_webDownloadObservers.cancelAll();
    m_messageDownloadObservers.cancelAll();
}

// The preview and download handlers capture a bare this, so their observers must be gone before
// the row is.
void VMChatFileItemView::removeAllAddedNotification()
{
    stopDownloadObservations();
    m_previewObserver.cancelAll();
    m_unshareObserver.cancelAll();
}

// Tells this row's notes from those of other files by web ID; an empty ID on the note matches
// nothing.
bool VMChatFileItemView::isForThisFile(const base::Notification& note) const
{
    const std::string fileID = shared_file::noteText(note, "fileID");
    return !fileID.empty() && fileID == webID();
}

// Both message and session ID must agree, and neither may be empty. Once the flag is cleared, late
// notes for an ended transfer no longer match.
bool VMChatFileItemView::isForThisMessage(const base::Notification& note) const
{
    if (!m_isDownloadingMessage || !m_itemInfo)
        return false;
    const std::string messageID = m_itemInfo->messageID().value_or("");
    const std::string sessionID = m_itemInfo->currentSession().value_or("");
    return !messageID.empty() && !sessionID.empty() && shared_file::noteText(note, "messageID") == messageID
           && shared_file::noteText(note, "sessionID") == sessionID;
}

void VMChatFileItemView::updateDownloadProgress(const base::Notification& note)
{
    if (!isForThisFile(note))
        return;
    updateProgressWithRatio(shared_file::noteNumber(note, "ratio"), shared_file::noteNumber(note, "speed"),
                            static_cast<double>(shared_file::noteNumber(note, "size")));
}

// Feeds the same display as the web route, but this note carries its speed and finished size under
// other keys.
void VMChatFileItemView::updateMessageDownloadProgress(const base::Notification& note)
{
    if (!isForThisMessage(note))
        return;
    updateProgressWithRatio(shared_file::noteNumber(note, "ratio"), shared_file::noteNumber(note, "bitPerSecond"),
                            static_cast<double>(shared_file::noteNumber(note, "completeSize")));
}

// Shared by both download routes, so uploadedSize is here the amount downloaded so far. The text
// takes finished size, total size and speed in that order; the total is 0 when the row has no
// file.
void VMChatFileItemView::updateProgressWithRatio(int64_t ratio, int64_t bitPerSecond, double uploadedSize)
{
    auto shown = file();
    m_progress->setDoubleValue(static_cast<double>(ratio));
    m_dateInfo->setStringValue(base::stringWithFormat(
        VPBundleHelper::localizedString("%@ of %@ (%@/sec)"),
        { formattedSizeString(uploadedSize), formattedSizeString(shown ? static_cast<double>(shown->fileSize()) : 0),
          formattedSizeString(static_cast<double>(bitPerSecond)) }));
}

void VMChatFileItemView::onFileDownloaded(const base::Notification& note)
{
    if (!isForThisFile(note))
        return;
    // Observers are dropped before the update because the update may call openFile, which starts a
    // new download if the file is not on disk. Cancelling afterwards would remove that download's
    // observers.
    m_webDownloadObservers.cancelAll();
    updateViewAfterDownloadWithResult(shared_file::noteNumber(note, "result", -1) == 0);
}

void VMChatFileItemView::onMessageFileDownloaded(const base::Notification& note)
{
    if (!isForThisMessage(note))
        return;
    // The transfer's state is cleared before the update, since openFile and openFolder refuse to
    // start a download while the flag is set.
    m_itemInfo->setMessageID(std::nullopt);
    m_isDownloadingMessage = false;
    m_messageDownloadObservers.cancelAll();
    updateViewAfterDownloadWithResult(shared_file::noteNumber(note, "result", -1) == 0);
}

void VMChatFileItemView::updateViewAfterDownloadWithResult(bool success)
{
    if (!m_itemInfo)
        return;
    // A failure leaves the download type untouched, so a retry through cancelDownload still ends
    // in opening or revealing the file.
    if (!success) {
        setStyle(kStyleDownloadFailed);
        updateUIWhenStyleChanged();
        return;
    }
    setStyle(isSessionContent() ? kStyleContentIdle : kStyleListIdle);
    updateUIWhenStyleChanged();
    // Read before the calls below, which may set the type themselves if they have to download
    // again.
    const uint64_t after = m_itemInfo->downloadType();
    if (after == 2)
        openFolder();
    else if (after == 1)
        openFile();
    // Cleared last, so a type set by a download restarted just above is wiped too; when that one
    // ends, the row goes idle without another attempt at opening.
    m_itemInfo->setDownloadType(0);
}

void VMChatFileItemView::onFileDownloadTimeOut(const base::Notification& note)
{
    if (!isForThisFile(note))
        return;
    // The order matters: a successful cancel puts the row in its idle style, which the failed
    // style must then replace.
    cancleDownloadIfNeeded();
    setStyle(kStyleDownloadFailed);
    updateUIWhenStyleChanged();
}

// ---- Cancel ----

void VMChatFileItemView::cancelDownload()
{
    switch (m_itemInfo ? m_itemInfo->fileStyle() : 0) {
    case kStyleUploading:
        cancleUploadIfNeeded();
        break;
    // A failed download has nothing left to stop, so the same action starts it again.
    case kStyleDownloadFailed:
        startDownload();
        break;
    case kStyleDownloading:
        cancleDownloadIfNeeded();
        break;
    default:
        break;
    }
}

// Only passes the request on and returns its outcome; the row's style and progress are not changed
// here.
bool VMChatFileItemView::cancleUploadIfNeeded()
{
    VMMessengerAdapter* facade = shared_file::messenger();
    return facade && m_itemInfo && facade->cancelUploadFileWithRequestID(m_itemInfo->requestID());
}

bool VMChatFileItemView::cancleDownloadIfNeeded()
{
    VMMessengerAdapter* facade = shared_file::messenger();
    if (!facade || !m_itemInfo)
        return false;
    const auto& sessionID = m_itemInfo->currentSession();
    const auto& messageID = m_itemInfo->messageID();
    // The message route needs the flag and both IDs; if one is lacking, the cancel goes by request
    // ID and web ID.
    const bool byMessage = m_isDownloadingMessage && sessionID && !sessionID->empty() && messageID && !messageID->empty();
    const bool cancelled = byMessage ? facade->ftCancel(sessionID, messageID)
                                     : facade->cancelDownloadWithRequestID(m_itemInfo->requestID(), webID());
    // After a refused cancel everything stays as it is, so the running transfer goes on reporting
    // its progress and end.
    if (!cancelled)
        return false;
    // Observers go before the reset, so that a late progress note cannot move the bar away from 0
    // or rewrite the text.
    stopDownloadObservations();
    m_progress->setDoubleValue(0);
    m_itemInfo->setMessageID(std::nullopt);
    m_isDownloadingMessage = false;
    setStyle(isSessionContent() ? kStyleContentIdle : kStyleListIdle);
    updateUIWhenStyleChanged();
    return true;
}
