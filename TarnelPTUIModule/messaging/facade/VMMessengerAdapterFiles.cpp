// Files of the messenger facade: sending content, message files and
// transfers, and the file content manager's shared files.
#include <set>

#include "business/FileContentMgr.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaFileInterface.h"
#include "business/IVelaMessenger.h"
#include "chatlists/VMChatFileItem.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/facade/MessengerText.h"
#include "qorlib/Time.h"

using messenger_text::isEmpty;
using messenger_text::QorText;
using messenger_text::toQor;

namespace {

// Put into e2eDisplayBody when a file or code snippet is sent encrypted.
constexpr const char* kEncryptedFileBody = "[This is an encrypted message]";
constexpr int32_t kCodeSnippetType = 13;
constexpr int32_t kGiphyType = 12;
constexpr int32_t kE2EInvitationKind = 1;
constexpr int32_t kFileOptionOn = 1;

// Zero stands for "from now on back". The clock's seconds are scaled to milliseconds, so
// 1700000000 becomes 1700000000000, and times passed in by callers must use the same unit.
int64_t timeOrNow(int64_t timeStamp) { return timeStamp != 0 ? timeStamp : Qor::Time::Now().ToSeconds() * 1000; }

// Nil covers both a refused request and an accepted one without an ID, so a caller that gets a
// text can rely on it not being empty.
VMMessengerAdapter::Text requestIdIf(bool answered, const QorText& requestId)
{
    return answered && !requestId.str().empty() ? std::optional<std::string>(requestId.str()) : std::nullopt;
}

} // namespace

// ---- Sending content ----

VMMessengerAdapter::Text VMMessengerAdapter::sendFileWithFileInfo(const std::optional<base::Dictionary>& info,
                                                                  const void* previewBuffer, int32_t buffSize)
{
    // The session comes from the "groupID" entry and the file from "filePath"; with either one
    // empty nothing is sent. The message type is taken from the caller as it is, unlike in the
    // Giphy and snippet methods, which set their own.
    if (!info || !getMessenger())
        return std::nullopt;
    const std::string sessionID = (*info)["groupID"].stringValue();
    const std::string path = (*info)["filePath"].stringValue();
    if (sessionID.empty() || path.empty())
        return std::nullopt;
    ChatSendMessage_s message;
    message.messageType = (*info)["messageType"].intValue();
    message.isE2E = (*info)["isE2E"].boolValue() ? 1 : 0;
    message.sessionID = qorTextFromString(sessionID);
    message.filePath = qorTextFromString(path);
    if (message.isE2E)
        message.e2eDisplayBody = QorText(kEncryptedFileBody);
    // Pointer and size must both be given, otherwise the message goes out without a preview and
    // the flag stays as the record sets it. The buffer is not copied here, so it has to stay valid
    // at least until sendRecord() returns.
    if (previewBuffer && buffSize != 0) {
        message.previewBuffer = previewBuffer;
        message.previewSize = buffSize;
        message.previewFlag = 1;
    }
    return sendRecord(message, nullptr);
}

// A Giphy message needs its session, body and Giphy ID together; with one missing, no record is
// built. It carries no file path and leaves the encryption flag alone.
VMMessengerAdapter::Text VMMessengerAdapter::sendMessageForGiphy(const Text& sessionID, const Text& body,
                                                                 const Text& giphyID)
{
    if (isEmpty(sessionID) || isEmpty(body) || isEmpty(giphyID))
        return std::nullopt;
    ChatSendMessage_s message;
    message.messageType = kGiphyType;
    message.sessionID = toQor(sessionID);
    message.body = toQor(body);
    message.giphyID = toQor(giphyID);
    return sendRecord(message, nullptr, true);
}

// A refused call answers the empty text here, not nil as in the other methods that send content,
// so callers have to test for emptiness as well.
VMMessengerAdapter::Text VMMessengerAdapter::sendCodeSnippetMsg(const Text& sessionID, const Text& filePath, bool isE2E)
{
    if (isEmpty(sessionID) || isEmpty(filePath) || !getMessenger())
        return std::string();
    ChatSendMessage_s message;
    message.messageType = kCodeSnippetType;
    message.sessionID = toQor(sessionID);
    message.isE2E = isE2E ? 1 : 0;
    message.filePath = toQor(filePath);
    if (isE2E)
        message.e2eDisplayBody = QorText(kEncryptedFileBody);
    return sendRecord(message, nullptr);
}

