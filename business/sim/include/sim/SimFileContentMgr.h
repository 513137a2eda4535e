#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "business/FileContentMgr.h"
#include "business/IVelaFileInterface.h"
#include "sim/Answers.h"
#include "sim/Recorder.h"
#include "sim/SimFileShares.h"

namespace sim {

// One shared file: its fields answer what a test sets; its local state and
// its share actions are objects of its own (the share list exists once a
// share is added, as a file never shared has none).
class SimFile final : public IVelaFileInterface {
public:
    SimFile(CallLog& log, const QorString& webFileId);

    template <class M, class V>
    void setAnswer(M getter, V&& value) { m_answers.set(getter, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    SimFileLocalState& localState() { return m_localState; }
    SimShareActionList& shareActions();
    // The file answers no local state, as one the messenger lost track of.
    void dropLocalState() { m_hasLocalState = false; }

    int32_t GetFileType() override;
    QorString GetLocalPath() override;
    QorString GetURL() override;
    QorString GetFileName() override;
    QorString GetSessionID() override;
    uint64_t GetFileSize() override;
    QorString GetOwnerJID() override;
    int64_t GetTimeStamp() override;
    QorString GetMessageID() override;
    QorString GetWebFileID() override;
    QorString GetPreviewPath() override;
    int32_t GetDateType() override;
    IVelaFileLocalState* GetLocalState() override;
    IVelaShareActionList* GetShareActions() override;
    bool IsDeletePending() override;
    bool IsRenamePending() override;
    bool IsUnsharePending() override;

private:
    template <auto Getter>
    auto read()
    {
        m_recorder.log<Getter>();
        return m_answers.get(Getter);
    }

    Recorder m_recorder;
    Answers m_answers;
    SimFileLocalState m_localState;
    bool m_hasLocalState { true };
    std::unique_ptr<SimShareActionList> m_shareActions;
};

// The file content manager: the files it holds (by web file ID, and by the
// message that carries each), the lists each query answers, and the files
// handed out and not yet handed back. Shares answer per destination; other
// operations answer what a test sets. Every call is recorded.
class SimFileContentMgr final : public FileContentMgr {
public:
    explicit SimFileContentMgr(CallLog& log);
    ~SimFileContentMgr();

    template <class M, class V>
    void setAnswer(M operation, V&& value) { m_answers.set(operation, std::forward<V>(value)); }
    Answers& answers() { return m_answers; }
    SimFile& addFile(const QorString& webFileId, const QorString& sessionId = {}, const QorString& messageId = {});
    // The file leaves the store, as one deleted on the server (not while
    // it is handed out).
    void removeFile(const QorString& webFileId);
    // What a query fills: its list and whether it also searched the server.
    void setQueryAnswer(const FileList& files, bool webSearch) { m_queryFiles = files; m_queryWebSearch = webSearch; }
    // The destinations a share fails for.
    void setFailingShares(std::set<QorString> destinations) { m_failingShares = std::move(destinations); }
    // Files handed out minus files handed back.
    int64_t filesOut() const { return m_filesOut; }

    int32_t GetContentsOption() override;
    bool QuerySessionFiles(FileList& files, bool* webSearch, QorString& requestId, const QorString& sessionId, int64_t time, int32_t count) override;
    bool QuerySessionImages(FileList& files, bool* webSearch, QorString& requestId, const QorString& sessionId, int64_t time, int32_t count) override;
    bool QueryOwnedFiles(FileList& files, bool* webSearch, QorString& requestId, const QorString& jid, int64_t time, int32_t count) override;
    bool QueryAllFiles(FileList& files, bool* webSearch, QorString& requestId, int64_t time, int64_t count) override;
    IVelaFileInterface* GetFileByMessage(const QorString& sessionId, const QorString& messageId) override;
    IVelaFileInterface* GetFileByWebFileID(const QorString& webFileId) override;
    void ReleaseFile(IVelaFileInterface* file) override;
    bool UploadFile(const QorString& path, QorString& requestId) override;
    bool CancelTransfer(const QorString& requestId, const QorString& webFileId) override;
    int32_t DownloadWebFile(const QorString& webFileId, const QorString& path, QorString& requestId) override;
    int32_t DownloadPreviewImage(const QorString& webFileId, QorString& requestId) override;
    bool DeleteFile(const QorString& webFileId, QorString& requestId) override;
    bool ForwardFileMessage(const QorString& sessionId, const QorString& messageId, const QorString& targetSessionId, QorString& requestId) override;
    bool ShareFile(const QorString& webFileId, const QorString& targetSessionId, QorString& requestId) override;
    bool UnshareFile(const QorString& webFileId, const std::vector<QorString>& targetSessionIds, QorString& requestId) override;
    bool RenameFile(const QorString& webFileId, const QorString& newName, QorString& requestId) override;
    bool SearchFiles(const FileSearchRequest_s& request, QorString& requestId) override;
    // Looks the id up among the files added, as GetFileByWebFileID does.
    IVelaFileInterface* GetFileInfoByFileID(const QorString& fileId) override;

private:
    bool answerQuery(FileList& files, bool* webSearch, QorString& requestId);
    template <class T>
    T withRequestId(T answer, QorString& requestId);
    IVelaFileInterface* handOut(SimFile* file);

    Recorder m_recorder;
    Answers m_answers;
    std::map<QorString, std::unique_ptr<SimFile>> m_files;
    std::map<std::pair<QorString, QorString>, QorString> m_byMessage;
    FileList m_queryFiles;
    bool m_queryWebSearch { false };
    std::set<QorString> m_failingShares;
    int64_t m_filesOut { 0 };
    uint64_t m_nextRequest { 0 };
};

} // namespace sim
