// The image tile's downloads: by web file or through the chat message, their
// progress, end, time-out and cancel, and opening or revealing the image.
#include "chatlists/VMChatGroupImageViewController.h"

#include "base/Notification.h"
#include "chatlists/VMChatFileItem.h"
#include "chatlists/files/SharedFileSupport.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/ProgressIndicator.h"
#include "ui/View.h"
#include "ui/Workspace.h"

void VMChatGroupImageViewController::openFile()
{
    if (!m_fileItem)
        return;
    if (shared_file::isDownloadedHere(*m_fileItem)) {
        ui::Workspace::sharedWorkspace()->openFile(*m_fileItem->localPath());
        m_isFileExisted = true;
        m_fileItem->setIsFileDownlaodFailed(false);
        redraw();
        return;
    }
    m_isFileExisted = false;
    // Remembers that the image is to be opened once it is here. This is set even if download()
    // then returns because one is running, so the latest wish wins: Open chosen during a Download
    // turns the 2 into 1, and the file is opened, not revealed.
    m_downloadType = 1;
    download();
}

void VMChatGroupImageViewController::openFolder()
{
    if (!m_fileItem)
        return;
    if (shared_file::isDownloadedHere(*m_fileItem)) {
        ui::Workspace::sharedWorkspace()->selectFile(*m_fileItem->localPath());
        m_isFileExisted = true;
        return;
    }
    m_isFileExisted = false;
    m_downloadType = 2;
    download();
}

void VMChatGroupImageViewController::download()
{
    if (!m_fileItem || isDownloading())
        return;
    // Without a place to save to or a web ID nothing is started, and the file is not marked as
    // failed.
    const auto target = shared_file::downloadTarget(m_fileItem->fileName());
    if (!target || webID().empty())
        return;
    m_fileItem->setIsFileDownlaodFailed(false);
    VMMessengerAdapter* facade = shared_file::messenger();
    // The web file is tried first. Only if that yields no request ID is the download asked for
    // through the chat message, and the file is marked failed when neither way starts.
    const auto request = facade ? facade->downloadWebFile(m_fileItem->webFileID(), target) : std::nullopt;
    if (request && !request->empty()) {
        observeWebDownload();
        // Progress, end and time-out notes are matched against this ID; without it
        // isForThisRequest rejects them all.
        m_requestID = request;
    } else if (shared_file::downloadThroughMessage(m_currentSession, m_fileItem->messageID())) {
        // The flag and the message ID belong together: isForThisMessage needs both, and
        // cancelDownload chooses its way by the flag.
        m_isDownloadingMessage = true;
        m_messageID = m_fileItem->messageID();
        observeMessageDownload();
    } else {
        markFailed();
    }
    redraw();
}

void VMChatGroupImageViewController::observeWebDownload()
{
    // Dropping earlier observations first keeps a repeated download from handling each note twice.
    m_webDownloadObservers.cancelAll();
    m_webDownloadObservers.observe("kIM_Download_WebFile_progress", nullptr,
                                   [this](const base::Notification& note) { onWebDownloadProgress(note); });
    m_webDownloadObservers.observe("kIM_Download_WebFile_downloaded", nullptr,
                                   [this](const base::Notification& note) { onWebFileDownloaded(note); });
    m_webDownloadObservers.observe("kIM_DownloadFileByFileIDTimeout", nullptr,
                                   [this](const base::Notification& note) { onDownloadTimeOut(note); });
}

void VMChatGroupImageViewController::observeMessageDownload()
{
    // Unlike the web download, this way observes no time-out.
    m_messageDownloadObservers.cancelAll();
    m_messageDownloadObservers.observe("kIM_FileDownloadProgress", nullptr,
                                       [this](const base::Notification& note) { onMessageDownloadProgress(note); });
    m_messageDownloadObservers.observe("kIM_FileDownloadSuccess", nullptr,
                                       [this](const base::Notification& note) { onMessageFileDownloaded(note); });
}

void VMChatGroupImageViewController::stopDownloadObservations()
{
    // Only the download observers stop here; those for the preview and for unsharing go on.
    m_webDownloadObservers.cancelAll();
    m_messageDownloadObservers.cancelAll();
}

void VMChatGroupImageViewController::markFailed()
{
    if (m_fileItem)
        m_fileItem->setIsFileDownlaodFailed(true);
}

bool VMChatGroupImageViewController::isForThisFile(const base::Notification& note) const
{
    const std::string fileID = shared_file::noteText(note, "fileID");
    // The emptiness check matters: a file without a web ID would otherwise match a note without a
    // file ID, as both are "".
    return !fileID.empty() && fileID == webID();
}

