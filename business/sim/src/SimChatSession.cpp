/*
 * Plays a chat session for tests: calls go to the call log and are answered from what the test
 * prepared. Answers come from two places, a table keyed by method pointer (m_answers) and the
 * session's own fields, such as the message list, the page and the draft. Messages enter through
 * addMessage, which keeps them in order of arrival, and lookups by id, guid or server time share
 * one search that remembers where a key was met. Editing, deleting, resending or marking a message
 * leaves that list as it is.
 */
#include "sim/SimChatSession.h"

namespace sim {

using ISimChatSession = IVelaChatSession;

namespace {

// What the chat session answers from its own state.
const OwnAnswers& simChatSessionOwnAnswers()
{
    // Built on the first call and then shared by every session, since a function's static is
    // initialised once. Each row pairs a method with text naming the setup call that decides its
    // answer, so the text has to follow when a setup call is renamed.
    static const OwnAnswers table("chat session", {
        answeredByField<&IVelaChatSession::GetSessionID>("the id given to addSession(...)"),
        answeredByField<&IVelaChatSession::GetLastMessage>("addMessage(...)"),
        answeredByField<&IVelaChatSession::GetMessageCount>("addMessage(...)"),
        answeredByField<&IVelaChatSession::GetMessageByIndex>("addMessage(...)"),
        answeredByField<&IVelaChatSession::GetMessageByServerSideTime>("addMessage(...)"),
        answeredByField<&IVelaChatSession::GetMessageByID>("addMessage(...)"),
        answeredByField<&IVelaChatSession::GetMessageByXMPPGuid>("addMessage(...)"),
        answeredByField<&IVelaChatSession::GetMessages>("addMessage(...) or setMessagesCallFails(...)"),
        answeredByField<&IVelaChatSession::HasMoreMessagesAtServerSide>("setServerSideMore(...)"),
        answeredByField<&IVelaChatSession::GetNewestMessagesPage>("setPage(...)"),
        answeredByField<&IVelaChatSession::GetPrePageMessages>("setPage(...)"),
        answeredByField<&IVelaChatSession::SendAddonMessage>("setAddonMessageId(...)"),
        answeredByField<&IVelaChatSession::GetMarkedUnreadMessages>("setMarkedUnreadTimes(...)"),
        answeredByField<&IVelaChatSession::SearchMarkUnreadMessageCtx>("setSearchContext(...)"),
    });
    return table;
}

} // namespace

// The recorder's name carries the session id, which keeps the entries of several sessions in one
// log apart. The log itself is kept too, because addMessage hands it to each message it makes.
SimChatSession::SimChatSession(CallLog& log, const QorString& sessionId)
    : m_recorder(log, "session " + sessionId.str())
    , m_answers(simChatSessionOwnAnswers())
    , m_log(log)
    , m_id(sessionId)
{
}

bool SimChatSession::IsGroup() { return read<&ISimChatSession::IsGroup>(); }

IVelaBuddy* SimChatSession::GetSessionBuddy() { return read<&ISimChatSession::GetSessionBuddy>(); }

IVelaGroup* SimChatSession::GetSessionGroup() { return read<&ISimChatSession::GetSessionGroup>(); }

uint32_t SimChatSession::GetUnreadMessageCount() { return read<&ISimChatSession::GetUnreadMessageCount>(); }

bool SimChatSession::HasMoreMessages() { return read<&ISimChatSession::HasMoreMessages>(); }

bool SimChatSession::HasUnreadMessageAtMe() { return read<&ISimChatSession::HasUnreadMessageAtMe>(); }

bool SimChatSession::HasUnreadMessageAtAll() { return read<&ISimChatSession::HasUnreadMessageAtAll>(); }

void SimChatSession::CheckAutoDownloadForMessage(const SimChatSession::QorString& messageId) { m_recorder.log<&ISimChatSession::CheckAutoDownloadForMessage>(messageId); }

int64_t SimChatSession::GetReadedMessageTime() { return read<&ISimChatSession::GetReadedMessageTime>(); }

// Methods with arguments log them first and then fetch an answer by method alone. The answer is
// therefore the same for whichever message id is passed, and an unknown id is not refused.
bool SimChatSession::ResendPendingMessage(const SimChatSession::QorString& messageId, const SimChatSession::QorString& extra)
{
    m_recorder.log<&ISimChatSession::ResendPendingMessage>(messageId, extra);
    return m_answers.get(&ISimChatSession::ResendPendingMessage);
}

bool SimChatSession::ResendPendingGiphyMessage(const SimChatSession::QorString& messageId)
{
    m_recorder.log<&ISimChatSession::ResendPendingGiphyMessage>(messageId);
    return m_answers.get(&ISimChatSession::ResendPendingGiphyMessage);
}

bool SimChatSession::ResendPendingE2EImageMessage(const SimChatSession::QorString& messageId, const SimChatSession::QorString& placeholder, const ChatPreviewData_s& preview)
{
    m_recorder.log<&ISimChatSession::ResendPendingE2EImageMessage>(messageId, placeholder, preview);
    return m_answers.get(&ISimChatSession::ResendPendingE2EImageMessage);
}

bool SimChatSession::DownloadFileForMessage(const SimChatSession::QorString& messageId, const SimChatSession::QorString& path)
{
    m_recorder.log<&ISimChatSession::DownloadFileForMessage>(messageId, path);
    return m_answers.get(&ISimChatSession::DownloadFileForMessage);
}

void SimChatSession::SetInputStatus(int32_t status) { m_recorder.log<&ISimChatSession::SetInputStatus>(status); }

bool SimChatSession::RevokeMessageByXMPPGuid(const SimChatSession::QorString& guid, int32_t flags)
{
    m_recorder.log<&ISimChatSession::RevokeMessageByXMPPGuid>(guid, flags);
    return m_answers.get(&ISimChatSession::RevokeMessageByXMPPGuid);
}

bool SimChatSession::EditMessage(const ChatEditRequest_s& request)
{
    m_recorder.log<&ISimChatSession::EditMessage>(request);
    return m_answers.get(&ISimChatSession::EditMessage);
}

// Records the request and gives the prepared answer; m_messages is not touched, so GetMessageByID
// still finds the message afterwards even when the answer was true.
bool SimChatSession::DeleteMessage(const SimChatSession::QorString& messageId)
{
    m_recorder.log<&ISimChatSession::DeleteMessage>(messageId);
    return m_answers.get(&ISimChatSession::DeleteMessage);
}

bool SimChatSession::DeleteLocalMessage(const SimChatSession::QorString& messageId, int32_t flags)
{
    m_recorder.log<&ISimChatSession::DeleteLocalMessage>(messageId, flags);
    return m_answers.get(&ISimChatSession::DeleteLocalMessage);
}

bool SimChatSession::ContainMoreMessages() { return read<&ISimChatSession::ContainMoreMessages>(); }

void SimChatSession::ClearSyncedFlag() { m_recorder.log<&ISimChatSession::ClearSyncedFlag>(); }

bool SimChatSession::HasAnyNewMessagesForReload() { return read<&ISimChatSession::HasAnyNewMessagesForReload>(); }

// Has no effect on IsMessageMarkUnread or GetMarkedUnreadMessages: the first has its own prepared
// answer and the second reads m_markedUnread, which a test sets separately.
bool SimChatSession::MarkMessageAsUnread(const SimChatSession::QorString& messageId)
{
    m_recorder.log<&ISimChatSession::MarkMessageAsUnread>(messageId);
    return m_answers.get(&ISimChatSession::MarkMessageAsUnread);
}

bool SimChatSession::UnmarkUnreadMessage(const SimChatSession::QorString& messageId)
{
    m_recorder.log<&ISimChatSession::UnmarkUnreadMessage>(messageId);
    return m_answers.get(&ISimChatSession::UnmarkUnreadMessage);
}

bool SimChatSession::ClearAllMarkedUnreadMessage() { return read<&ISimChatSession::ClearAllMarkedUnreadMessage>(); }

bool SimChatSession::IsMessageMarkUnread(const SimChatSession::QorString& messageId)
{
    m_recorder.log<&ISimChatSession::IsMessageMarkUnread>(messageId);
    return m_answers.get(&ISimChatSession::IsMessageMarkUnread);
}

void SimChatSession::CancelMessagesRequest(const SimChatSession::QorString& requestId) { m_recorder.log<&ISimChatSession::CancelMessagesRequest>(requestId); }

// The message lives behind a unique_ptr, so the returned reference stays good when the vector
// grows. Duplicates are not checked: adding the same id twice gives two messages, both counted by
// GetMessageCount.
SimMessage& SimChatSession::addMessage(const QorString& messageId)
{
    m_messages.push_back(std::make_unique<SimMessage>(m_log, "message " + messageId.str()));
    m_messages.back()->setAnswer(&IVelaMessage::GetMessageID, messageId);
    // Gives the message a guid derived from its id, so GetMessageByXMPPGuid works with no further
    // setup: id "m1" is found under "xmpp-m1" until the test sets another guid.
    m_messages.back()->setAnswer(&IVelaMessage::GetXMPPGuid, defaultXMPPGuidOf(messageId));
    return *m_messages.back();
}

SimChatSession::QorString SimChatSession::defaultXMPPGuidOf(const QorString& messageId)
{
    return QorString("xmpp-" + messageId.str());
}

namespace {

// The key a lookup remembers a place under.
std::string memoKey(const Qor::CStringT<char>& key) { return key.str(); }
// Server times serve as their own key, while strings are turned into std::string above; the
// overload is picked by the type of the key searched for.
uint64_t memoKey(uint64_t key) { return key; }

} // namespace

// Searches by whatever Getter answers, with one memo per kind of key that maps a key to an index
// in m_messages. With ids "a" and "b", the first search for "b" walks the list and notes a at 0
// and b at 1, and the next one goes straight to 1. If message 1 is then given id "c", the check on
// the noted place fails, the list is walked again and "b" yields null.
template <auto Getter, typename Key, typename Memo>
IVelaMessage* SimChatSession::findMessageBy(const Key& key, Memo& met)
{
    // Messages are only ever added, but a test may give one another key:
    // where a key was met is checked before it is believed.
    auto holds = [&](size_t index) { return index < m_messages.size() && m_messages[index]->answer(Getter) == key; };
    if (auto known = met.find(memoKey(key)); known != met.end() && holds(known->second))
        return m_messages[known->second].get();
    IVelaMessage* found = nullptr;
    // The walk goes on after a match on purpose: one pass notes the present key of each message,
    // so later searches for other keys need no walk of their own.
    for (size_t i = 0; i < m_messages.size(); ++i) {
        const auto& value = m_messages[i]->answer(Getter);
        // Of one key the first message is kept; a place that no longer holds its key is replaced.
        auto [noted, added] = met.try_emplace(memoKey(value), i);
        const size_t at = noted->second;
        // The range test has to stand before the one that indexes with at. A noted place beyond i
        // gives way to i, which moves a key back to an earlier message that now carries it.
        if (!added && (at > i || at >= m_messages.size() || !(m_messages[at]->answer(Getter) == value)))
            noted->second = i;
        if (!found && value == key)
            found = m_messages[i].get();
    }
    return found;
}

const SimChatSession::QorString& SimChatSession::GetSessionID()
{
    m_recorder.log<&IVelaChatSession::GetSessionID>();
    return m_id;
}

// Last means last added, whatever server times the messages carry; an empty session gives null.
IVelaMessage* SimChatSession::GetLastMessage()
{
    m_recorder.log<&IVelaChatSession::GetLastMessage>();
    return m_messages.empty() ? nullptr : m_messages.back().get();
}

uint32_t SimChatSession::GetMessageCount()
{
    m_recorder.log<&IVelaChatSession::GetMessageCount>();
    return static_cast<uint32_t>(m_messages.size());
}

// Stores a zero as the answer for GetUnreadMessageCount, so the call has an effect beyond its log
// entry. The suffix in 0u keeps the value in the getter's unsigned return type.
void SimChatSession::CleanUnreadMessageCount()
{
    m_recorder.log<&IVelaChatSession::CleanUnreadMessageCount>();
    m_answers.set(&IVelaChatSession::GetUnreadMessageCount, 0u);
}

// The time is optional, so a prepared time of 0 still means "more messages". With nothing prepared
// the result is false and the caller's serverTime keeps its old value.
bool SimChatSession::HasMoreMessagesAtServerSide(int64_t& serverTime)
{
    m_recorder.log<&IVelaChatSession::HasMoreMessagesAtServerSide>();
    if (m_serverSideMore)
        serverTime = *m_serverSideMore;
    return m_serverSideMore.has_value();
}

IVelaMessage* SimChatSession::GetMessageByServerSideTime(uint64_t serverTime)
{
    m_recorder.log<&IVelaChatSession::GetMessageByServerSideTime>(serverTime);
    return findMessageBy<&IVelaMessage::GetServerSideTime>(serverTime, m_metByServerTime);
}

// Hands out the messages from start on, at most count of them, by appending to the caller's vector
// without clearing it. With 5 messages, start 3 and count 10 give the messages at 3 and 4; a start
// past the end adds none and still returns true.
bool SimChatSession::GetMessages(std::vector<IVelaMessage*>& messages, uint32_t start, uint32_t count, int32_t flags,
                                 int64_t& dirtyTime)
{
    m_recorder.log<&IVelaChatSession::GetMessages>(start, count, flags);
    // Written before the failure check, so a caller receives the dirty time even from a call that
    // returns false.
    dirtyTime = m_dirtyTime;
    if (m_messagesCallFails)
        return false;
    // The sum is taken in size_t because start and count are 32-bit: with a 64-bit size_t,
    // 4294967290 + 10 stays 4294967300, where 32-bit arithmetic would wrap to 4.
    for (size_t i = start; i < m_messages.size() && i < size_t { start } + count; ++i)
        messages.push_back(m_messages[i].get());
    return true;
}

IVelaMessage* SimChatSession::GetMessageByIndex(uint32_t index)
{
    m_recorder.log<&IVelaChatSession::GetMessageByIndex>(index);
    return index < m_messages.size() ? m_messages[index].get() : nullptr;
}

IVelaMessage* SimChatSession::GetMessageByID(const QorString& messageId)
{
    m_recorder.log<&IVelaChatSession::GetMessageByID>(messageId);
    return findMessageBy<&IVelaMessage::GetMessageID>(messageId, m_metByID);
}

IVelaMessage* SimChatSession::GetMessageByXMPPGuid(const QorString& guid)
{
    m_recorder.log<&IVelaChatSession::GetMessageByXMPPGuid>(guid);
    return findMessageBy<&IVelaMessage::GetXMPPGuid>(guid, m_metByGuid);
}

void SimChatSession::SaveMessageDraft(const QorString& draft)
{
    m_recorder.log<&IVelaChatSession::SaveMessageDraft>(draft);
    m_draft = draft;
}

void SimChatSession::GetMessageDraft(QorString& draft)
{
    m_recorder.log<&IVelaChatSession::GetMessageDraft>();
    draft = m_draft;
}

// Copies the prepared page whole: pageSize is logged but does not shorten it, and direction is
// left as the caller had it. The page is not used up, so asking again gives the same one. Without
// a page the outputs stay untouched.
bool SimChatSession::GetNewestMessagesPage(std::vector<QorString>& messageIds, QorString& requestId,
                                           int32_t& direction, int32_t pageSize)
{
    m_recorder.log<&IVelaChatSession::GetNewestMessagesPage>(pageSize);
    (void)direction;
    if (!m_page)
        return false;
    messageIds = m_page->messageIds;
    requestId = m_page->requestId;
    return true;
}

// Draws on the same m_page as GetNewestMessagesPage, so a test that walks back through several
// pages must set a new page between calls. Only this call passes the page's status on.
bool SimChatSession::GetPrePageMessages(const QorString& messageId, std::vector<QorString>& messageIds,
                                        QorString& requestId, int32_t& status, int32_t pageSize)
{
    m_recorder.log<&IVelaChatSession::GetPrePageMessages>(messageId, pageSize);
    if (!m_page)
        return false;
    messageIds = m_page->messageIds;
    requestId = m_page->requestId;
    status = m_page->status;
    return true;
}

// An empty prepared id stands for a refused send and gives 0, any other gives 1. The caller's
// messageId is overwritten in both cases, and no message is added to the session.
int32_t SimChatSession::SendAddonMessage(const QorString& text, QorString& messageId, const QorString& jid)
{
    m_recorder.log<&IVelaChatSession::SendAddonMessage>(text, jid);
    messageId = m_addonMessageId;
    return m_addonMessageId.IsEmpty() ? 0 : 1;
}

// An empty prepared list and no list at all differ: the first returns true and empties the
// caller's vector, the second returns false and leaves it alone.
bool SimChatSession::GetMarkedUnreadMessages(std::vector<int64_t>& serverTimes)
{
    m_recorder.log<&IVelaChatSession::GetMarkedUnreadMessages>();
    if (m_markedUnread)
        serverTimes = *m_markedUnread;
    return m_markedUnread.has_value();
}

bool SimChatSession::SearchMarkUnreadMessageCtx(int64_t timeStamp, int32_t flags, uint32_t maxNumber, QorString& context)
{
    m_recorder.log<&IVelaChatSession::SearchMarkUnreadMessageCtx>(timeStamp, flags, maxNumber);
    if (m_searchContext)
        context = *m_searchContext;
    return m_searchContext.has_value();
}

} // namespace sim
