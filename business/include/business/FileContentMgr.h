#pragma once

#include <cstdint>
#include <vector>

#include "business/MessengerRecords.h"
#include "qorlib/QorString.h"

class IVelaFileInterface;

// One entry of a file query; its last text is the file's web file ID.
struct FileInfo_s {
    Qor::CStringT<char> fileName;
    Qor::CStringT<char> sessionID;
    Qor::CStringT<char> webFileID;
};

// The messenger's file content manager: files shared in chats. The file
// queries take (out list, in/out web-search flag, out request ID, [JID or
// session ID,] time stamp in milliseconds, count); the flag is set when a
// search on the server was started too, answered later under the request ID.
// Implemented by the business layer; never deleted through this interface.
class FileContentMgr {
public:
    using QorString = Qor::CStringT<char>;
    using FileList = std::vector<FileInfo_s>;

    virtual int32_t GetContentsOption() = 0;                        // 0
    virtual bool QuerySessionFiles(FileList& files, bool* webSearch, QorString& requestId, const QorString& sessionId, int64_t time, int32_t count) = 0; // 1
    virtual bool QuerySessionImages(FileList& files, bool* webSearch, QorString& requestId, const QorString& sessionId, int64_t time, int32_t count) = 0; // 2
    virtual bool QueryOwnedFiles(FileList& files, bool* webSearch, QorString& requestId, const QorString& jid, int64_t time, int32_t count) = 0; // 3
    virtual bool QueryAllFiles(FileList& files, bool* webSearch, QorString& requestId, int64_t time, int64_t count) = 0; // 4
    // Null when there is no such file; a file handed out is handed back.
    virtual IVelaFileInterface* GetFileByMessage(const QorString& sessionId, const QorString& messageId) = 0; // 5
    virtual IVelaFileInterface* GetFileByWebFileID(const QorString& webFileId) = 0; // 6
    virtual void ReleaseFile(IVelaFileInterface* file) = 0;         // 7
    virtual bool UploadFile(const QorString& path, QorString& requestId) = 0; // 8
    virtual bool CancelTransfer(const QorString& requestId, const QorString& webFileId) = 0; // 9
    virtual int32_t DownloadWebFile(const QorString& webFileId, const QorString& path, QorString& requestId) = 0; // 10
    virtual int32_t DownloadPreviewImage(const QorString& webFileId, QorString& requestId) = 0; // 11
    virtual bool DeleteFile(const QorString& webFileId, QorString& requestId) = 0; // 12
    virtual bool ForwardFileMessage(const QorString& sessionId, const QorString& messageId, const QorString& targetSessionId, QorString& requestId) = 0; // 13
    virtual bool ShareFile(const QorString& webFileId, const QorString& targetSessionId, QorString& requestId) = 0; // 14
    // The targets sorted, without duplicates.
    virtual bool UnshareFile(const QorString& webFileId, const std::vector<QorString>& targetSessionIds, QorString& requestId) = 0; // 15
    virtual bool RenameFile(const QorString& webFileId, const QorString& newName, QorString& requestId) = 0; // 16
    virtual bool SearchFiles(const FileSearchRequest_s& request, QorString& requestId) = 0; // 17
    // The file of a file id (a sticker's picture, say); null when there is
    // none. A file handed out is handed back.
    virtual IVelaFileInterface* GetFileInfoByFileID(const QorString& fileId) = 0; // 18

protected:
    FileContentMgr() = default;
    FileContentMgr(const FileContentMgr&) = default;
    FileContentMgr& operator=(const FileContentMgr&) = default;
    ~FileContentMgr() = default;
};
