/*
 * Translates calls made with standard C++ types into calls on the messenger's chat session, and
 * turns the answers back into optionals, strings and adapter objects. The usual path is to check
 * the arguments, resolve the session through getPSession, convert text to the Qor string type,
 * make the call and wrap the result before returning. Raw session, message, buddy and group
 * pointers are used within one call and not stored; the session ID is the state that links the
 * calls. The notification methods take another route and pass that ID to the messenger facade.
 * Reading can have side effects: getMessagesFrom changes unread state, while getMessages makes no
 * such call.
 */
#include "core/VMMessageSessionAdapter.h"

#include <algorithm>
#include <cstdlib>

#include "QorString.h"
#include "business/ITNPTAppAPI.h"
#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaMessage.h"
#include "business/IVelaMessenger.h"
#include "core/AdapterText.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VPAppAdapterBase.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"

namespace {

using QorText = Qor::CStringT<char>;

// Shared by the newest page and the previous page, so both paging directions ask for the same
// number of messages.
constexpr int32_t kMessagesPageSize = 20;
// Upper limit on the messages distanceOldMessage fetches and scans; a larger value finds older
// pairs at the cost of a longer scan.
constexpr uint32_t kDistanceWindow = 200;

// The messenger is fetched anew on each use, and a missing app gives null here, so callers need a
// single null check.
IVelaMessenger* sessionMessenger()
{
    ITNPTAppAPI* app = VPAppAdapterBase::currentPTAppAPI();
    return app ? app->GetMessenger() : nullptr;
}

// Treats nil and empty text alike. Methods that accept an empty ID but reject nil test the
// optional directly instead.
bool hasCharacters(const std::optional<std::string>& text) { return text && !text->empty(); }

// Nil becomes empty text, for session calls that take the argument by value or reference and have
// no way to express nil.
QorText qorText(const std::optional<std::string>& text) { return qorTextFromString(text.value_or("")); }

// The kind of preview the business layer expects for a message type.
int32_t previewKindForMessageType(int32_t type)
{
    // Two types have a kind of their own and the rest share one: type 6 gives 5, type 1 gives 1,
    // and type 2, for example, falls through to 4.
    switch (type) {
    case 6:
        return 5;
    case 1:
        return 1;
    default:
        return 4;
    }
}

} // namespace

std::shared_ptr<VMMessageSessionAdapter> VMMessageSessionAdapter::initWithMessageSession(IVelaChatSession* session)
{
    // The constructor is protected, which std::make_shared cannot reach, hence the plain new. A
    // null session still yields an adapter, but its ID stays nil and its session lookups give
    // null.
    std::shared_ptr<VMMessageSessionAdapter> adapter(new VMMessageSessionAdapter());
    if (session)
        adapter->m_sID = stringOrNilFromQorText(session->GetSessionID());
    return adapter;
}

IVelaChatSession* VMMessageSessionAdapter::getPSession() const
{
    // Without an ID there is nothing to look up, and dereferencing the empty optional below would
    // be undefined. The pointer returned is borrowed from the messenger, so use it within the
    // current call and check it for null.
    if (!m_sID)
        return nullptr;
    IVelaMessenger* messenger = sessionMessenger();
    return messenger ? messenger->GetSessionByID(qorTextFromString(*m_sID)) : nullptr;
}

// Runs a session query that takes no arguments, passed as a member function pointer. A missing
// session also gives false, so callers can't tell that case from a real no.
bool VMMessageSessionAdapter::flag(bool (IVelaChatSession::*operation)())
{
    IVelaChatSession* session = getPSession();
    return session && (session->*operation)();
}

// The guard: nil text, and with `wordGuard` also empty text, answers NO
// before the session is looked up.
bool VMMessageSessionAdapter::flagForID(bool (IVelaChatSession::*operation)(const QorString&),
                                        const std::optional<std::string>& text, bool wordGuard)
{
    // With wordGuard off, empty text still goes to the session: "" passes here for
    // resendPendingGiphyMessage but stops here for isMessageMarkUnread.
    if (!text || (wordGuard && text->empty()))
        return false;
    IVelaChatSession* session = getPSession();
    return session && (session->*operation)(qorTextFromString(*text));
}

// ---- The session ----

