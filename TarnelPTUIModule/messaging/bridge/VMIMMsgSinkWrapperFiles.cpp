// The bridge's file, transfer and search events: the chat events get the
// ones the chat windows follow, the rest become kIM_ notifications.
#include "messaging/VMIMMsgSinkWrapper.h"

#include "chatlists/VMChatSearchFileInfo.h"
#include "chatlists/VMChatSearchMessageInfo.h"
#include "messaging/VMIMChatUIEvents.h"

namespace {

// Keeps the order of the items and shares ownership of each with the array, so the hits live as
// long as the notification's data does. An empty vector gives an empty array.
template <class Item>
base::Array objectArrayOf(const std::vector<std::shared_ptr<Item>>& items)
{
    base::Array array;
    array.reserve(items.size());
    for (const auto& item : items)
        array.emplace_back(item);
    return array;
}

// Builds one array element from each text, in the same order; no texts give an empty array.
base::Array textArrayOf(const std::vector<std::string>& texts) { return base::Array(texts.begin(), texts.end()); }

} // namespace

// ---- Transfers ----

void VMIMMsgSinkWrapper::onFTSend(const std::string& messageID, const std::string& sessionID, uint32_t result)
{
    // The message ID leads and the session ID follows, the reverse of the sent confirmation for
    // plain messages.
    onMain([this, messageID, sessionID, result] {
        if (m_chatUIEvents)
            m_chatUIEvents->onFTSend(messageID, sessionID, result);
    });
}

void VMIMMsgSinkWrapper::onDownloadProgressWithRequestID(const std::string& requestID, const std::string& fileID,
                                                         uint32_t ratio, int32_t completedSize, int32_t speed)
{
    // Download progress is posted as a notification, while upload progress below goes straight to
    // the chat events. The completed size travels under the key "size".
    onMain([this, requestID, fileID, ratio, completedSize, speed] {
        post("kIM_Download_WebFile_progress", { { "requestID", requestID }, { "fileID", fileID }, { "ratio", ratio },
                                                { "size", completedSize }, { "speed", speed } });
    });
}

void VMIMMsgSinkWrapper::onUploadFileProgressWithRequestID(const std::string& requestID, uint32_t ratio,
                                                           uint32_t completedSize, uint32_t bitPerSecond)
{
    // Progress without a request ID could not be tied to an upload, so it is dropped before any
    // work is queued.
    if (requestID.empty())
        return;
    onMain([this, requestID, ratio, completedSize, bitPerSecond] {
        if (m_chatUIEvents)
            m_chatUIEvents->onUploadFileProgressWithRequestID(requestID, ratio, completedSize, bitPerSecond);
    });
}

void VMIMMsgSinkWrapper::onUploadFileDoneWithRequestID(const std::string& requestID, const std::string& webID,
                                                       int32_t result)
{
    // Both IDs are required whatever the result says: a report with an empty web ID does not reach
    // the chat events.
    if (requestID.empty() || webID.empty())
        return;
    onMain([this, requestID, webID, result] {
        if (m_chatUIEvents)
            m_chatUIEvents->onUploadFileDoneWithRequestID(requestID, webID, result);
    });
}

void VMIMMsgSinkWrapper::onWebFileDownloadedWithRequsetID(const std::string& requestID, const std::string& fileID,
                                                          int32_t result)
{
    onMain([this, requestID, fileID, result] {
        // This is posted for failures as well, so receivers have to check "result" before they use
        // the file.
        post("kIM_Download_WebFile_downloaded", { { "requestID", requestID }, { "fileID", fileID }, { "result", result } });
    });
}

// ---- Deleted files ----

void VMIMMsgSinkWrapper::onFileDeleteFile(const std::string& fileID, const std::string& requestID, uint32_t result)
{
    onMain([this, fileID, requestID, result] {
        // The file ID comes first in the parameters but the keys name each value, so the order
        // inside the dictionary does not matter.
        post("kIM_FileDeleted", { { "requestID", requestID }, { "fileID", fileID }, { "result", result } });
    });
}

