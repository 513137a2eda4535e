// Files: transfers, sharing, queries, renames and files deleted by others.
#include "messaging/sink/VMIMMessageSink.h"

#include "base/Error.h"
#include "chatlists/VMChatFileItem.h"
#include "core/PTManagers.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/sink/SinkSupport.h"
#include "ui/ErrorPresentation.h"

using im_sink::isEmpty;
using im_sink::nonEmpty;
using im_sink::post;
using im_sink::text;

namespace {

// The domain of share errors: the product's web domain name.
constexpr const char* kShareErrorDomain = "vela.us";

// Uploads and downloads that time out post the same notification name, so isDownload is the one
// value by which a listener can tell them apart.
base::Dictionary timeoutInfo(const Qor::CStringT<char>& sessionID, const Qor::CStringT<char>& messageID,
                             bool isDownload)
{
    return base::Dictionary { { "messageID", text(messageID) },
                              { "sessionID", text(sessionID) },
                              { "isDownload", isDownload } };
}

} // namespace

// ---- Transfers ----

void VMIMMessageSink::OnFileMessageSent(const QorString& sessionID, const QorString& messageID, uint32_t result)
{
    if (isEmpty(sessionID) || isEmpty(messageID))
        return;
    // The wrapper takes the message ID before the session ID, the reverse of this method's
    // parameters. Both are strings, so the compiler would not notice a swap.
    if (auto b = bridge())
        b->onFTSend(text(messageID), text(sessionID), result);
}

// Progress of a file that belongs to a message is posted as a notification keyed by session and
// message. The dictionary keys differ slightly from the parameter names (completeSize,
// bitPerSecond), and listeners depend on the spelling used in the dictionary.
void VMIMMessageSink::OnFileDownloadProgress(const QorString& sessionID, const QorString& messageID, uint32_t ratio,
                                             int32_t completedSize, int32_t bitsPerSecond)
{
    if (isEmpty(sessionID) || isEmpty(messageID))
        return;
    post("kIM_FileDownloadProgress", base::Dictionary { { "sessionID", text(sessionID) },
                                                        { "messageID", text(messageID) },
                                                        { "ratio", static_cast<int32_t>(ratio) },
                                                        { "completeSize", completedSize },
                                                        { "bitPerSecond", bitsPerSecond } });
}

// This download is identified by request and file instead of session and message, and its progress
// goes to the bridge, not out as a notification.
void VMIMMessageSink::OnWebFileDownloadProgress(const QorString& requestID, const QorString& fileID, uint32_t ratio,
                                                int32_t completedSize, int32_t bitsPerSecond)
{
    if (isEmpty(requestID) || isEmpty(fileID))
        return;
    if (auto b = bridge())
        b->onDownloadProgressWithRequestID(text(requestID), text(fileID), ratio, completedSize, bitsPerSecond);
}

// The request ID is not checked here, unlike in the download callbacks, so the bridge is called
// even when it is empty.
void VMIMMessageSink::OnUploadProgress(const QorString& requestID, uint32_t ratio, uint32_t completedSize,
                                       uint32_t bitsPerSecond)
{
    if (auto b = bridge())
        b->onUploadFileProgressWithRequestID(text(requestID), ratio, completedSize, bitsPerSecond);
}

// Shares its notification with OnUploadTimeout; the true passed to timeoutInfo marks it as a
// download.
void VMIMMessageSink::OnDownloadTimeout(const QorString& sessionID, const QorString& messageID)
{
    if (isEmpty(sessionID) || isEmpty(messageID))
        return;
    post("kIM_FileActionTimeoutByMessageID", timeoutInfo(sessionID, messageID, true));
}

// The counterpart of OnDownloadTimeout: same checks and same notification, with isDownload false.
void VMIMMessageSink::OnUploadTimeout(const QorString& sessionID, const QorString& messageID)
{
    if (isEmpty(sessionID) || isEmpty(messageID))
        return;
    post("kIM_FileActionTimeoutByMessageID", timeoutInfo(sessionID, messageID, false));
}

// A download started by file ID has no session or message to name, so it uses a notification of
// its own, keyed by file and request.
void VMIMMessageSink::OnDownloadByFileIDTimeout(const QorString& requestID, const QorString& fileID)
{
    if (isEmpty(requestID) || isEmpty(fileID))
        return;
    post("kIM_DownloadFileByFileIDTimeout",
         base::Dictionary { { "fileID", text(fileID) }, { "requestID", text(requestID) } });
}