bool VMMessageSessionAdapter::isGroup() { return flag(&IVelaChatSession::IsGroup); }
bool VMMessageSessionAdapter::hasMoreMessages() { return flag(&IVelaChatSession::HasMoreMessages); }
bool VMMessageSessionAdapter::hasUnreadMessageAtMe() { return flag(&IVelaChatSession::HasUnreadMessageAtMe); }
bool VMMessageSessionAdapter::hasUnreadMessageAtAll() { return flag(&IVelaChatSession::HasUnreadMessageAtAll); }
bool VMMessageSessionAdapter::contianMoreMessages() { return flag(&IVelaChatSession::ContainMoreMessages); }
bool VMMessageSessionAdapter::clearAllMarkedUnreadMessage() { return flag(&IVelaChatSession::ClearAllMarkedUnreadMessage); }

bool VMMessageSessionAdapter::hasAnyNewMessagesForReload()
{
    return flag(&IVelaChatSession::HasAnyNewMessagesForReload);
}

uint64_t VMMessageSessionAdapter::getMessageCount()
{
    IVelaChatSession* session = getPSession();
    // 0 stands for both an empty session and a missing one; use getPSession where the difference
    // matters.
    return session ? session->GetMessageCount() : 0;
}

uint64_t VMMessageSessionAdapter::getUnreadMessageCount()
{
    IVelaChatSession* session = getPSession();
    return session ? session->GetUnreadMessageCount() : 0;
}

void VMMessageSessionAdapter::cleanUnreadMessageCount()
{
    if (IVelaChatSession* session = getPSession())
        session->CleanUnreadMessageCount();
}

int64_t VMMessageSessionAdapter::getReadedMessageTime()
{
    IVelaChatSession* session = getPSession();
    return session ? session->GetReadedMessageTime() : 0;
}

void VMMessageSessionAdapter::setInputStatus(int64_t status)
{
    if (IVelaChatSession* session = getPSession())
        session->SetInputStatus(static_cast<int32_t>(status));
}

void VMMessageSessionAdapter::clearSyncedFlag()
{
    if (IVelaChatSession* session = getPSession())
        session->ClearSyncedFlag();
}

void VMMessageSessionAdapter::saveMessageDraft(const std::optional<std::string>& draft)
{
    if (IVelaChatSession* session = getPSession())
        session->SaveMessageDraft(qorText(draft));
}

std::optional<std::string> VMMessageSessionAdapter::getmessageDraft()
{
    IVelaChatSession* session = getPSession();
    if (!session)
        return std::nullopt;
    QorString draft;
    // The session fills the draft through an output argument. No session gives nil; otherwise the
    // helper decides how the text maps to an optional.
    session->GetMessageDraft(draft);
    return stringOrNilFromQorText(draft);
}

std::shared_ptr<VMBuddyAdapter> VMMessageSessionAdapter::getSessionBuddy()
{
    IVelaChatSession* session = getPSession();
    IVelaBuddy* buddy = session ? session->GetSessionBuddy() : nullptr;
    // The raw buddy is wrapped before returning, so callers don't hold a pointer owned by the
    // messenger.
    return buddy ? VMBuddyAdapter::initWithVelaBuddy(buddy) : nullptr;
}

std::shared_ptr<VMSessionGroupAdapter> VMMessageSessionAdapter::getSessionGroup()
{
    IVelaChatSession* session = getPSession();
    IVelaGroup* group = session ? session->GetSessionGroup() : nullptr;
    return group ? VMSessionGroupAdapter::initWithSessionGroup(group) : nullptr;
}

bool VMMessageSessionAdapter::isForceE2EGroup()
{
    // Asking isGroup first avoids building a group adapter for a one-to-one chat. The two steps
    // look the session up separately, so the group may be gone by the second one, which the null
    // check covers.
    if (!isGroup())
        return false;
    auto group = getSessionGroup();
    return group && group->isForceE2E();
}

bool VMMessageSessionAdapter::isRoom()
{
    if (!isGroup())
        return false;
    auto group = getSessionGroup();
    return group && group->isRoom();
}

