// The messenger's sessions, group chats, sends, GIFs and searches that it
// answers from what it holds.
#include "sim/SimMessenger.h"

#include <algorithm>
#include <cctype>

namespace sim {

using IChatMessenger = IVelaMessenger;

namespace {

// Tells whether key occurs in text regardless of case, by lowering copies of both: "Team Alpha"
// with key "ALP" is found at position 5. An empty key is found at position 0 of any text and so
// matches everything; both searches that use this inherit that.
bool containsFolded(std::string_view text, std::string_view key)
{
    auto folded = [](std::string_view in) {
        std::string out(in);
        // The lambda takes unsigned char because tolower is undefined for negative values other
        // than EOF, which a plain char can hold for bytes above 127. Folding goes byte by byte, so
        // letters of several bytes are not folded as letters.
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    return folded(text).find(folded(key)) != std::string::npos;
}

} // namespace

// ---- What a test sets ----

SimGroup& SimMessenger::addGroup(const QorString& groupId, const QorString& name)
{
    // The ID and name are stored as the group's answers, and lookups read them back from there. A
    // second group with the same ID is not refused, but lookups by ID then find only the first.
    auto group = std::make_unique<SimGroup>(m_log, "group " + groupId.str());
    group->setAnswer(&IVelaGroup::GetGroupID, groupId);
    group->setAnswer(&IVelaGroup::GetGroupName, name);
    m_groups.push_back(std::move(group));
    // The reference survives later additions: when the vector grows it moves the unique_ptrs, not
    // the groups.
    return *m_groups.back();
}

bool SimMessenger::removeGroup(const QorString& groupId)
{
    auto found = listedGroup(groupId);
    if (found == m_groups.end())
        return false;
    // The group is kept instead of destroyed, so pointers handed out by GetGroupAt or GetGroupByID
    // stay valid. It has to be moved out before the erase, which would otherwise destroy it.
    // Groups behind it move down one index.
    m_removedGroups.push_back(std::move(*found));
    m_groups.erase(found);
    return true;
}

void SimMessenger::setPublicRoomSearchAvailable(bool available)
{
    // Switching off drops the search object, so a pointer obtained earlier from
    // GetPublicRoomSearch must not be used afterwards. Switching on twice keeps the existing
    // object and anything set on it.
    if (!available)
        m_roomSearch.reset();
    else if (!m_roomSearch)
        m_roomSearch = std::make_unique<SimPublicRoomSearch>(m_log);
}

// The counter is shared with the message IDs, so a number is not reused under another prefix: with
// m_nextId at 4, a request gets "req-5" and the next sent message "msg-6".
void SimMessenger::fillRequestId(QorString& requestId) { requestId = QorString("req-" + std::to_string(++m_nextId)); }

// Walks order and keeps what is also in ids, so IDs that order does not name are dropped: ids {a,
// b, c} with order {c, x, a} give {c, a}.
std::vector<SimMessenger::QorString> SimMessenger::sortedAs(const JIDList& ids, const JIDList& order) const
{
    JIDList sorted;
    for (const QorString& id : order) {
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            sorted.push_back(id);
    }
    return sorted;
}

// ---- Sessions ----

uint32_t SimMessenger::GetSessionCount()
{
    m_recorder.log<&IChatMessenger::GetSessionCount>();
    return static_cast<uint32_t>(m_sessionOrder.size());
}

IVelaChatSession* SimMessenger::GetSessionAt(uint32_t index)
{
    m_recorder.log<&IChatMessenger::GetSessionAt>(index);
    // An index past the end gives null. Each ID in m_sessionOrder must also be a key in
    // m_sessions, as at() throws for one that is not.
    return index < m_sessionOrder.size() ? m_sessions.at(m_sessionOrder[index]).get() : nullptr;
}

bool SimMessenger::SortSessionIDs(const JIDList& ids, JIDList& sorted, bool& flag)
{
    m_recorder.log<&IChatMessenger::SortSessionIDs>(ids);
    // The flag, not the return value, says whether an order was set. Without one, sorted is left
    // as the caller passed it.
    flag = m_sessionSortOrder.has_value();
    if (flag)
        sorted = sortedAs(ids, *m_sessionSortOrder);
    return true;
}

bool SimMessenger::OrderLastOpenedSessions(const JIDList& ids, JIDList& sorted, int32_t& value)
{
    m_recorder.log<&IChatMessenger::OrderLastOpenedSessions>(ids);
    // With no order set the IDs come back as given, where SortSessionIDs would leave its output
    // alone. The value counts the result, so it can be lower than the number of IDs passed.
    sorted = m_sessionSortOrder ? sortedAs(ids, *m_sessionSortOrder) : ids;
    value = static_cast<int32_t>(sorted.size());
    return true;
}

bool SimMessenger::GetLastOpenedSessions(JIDList& sessionIds)
{
    m_recorder.log<&IChatMessenger::GetLastOpenedSessions>();
    sessionIds = m_lastOpened;
    return true;
}

bool SimMessenger::ClearLastOpenedSessions()
{
    m_recorder.log<&IChatMessenger::ClearLastOpenedSessions>();
    m_lastOpened.clear();
    return true;
}

bool SimMessenger::SetLastOpenedSession(const QorString& sessionId, bool open)
{
    m_recorder.log<&IChatMessenger::SetLastOpenedSession>(sessionId, open);
    // Removing the ID first keeps it from being listed twice and moves a reopened session to the
    // end: {a, b, c} with a opened again becomes {b, c, a}. With open false the removal is all
    // that happens.
    std::erase(m_lastOpened, sessionId);
    if (open)
        m_lastOpened.push_back(sessionId);
    return true;
}

bool SimMessenger::IsSessionBlocked(const QorString& sessionId)
{
    m_recorder.log<&IChatMessenger::IsSessionBlocked>(sessionId);
    return m_blockedSessions.contains(sessionId);
}

bool SimMessenger::BlockSession(const QorString& sessionId, bool blocked)
{
    m_recorder.log<&IChatMessenger::BlockSession>(sessionId, blocked);
    if (blocked)
        m_blockedSessions.insert(sessionId);
    else
        m_blockedSessions.erase(sessionId);
    return true;
}

bool SimMessenger::GetSessionState(const QorString& sessionId, int32_t& state)
{
    m_recorder.log<&IChatMessenger::GetSessionState>(sessionId);
    const auto found = m_sessionStates.find(sessionId);
    // Without a state set for the session the output is not written, so the caller must check the
    // result before reading it.
    if (found == m_sessionStates.end())
        return false;
    state = found->second;
    return true;
}

bool SimMessenger::SetMessageNotificationMode(int32_t& mode)
{
    // The mode is a reference but is only read, and it is not among the logged arguments;
    // GetMessageNotificationMode gives it back.
    m_recorder.log<&IChatMessenger::SetMessageNotificationMode>();
    m_notificationMode = mode;
    return true;
}

bool SimMessenger::GetMessageNotificationMode(int32_t& mode)
{
    m_recorder.log<&IChatMessenger::GetMessageNotificationMode>();
    mode = m_notificationMode;
    return true;
}

int32_t SimMessenger::GetLocalStorageRetention(int64_t& years, int64_t& months, int64_t& days)
{
    m_recorder.log<&IChatMessenger::GetLocalStorageRetention>();
    // Returns 0 with all three outputs untouched when no retention is set, and 1 once they are
    // filled.
    if (!m_retention)
        return 0;
    years = (*m_retention)[0];
    months = (*m_retention)[1];
    days = (*m_retention)[2];
    return 1;
}

// ---- Messages ----

int32_t SimMessenger::SendMessage(const ChatSendMessage_s& message, std::vector<QorString>& outTexts)
{
    m_recorder.log<&IChatMessenger::SendMessage>(message);
    // Code 0 means sent. Only then are the output texts replaced by four entries with the new
    // message ID at index 1; any other code leaves them and the counter unchanged.
    if (m_sendCode == 0)
        outTexts = { QorString(), QorString("msg-" + std::to_string(++m_nextId)), QorString(), QorString() };
    return m_sendCode;
}

int32_t SimMessenger::SendGiphyMessage(const ChatSendMessage_s& message, std::vector<QorString>& outTexts)
{
    m_recorder.log<&IChatMessenger::SendGiphyMessage>(message);
    if (m_sendCode == 0)
        outTexts = { QorString(), QorString("gif-" + std::to_string(++m_nextId)), QorString(), QorString() };
    return m_sendCode;
}

// A list taken back after a failed send is destroyed, as the messenger does.
void SimMessenger::TakeBackMessageExtension(void* extension)
{
    m_recorder.log<&IChatMessenger::TakeBackMessageExtension>(extension);
    // Kept as a bare address for comparing. When the list was one of ours, the next line destroys
    // it, so the stored pointer must not be followed.
    m_takenBack.push_back(extension);
    m_styleLists.erase(static_cast<const MessageExtension_s*>(extension));
}

// ---- Style lists ----

MessageExtension_s* SimMessenger::CreateMessageStyleList()
{
    m_recorder.log<&IChatMessenger::CreateMessageStyleList>();
    auto list = std::make_unique<MessageExtension_s>();
    // The address is taken before the unique_ptr is moved into the map, as the local one is null
    // afterwards. The map owns the list until DestroyMessageStyleList or TakeBackMessageExtension
    // erases it; the caller must not delete it.
    MessageExtension_s* made = list.get();
    m_styleLists.emplace(made, std::move(list));
    return made;
}

bool SimMessenger::AppendMessageStyleItem(MessageExtension_s* list, const MessageStyleItem_s& item)
{
    m_recorder.log<&IChatMessenger::AppendMessageStyleItem>(list, item);
    // The lookup compares addresses only, so a null or already destroyed list is refused without
    // being read.
    if (!m_styleLists.contains(list))
        return false;
    list->styleItems.push_back(item);
    return true;
}

bool SimMessenger::GetMessageStyleItems(const MessageExtension_s* list, std::vector<MessageStyleItem_s>& items)
{
    m_recorder.log<&IChatMessenger::GetMessageStyleItems>(list);
    // Only null is refused. Any other pointer is followed without a lookup in m_styleLists, so it
    // must point to a live list.
    if (!list)
        return false;
    items = list->styleItems;
    return true;
}

void SimMessenger::DestroyMessageStyleList(MessageExtension_s* list)
{
    m_recorder.log<&IChatMessenger::DestroyMessageStyleList>(list);
    // Erasing an address that is not held does nothing, so a destroy after the list was taken back
    // has no further effect.
    m_styleLists.erase(list);
}

bool SimMessenger::InsertSystemMessage(const QorString& sessionId, const QorString& buddyId, const QorString& body,
                                       Qor::Time time, int32_t type, int32_t isRead, QorString& messageId,
                                       int64_t serverSideTime, int64_t previousMessageTime)
{
    m_recorder.log<&IChatMessenger::InsertSystemMessage>(sessionId, buddyId, body, time, type, isRead, serverSideTime,
                                                         previousMessageTime);
    // The ID is input as well as output: one given by the caller is kept, and only an empty one is
    // replaced. This happens whatever m_insertAnswer says, so a false result can still come with a
    // new ID.
    if (messageId.str().empty())
        messageId = QorString("sys-" + std::to_string(++m_nextId));
    return m_insertAnswer;
}

bool SimMessenger::GetRobotCommands(std::vector<RobotCommand_s>& commands, const QorString& sessionId)
{
    m_recorder.log<&IChatMessenger::GetRobotCommands>(sessionId);
    const auto found = m_robotCommands.find(sessionId);
    if (found == m_robotCommands.end())
        return false;
    commands = found->second;
    return true;
}

// ---- Group chats ----

uint32_t SimMessenger::GetGroupCount()
{
    m_recorder.log<&IChatMessenger::GetGroupCount>();
    return static_cast<uint32_t>(m_groups.size());
}

IVelaGroup* SimMessenger::GetGroupAt(uint32_t index)
{
    m_recorder.log<&IChatMessenger::GetGroupAt>(index);
    return index < m_groups.size() ? m_groups[index].get() : nullptr;
}

IVelaGroup* SimMessenger::GetGroupByID(const QorString& groupId)
{
    m_recorder.log<&IChatMessenger::GetGroupByID>(groupId);
    auto found = listedGroup(groupId);
    return found == m_groups.end() ? nullptr : found->get();
}

// Gives the first group whose ID answer matches, or end(), which callers must check before
// following it. The iterator holds only until m_groups next changes.
std::vector<std::unique_ptr<SimGroup>>::iterator SimMessenger::listedGroup(const QorString& groupId)
{
    return std::find_if(m_groups.begin(), m_groups.end(),
                        [&groupId](const auto& group) { return group->answer(&IVelaGroup::GetGroupID) == groupId; });
}

bool SimMessenger::IsGroupNameTaken(const QorString& name)
{
    m_recorder.log<&IChatMessenger::IsGroupNameTaken>(name);
    return std::any_of(m_groups.begin(), m_groups.end(),
                       [&](const auto& group) { return group->answer(&IVelaGroup::GetGroupName) == name; });
}

uint32_t SimMessenger::CreateGroupChat(const GroupChatCreate_s& parameters, QorString& requestId, QorString& groupId,
                                       int32_t& reason)
{
    m_recorder.log<&IChatMessenger::CreateGroupChat>(parameters);
    // The result is copied as it was set, also when its code stands for a failure, and the request
    // ID does not come from fillRequestId. No group is added to m_groups; addGroup does that.
    requestId = m_createResult.requestId;
    groupId = m_createResult.groupId;
    reason = m_createResult.reason;
    return m_createResult.code;
}

bool SimMessenger::RenameGroup(const QorString& groupId, const QorString& name)
{
    m_recorder.log<&IChatMessenger::RenameGroup>(groupId, name);
    for (const auto& group : m_groups) {
        if (group->answer(&IVelaGroup::GetGroupID) == groupId) {
            // Replaces the stored name answer, so IsGroupNameTaken and MatchGroupsByKey see the
            // new name from now on. Whether another group already has the name is not checked.
            group->setAnswer(&IVelaGroup::GetGroupName, name);
            return true;
        }
    }
    return false;
}

// An empty name leaves the name as it is: the option writes pass one.
bool SimMessenger::EditGroup(const QorString& groupId, const QorString& name, const JIDList& members,
                             int32_t& /*value*/, int32_t options)
{
    m_recorder.log<&IChatMessenger::EditGroup>(groupId, name, members, options);
    for (const auto& group : m_groups) {
        if (group->answer(&IVelaGroup::GetGroupID) != groupId)
            continue;
        if (!name.str().empty())
            group->setAnswer(&IVelaGroup::GetGroupName, name);
        // The options replace the old flags as a whole, they are not merged; the cast keeps the
        // bits, so -1 is stored as 4294967295. The members are only logged.
        group->setAnswer(&IVelaGroup::GetOptionFlags, static_cast<uint32_t>(options));
        return true;
    }
    return false;
}

bool SimMessenger::SortGroupIDs(const JIDList& ids, JIDList& sorted, bool& flag)
{
    m_recorder.log<&IChatMessenger::SortGroupIDs>(ids);
    flag = m_groupSortOrder.has_value();
    if (flag)
        sorted = sortedAs(ids, *m_groupSortOrder);
    return true;
}

// Matches are added behind what groupIds already holds, and the result tells whether the list is
// non-empty, so it speaks for the matches alone only if the caller passes an empty list.
bool SimMessenger::MatchGroupsByKey(const QorString& key, JIDList& groupIds)
{
    m_recorder.log<&IChatMessenger::MatchGroupsByKey>(key);
    for (const auto& group : m_groups) {
        if (containsFolded(group->answer(&IVelaGroup::GetGroupName).view(), key.view()))
            groupIds.push_back(group->answer(&IVelaGroup::GetGroupID));
    }
    return !groupIds.empty();
}

// ---- Searches ----

bool SimMessenger::SearchBuddiesByKey(const QorString& key, JIDList& jids, QorString& /*text*/, int32_t limit)
{
    m_recorder.log<&IChatMessenger::SearchBuddiesByKey>(key, limit);
    for (const QorString& jid : m_buddyOrder) {
        // The limit counts entries already in jids too, and 0 or less lets nothing in. It cuts
        // before the sort: with contacts held as c, a, b, all matching, and a limit of 2, the
        // result is {a, c}, not {a, b}.
        if (static_cast<int32_t>(jids.size()) >= limit)
            break;
        SimBuddy& buddy = *m_buddies.at(jid);
        if (containsFolded(jid.view(), key.view()) || containsFolded(buddy.answer(&IVelaBuddy::GetScreenName).view(), key.view()))
            jids.push_back(jid);
    }
    std::sort(jids.begin(), jids.end());
    return !jids.empty();
}

IVelaPublicRoomSearch* SimMessenger::GetPublicRoomSearch()
{
    m_recorder.log<&IChatMessenger::GetPublicRoomSearch>();
    return m_roomSearch.get();
}

// ---- GIFs ----

int32_t SimMessenger::GetGiphyInfo(const QorString& giphyId, GiphyInfo_s& info)
{
    m_recorder.log<&IChatMessenger::GetGiphyInfo>(giphyId);
    const auto found = m_giphies.find(giphyId);
    if (found == m_giphies.end())
        return 0;
    info = found->second;
    return 1;
}

int32_t SimMessenger::GetCachedTrendingGiphyIDs(JIDList& giphyIds)
{
    m_recorder.log<&IChatMessenger::GetCachedTrendingGiphyIDs>();
    // Here 0 means success and 1 means no list was set, the reverse of GetGiphyInfo. A list that
    // was set but is empty still counts as success.
    if (!m_trendingGiphies)
        return 1;
    giphyIds = *m_trendingGiphies;
    return 0;
}

} // namespace sim