// The invitation record holds only its kind. The text that sendRecord() returns is dropped,
// because success is read from the result code.
bool VMMessengerAdapter::sendE2EInvitation()
{
    if (!getMessenger())
        return false;
    ChatSendMessage_s message;
    message.sendKind = kE2EInvitationKind;
    // Starts as a failure, so a sendRecord() that returns without writing a code is not taken for
    // success; only 0 counts as sent.
    int32_t code = -1;
    sendRecord(message, &code);
    return code == 0;
}

// ---- Message files and transfers ----

bool VMMessengerAdapter::ftDownload(const Text& sessionID, const Text& messageID, const Text& localPath)
{
    IVelaMessenger* messenger = getMessenger();
    // Session and message are required, but the local path is not checked: a nil path is passed on
    // as the empty text. The null check stands first so that the call on the right is not reached
    // without a messenger.
    return messenger && !isEmpty(sessionID) && !isEmpty(messageID)
           && messenger->DownloadMessageFile(toQor(sessionID), toQor(messageID), toQor(localPath));
}

// A transfer is addressed by its session and message pair and no handle is kept in the facade. The
// same pair given to ftDownload() therefore serves to pause, resume or cancel it.
bool VMMessengerAdapter::ftPause(const Text& sessionID, const Text& messageID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !isEmpty(sessionID) && !isEmpty(messageID)
           && messenger->PauseTransfer(toQor(sessionID), toQor(messageID));
}

bool VMMessengerAdapter::ftResume(const Text& sessionID, const Text& messageID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !isEmpty(sessionID) && !isEmpty(messageID)
           && messenger->ResumeTransfer(toQor(sessionID), toQor(messageID));
}

bool VMMessengerAdapter::ftCancel(const Text& sessionID, const Text& messageID)
{
    IVelaMessenger* messenger = getMessenger();
    return messenger && !isEmpty(sessionID) && !isEmpty(messageID)
           && messenger->CancelTransfer(toQor(sessionID), toQor(messageID));
}

VMMessengerAdapter::Text VMMessengerAdapter::downloadFileByUrl(const Text& url, const Text& filePath, bool isFromVela)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || isEmpty(url) || isEmpty(filePath))
        return std::nullopt;
    QorText requestId;
    // The answer is a number and not a flag: zero means refused. An accepted download without a
    // request ID is reported as nil too, through requestIdIf().
    const int32_t answer = messenger->DownloadFileByURL(toQor(url), toQor(filePath), 0, requestId, isFromVela, 0);
    return requestIdIf(answer != 0, requestId);
}

// ---- Web files ----

VMMessengerAdapter::Text VMMessengerAdapter::uploadFile(const Text& path)
{
    FileContentMgr* manager = getFileContentMgr();
    if (!manager || isEmpty(path))
        return std::nullopt;
    QorText requestId;
    // Nil means that the manager refused the upload. An accepted one hands out its request ID
    // unchecked, so the text itself may be empty.
    return manager->UploadFile(toQor(path), requestId) ? std::optional<std::string>(requestId.str()) : std::nullopt;
}

bool VMMessengerAdapter::deleteFileByWebFileID(const Text& webFileID)
{
    FileContentMgr* manager = getFileContentMgr();
    // The manager needs a place for the request ID, but the caller only learns whether the
    // deletion was accepted.
    QorText ignored;
    return manager && !isEmpty(webFileID) && manager->DeleteFile(toQor(webFileID), ignored);
}

bool VMMessengerAdapter::cancelUploadFileWithRequestID(const Text& requestID)
{
    FileContentMgr* manager = getFileContentMgr();
    // An upload is cancelled by its request ID alone, so the web file ID is passed as a default
    // text. cancelDownloadWithRequestID() uses the same manager call but insists on both IDs.
    return manager && !isEmpty(requestID) && manager->CancelTransfer(toQor(requestID), QorText());
}