// A group without a name is titled by its members' names, each followed by
// ", " unless it is the last member; members without a name add nothing.
std::optional<std::string> VMMessageSessionAdapter::getSessionTitle()
{
    // A one-to-one chat is titled by the buddy's screen name, which may itself be nil. The rest of
    // the method handles groups.
    if (!isGroup()) {
        auto buddy = getSessionBuddy();
        return buddy ? buddy->m_screenName : std::nullopt;
    }
    auto group = getSessionGroup();
    if (!group)
        return std::nullopt;
    // An empty group name counts as no name and leads to the list of members below.
    if (group->getGroupName() && !group->getGroupName()->empty())
        return group->getGroupName();
    std::string title;
    const size_t count = group->getBuddyCount();
    for (size_t i = 0; i < count; ++i) {
        const std::string name = group->getBuddyAt(i)->m_screenName.value_or("");
        if (name.empty())
            continue;
        title += name;
        // The separator depends on the member's position, not on how many names were added.
        // Members "Ann", "" and "Bo" give "Ann, Bo": the first adds "Ann, ", the second is skipped
        // and the last adds "Bo". A group with no members gives an empty title, not nil.
        if (i + 1 < count)
            title += ", ";
    }
    return title;
}

std::shared_ptr<VMBuddyAdapter> VMMessageSessionAdapter::getBuddyByPhoneNumber(const std::optional<std::string>& number)
{
    // Rejecting nil first matters because two empty optionals compare equal, so a nil number would
    // otherwise match a buddy without one.
    if (!number)
        return nullptr;
    if (!isGroup()) {
        auto buddy = getSessionBuddy();
        return buddy && buddy->m_phoneNumber == number ? buddy : nullptr;
    }
    auto group = getSessionGroup();
    for (size_t i = 0; group && i < group->getBuddyCount(); ++i) {
        // Numbers are compared as exact text, with no normalising of spaces or prefixes, and the
        // first matching member wins.
        if (group->getBuddyAt(i)->m_phoneNumber == number)
            return group->getBuddyAt(i);
    }
    return nullptr;
}

bool VMMessageSessionAdapter::receiveNotificationOn()
{
    auto messenger = ptmanagers::messengerAdapter();
    // The facade keeps a block list, so the answer is inverted: notifications count as on unless
    // the session is known to be blocked. Without a facade the answer is therefore true.
    return !(messenger && messenger->blackListIsSessionBlocked(m_sID.value_or("")));
}

bool VMMessageSessionAdapter::setReceiveNotification(bool receive)
{
    auto messenger = ptmanagers::messengerAdapter();
    // The flag is inverted on the way in: receive = true asks for blocked = false. The result
    // tells whether the facade accepted the change, not the new setting.
    return messenger && messenger->blackListSetSessionBlocked(m_sID.value_or(""), !receive);
}

bool VMMessageSessionAdapter::ableToSetNotification()
{
    auto messenger = ptmanagers::messengerAdapter();
    return messenger && messenger->isConnectionGood();
}

// ---- Messages by ID ----

void VMMessageSessionAdapter::checkAutoDownloadForMessage(const std::optional<std::string>& messageID)
{
    if (!messageID)
        return;
    if (IVelaChatSession* session = getPSession())
        session->CheckAutoDownloadForMessage(qorTextFromString(*messageID));
}

bool VMMessageSessionAdapter::resendPendingMessage(const std::optional<std::string>& messageID)
{
    if (!messageID)
        return false;
    IVelaChatSession* session = getPSession();
    // This session call takes a second text argument, so it doesn't fit the signature flagForID
    // expects. An empty text is passed for it.
    return session && session->ResendPendingMessage(qorTextFromString(*messageID), QorString());
}

bool VMMessageSessionAdapter::resendPendingGiphyMessage(const std::optional<std::string>& messageID)
{
    return flagForID(&IVelaChatSession::ResendPendingGiphyMessage, messageID, false);
}

bool VMMessageSessionAdapter::revokeMessageByXMPPGuid(const std::optional<std::string>& guid)
{
    if (!hasCharacters(guid))
        return false;
    IVelaChatSession* session = getPSession();
    return session && session->RevokeMessageByXMPPGuid(qorTextFromString(*guid), 0);
}

bool VMMessageSessionAdapter::deleteMessage(const std::optional<std::string>& messageID)
{
    IVelaChatSession* session = getPSession();
    // Unlike deleteLocalMessage, a nil ID isn't filtered out before this point; it reaches the
    // session as empty text and the session's answer is returned.
    return session && session->DeleteMessage(qorText(messageID));
}

bool VMMessageSessionAdapter::deleteLocalMessage(const std::optional<std::string>& messageID)
{
    if (!hasCharacters(messageID))
        return false;
    IVelaChatSession* session = getPSession();
    return session && session->DeleteLocalMessage(qorTextFromString(*messageID), 1);
}

