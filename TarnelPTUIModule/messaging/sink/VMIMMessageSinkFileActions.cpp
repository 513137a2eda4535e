// What another user did to a shared file: an edited code snippet to
// download again, or a deleted file to note in the sessions it was shared in.
#include "messaging/sink/VMIMMessageSink.h"

#include "chatlists/VMChatFileItem.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/sink/DeletedMessageLine.h"
#include "messaging/sink/SinkSupport.h"

using im_sink::isEmpty;
using im_sink::text;

namespace {

// Compared with the action field before the messenger is asked for a file, so other action values
// never reach the snippet handling.
constexpr int32_t kEditAction = 3;
constexpr int32_t kCodeSnippetFileType = 6;

} // namespace

// The edit check has to run first: deleteByOther does not look at which action it was given, so an
// edit passed on to it would be announced as a deletion. An action of 0 or a missing file ID,
// owner or file name ends the call before either path.
void VMIMMessageSink::OnFileActionByOther(const FileActionInfo_s& action)
{
    if (action.action == 0 || isEmpty(action.webFileID) || isEmpty(action.actionOwner) || isEmpty(action.fileName))
        return;
    if (codeSnippetEdited(action))
        return;
    deleteByOther(action);
}

// True when the action was a code snippet's edit, handled or dropped here.
bool VMIMMessageSink::codeSnippetEdited(const FileActionInfo_s& action)
{
    // The file is looked up for edits alone. Any other action, a missing messenger and an unknown
    // file all end up as a null file, so the one test below sends all three back to the caller as
    // not handled.
    auto messenger = ptmanagers::messengerAdapter();
    auto file = action.action == kEditAction && messenger ? messenger->getFileWithWebFileID(text(action.webFileID))
                                                          : nullptr;
    if (!file || file->fileType() != kCodeSnippetFileType)
        return false;
    base::Dictionary sessions;
    // The map is checked to its end before anything is posted. With three entries of which the
    // last has no message ID, nothing is announced for the first two either. Returning true still
    // counts the action as handled, which keeps it out of deleteByOther.
    for (const auto& [sessionID, messageID] : action.sessionMessages) {
        // One entry without IDs drops the whole edit.
        if (isEmpty(sessionID) || isEmpty(messageID))
            return true;
        sessions.set(text(sessionID), text(messageID));
    }
    const bool contentEdited = (action.flags & FileActionInfo_s::kContentEdited) != 0;
    im_sink::post("kIM_NotifyCodeSnippetEditNeedDownload",
                  base::Dictionary { { "webFileID", text(action.webFileID) },
                                     { "fileName", text(action.fileName) },
                                     { "actionOwner", text(action.actionOwner) },
                                     { "isEditContent", contentEdited },
                                     { "fileSize", action.fileSize },
                                     { "sessionMsgDict", std::move(sessions) } });
    // With the content bit clear, nothing new has to be fetched, so the same session-to-message
    // map goes straight to OnFilesDownloaded with result 0, after the notification has been
    // posted.
    if (!contentEdited)
        OnFilesDownloaded(action.sessionMessages, 0);
    return true;
}

// Everyone is told; the sessions get a line only where I own the file or
// administer the room.
void VMIMMessageSink::deleteByOther(const FileActionInfo_s& action)
{
    // The bridge call and the loop below share this filtered list. If no usable session ID is
    // left, neither of them runs.
    const std::vector<std::string> sessions = im_sink::nonEmpty(action.sessionIDs);
    if (sessions.empty())
        return;
    // Told before the messenger is needed, so the bridge hears of the deletion even when no line
    // can be worded or no session qualifies.
    if (auto b = bridge())
        b->onFileDeletedByOther(base::Dictionary { { "type", action.action },
                                                   { "fileID", text(action.webFileID) },
                                                   { "fileName", text(action.fileName) },
                                                   { "actionOwner", text(action.actionOwner) },
                                                   { "sessions", im_sink::toArray(sessions) } });
    auto messenger = ptmanagers::messengerAdapter();
    // The wording is made once for all sessions. An empty optional stands for a missing messenger
    // as well as for missing wording, so the return below is also what makes the later messenger->
    // calls valid.
    const auto body = messenger ? deleted_message_line::text(*messenger, text(action.actionOwner)) : std::nullopt;
    if (!body)
        return;
    const base::Date now = base::Date::now();
    auto file = messenger->getFileWithWebFileID(text(action.webFileID));
    // True if the file is mine or if the action's owner is me. When the messenger does not know
    // the file, the second test decides alone.
    const bool ownsFile
        = (file && messenger->isMyJID(file->ownerJID())) || messenger->isMyJID(text(action.actionOwner));
    for (const std::string& sessionID : sessions) {
        auto session = messenger->getSessionByID(sessionID);
        if (!session || (!ownsFile && !deleted_message_line::isRoomIAdminister(*session)))
            continue;
        IMSystemMessage line = deleted_message_line::lineFor(*session, sessionID);
        // All lines of one deletion share the message ID, body and time; the session sets them
        // apart.
        line.messageID = text(action.messageID);
        line.body = *body;
        line.time = now;
        line.type = im_message_type::kFileDeleted;
        line.serverSideTime = action.serverSideTime;
        line.prevMsgTime = action.prevMsgTime;
        line.bridge = bridge();
        // The line is stored under kFileDeleted, set above, but told as a kNotice.
        line.storeAndTell(im_message_type::kNotice, text(action.actionOwner));
    }
}
