/*
 * Stands in for a file content manager and the files it hands out. Tests add files, which are
 * owned by a map keyed by web file ID, with a second index from session and message to that ID.
 * Lookups return raw pointers into the map and count them until they are released. Requests such
 * as upload, rename or share are logged, answered from stored settings, and given a new request ID
 * when accepted. They do not carry out the work, so a test has to change the files itself to show
 * a result.
 */
#include "sim/SimFileContentMgr.h"

namespace sim {

namespace {

const OwnAnswers& simFileContentOwnAnswers()
{
    // The four queries name the same setter because they share one answer, built in answerQuery.
    // Requests such as UploadFile or DeleteFile are absent, since their answers come from
    // m_answers.
    static const OwnAnswers table("file content manager", {
        answeredByField<&FileContentMgr::QuerySessionFiles>("setQueryAnswer(...)"),
        answeredByField<&FileContentMgr::QuerySessionImages>("setQueryAnswer(...)"),
        answeredByField<&FileContentMgr::QueryOwnedFiles>("setQueryAnswer(...)"),
        answeredByField<&FileContentMgr::QueryAllFiles>("setQueryAnswer(...)"),
        answeredByField<&FileContentMgr::GetFileByMessage>("addFile(...)"),
        answeredByField<&FileContentMgr::GetFileByWebFileID>("addFile(...)"),
        answeredByField<&FileContentMgr::GetFileInfoByFileID>("addFile(...)"),
        answeredByCall<&FileContentMgr::ReleaseFile>(),
        answeredByField<&FileContentMgr::ShareFile>("setFailingShares(...)"),
    });
    return table;
}

const OwnAnswers& simFileOwnAnswers()
{
    static const OwnAnswers table("file", {
        answeredByField<&IVelaFileInterface::GetLocalState>("localState()"),
        answeredByField<&IVelaFileInterface::GetShareActions>("shareActions()"),
    });
    return table;
}

} // namespace

// The recorder label carries the ID, so calls on a file with ID "w1" are logged under "file w1".
SimFile::SimFile(CallLog& log, const QorString& webFileId)
    : m_recorder(log, "file " + webFileId.str())
    , m_answers(simFileOwnAnswers())
{
    // Preset so that GetWebFileID() agrees with the key under which the manager stores the file.
    m_answers.set(&IVelaFileInterface::GetWebFileID, webFileId);
}

int32_t SimFile::GetFileType() { return read<&IVelaFileInterface::GetFileType>(); }
SimFile::QorString SimFile::GetLocalPath() { return read<&IVelaFileInterface::GetLocalPath>(); }
SimFile::QorString SimFile::GetURL() { return read<&IVelaFileInterface::GetURL>(); }
SimFile::QorString SimFile::GetFileName() { return read<&IVelaFileInterface::GetFileName>(); }
SimFile::QorString SimFile::GetSessionID() { return read<&IVelaFileInterface::GetSessionID>(); }
uint64_t SimFile::GetFileSize() { return read<&IVelaFileInterface::GetFileSize>(); }
SimFile::QorString SimFile::GetOwnerJID() { return read<&IVelaFileInterface::GetOwnerJID>(); }
int64_t SimFile::GetTimeStamp() { return read<&IVelaFileInterface::GetTimeStamp>(); }
SimFile::QorString SimFile::GetMessageID() { return read<&IVelaFileInterface::GetMessageID>(); }
SimFile::QorString SimFile::GetWebFileID() { return read<&IVelaFileInterface::GetWebFileID>(); }
SimFile::QorString SimFile::GetPreviewPath() { return read<&IVelaFileInterface::GetPreviewPath>(); }
int32_t SimFile::GetDateType() { return read<&IVelaFileInterface::GetDateType>(); }
bool SimFile::IsDeletePending() { return read<&IVelaFileInterface::IsDeletePending>(); }
bool SimFile::IsRenamePending() { return read<&IVelaFileInterface::IsRenamePending>(); }
bool SimFile::IsUnsharePending() { return read<&IVelaFileInterface::IsUnsharePending>(); }

IVelaFileLocalState* SimFile::GetLocalState()
{
    m_recorder.log<&IVelaFileInterface::GetLocalState>();
    // Points at a member of this file, so it is valid just as long as the file is, and callers
    // must not delete it.
    return m_hasLocalState ? &m_localState : nullptr;
}

IVelaShareActionList* SimFile::GetShareActions()
{
    m_recorder.log<&IVelaFileInterface::GetShareActions>();
    // Null until shareActions() has been called once, which lets a test tell a file with no list
    // from one whose list is empty.
    return m_shareActions.get();
}

SimShareActionList& SimFile::shareActions()
{
    // Created on first use and reused after that. Merely calling this, without adding an entry,
    // already makes GetShareActions() return a list.
    if (!m_shareActions)
        m_shareActions = std::make_unique<SimShareActionList>();
    return *m_shareActions;
}

SimShareAction& SimShareActionList::add(int64_t timeMs, const QorString& sharedTo, const QorString& webFileId)
{
    // Entries are held by pointer, so the returned reference stays valid when the vector grows on
    // later calls.
    m_entries.push_back(std::make_unique<SimShareAction>(timeMs, sharedTo, webFileId));
    return *m_entries.back();
}

std::vector<IVelaShareAction*> SimShareActionList::GetEntries()
{
    // A new vector of raw pointers is built for each call. The list keeps ownership, and entries
    // added afterwards do not show up in a vector already returned.
    std::vector<IVelaShareAction*> entries;
    for (const auto& entry : m_entries)
        entries.push_back(entry.get());
    return entries;
}

SimFileContentMgr::SimFileContentMgr(CallLog& log)
    : m_recorder(log)
    , m_answers(simFileContentOwnAnswers())
{
}

SimFileContentMgr::~SimFileContentMgr() = default;

SimFile& SimFileContentMgr::addFile(const QorString& webFileId, const QorString& sessionId, const QorString& messageId)
{
    // Adding an ID that already exists replaces its file and destroys the old one, so earlier
    // references and pointers to it end here. Index entries from the earlier add remain: after
    // adding "w1" with message "m1" and again with "m2", both messages lead to the new file.
    auto& file = m_files[webFileId];
    file = std::make_unique<SimFile>(m_recorder.callLog(), webFileId);
    file->setAnswer(&IVelaFileInterface::GetSessionID, sessionId);
    file->setAnswer(&IVelaFileInterface::GetMessageID, messageId);
    // A file without a message is reachable by its ID alone. If it were indexed, two such files in
    // one session would share a key and the later would displace the earlier.
    if (!messageId.str().empty())
        m_byMessage[{ sessionId, messageId }] = webFileId;
    return *file;
}

void SimFileContentMgr::removeFile(const QorString& webFileId)
{
    // Drops each message that leads to this file, as there can be several. GetFileByMessage
    // follows the index with at(), which throws if an entry names a file that is gone.
    std::erase_if(m_byMessage, [&](const auto& entry) { return entry.second == webFileId; });
    m_files.erase(webFileId);
}

// Passes the answer through unchanged and issues a request ID when it is true or nonzero. The
// counter goes up first, so with m_nextRequest at 4 the caller gets "file-req-5". On a false or
// zero answer neither the counter nor the caller's text changes. All kinds of request draw on the
// same counter.
template <class T>
T SimFileContentMgr::withRequestId(T answer, QorString& requestId)
{
    if (answer)
        requestId = QorString("file-req-" + std::to_string(++m_nextRequest));
    return answer;
}

bool SimFileContentMgr::answerQuery(FileList& files, bool* webSearch, QorString& requestId)
{
    files = m_queryFiles;
    // Callers may pass null when they do not care whether a web search follows.
    if (webSearch)
        *webSearch = m_queryWebSearch;
    // An empty list still counts as accepted if a web search is under way, and then carries a
    // request ID. With no files and no web search the query returns false.
    return withRequestId(!files.empty() || m_queryWebSearch, requestId);
}

IVelaFileInterface* SimFileContentMgr::handOut(SimFile* file)
{
    // Counts just the pointers really given out. ReleaseFile takes one off again, so m_filesOut
    // shows the lookups whose files have not been released.
    if (file)
        ++m_filesOut;
    return file;
}

int32_t SimFileContentMgr::GetContentsOption()
{
    return logAndAnswer<&FileContentMgr::GetContentsOption>(m_recorder, m_answers);
}

bool SimFileContentMgr::QuerySessionFiles(FileList& files, bool* webSearch, QorString& requestId,
                                          const QorString& sessionId, int64_t time, int32_t count)
{
    // The session, time and count go to the log but do not filter the result. The list and request
    // ID are outputs and are left out of the log.
    m_recorder.log<&FileContentMgr::QuerySessionFiles>(webSearch, sessionId, time, count);
    return answerQuery(files, webSearch, requestId);
}

bool SimFileContentMgr::QuerySessionImages(FileList& files, bool* webSearch, QorString& requestId,
                                           const QorString& sessionId, int64_t time, int32_t count)
{
    m_recorder.log<&FileContentMgr::QuerySessionImages>(webSearch, sessionId, time, count);
    return answerQuery(files, webSearch, requestId);
}

bool SimFileContentMgr::QueryOwnedFiles(FileList& files, bool* webSearch, QorString& requestId, const QorString& jid,
                                        int64_t time, int32_t count)
{
    m_recorder.log<&FileContentMgr::QueryOwnedFiles>(webSearch, jid, time, count);
    return answerQuery(files, webSearch, requestId);
}

bool SimFileContentMgr::QueryAllFiles(FileList& files, bool* webSearch, QorString& requestId, int64_t time,
                                      int64_t count)
{
    m_recorder.log<&FileContentMgr::QueryAllFiles>(webSearch, time, count);
    return answerQuery(files, webSearch, requestId);
}

IVelaFileInterface* SimFileContentMgr::GetFileByMessage(const QorString& sessionId, const QorString& messageId)
{
    m_recorder.log<&FileContentMgr::GetFileByMessage>(sessionId, messageId);
    const auto found = m_byMessage.find({ sessionId, messageId });
    // at() relies on each index entry naming a file in m_files, which is why removeFile clears
    // both.
    return found == m_byMessage.end() ? nullptr : handOut(m_files.at(found->second).get());
}

IVelaFileInterface* SimFileContentMgr::GetFileByWebFileID(const QorString& webFileId)
{
    m_recorder.log<&FileContentMgr::GetFileByWebFileID>(webFileId);
    const auto found = m_files.find(webFileId);
    return found == m_files.end() ? nullptr : handOut(found->second.get());
}

IVelaFileInterface* SimFileContentMgr::GetFileInfoByFileID(const QorString& fileId)
{
    m_recorder.log<&FileContentMgr::GetFileInfoByFileID>(fileId);
    // Looks the ID up among the web file IDs, so this finds the same file as GetFileByWebFileID.
    const auto found = m_files.find(fileId);
    return found == m_files.end() ? nullptr : handOut(found->second.get());
}

void SimFileContentMgr::ReleaseFile(IVelaFileInterface* file)
{
    m_recorder.log<&FileContentMgr::ReleaseFile>(file);
    // Releasing lowers the count but does not destroy the file, which m_files owns until it is
    // removed or replaced. A null pointer is logged and not counted.
    if (file)
        --m_filesOut;
}

bool SimFileContentMgr::UploadFile(const QorString& path, QorString& requestId)
{
    return withRequestId(logAndAnswer<&FileContentMgr::UploadFile>(m_recorder, m_answers, path), requestId);
}

bool SimFileContentMgr::CancelTransfer(const QorString& requestId, const QorString& webFileId)
{
    // Here the request ID is an input naming an earlier request, so it is logged and no new one is
    // issued.
    return logAndAnswer<&FileContentMgr::CancelTransfer>(m_recorder, m_answers, requestId, webFileId);
}

int32_t SimFileContentMgr::DownloadWebFile(const QorString& webFileId, const QorString& path, QorString& requestId)
{
    // The answer is a number, and any nonzero value brings a request ID, negative ones included.
    return withRequestId(logAndAnswer<&FileContentMgr::DownloadWebFile>(m_recorder, m_answers, webFileId, path), requestId);
}

int32_t SimFileContentMgr::DownloadPreviewImage(const QorString& webFileId, QorString& requestId)
{
    return withRequestId(logAndAnswer<&FileContentMgr::DownloadPreviewImage>(m_recorder, m_answers, webFileId), requestId);
}

bool SimFileContentMgr::DeleteFile(const QorString& webFileId, QorString& requestId)
{
    // The file stays in m_files after an accepted delete and can still be looked up until
    // removeFile is called.
    return withRequestId(logAndAnswer<&FileContentMgr::DeleteFile>(m_recorder, m_answers, webFileId), requestId);
}

bool SimFileContentMgr::ForwardFileMessage(const QorString& sessionId, const QorString& messageId,
                                           const QorString& targetSessionId, QorString& requestId)
{
    return withRequestId(logAndAnswer<&FileContentMgr::ForwardFileMessage>(m_recorder, m_answers, sessionId, messageId,
                                                                           targetSessionId),
                         requestId);
}

bool SimFileContentMgr::ShareFile(const QorString& webFileId, const QorString& targetSessionId, QorString& requestId)
{
    m_recorder.log<&FileContentMgr::ShareFile>(webFileId, targetSessionId);
    // Failure is chosen by target session. With "s2" in m_failingShares, sharing to "s2" returns
    // false without a request ID, while sharing to "s3" succeeds.
    return withRequestId(!m_failingShares.contains(targetSessionId), requestId);
}

bool SimFileContentMgr::UnshareFile(const QorString& webFileId, const std::vector<QorString>& targetSessionIds,
                                    QorString& requestId)
{
    // One request ID covers the whole list of sessions, however many it names.
    return withRequestId(logAndAnswer<&FileContentMgr::UnshareFile>(m_recorder, m_answers, webFileId, targetSessionIds),
                         requestId);
}

bool SimFileContentMgr::RenameFile(const QorString& webFileId, const QorString& newName, QorString& requestId)
{
    // The stored file keeps its old name, so a test that wants the new one visible sets it on the
    // file.
    return withRequestId(logAndAnswer<&FileContentMgr::RenameFile>(m_recorder, m_answers, webFileId, newName), requestId);
}

bool SimFileContentMgr::SearchFiles(const FileSearchRequest_s& request, QorString& requestId)
{
    // Reports just whether the search was accepted. No results are returned here, and the request
    // ID is what ties later ones to this call.
    return withRequestId(logAndAnswer<&FileContentMgr::SearchFiles>(m_recorder, m_answers, request), requestId);
}

} // namespace sim