bool VMMessageSessionAdapter::markMessageAsUnread(const std::optional<std::string>& messageID)
{
    IVelaChatSession* session = getPSession();
    return session && session->MarkMessageAsUnread(qorText(messageID));
}

bool VMMessageSessionAdapter::unmarkUnreadMessage(const std::optional<std::string>& messageID)
{
    IVelaChatSession* session = getPSession();
    return session && session->UnmarkUnreadMessage(qorText(messageID));
}

bool VMMessageSessionAdapter::isMessageMarkUnread(const std::optional<std::string>& messageID)
{
    return flagForID(&IVelaChatSession::IsMessageMarkUnread, messageID, true);
}

void VMMessageSessionAdapter::cancelMessagesRequest(const std::optional<std::string>& requestID)
{
    if (!hasCharacters(requestID))
        return;
    if (IVelaChatSession* session = getPSession())
        session->CancelMessagesRequest(qorTextFromString(*requestID));
}

bool VMMessageSessionAdapter::downloadFileForMessage(const std::optional<std::string>& messageID,
                                                     const std::optional<std::string>&)
{
    // A nil path reaches the session as empty text, the same as calling downloadCodeFileForMessage
    // without a path.
    return downloadCodeFileForMessage(messageID, std::nullopt);
}

bool VMMessageSessionAdapter::downloadCodeFileForMessage(const std::optional<std::string>& messageID,
                                                         const std::optional<std::string>& path)
{
    if (!messageID)
        return false;
    IVelaChatSession* session = getPSession();
    return session && session->DownloadFileForMessage(qorTextFromString(*messageID), qorText(path));
}

int32_t VMMessageSessionAdapter::getMessageTypeByID(const std::optional<std::string>& messageID)
{
    if (!messageID)
        return kUnknownMessageType;
    IVelaChatSession* session = getPSession();
    IVelaMessage* message = session ? session->GetMessageByID(qorTextFromString(*messageID)) : nullptr;
    // The fallback covers a nil ID, a missing session and an unknown message alike, so callers
    // can't tell which of them applied.
    return message ? message->GetMessageType() : kUnknownMessageType;
}

void VMMessageSessionAdapter::setMessageAsRead(const std::optional<std::string>& messageID) { setMessage(messageID, true); }

void VMMessageSessionAdapter::setMessage(const std::optional<std::string>& messageID, bool isRead)
{
    if (!messageID)
        return;
    IVelaChatSession* session = getPSession();
    // An unknown ID is silently ignored. The flag is set on the messenger's own message, so
    // snapshots handed out earlier are not updated by this method.
    if (IVelaMessage* message = session ? session->GetMessageByID(qorTextFromString(*messageID)) : nullptr)
        message->SetRead(isRead);
}

void VMMessageSessionAdapter::setMsgAsPlayed(const std::optional<std::string>& messageID)
{
    if (!messageID)
        return;
    IVelaChatSession* session = getPSession();
    if (IVelaMessage* message = session ? session->GetMessageByID(qorTextFromString(*messageID)) : nullptr)
        message->SetPlayed(true);
}

// ---- Snapshots ----

VMMessageSessionAdapter::MessageRef VMMessageSessionAdapter::completedSnapshot(IVelaMessage* message)
{
    // The name is filled in on the snapshot alone; the underlying message is left as it is. If the
    // sender's contact can't be found, an empty name turns into nil, because the lookup result
    // replaces it.
    auto snapshot = VMMessageAdapter::initWithMessage(message);
    if (!snapshot->m_senderName || snapshot->m_senderName->empty())
        snapshot->m_senderName = getSenderNameByJID(snapshot->m_senderID);
    return snapshot;
}

VMMessageSessionAdapter::MessageRef VMMessageSessionAdapter::getMessageByID(const std::optional<std::string>& messageID)
{
    if (!messageID)
        return nullptr;
    IVelaChatSession* session = getPSession();
    IVelaMessage* message = session ? session->GetMessageByID(qorTextFromString(*messageID)) : nullptr;
    return message ? completedSnapshot(message) : nullptr;
}

VMMessageSessionAdapter::MessageRef VMMessageSessionAdapter::getMessageByXMPPGuid(const std::optional<std::string>& guid)
{
    if (!hasCharacters(guid))
        return nullptr;
    IVelaChatSession* session = getPSession();
    IVelaMessage* message = session ? session->GetMessageByXMPPGuid(qorTextFromString(*guid)) : nullptr;
    return message ? completedSnapshot(message) : nullptr;
}