VMMessengerAdapter::Text VMMessengerAdapter::downloadWebFile(const Text& webFileID, const Text& filePath)
{
    FileContentMgr* manager = getFileContentMgr();
    if (!manager || isEmpty(webFileID))
        return std::nullopt;
    QorText requestId;
    // Zero means refused. The file path was not checked above, so a nil one has reached the
    // manager as the empty text.
    if (manager->DownloadWebFile(toQor(webFileID), toQor(filePath), requestId) == 0)
        return std::nullopt;
    return requestId.str();
}

bool VMMessengerAdapter::cancelDownloadWithRequestID(const Text& requestID, const Text& webFileID)
{
    FileContentMgr* manager = getFileContentMgr();
    return manager && !isEmpty(requestID) && !isEmpty(webFileID)
           && manager->CancelTransfer(toQor(requestID), toQor(webFileID));
}

VMMessengerAdapter::Text VMMessengerAdapter::downloadPreviewImageWithFileID(const Text& webFileID)
{
    FileContentMgr* manager = getFileContentMgr();
    if (!manager || isEmpty(webFileID))
        return std::nullopt;
    QorText requestId;
    // The same rule as in downloadWebFile() holds: a non-zero answer means accepted. There is no
    // target path here for the caller to choose.
    const int32_t answer = manager->DownloadPreviewImage(toQor(webFileID), requestId);
    return answer != 0 ? std::optional<std::string>(requestId.str()) : std::nullopt;
}

// Every destination is asked, whatever an earlier one answered.
bool VMMessengerAdapter::shareWithFileID(const Text& webFileID, const JIDs& destinations)
{
    FileContentMgr* manager = getFileContentMgr();
    // An empty destination list is refused here; otherwise the loop would not run and the answer
    // would be yes with nothing shared.
    if (!manager || isEmpty(webFileID) || destinations.empty())
        return false;
    bool all = true;
    for (const std::string& destination : destinations) {
        QorText ignored;
        // The call has to stand to the left of &&, because on the right it would be skipped once
        // all is false. With the answers yes, no, yes, three requests go out and the result is
        // false.
        all = manager->ShareFile(toQor(webFileID), qorTextFromString(destination), ignored) && all;
    }
    return all;
}

// Nil means that the manager was not asked. Once it was, the dictionary holds "result" even when
// that is false, and "requestID" only when the manager gave one.
std::optional<base::Dictionary> VMMessengerAdapter::unshareWithFileID(const Text& webFileID, const JIDs& destinations)
{
    FileContentMgr* manager = getFileContentMgr();
    if (!manager || isEmpty(webFileID) || destinations.empty())
        return std::nullopt;
    // The set drops repeated destinations and sorts them, so b, a, b is sent as a, b. In contrast
    // to sharing, one request covers the whole list.
    const std::set<std::string> targets(destinations.begin(), destinations.end());
    QorText requestId;
    const bool result = manager->UnshareFile(toQor(webFileID), messenger_text::toQorList({ targets.begin(), targets.end() }),
                                             requestId);
    base::Dictionary answer { { "result", base::Value(result) } };
    if (!requestId.str().empty())
        answer.set("requestID", base::Value(requestId.str()));
    return answer;
}

bool VMMessengerAdapter::renameWithFileID(const Text& webFileID, Text* requestID, const Text& newName)
{
    FileContentMgr* manager = getFileContentMgr();
    if (!manager || isEmpty(webFileID) || isEmpty(newName))
        return false;
    QorText requestId;
    const bool renamed = manager->RenameFile(toQor(webFileID), toQor(newName), requestId);
    // The ID is handed out only for an accepted rename; after a refusal the caller's variable
    // keeps its old value.
    if (renamed && requestID)
        *requestID = requestId.str();
    return renamed;
}

bool VMMessengerAdapter::forwardFileMessage(const Text& sessionID, const Text& messageID, const Text& targetSessionID,
                                            Text* requestID)
{
    FileContentMgr* manager = getFileContentMgr();
    if (!manager || isEmpty(sessionID) || isEmpty(messageID) || isEmpty(targetSessionID))
        return false;
    QorText requestId;
    const bool forwarded
        = manager->ForwardFileMessage(toQor(sessionID), toQor(messageID), toQor(targetSessionID), requestId);
    // Here the ID is handed out whenever there is one, even if the forward was refused, so callers
    // have to go by the return value.
    if (!requestId.str().empty() && requestID)
        *requestID = requestId.str();
    return forwarded;
}