void VMIMMsgSinkWrapper::onFileDeletedByOther(const base::Dictionary& info)
{
    // The dictionary is passed on whole and none of its keys is read or checked here, so its
    // contents are a matter between the sender of the event and the receivers.
    onMain([this, info] { post("kIM_FileDeletedByOther", info); });
}

void VMIMMsgSinkWrapper::onFileMessageDeletedInSession(const std::string& sessionID, const std::string& messageID)
{
    onMain([this, sessionID, messageID] {
        post("kIM_FileMessageDeleted", { { "sessionID", sessionID }, { "messageID", messageID } });
    });
}

// ---- File lists ----

void VMIMMsgSinkWrapper::onQueryMyFilesResponse(const std::string& requestID, int32_t result, const IDs& fileIDs,
                                                int64_t timeStamp)
{
    // The ID list is copied into the work because it may run after the caller's list is gone. The
    // three file list answers share this shape and pass the result on unjudged, failures included.
    onMain([this, requestID, result, fileIDs, timeStamp] {
        if (m_chatUIEvents)
            m_chatUIEvents->onQueryMyFilesResponse(requestID, result, fileIDs, timeStamp);
    });
}

void VMIMMsgSinkWrapper::onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID,
                                                     int32_t result, const IDs& fileIDs, int64_t timeStamp)
{
    // This one leads with the session ID, before the request ID; both are strings, so swapping
    // them would go unnoticed by the compiler.
    onMain([this, sessionID, requestID, result, fileIDs, timeStamp] {
        if (m_chatUIEvents)
            m_chatUIEvents->onQuerySessionFilesResponse(sessionID, requestID, result, fileIDs, timeStamp);
    });
}

void VMIMMsgSinkWrapper::onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result,
                                                          const IDs& fileIDs, int64_t timeStamp)
{
    onMain([this, requestID, result, fileIDs, timeStamp] {
        if (m_chatUIEvents)
            m_chatUIEvents->onQueryFilesSharedWithMeResponse(requestID, result, fileIDs, timeStamp);
    });
}

// ---- Search results: without a list only the request and the result ----

void VMIMMsgSinkWrapper::onFileSearchBackWithRequestID(const std::string& requestID, uint32_t result,
                                                       const std::optional<FileHits>& files)
{
    onMain([this, requestID, result, files] {
        base::Dictionary info { { "requestID", requestID } };
        // A search that brought no list leaves the key out, while one that found nothing posts an
        // empty array. Receivers can tell the two apart by whether "files" is present.
        if (files)
            info.set("files", objectArrayOf(*files));
        info.set("result", result);
        // The dictionary is local to the work and not used again, so it is moved into the
        // notification rather than copied.
        post("kIM_SearchFile_back", std::move(info));
    });
}

void VMIMMsgSinkWrapper::onMessageSearchBackWithRequestID(const std::string& requestID, uint32_t result,
                                                          const std::optional<MessageHits>& messages)
{
    onMain([this, requestID, result, messages] {
        base::Dictionary info { { "requestID", requestID } };
        // Works as in the file search, with the hits under "messages": the key is missing without
        // a list and holds an empty array for no hits.
        if (messages)
            info.set("messages", objectArrayOf(*messages));
        info.set("result", result);
        post("kIM_SearchMessage_back", std::move(info));
    });
}

void VMIMMsgSinkWrapper::onMessageContextBackWithRequestID(const std::string& requestID, const IDs& messagesID,
                                                           const std::string& sessionID)
{
    onMain([this, requestID, messagesID, sessionID] {
        // The message IDs go out under the plain key "array", in the order they came. There is no
        // result code in this event, so an empty array is the only sign that no messages were
        // returned.
        post("kIM_MessageContext_back",
             { { "requestID", requestID }, { "sessionID", sessionID }, { "array", textArrayOf(messagesID) } });
    });
}