VMMessageSessionAdapter::MessageRef VMMessageSessionAdapter::getMessageByServerSideTime(std::optional<uint64_t> time)
{
    // The optional separates "no time given" from a time of 0, which is still passed to the
    // session.
    if (!time)
        return nullptr;
    IVelaChatSession* session = getPSession();
    IVelaMessage* message = session ? session->GetMessageByServerSideTime(*time) : nullptr;
    return message ? completedSnapshot(message) : nullptr;
}

VMMessageSessionAdapter::MessageRef VMMessageSessionAdapter::getLastMessage()
{
    IVelaChatSession* session = getPSession();
    IVelaMessage* message = session ? session->GetLastMessage() : nullptr;
    // Built without completedSnapshot, so a missing sender name stays missing here, unlike in the
    // lookups by ID, guid or time.
    return message ? VMMessageAdapter::initWithMessage(message) : nullptr;
}

VMMessageSessionAdapter::MessageRef VMMessageSessionAdapter::getMessageByIndex(int64_t index)
{
    // Must come before the cast below, which would turn -1 into 4294967295. Larger indexes must
    // fit in 32 bits, as the cast keeps just the low 32.
    if (index < 0)
        return nullptr;
    IVelaChatSession* session = getPSession();
    return session ? completedSnapshot(session->GetMessageByIndex(static_cast<uint32_t>(index))) : nullptr;
}

std::optional<std::string> VMMessageSessionAdapter::getSenderNameByJID(const std::optional<std::string>& jid)
{
    if (!jid)
        return std::nullopt;
    IVelaMessenger* messenger = sessionMessenger();
    IVelaBuddy* buddy = messenger ? messenger->GetBuddyByJID(qorTextFromString(*jid), 0, 0) : nullptr;
    return buddy ? std::optional<std::string>(buddy->GetScreenName().str()) : std::nullopt;
}

// ---- Ranges and pages ----

std::optional<VMMessageSessionAdapter::MessageList> VMMessageSessionAdapter::getMessages(uint32_t count,
                                                                                           std::optional<int64_t>& dirtyTime)
{
    IVelaChatSession* session = getPSession();
    if (!session)
        return std::nullopt;
    std::vector<IVelaMessage*> messages;
    int64_t time = 0;
    const bool found = session->GetMessages(messages, 0, count, 0, time);
    // Written before the result is checked, so the caller receives the time even when the list
    // comes back nil. Without a session the argument keeps its previous value.
    dirtyTime = time;
    if (!found || messages.empty())
        return std::nullopt;
    MessageList snapshots;
    for (IVelaMessage* message : messages) {
        // Null entries are dropped, so the list can be shorter than what the session returned, or
        // even empty.
        if (message)
            snapshots.push_back(VMMessageAdapter::initWithMessage(message));
    }
    return snapshots;
}

// Loading a range reads it: the unread count is cleared and every message
// loaded is marked read.
std::optional<VMMessageSessionAdapter::MessageList> VMMessageSessionAdapter::getMessagesFrom(
    uint32_t start, uint32_t count, std::optional<int64_t>& dirtyTime)
{
    IVelaChatSession* session = getPSession();
    if (!session)
        return std::nullopt;
    std::vector<IVelaMessage*> messages;
    int64_t time = 0;
    if (!session->GetMessages(messages, start, count, 0, time) || messages.empty()) {
        // A failed or empty load clears the caller's time and returns before the read state is
        // touched, so unread marks survive it.
        dirtyTime.reset();
        return std::nullopt;
    }
    // A time of 0 is not reported: the caller's earlier value stays in place, so start from an
    // empty optional to detect this case.
    if (time != 0)
        dirtyTime = time;
    session->CleanUnreadMessageCount();
    MessageList snapshots;
    for (IVelaMessage* message : messages) {
        if (!message)
            continue;
        // Marked before the snapshot is built, so the snapshot is made from a message that has
        // already been set to read.
        message->SetRead(true);
        snapshots.push_back(VMMessageAdapter::initWithMessage(message));
    }
    return snapshots;
}

