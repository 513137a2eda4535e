/*
 * Copies one file record of the messenger into an item and answers questions about its times and
 * state. Names, IDs, times and shares are a snapshot taken by initWithFileInfo, which does not
 * keep the raw record. Download flags, paths and pending states are asked live through askFile, by
 * web file ID, so they can change while the snapshot stays. Times are compared in milliseconds,
 * and 0 means that there is no time.
 */
#include "chatlists/VMChatFileItem.h"

#include "business/IVelaFileInterface.h"
#include "business/IVelaShareAction.h"
#include "chatlists/VMChatFileShareAction.h"
#include "core/AdapterText.h"
#include "core/PTManagers.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

int64_t inMilliseconds(int64_t seconds) { return seconds * 1000; }

} // namespace

std::shared_ptr<VMChatFileShareAction> VMChatFileShareAction::initWithShareAction(IVelaShareAction* action)
{
    // A null action still gives a record, with its fields at their defaults, so the result is
    // never null.
    auto record = std::shared_ptr<VMChatFileShareAction>(new VMChatFileShareAction());
    if (!action)
        return record;
    // Milliseconds are cut to whole seconds here and multiplied back by inMilliseconds: 1500
    // becomes 1 and later 1000.
    record->m_date = action->GetShareTime() / 1000;
    record->m_webFileID = stringOrNilFromQorText(action->GetWebFileID());
    // This is the ID the file was shared to, not the person who shared it; removeAction and
    // earliestShareInto match chats against it.
    record->m_sharer = action->GetSharedToID().str();
    return record;
}

std::shared_ptr<VMChatFileItem> VMChatFileItem::initWithFileInfo(IVelaFileInterface* file)
{
    auto item = std::shared_ptr<VMChatFileItem>(new VMChatFileItem());
    if (!file)
        return item;
    item->m_fileName = stringOrNilFromQorText(file->GetFileName());
    item->m_url = stringOrNilFromQorText(file->GetURL());
    item->m_sessionID = stringOrNilFromQorText(file->GetSessionID());
    item->m_webFileID = stringOrNilFromQorText(file->GetWebFileID());
    item->m_messageID = stringOrNilFromQorText(file->GetMessageID());
    item->m_ownerJID = stringOrNilFromQorText(file->GetOwnerJID());
    if (item->m_ownerJID) {
        auto messenger = ptmanagers::messengerAdapter();
        // Decided once, while copying. Without a messenger the file counts as somebody else's.
        item->m_isMyFile = messenger && *item->m_ownerJID == messenger->getMySelfJID();
    }
    item->m_timeStamp = file->GetTimeStamp();
    item->m_fileType = file->GetFileType();
    item->m_fileSize = file->GetFileSize();
    item->m_dateType = file->GetDateType();
    item->readShareActions(*file);
    return item;
}

void VMChatFileItem::readShareActions(IVelaFileInterface& file)
{
    IVelaShareActionList* list = file.GetShareActions();
    if (!list || !list->HasEntries())
        return;
    for (IVelaShareAction* entry : list->GetEntries()) {
        if (!entry)
            continue;
        auto action = VMChatFileShareAction::initWithShareAction(entry);
        const int64_t shared = inMilliseconds(action->date());
        // 0 stands for "no share seen yet", so the first share is taken whatever its time. Shares
        // at 5000, 3000 and 9000 leave 3000.
        if (m_oldestTimeStamp == 0 || m_oldestTimeStamp > shared)
            m_oldestTimeStamp = shared;
        m_shareActions.push_back(std::move(action));
    }
}

bool VMChatFileItem::removeAction(const std::string& chatID)
{
    if (chatID.empty())
        return false;
    for (auto it = m_shareActions.begin(); it != m_shareActions.end(); ++it) {
        if ((*it)->sharer() == chatID) {
            // erase invalidates the iterator, so the loop must end here. Only the first share into
            // the chat goes; a second one would need another call.
            m_shareActions.erase(it);
            return true;
        }
    }
    return false;
}