bool VMChatGroupImageViewController::isForThisRequest(const base::Notification& note) const
{
    // The file alone is not enough, because a late note from an earlier request for the same file
    // would pass.
    return m_requestID && !m_requestID->empty() && shared_file::noteText(note, "requestID") == *m_requestID
           && isForThisFile(note);
}

bool VMChatGroupImageViewController::isForThisMessage(const base::Notification& note) const
{
    // The message ID is compared together with its session, and a missing session counts as "".
    return m_isDownloadingMessage && m_messageID && shared_file::noteText(note, "messageID") == *m_messageID
           && shared_file::noteText(note, "sessionID") == m_currentSession.value_or("");
}

void VMChatGroupImageViewController::updateDownloadProgress(int64_t ratio, int64_t speed, int64_t downloadedSize)
{
    m_ratio = ratio;
    m_speed = speed;
    m_downloadedSize = downloadedSize;
    redraw();
}

void VMChatGroupImageViewController::onWebDownloadProgress(const base::Notification& note)
{
    if (isForThisRequest(note))
        updateDownloadProgress(shared_file::noteNumber(note, "ratio"), shared_file::noteNumber(note, "speed"),
                               shared_file::noteNumber(note, "size"));
}

void VMChatGroupImageViewController::onMessageDownloadProgress(const base::Notification& note)
{
    // These notes carry the speed and size under other keys than the web ones, bitPerSecond and
    // completeSize, and the numbers are stored without conversion.
    if (isForThisMessage(note))
        updateDownloadProgress(shared_file::noteNumber(note, "ratio"), shared_file::noteNumber(note, "bitPerSecond"),
                               shared_file::noteNumber(note, "completeSize"));
}

void VMChatGroupImageViewController::onWebFileDownloaded(const base::Notification& note)
{
    if (!isForThisRequest(note))
        return;
    // The observers and request ID are cleared before the update, because the update can reach
    // download() again through openFile; clearing them afterwards would wipe out the new download.
    m_webDownloadObservers.cancelAll();
    m_requestID.reset();
    updateViewAfterDownloadWithResult(shared_file::noteNumber(note, "result", -1) == 0);
}

void VMChatGroupImageViewController::onMessageFileDownloaded(const base::Notification& note)
{
    if (!isForThisMessage(note))
        return;
    // The flag has to fall before the update, or isDownloading() would still block a new download
    // started from there.
    m_messageID.reset();
    m_isDownloadingMessage = false;
    m_messageDownloadObservers.cancelAll();
    updateViewAfterDownloadWithResult(shared_file::noteNumber(note, "result", -1) == 0);
}

void VMChatGroupImageViewController::updateViewAfterDownloadWithResult(bool success)
{
    if (success) {
        m_fileItem->setIsFileDownlaodFailed(false);
        // A picture already taken from the preview stays; the full image is loaded only when there
        // is none.
        if (!m_image && shared_file::existsOnDisk(m_fileItem->localPath()))
            takeImageAt(m_fileItem->localPath());
        // The wish is copied and zeroed before it is carried out. If openFile finds no file after
        // all, it sets 1 again for a new download, and a later reset would lose that.
        const uint64_t after = m_downloadType;
        m_downloadType = 0;
        if (after == 1)
            openFile();
        else if (after == 2)
            openFolder();
    } else {
        markFailed();
    }
    redraw();
    updateAnimation();
}

void VMChatGroupImageViewController::onDownloadTimeOut(const base::Notification& note)
{
    if (!isForThisRequest(note))
        return;
    // Marked first, so that the redraw in cancelDownload already shows the failure.
    markFailed();
    cancelDownload();
}

void VMChatGroupImageViewController::cancelDownload()
{
    VMMessengerAdapter* facade = shared_file::messenger();
    if (!facade)
        return;
    bool accepted = false;
    if (m_isDownloadingMessage) {
        // The message ID is needed for the call, so it is reset only afterwards.
        accepted = facade->ftCancel(m_currentSession, m_messageID);
        m_isDownloadingMessage = false;
        m_messageID.reset();
    } else {
        accepted = facade->cancelDownloadWithRequestID(m_requestID, m_fileItem ? m_fileItem->webFileID() : std::nullopt);
    }
    // When a web download's cancel is refused, its observers and numbers stay, so its progress
    // goes on being shown.
    if (!accepted)
        return;
    // Zeroed so that the next download does not begin with the last one's figures.
    m_ratio = 0;
    m_speed = 0;
    m_downloadedSize = 0;
    redraw();
    stopDownloadObservations();
}