bool VMMessageSessionAdapter::hasMoreMessagesAtServerSide(std::optional<int64_t>& serverTime)
{
    IVelaChatSession* session = getPSession();
    if (!session)
        return false;
    int64_t time = 0;
    const bool more = session->HasMoreMessagesAtServerSide(time);
    // The time is passed on just when the server has more messages; otherwise the caller's value
    // is cleared. With no session it is left untouched.
    serverTime = more ? std::optional<int64_t>(time) : std::nullopt;
    return more;
}

uint64_t VMMessageSessionAdapter::distanceOldMessage(const VMMessageAdapter& oldMessage,
                                                     const VMMessageAdapter& newMessage)
{
    IVelaChatSession* session = getPSession();
    if (!session)
        return 0;
    std::vector<IVelaMessage*> messages;
    int64_t time = 0;
    if (!session->GetMessages(messages, 0, kDistanceWindow, 0, time) || messages.empty())
        return 0;
    std::optional<size_t> oldPosition;
    std::optional<size_t> newPosition;
    for (size_t i = 0; i < messages.size(); ++i) {
        if (!messages[i])
            continue;
        const uint64_t serverTime = messages[i]->GetServerSideTime();
        // Messages are matched by server time, not by ID. Because of the else, two arguments with
        // the same time never fill both positions, and the result is 0.
        if (serverTime == oldMessage.svrSideTime)
            oldPosition = i;
        else if (serverTime == newMessage.svrSideTime)
            newPosition = i;
        // Stops as soon as both are found. The subtraction runs from the larger position because
        // size_t is unsigned: positions 3 and 7 give 4 in either order, and neighbours give 1.
        if (oldPosition && newPosition)
            return *oldPosition > *newPosition ? *oldPosition - *newPosition : *newPosition - *oldPosition;
    }
    return 0;
}