int64_t VMChatFileItem::earliestShareInto(const std::string& chatID) const
{
    int64_t earliest = 0;
    for (const auto& action : m_shareActions) {
        const int64_t shared = inMilliseconds(action->date());
        // Shares without a time are skipped, so a result of 0 means that no dated share into the
        // chat exists and the caller turns to its next source.
        if (shared != 0 && action->sharer() == chatID && (earliest == 0 || shared < earliest))
            earliest = shared;
    }
    return earliest;
}

int64_t VMChatFileItem::ownTimeOrOldestShare() const
{
    // The oldest share into any chat comes first; the file's own date serves only when no dated
    // share was read.
    return m_oldestTimeStamp != 0 ? m_oldestTimeStamp : inMilliseconds(date());
}

int64_t VMChatFileItem::compareTimeStampWithSession(const std::string& sessionID) const
{
    if (sessionID.empty())
        return m_isMyFile ? inMilliseconds(date()) : ownTimeOrOldestShare();
    // The choice goes from near to far: the earliest share into this chat, then the earliest one
    // addressed to my own JID, then the general fallback. With shares into A at 5000 and to me at
    // 3000, asking for A gives 5000 and asking for B gives 3000.
    if (const int64_t here = earliestShareInto(sessionID))
        return here;
    auto messenger = ptmanagers::messengerAdapter();
    if (const int64_t mine = messenger ? earliestShareInto(messenger->getMySelfJID()) : 0)
        return mine;
    return ownTimeOrOldestShare();
}

int64_t VMChatFileItem::compareTimeStampWithSession(const std::string& sessionID, bool isMuc) const
{
    if (!isMuc)
        return compareTimeStampWithSession(sessionID);
    auto messenger = ptmanagers::messengerAdapter();
    // In this case the given chat is not searched at all: a share addressed to me counts, else the
    // file's own date, never the oldest share.
    if (const int64_t mine = messenger ? earliestShareInto(messenger->getMySelfJID()) : 0)
        return mine;
    return inMilliseconds(date());
}

// Looks the record up anew on each call and passes it to `answer` without storing it, so no
// pointer to a record outlives the call. `whenGone` is the result when the messenger, the web file
// ID or the record is missing.
template <class Answer, class Result>
Result VMChatFileItem::askFile(Answer answer, Result whenGone) const
{
    auto messenger = ptmanagers::messengerAdapter();
    const auto file = messenger && m_webFileID ? messenger->getrawDataOfFileWithWebFileID(m_webFileID) : nullptr;
    return file ? answer(*file) : whenGone;
}

namespace {

// The flag to read is a template argument, so each use becomes a plain function that askFile can
// call. A record without local state reads as false.
template <bool (IVelaFileLocalState::*Flag)()>
bool localFlag(IVelaFileInterface& file)
{
    IVelaFileLocalState* state = file.GetLocalState();
    return state && (state->*Flag)();
}

} // namespace

bool VMChatFileItem::isFileDownloaded() const { return askFile(localFlag<&IVelaFileLocalState::IsDownloaded>, false); }
bool VMChatFileItem::isFileDownloading() const { return askFile(localFlag<&IVelaFileLocalState::IsDownloading>, false); }
bool VMChatFileItem::isPreviewDownloaded() const
{
    return askFile(localFlag<&IVelaFileLocalState::IsPreviewDownloaded>, false);
}
VMChatFileItem::Text VMChatFileItem::localPath() const
{
    return askFile([](IVelaFileInterface& file) { return stringOrNilFromQorText(file.GetLocalPath()); }, Text());
}

VMChatFileItem::Text VMChatFileItem::previewPath() const
{
    return askFile([](IVelaFileInterface& file) { return stringOrNilFromQorText(file.GetPreviewPath()); }, Text());
}

// The three pending questions answer true for a file the messenger no longer has, while the
// download flags answer false. Callers that stop on "pending", such as onAlertConfirmed and
// clickedOnCell, therefore start nothing for a file that is gone.
bool VMChatFileItem::isDeletePending() const
{
    return askFile([](IVelaFileInterface& file) { return file.IsDeletePending(); }, true);
}
bool VMChatFileItem::isRenamePending() const
{
    return askFile([](IVelaFileInterface& file) { return file.IsRenamePending(); }, true);
}
bool VMChatFileItem::isUnsharePending() const
{
    return askFile([](IVelaFileInterface& file) { return file.IsUnsharePending(); }, true);
}