// Posted for success and failure alike; the listener has to read result to tell them apart.
void VMIMMessageSink::OnAddonImageDownloaded(const QorString& requestID, uint32_t result)
{
    if (isEmpty(requestID))
        return;
    post("kIM_DownloadWebAddonImageBack",
         base::Dictionary { { "requestID", text(requestID) }, { "result", static_cast<int32_t>(result) } });
}

// Neither ID is checked, so the result reaches the bridge even when the web file ID is empty. Code
// behind the bridge should look at result before relying on that ID.
void VMIMMessageSink::OnUploadDone(const QorString& requestID, const QorString& webFileID, int32_t result)
{
    if (auto b = bridge())
        b->onUploadFileDoneWithRequestID(text(requestID), text(webFileID), result);
}

// Drops the event when either ID is empty, then hands the result to the bridge unchanged, whether
// it is zero or not.
void VMIMMessageSink::OnWebFileDownloaded(const QorString& requestID, const QorString& fileID, int32_t result)
{
    if (isEmpty(requestID) || isEmpty(fileID))
        return;
    if (auto b = bridge())
        b->onWebFileDownloadedWithRequsetID(text(requestID), text(fileID), result);
}

// Unlike OnWebFileDownloaded, this outcome is posted as a notification and does not touch the
// bridge.
void VMIMMessageSink::OnFilePreviewDownloaded(const QorString& requestID, const QorString& fileID, int32_t result)
{
    if (isEmpty(requestID) || isEmpty(fileID))
        return;
    post("kIM_ContentsPreviewDownloaded", base::Dictionary { { "result", result },
                                                             { "fileID", text(fileID) },
                                                             { "requestID", text(requestID) } });
}

// ---- Sharing, deleting, renaming ----

void VMIMMessageSink::showShareError(uint32_t result, const std::string& fileName)
{
    // The result becomes the error's code. Widening to 64 bits keeps large unsigned values
    // positive: 4294967295 stays 4294967295. For a file called a.txt the suggestion reads "a.txt
    // cannot be shared."
    ui::presentError(base::Error {
        kShareErrorDomain, static_cast<int64_t>(result),
        base::Dictionary { { base::kLocalizedDescriptionKey, "Share Error" },
                           { base::kLocalizedRecoverySuggestionErrorKey, fileName + "  cannot be shared." } } });
}

void VMIMMessageSink::OnFileShared(const QorString& /*requestID*/, const QorString& fileID, int32_t /*shareKind*/,
                                   const QorString& sessionID, const QorString& messageID, uint32_t result)
{
    if (isEmpty(sessionID) || isEmpty(fileID) || isEmpty(messageID))
        return;
    // Posted before the result is looked at, so listeners hear of failures too. The error shown
    // further down comes on top of this notification and does not replace it.
    post("kIM_ShareFile_back", base::Dictionary { { "sessionID", text(sessionID) },
                                                  { "result", static_cast<int32_t>(result) },
                                                  { "fileID", text(fileID) },
                                                  { "messageID", text(messageID) } });
    if (result == 0)
        return;
    auto messenger = ptmanagers::messengerAdapter();
    auto file = messenger ? messenger->getFileWithWebFileID(text(fileID)) : nullptr;
    // The name is there for the message alone. Without a messenger, a known file or a file name it
    // falls back to an empty string, and the error is still shown.
    showShareError(result, file ? file->fileName().value_or("") : std::string());
}

// Posts the same notification as OnFileShared but has no file ID to put in it, so listeners of
// kIM_ShareFile_back must cope with a missing fileID key. For the same reason a failure is shown
// without a file name.
void VMIMMessageSink::OnFileMessageShared(const QorString& /*requestID*/, const QorString& sessionID,
                                          const QorString& messageID, int32_t /*shareKind*/, uint32_t result)
{
    if (isEmpty(sessionID) || isEmpty(messageID))
        return;
    post("kIM_ShareFile_back", base::Dictionary { { "sessionID", text(sessionID) },
                                                  { "result", static_cast<int32_t>(result) },
                                                  { "messageID", text(messageID) } });
    if (result != 0)
        showShareError(result, std::string());
}

// The result is passed through as it came, and a failed unshare is posted just like a successful
// one.
void VMIMMessageSink::OnFileUnshared(const QorString& requestID, const QorString& fileID, int32_t result)
{
    if (isEmpty(requestID) || isEmpty(fileID))
        return;
    post("kIM_FileUnshareBack", base::Dictionary { { "result", result },
                                                   { "fileID", text(fileID) },
                                                   { "requestID", text(requestID) } });
}