VMMessageSessionAdapter::MessageList VMMessageSessionAdapter::snapshotsOfIDs(const std::vector<QorString>& messageIDs)
{
    MessageList snapshots;
    for (const QorString& messageID : messageIDs) {
        // Empty IDs and IDs whose message can't be found are skipped, so a page may hold fewer
        // snapshots than IDs. Order is kept, and each ID goes through getMessageByID, which also
        // completes the sender name.
        if (messageID.IsEmpty())
            continue;
        if (auto snapshot = getMessageByID(messageID.str()))
            snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

std::optional<VMMessageSessionAdapter::MessageList> VMMessageSessionAdapter::getNewestMessagesPageWithRequestID(
    std::optional<std::string>& requestID)
{
    IVelaChatSession* session = getPSession();
    if (!session)
        return std::nullopt;
    std::vector<QorString> messageIDs;
    QorString request;
    int32_t direction = 1;
    session->GetNewestMessagesPage(messageIDs, request, direction, kMessagesPageSize);
    // An empty request ID leaves the caller's value as it was, so clear it before calling if an
    // old ID could be mistaken for a new one.
    if (!request.IsEmpty())
        requestID = request.str();
    return snapshotsOfIDs(messageIDs);
}

std::optional<VMMessageSessionAdapter::MessageList> VMMessageSessionAdapter::getPrePageWithMessageID(
    const std::optional<std::string>& messageID, std::optional<std::string>& requestID)
{
    if (!hasCharacters(messageID))
        return std::nullopt;
    IVelaChatSession* session = getPSession();
    if (!session)
        return std::nullopt;
    std::vector<QorString> messageIDs;
    QorString request;
    int32_t status = 0;
    session->GetPrePageMessages(qorTextFromString(*messageID), messageIDs, request, status, kMessagesPageSize);
    // The request ID is handed over just for status 0. The page is returned whatever the status
    // is, so the list alone doesn't show that a request was reported.
    if (status == 0 && !request.IsEmpty())
        requestID = request.str();
    return snapshotsOfIDs(messageIDs);
}

// ---- Unread marks ----

uint64_t VMMessageSessionAdapter::getMarkedUnreadMsgCount()
{
    IVelaChatSession* session = getPSession();
    std::vector<int64_t> times;
    // A missing session, a failed call and a session without marks all give 0;
    // getMarkUnreadMessageArray keeps the failed call apart.
    return session && session->GetMarkedUnreadMessages(times) ? times.size() : 0;
}

// A failed call gives an empty list, a successful one without marks nil.
std::optional<std::vector<int64_t>> VMMessageSessionAdapter::getMarkUnreadMessageArray()
{
    IVelaChatSession* session = getPSession();
    if (!session)
        return std::nullopt;
    std::vector<int64_t> times;
    const bool found = session->GetMarkedUnreadMessages(times);
    if (found && times.empty())
        return std::nullopt;
    if (!found)
        return std::vector<int64_t> {};
    // Sorts in descending order with the times compared as unsigned, so a negative value ranks
    // above the positive ones: 5, -1, 9 becomes -1, 9, 5.
    std::sort(times.begin(), times.end(),
              [](int64_t a, int64_t b) { return static_cast<uint64_t>(a) > static_cast<uint64_t>(b); });
    return times;
}

bool VMMessageSessionAdapter::searchMarkUnreadMessageCtx(std::optional<std::string>& context, int64_t timeStamp,
                                                         uint32_t maxNumber)
{
    IVelaChatSession* session = getPSession();
    if (!session)
        return false;
    QorString found;
    const bool answer = session->SearchMarkUnreadMessageCtx(timeStamp, 1, maxNumber, found);
    // The context is passed on whenever the session filled it, independently of the answer. If it
    // is empty, the caller's value stays.
    if (!found.IsEmpty())
        context = found.str();
    return answer;
}

// ---- Editing and sending ----

bool VMMessageSessionAdapter::editMessage(const base::Dictionary& info)
{
    const std::string guid = info["guid"].stringValue();
    // An empty guid skips the session lookup, and one check then covers both an empty guid and a
    // missing session.
    IVelaChatSession* session = guid.empty() ? nullptr : getPSession();
    if (!session)
        return false;
    ChatEditRequest_s request;
    request.sessionID = qorText(m_sID);
    request.guid = qorTextFromString(guid);
    request.body = qorTextFromString(info["body"].stringValue());
    // Passed on as a bare pointer without taking ownership, so the object behind it must stay
    // alive until EditMessage returns.
    request.emojiInfo = info["emojiInfo"].rawPointer();
    bool everyone = false;
    std::vector<QorString> mentions;
    if (const base::Array* atList = info["atList"].array()) {
        for (const base::Value& entry : *atList) {
            const std::string jid = entry.stringValue();
            if (jid.empty())
                continue;
            // The marker is not a JID and must not go out as a mention. It is remembered as a
            // flag, so a repeated marker still adds a single entry.
            if (jid == kEveryoneMarker)
                everyone = true;
            else
                mentions.push_back(qorTextFromString(jid));
        }
    }
    // Must run before the block below: assigning the list afterwards would discard the entry added
    // there for everyone.
    if (!mentions.empty())
        request.atList = std::move(mentions);
    if (everyone) {
        request.atAll = 1;
        // Mentioning everyone needs both the flag and a list entry made of the session ID and a
        // fixed suffix. An input list of "a", "" and the marker ends up as "a" followed by that
        // entry, with atAll set to 1.
        request.atList.push_back(request.sessionID + Qor::kAtAllSuffix.c_str());
    }
    return session->EditMessage(request);
}

std::optional<std::string> VMMessageSessionAdapter::sendAddonMessage(const std::optional<std::string>& text,
                                                                     const std::optional<std::string>& jid)
{
    if (!hasCharacters(text))
        return std::nullopt;
    IVelaChatSession* session = getPSession();
    if (!session)
        return std::nullopt;
    QorString messageID;
    // A nil jid is sent as empty text. When sending fails, whatever was written to the message ID
    // is dropped and nil is returned.
    if (!session->SendAddonMessage(qorTextFromString(*text), messageID, qorText(jid)))
        return std::nullopt;
    return stringOrNilFromQorText(messageID);
}

bool VMMessageSessionAdapter::resendPendingE2EImageMessage(const std::optional<std::string>& messageID, int32_t type,
                                                           const std::optional<base::Bytes>& previewData)
{
    if (!messageID)
        return false;
    IVelaChatSession* session = getPSession();
    if (!session)
        return false;
    ChatPreviewData_s preview;
    if (previewData) {
        // Borrows the caller's bytes instead of copying them, so they must stay unchanged during
        // the resend. The length is a 32-bit signed value, which limits the size of a preview.
        preview.data = previewData->data();
        preview.length = static_cast<int32_t>(previewData->size());
    }
    // Set even without preview data, so the session still receives the kind that belongs to the
    // message type.
    preview.kind = previewKindForMessageType(type);
    return session->ResendPendingE2EImageMessage(qorTextFromString(*messageID), QorString(kEncryptedPlaceholder), preview);
}