// The item copies what it needs; the object goes back to the manager.
VMMessengerAdapter::FileRef VMMessengerAdapter::wrapFile(IVelaFileInterface* file)
{
    if (!file)
        return nullptr;
    // The item must be built before the release, since the file object may not be used once it is
    // back with the manager. Callers of wrapFile() give up their pointer with the call.
    FileRef item = VMChatFileItem::initWithFileInfo(file);
    if (FileContentMgr* manager = getFileContentMgr())
        manager->ReleaseFile(file);
    return item;
}

VMMessengerAdapter::FileRef VMMessengerAdapter::getFileWithWebFileID(const Text& webFileID)
{
    FileContentMgr* manager = getFileContentMgr();
    if (!manager || isEmpty(webFileID))
        return nullptr;
    return wrapFile(manager->GetFileByWebFileID(toQor(webFileID)));
}

VMMessengerAdapter::FileRef VMMessengerAdapter::getFIleWithMessageID(const Text& messageID, const Text& sessionID)
{
    FileContentMgr* manager = getFileContentMgr();
    if (!manager || isEmpty(messageID) || isEmpty(sessionID))
        return nullptr;
    // The manager takes the session first and the message second, the reverse of this method's own
    // parameters.
    return wrapFile(manager->GetFileByMessage(toQor(sessionID), toQor(messageID)));
}

// The holder hands the object back to the manager when the caller lets go,
// so no object is left with the caller for good.
std::shared_ptr<IVelaFileInterface> VMMessengerAdapter::getrawDataOfFileWithWebFileID(const Text& webFileID)
{
    FileContentMgr* manager = getFileContentMgr();
    IVelaFileInterface* file = manager && !isEmpty(webFileID) ? manager->GetFileByWebFileID(toQor(webFileID)) : nullptr;
    if (!file)
        return nullptr;
    auto self = std::static_pointer_cast<VMMessengerAdapter>(shared_from_this());
    // The deleter holds the facade weakly, so a file that is kept for long does not keep the
    // facade alive. The manager is looked up at the moment of release; if the facade or the
    // manager is gone by then, no release call is made.
    return std::shared_ptr<IVelaFileInterface>(file, [weak = std::weak_ptr<VMMessengerAdapter>(self)](IVelaFileInterface* f) {
        auto facade = weak.lock();
        if (FileContentMgr* owner = facade ? facade->getFileContentMgr() : nullptr)
            owner->ReleaseFile(f);
    });
}

// A file is shown only if its owner is a known buddy with an email or a screen name; one of the
// two is enough. The lookup is made once with both flags at 0, without the second attempt of
// readBuddy().
bool VMMessengerAdapter::isValildFileItem(IVelaFileInterface* file)
{
    if (!file || file->GetOwnerJID().str().empty())
        return false;
    IVelaMessenger* messenger = getMessenger();
    // Without a messenger the owner can't be looked up, so a file that names an owner is let
    // through.
    if (!messenger)
        return true;
    IVelaBuddy* owner = messenger->GetBuddyByJID(file->GetOwnerJID(), 0, 0);
    if (!owner)
        return false;
    return !owner->GetEmail().str().empty() || !owner->GetScreenName().str().empty();
}

bool VMMessengerAdapter::isShowContentsOption()
{
    FileContentMgr* manager = getFileContentMgr();
    return manager && manager->GetContentsOption() == kFileOptionOn;
}

// ---- File queries ----