void VMIMMessageSink::OnFileDeleted(const QorString& requestID, const QorString& fileID, uint32_t result)
{
    if (isEmpty(requestID) || isEmpty(fileID))
        return;
    // The wrapper expects the file ID first and the request ID second, the other way round from
    // this callback. Both are plain strings, so keep the order in mind when editing.
    if (auto b = bridge())
        b->onFileDeleteFile(text(fileID), text(requestID), result);
}

void VMIMMessageSink::OnFileRenamed(int32_t result, const QorString& requestID, const QorString& fileID)
{
    if (isEmpty(requestID) || isEmpty(fileID))
        return;
    // The result code is reduced to a yes or no: 0 gives success true, any other value gives
    // false, and the code itself does not reach the listeners.
    post("kIM_RenameFile_back", base::Dictionary { { "success", result == 0 },
                                                   { "fileID", text(fileID) },
                                                   { "requestID", text(requestID) } });
}

// The message is what was deleted here, so it is named by session and message, whereas
// OnFileDeleted names a file and the request that asked for it.
void VMIMMessageSink::OnFileMessageDeleted(const QorString& sessionID, const QorString& messageID)
{
    if (isEmpty(sessionID) || isEmpty(messageID))
        return;
    if (auto b = bridge())
        b->onFileMessageDeletedInSession(text(sessionID), text(messageID));
}

// ---- Queries and new files ----

void VMIMMessageSink::OnQueryMyFilesReturn(const QorString& requestID, int32_t result, const IDList& fileIDs,
                                           int64_t timeStamp)
{
    // Only the request ID is required. An empty file list or a nonzero result is still handed on,
    // so whoever made the request gets an answer in those cases too.
    if (isEmpty(requestID))
        return;
    if (auto b = bridge())
        b->onQueryMyFilesResponse(text(requestID), result, nonEmpty(fileIDs), timeStamp);
}

void VMIMMessageSink::OnQuerySessionFilesReturn(const QorString& requestID, const QorString& sessionID,
                                                int32_t result, const IDList& fileIDs, int64_t timeStamp)
{
    if (isEmpty(requestID) || isEmpty(sessionID))
        return;
    // The session ID goes before the request ID here, while this callback receives them in the
    // opposite order.
    if (auto b = bridge())
        b->onQuerySessionFilesResponse(text(sessionID), text(requestID), result, nonEmpty(fileIDs), timeStamp);
}

void VMIMMessageSink::OnQuerySharedWithMeReturn(const QorString& requestID, int32_t result, const IDList& fileIDs,
                                                int64_t timeStamp)
{
    // Same rule as for my own files: without a request ID the answer cannot be matched to a
    // question and is dropped, but a failure or an empty list is passed on.
    if (isEmpty(requestID))
        return;
    if (auto b = bridge())
        b->onQueryFilesSharedWithMeResponse(text(requestID), result, nonEmpty(fileIDs), timeStamp);
}

// The new status is left out of the notification. Listeners learn which file changed and have to
// look up its state themselves.
void VMIMMessageSink::OnFileStatusChanged(const QorString& fileID, int32_t /*status*/)
{
    if (isEmpty(fileID))
        return;
    post("kIM_FileStatusUpdate", base::Dictionary { { "fileID", text(fileID) } });
}

// The file ID is posted unchecked, so a listener can receive an empty one. The session it was
// shared in is not passed on.
void VMIMMessageSink::OnNewFileSharedWithMe(const QorString& fileID, const QorString& /*sessionID*/)
{
    post("kIM_NewFileSharedByOthers", base::Dictionary { { "fileID", text(fileID) } });
}

// Like OnNewFileSharedWithMe, this posts the file ID without checking it; the kind is dropped.
void VMIMMessageSink::OnNewPersonalFile(const QorString& fileID, int32_t /*kind*/)
{
    post("kIM_NewPersonalFile", base::Dictionary { { "fileID", text(fileID) } });
}

// ---- Code snippets ----

void VMIMMessageSink::OnCodeSnippetEditReturn(const QorString& editRequestID, const QorString& webFileID,
                                              int32_t result, int32_t /*reason*/, const SessionMessages& messages)
{
    // Listeners are told of the edit's outcome before the affected messages are reported below.
    // Both steps run for failures too, and neither ID is checked.
    post("kIM_NotifyCodeSnippetEditUpdated", base::Dictionary { { "result", result },
                                                                { "webFileID", text(webFileID) },
                                                                { "editReqId", text(editRequestID) } });
    // The edit's result is reused as the download result for the messages that show the snippet,
    // so a failed edit is reported for them as a failure.
    OnFilesDownloaded(messages, result);
}