template <class Query>
std::optional<std::vector<VMMessengerAdapter::FileRef>>
VMMessengerAdapter::collectFiles(bool* hasWebSearch, int64_t timeStamp, Text* requestID, bool checkAnswer,
                                 bool checkOwner, Query query)
{
    FileContentMgr* manager = getFileContentMgr();
    // The flag is required although it comes as a pointer: it is read after the query, so a null
    // one is refused before the manager is asked.
    if (!manager || !hasWebSearch)
        return std::nullopt;
    FileContentMgr::FileList list;
    QorText requestId;
    // The query has to run first, because it fills the list, the request ID and the web search
    // flag that the next steps read.
    const bool answered = query(*manager, list, requestId, timeOrNow(timeStamp));
    // This comes before the checks that give nil, so a caller can get a request ID for a web
    // search even when no file was found locally.
    if (*hasWebSearch && requestID)
        *requestID = requestId.str();
    // With checkAnswer, a query that answered no gives nil even if it filled the list; without it,
    // the files found are still used.
    if (list.empty() || (checkAnswer && !answered))
        return std::nullopt;
    std::vector<FileRef> files;
    for (const FileInfo_s& info : list) {
        IVelaFileInterface* file = manager->GetFileByWebFileID(info.webFileID);
        if (file && (!checkOwner || isValildFileItem(file)))
            files.push_back(VMChatFileItem::initWithFileInfo(file));
        // Each object fetched in the loop goes back to the manager, whether its item was kept or
        // the owner check turned it down. It must come after the item is built from it.
        if (file)
            manager->ReleaseFile(file);
    }
    // The list can have had entries and still end up here, when the files are not found or are
    // turned down, so nil also means that nothing usable was left.
    if (files.empty())
        return std::nullopt;
    return files;
}

std::optional<std::vector<VMMessengerAdapter::FileRef>>
VMMessengerAdapter::queryOwnedFilesWithJID(const Text& jid, bool* hasWebSearch, int32_t count, int64_t timeStamp,
                                           Text* requestID)
{
    if (isEmpty(jid))
        return std::nullopt;
    // A refused query gives nil here, and owners are not checked. The lambda may capture by
    // reference, because collectFiles() runs it before returning.
    return collectFiles(hasWebSearch, timeStamp, requestID, true, false,
                        [&](FileContentMgr& m, FileContentMgr::FileList& list, QorText& id, int64_t time) {
                            return m.QueryOwnedFiles(list, hasWebSearch, id, toQor(jid), time, count);
                        });
}

std::optional<std::vector<VMMessengerAdapter::FileRef>>
VMMessengerAdapter::queryImagesForSession(const Text& sessionID, bool* hasWebSearch, int32_t count, int64_t timeStamp,
                                          Text* requestID)
{
    if (isEmpty(sessionID))
        return std::nullopt;
    // The query's own answer is not checked, so images that were put into the list are returned
    // even when it said no.
    return collectFiles(hasWebSearch, timeStamp, requestID, false, false,
                        [&](FileContentMgr& m, FileContentMgr::FileList& list, QorText& id, int64_t time) {
                            return m.QuerySessionImages(list, hasWebSearch, id, toQor(sessionID), time, count);
                        });
}

std::optional<std::vector<VMMessengerAdapter::FileRef>>
VMMessengerAdapter::queryFilesForSession(const Text& sessionID, bool* hasWebSearch, int32_t count, int64_t timeStamp,
                                         Text* requestID)
{
    if (isEmpty(sessionID))
        return std::nullopt;
    // Follows the same rules as queryImagesForSession() and differs only in the manager's query.
    return collectFiles(hasWebSearch, timeStamp, requestID, false, false,
                        [&](FileContentMgr& m, FileContentMgr::FileList& list, QorText& id, int64_t time) {
                            return m.QuerySessionFiles(list, hasWebSearch, id, toQor(sessionID), time, count);
                        });
}

std::optional<std::vector<VMMessengerAdapter::FileRef>>
VMMessengerAdapter::queryAllFilesICanSeeWithCount(int64_t count, bool* hasWebSearch, int64_t timeStamp, Text* requestID)
{
    // This looks at the kept JID without asking the messenger for it, so the own JID must have
    // been read before, as getMySelfJID() does.
    if (m_myJID.empty())
        return std::nullopt;
    // Both checks are on: the query must have answered yes, and files whose owner fails
    // isValildFileItem() are left out.
    return collectFiles(hasWebSearch, timeStamp, requestID, true, true,
                        [&](FileContentMgr& m, FileContentMgr::FileList& list, QorText& id, int64_t time) {
                            return m.QueryAllFiles(list, hasWebSearch, id, time, count);
                        });
}
