/*
 * Plays the messenger for tests from lists, sets and maps held in memory. A test fills these
 * through the add and set methods, and the interface methods log each call and then read or change
 * the same containers, so an effect such as blocking a contact shows in later answers. Sessions
 * and listed buddies are stored in a map for lookup, with a separate vector for their order, and
 * both must be kept in step. Objects stay owned by the messenger; callers get raw pointers, or
 * null when nothing matches. With the matching switch on, setting a UI sink schedules a delayed
 * connection report.
 */
#include "sim/SimMessenger.h"

#include <algorithm>
#include <strings.h>

#include "business/IVelaMessengerUI.h"
#include "sim/LaterReport.h"
#include "sim/SimPTApp.h"

namespace sim {

using ISimMessenger = IVelaMessenger;

namespace {

// What the messenger answers from what it holds.
const OwnAnswers& simMessengerOwnAnswers()
{
    // answeredByField names what supplies the answer, usually a test setter but sometimes another
    // interface call: IsSessionBlocked points to BlockSession. answeredByCall carries no such text
    // and marks methods that do their work when called. When the source of an answer changes, its
    // text here has to change as well.
    static const OwnAnswers table("messenger", {
        answeredByCall<&ISimMessenger::SetUISink>(),
        answeredByField<&ISimMessenger::IsConnectionGood>("setConnected(...)"),
        answeredByCall<&ISimMessenger::SetMyPresence>(),
        answeredByField<&ISimMessenger::GetMyPresence>("setMyPresence(...)"),
        answeredByField<&ISimMessenger::GetMyPresenceStatus>("setMyPresence(...)"),
        answeredByField<&ISimMessenger::GetMyself>("setMyself(...)"),
        answeredByField<&ISimMessenger::GetBuddyCount>("addBuddy(...)"),
        answeredByField<&ISimMessenger::GetBuddyAt>("addBuddy(...)"),
        answeredByField<&ISimMessenger::GetBuddyByJID>("addBuddy(...) or addOutsideBuddy(...)"),
        answeredByField<&ISimMessenger::GetJidsByEmail>("setJidsByEmail(...)"),
        answeredByField<&ISimMessenger::IsMyFriend>("setMyFriends(...)"),
        answeredByCall<&ISimMessenger::AddBuddy>(),
        answeredByCall<&ISimMessenger::RemoveBuddyFromGroup>(),
        answeredByField<&ISimMessenger::GetBuddySearchData>("setBuddySearchDataAvailable(...)"),
        answeredByField<&ISimMessenger::GetPendingRequests>("setPendingRequestsAvailable(...)"),
        answeredByCall<&ISimMessenger::AckBuddySubscribe>(),
        answeredByCall<&ISimMessenger::RemoveBuddy>(),
        answeredByField<&ISimMessenger::IsFavoriteBuddy>("AddBuddy to \"Favorites\""),
        answeredByField<&ISimMessenger::IsContactInMyGroups>("setContactGroups(...)"),
        answeredByField<&ISimMessenger::IsMyBuddy>("setMyBuddies(...)"),
        answeredByField<&ISimMessenger::IsAutoAcceptBuddy>("AddBuddy to \"AutoAccept\""),
        answeredByField<&ISimMessenger::IsVelaRoomContact>("setVelaRoomContacts(...)"),
        answeredByField<&ISimMessenger::GetCompanyBuddies>("setCompanyBuddies(...)"),
        answeredByCall<&ISimMessenger::SortIDs>(),
        answeredByField<&ISimMessenger::GetBuddyGroupCount>("addBuddyGroup(...)"),
        answeredByField<&ISimMessenger::GetBuddyGroupAt>("addBuddyGroup(...)"),
        answeredByField<&ISimMessenger::GetBuddyGroupByID>("addBuddyGroup(...)"),
        answeredByField<&ISimMessenger::GetFavoriteBuddyGroup>("addBuddyGroup(\"Favorites\", ...)"),
        answeredByField<&ISimMessenger::GetBuddyGroupByType>("addBuddyGroup(...)"),
        answeredByField<&ISimMessenger::GetRoomBuddyGroups>("addBuddyGroup(..., true)"),
        answeredByField<&ISimMessenger::IsBuddyGroupExpanded>("ExpandBuddyGroup"),
        answeredByField<&ISimMessenger::GetExpandedBuddyGroups>("ExpandBuddyGroup"),
        answeredByCall<&ISimMessenger::ExpandBuddyGroup>(),
        answeredByField<&ISimMessenger::GetSessionByID>("addSession(...)"),
        answeredByField<&ISimMessenger::FindSessionByID>("addSession(...)"),
        answeredByField<&ISimMessenger::GetBlockedContacts>("setBlockedContacts(...)"),
        answeredByField<&ISimMessenger::IsUserBlocked>("setBlockedContacts(...)"),
        answeredByCall<&ISimMessenger::BlockContacts>(),
        answeredByCall<&ISimMessenger::UnblockContacts>(),
        answeredByField<&ISimMessenger::GetUnreadRequestCount>("setUnreadRequestCount(...)"),
        answeredByField<&ISimMessenger::GetContactRequestCount>("addContactRequest(...)"),
        answeredByField<&ISimMessenger::GetContactRequestAt>("addContactRequest(...)"),
        answeredByCall<&ISimMessenger::DeleteContactRequest>(),
        answeredByCall<&ISimMessenger::MarkAllRequestsRead>(),
        answeredByCall<&ISimMessenger::SyncAllContactRequestsAsRead>(),
        answeredByField<&ISimMessenger::GetSessionCount>("addSession(...)"),
        answeredByField<&ISimMessenger::GetSessionAt>("addSession(...)"),
        answeredByField<&ISimMessenger::SortSessionIDs>("setSessionSortOrder(...)"),
        answeredByField<&ISimMessenger::OrderLastOpenedSessions>("setSessionSortOrder(...)"),
        answeredByField<&ISimMessenger::SortGroupIDs>("setGroupSortOrder(...)"),
        answeredByField<&ISimMessenger::GetLastOpenedSessions>("setLastOpenedSessions(...)"),
        answeredByCall<&ISimMessenger::ClearLastOpenedSessions>(),
        answeredByCall<&ISimMessenger::SetLastOpenedSession>(),
        answeredByField<&ISimMessenger::IsSessionBlocked>("BlockSession"),
        answeredByCall<&ISimMessenger::BlockSession>(),
        answeredByField<&ISimMessenger::GetSessionState>("setSessionState(...)"),
        answeredByCall<&ISimMessenger::SetMessageNotificationMode>(),
        answeredByField<&ISimMessenger::GetMessageNotificationMode>("SetMessageNotificationMode"),
        answeredByField<&ISimMessenger::GetLocalStorageRetention>("setRetention(...)"),
        answeredByField<&ISimMessenger::SendMessage>("setSendCode(...)"),
        answeredByField<&ISimMessenger::SendGiphyMessage>("setSendCode(...)"),
        answeredByCall<&ISimMessenger::TakeBackMessageExtension>(),
        answeredByField<&ISimMessenger::InsertSystemMessage>("setInsertSystemMessageAnswer(...)"),
        answeredByField<&ISimMessenger::GetRobotCommands>("setRobotCommands(...)"),
        answeredByField<&ISimMessenger::GetGroupCount>("addGroup(...)"),
        answeredByField<&ISimMessenger::GetGroupAt>("addGroup(...)"),
        answeredByField<&ISimMessenger::GetGroupByID>("addGroup(...)"),
        answeredByField<&ISimMessenger::IsGroupNameTaken>("addGroup(...)"),
        answeredByField<&ISimMessenger::CreateGroupChat>("setCreateGroupChatResult(...)"),
        answeredByCall<&ISimMessenger::RenameGroup>(),
        answeredByCall<&ISimMessenger::EditGroup>(),
        answeredByField<&ISimMessenger::MatchGroupsByKey>("addGroup(...)"),
        answeredByField<&ISimMessenger::SearchBuddiesByKey>("addBuddy(...)"),
        answeredByField<&ISimMessenger::GetPublicRoomSearch>("setPublicRoomSearchAvailable(...)"),
        answeredByField<&ISimMessenger::GetGiphyInfo>("addGiphy(...)"),
        answeredByField<&ISimMessenger::GetCachedTrendingGiphyIDs>("setTrendingGiphyIDs(...)"),
        answeredByCall<&ISimMessenger::GoOffline>(),
        answeredByCall<&ISimMessenger::ResumeFromOffline>(),
        answeredByCall<&ISimMessenger::CreateMessageStyleList>(),
        answeredByCall<&ISimMessenger::AppendMessageStyleItem>(),
        answeredByCall<&ISimMessenger::GetMessageStyleItems>(),
        answeredByCall<&ISimMessenger::DestroyMessageStyleList>(),
    });
    return table;
}

// Linear search, used for the vectors that must keep their order and hold no duplicates, such as
// the block list.
bool contains(const IVelaMessenger::JIDList& list, const IVelaMessenger::QorString& jid)
{
    return std::find(list.begin(), list.end(), jid) != list.end();
}

} // namespace

SimMessenger::SimMessenger(CallLog& log)
    : m_recorder(log)
    , m_answers(simMessengerOwnAnswers())
    , m_log(log)
{
}

SimMessenger::~SimMessenger() = default;

// ---- What a test sets ----

SimChatSession& SimMessenger::addSession(const QorString& sessionId)
{
    // Adding a known ID again replaces the session with a fresh one and destroys the old one, so
    // pointers obtained earlier become invalid.
    auto& session = m_sessions[sessionId];
    session = std::make_unique<SimChatSession>(m_log, sessionId);
    // The position is kept on replacement: with the order a, b, adding a again leaves a, b.
    if (!contains(m_sessionOrder, sessionId))
        m_sessionOrder.push_back(sessionId);
    return *session;
}

// Removes the session from both the map and the order. An ID left in the order would still be
// listed although no session belongs to it.
void SimMessenger::dropSession(const QorString& sessionId)
{
    m_sessions.erase(sessionId);
    std::erase(m_sessionOrder, sessionId);
}

// Makes a buddy that counts as listed: it has a place in m_buddyOrder, which GetBuddyCount and
// GetBuddyAt use. Adding the same JID again gives a fresh buddy in the old position and
// invalidates references to the former one.
SimBuddy& SimMessenger::addBuddy(const QorString& jid)
{
    auto& buddy = m_buddies[jid];
    buddy = std::make_unique<SimBuddy>(m_log, "buddy " + jid.str());
    // The JID is set as an answer right away, so the buddy identifies itself correctly before the
    // test sets anything else.
    buddy->setAnswer(&IVelaBuddy::GetJID, jid);
    if (!contains(m_buddyOrder, jid))
        m_buddyOrder.push_back(jid);
    return *buddy;
}

// Makes a buddy that is known but not listed. It has no entry in m_buddyOrder, so counting and
// indexing skip it, and GetBuddyByJID returns it just for a wide lookup.
SimBuddy& SimMessenger::addOutsideBuddy(const QorString& jid)
{
    auto& buddy = m_outsideBuddies[jid];
    buddy = std::make_unique<SimBuddy>(m_log, "buddy " + jid.str());
    buddy->setAnswer(&IVelaBuddy::GetJID, jid);
    return *buddy;
}

// Replaces the own contact on each call, so a pointer from an earlier GetMyself is no longer valid
// afterwards.
SimBuddy& SimMessenger::setMyself(const QorString& jid)
{
    m_myself = std::make_unique<SimBuddy>(m_log, "myself");
    m_myself->setAnswer(&IVelaBuddy::GetJID, jid);
    return *m_myself;
}

// Appends without looking for duplicates. If two groups share an ID or a type, the lookups return
// the one added first.
SimBuddyGroup& SimMessenger::addBuddyGroup(const QorString& groupId, int32_t type, bool isRoom)
{
    auto group = std::make_unique<SimBuddyGroup>(m_log, "buddy group " + groupId.str());
    group->setAnswer(&IVelaBuddyGroup::GetGroupID, groupId);
    group->setAnswer(&IVelaBuddyGroup::GetType, type);
    // Room groups are remembered by ID rather than by object, and GetRoomBuddyGroups compares
    // against these IDs.
    if (isRoom)
        m_roomGroups.insert(groupId);
    m_buddyGroups.push_back(std::move(group));
    // The local pointer is empty after the move, so the reference has to come from the stored
    // element.
    return *m_buddyGroups.back();
}

SimSubscribeRequest& SimMessenger::addContactRequest(const QorString& jid)
{
    auto request = std::make_unique<SimSubscribeRequest>(m_log, "request " + jid.str());
    request->setAnswer(&IVelaSubscribeRequest::GetRequestID, jid);
    // The size before the push is the position the request is about to take: the first request
    // gets index 0, the second 1, matching GetContactRequestAt.
    request->setAnswer(&IVelaSubscribeRequest::GetIndex, static_cast<int32_t>(m_requests.size()));
    m_requests.push_back(std::move(request));
    return *m_requests.back();
}

// Setting true twice keeps the existing object and its entries. Setting false destroys it, so a
// later true starts with a new one and GetPendingRequests answers null in between.
void SimMessenger::setPendingRequestsAvailable(bool available)
{
    if (!available)
        m_pending.reset();
    else if (!m_pending)
        m_pending = std::make_unique<SimPendingRequests>(m_log);
}

// Same switching as for the pending requests: true keeps search data that already exists, false
// discards it.
void SimMessenger::setBuddySearchDataAvailable(bool available)
{
    if (!available)
        m_searchData.reset();
    else if (!m_searchData)
        m_searchData = std::make_unique<SimBuddySearchData>(m_log);
}

// Lookup for use inside the class. It writes no log entry, so GetBuddyAt and SortIDs can use it
// without recording a call the code under test did not make.
SimBuddy* SimMessenger::listedBuddy(const QorString& jid) const
{
    const auto found = m_buddies.find(jid);
    return found == m_buddies.end() ? nullptr : found->second.get();
}

// Returns the first group, in the order of adding, that passes the test, or null if none does.
SimBuddyGroup* SimMessenger::buddyGroupWhere(const std::function<bool(SimBuddyGroup&)>& test) const
{
    for (const auto& group : m_buddyGroups) {
        if (test(*group))
            return group.get();
    }
    return nullptr;
}

// ---- Connection and own presence ----

bool SimMessenger::SetUISink(ns_vela_messager::IVelaMessengerUI* sink)
{
    m_recorder.log<&ISimMessenger::SetUISink>(sink);
    // The sink has to be stored before connectLater runs, because that passes m_uiSink on. A null
    // sink clears the stored one and schedules nothing.
    m_uiSink = sink;
    if (sink && m_connectsWhenSinkSet)
        connectLater();
    return true;
}

// Schedules the connection for later instead of calling the sink from within SetUISink, so the
// caller gets control back first. The callback uses this, so it may run only while the messenger
// exists.
void SimMessenger::connectLater()
{
    reportLaterTo<ns_vela_messager::IVelaMessengerUI>(
        SimPTApp::kReportDelay, m_liveness, m_uiSink, [this](ns_vela_messager::IVelaMessengerUI& sink) {
            // Set before the sink is called, so a sink that asks IsConnectionGood from inside
            // OnConnectReturn already gets true. The two list updates follow the connection
            // result.
            m_connected = true;
            sink.OnConnectReturn(0);
            sink.OnBuddyListUpdated();
            sink.OnChatSessionListUpdated();
        });
}

bool SimMessenger::IsConnectionGood()
{
    m_recorder.log<&ISimMessenger::IsConnectionGood>();
    return m_connected;
}

bool SimMessenger::SetMyPresence(int32_t presence)
{
    m_recorder.log<&ISimMessenger::SetMyPresence>(presence);
    // Changes the presence but not the presence status, which is a separate field. The sink is not
    // told about the change.
    m_myPresence = presence;
    return true;
}

int32_t SimMessenger::GetMyPresence()
{
    m_recorder.log<&ISimMessenger::GetMyPresence>();
    return m_myPresence;
}

int32_t SimMessenger::GetMyPresenceStatus()
{
    m_recorder.log<&ISimMessenger::GetMyPresenceStatus>();
    return m_myPresenceStatus;
}

IVelaBuddy* SimMessenger::GetMyself()
{
    m_recorder.log<&ISimMessenger::GetMyself>();
    return m_myself.get();
}

// Answers 1 even when already offline. It leaves m_connected alone, so IsConnectionGood does not
// change.
int32_t SimMessenger::GoOffline()
{
    m_recorder.log<&ISimMessenger::GoOffline>();
    m_offline = true;
    return 1;
}

int32_t SimMessenger::ResumeFromOffline()
{
    m_recorder.log<&ISimMessenger::ResumeFromOffline>();
    // The old state must be read before it is reset, as the answer depends on it: after one
    // GoOffline, the first resume answers 1 and a second one answers 0.
    const bool wasOffline = m_offline;
    m_offline = false;
    return wasOffline ? 1 : 0;
}

// ---- Contacts ----

uint32_t SimMessenger::GetBuddyCount()
{
    m_recorder.log<&ISimMessenger::GetBuddyCount>();
    return static_cast<uint32_t>(m_buddyOrder.size());
}

IVelaBuddy* SimMessenger::GetBuddyAt(uint32_t index)
{
    m_recorder.log<&ISimMessenger::GetBuddyAt>(index);
    // Goes from the index to a JID and from there to the buddy. With three buddies, index 2 is the
    // last valid one and index 3 gives null.
    return index < m_buddyOrder.size() ? listedBuddy(m_buddyOrder[index]) : nullptr;
}

IVelaBuddy* SimMessenger::GetBuddyByJID(const QorString& jid, int32_t flags, int32_t extra)
{
    m_recorder.log<&ISimMessenger::GetBuddyByJID>(jid, flags, extra);
    // A listed buddy is found whatever flags and extra say.
    if (SimBuddy* listed = listedBuddy(jid))
        return listed;
    const auto outside = m_outsideBuddies.find(jid);
    // Both values must be non-zero to reach outside buddies: flags 1 with extra 0 still gives null
    // for them.
    const bool wide = flags != 0 && extra != 0;
    return wide && outside != m_outsideBuddies.end() ? outside->second.get() : nullptr;
}

bool SimMessenger::GetJidsByEmail(const QorString& email, JIDList& jids)
{
    m_recorder.log<&ISimMessenger::GetJidsByEmail>(email);
    const auto found = m_jidsByEmail.find(email);
    // The output is overwritten on a miss too, so no JIDs from an earlier call remain in it. An
    // email set with an empty list still answers true.
    jids = found == m_jidsByEmail.end() ? JIDList {} : found->second;
    return found != m_jidsByEmail.end();
}

bool SimMessenger::IsMyFriend(const QorString& jid)
{
    m_recorder.log<&ISimMessenger::IsMyFriend>(jid);
    return m_friends.contains(jid);
}

// An empty group name sends a contact request; a named group takes the contact in.
bool SimMessenger::AddBuddy(const QorString& jid, const QorString& requestText, const QorString& groupName,
                            const QorString& name, const QorString& email)
{
    m_recorder.log<&ISimMessenger::AddBuddy>(jid, requestText, groupName, name, email);
    // The call is already in the log at this point, so a refused request without a JID can still
    // be checked by a test.
    if (jid.str().empty())
        return false;
    // Membership is kept by group name, and IsFavoriteBuddy and IsAutoAcceptBuddy read it back.
    // Adding a member twice changes nothing, and the contact does not enter the buddy list through
    // this.
    if (!groupName.str().empty())
        m_groupMembers[groupName].insert(jid);
    return true;
}

bool SimMessenger::RemoveBuddyFromGroup(const QorString& jid, const QorString& groupName)
{
    m_recorder.log<&ISimMessenger::RemoveBuddyFromGroup>(jid, groupName);
    const auto group = m_groupMembers.find(groupName);
    // Answers true only if the contact was in that group. Using find avoids creating an unknown
    // group just by asking to remove from it.
    return group != m_groupMembers.end() && group->second.erase(jid) > 0;
}

IVelaBuddySearchData* SimMessenger::GetBuddySearchData()
{
    m_recorder.log<&ISimMessenger::GetBuddySearchData>();
    return m_searchData.get();
}

IVelaPendingRequests* SimMessenger::GetPendingRequests()
{
    m_recorder.log<&ISimMessenger::GetPendingRequests>();
    return m_pending.get();
}

// Answering takes the contact off the pending list; accepting makes it a contact.
bool SimMessenger::AckBuddySubscribe(const QorString& jid, bool accept)
{
    m_recorder.log<&ISimMessenger::AckBuddySubscribe>(jid, accept);
    if (!m_pending)
        return false;
    auto& entries = m_pending->entries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const SimPendingRequests::Entry& entry) {
        // An entry may have no buddy, so the pointer is tested before its JID is read.
        return entry.buddy && entry.buddy->GetJID() == jid;
    });
    // A JID that is not pending is turned down here, so accepting it does not make it a contact.
    if (found == entries.end())
        return false;
    entries.erase(found);
    // Accepting affects what IsMyBuddy answers. The buddy list behind GetBuddyCount stays as it
    // is; that is filled by addBuddy.
    if (accept)
        m_myBuddies.insert(jid);
    return true;
}

bool SimMessenger::RemoveBuddy(const QorString& jid, const QorString& text)
{
    m_recorder.log<&ISimMessenger::RemoveBuddy>(jid, text);
    // The answer reflects m_myBuddies alone. The JID also leaves the listed buddies in either
    // case, which invalidates pointers to that buddy, while memberships in named groups stay.
    const bool known = m_myBuddies.erase(jid) > 0;
    std::erase(m_buddyOrder, jid);
    m_buddies.erase(jid);
    return known;
}

bool SimMessenger::IsFavoriteBuddy(const QorString& jid)
{
    m_recorder.log<&ISimMessenger::IsFavoriteBuddy>(jid);
    // Asking before anyone was added creates an empty member set, which does not alter any later
    // answer.
    return m_groupMembers["Favorites"].contains(jid);
}

bool SimMessenger::IsContactInMyGroups(const QorString& jid, QorString& groupName)
{
    // Logs just the JID, since groupName is an output and holds nothing meaningful yet.
    m_recorder.log<&ISimMessenger::IsContactInMyGroups>(jid);
    const auto found = m_contactGroups.find(jid);
    // On a miss the name is reset to an empty one, so the caller does not keep a group from an
    // earlier lookup.
    groupName = found == m_contactGroups.end() ? QorString() : found->second;
    return found != m_contactGroups.end();
}

bool SimMessenger::IsMyBuddy(const QorString& jid, int32_t flags, int32_t extra)
{
    m_recorder.log<&ISimMessenger::IsMyBuddy>(jid, flags, extra);
    // The flags and extra values are logged but do not influence the answer, unlike in
    // GetBuddyByJID.
    return m_myBuddies.contains(jid);
}

bool SimMessenger::IsAutoAcceptBuddy(const QorString& jid)
{
    m_recorder.log<&ISimMessenger::IsAutoAcceptBuddy>(jid);
    return m_groupMembers["AutoAccept"].contains(jid);
}

bool SimMessenger::IsVelaRoomContact(const QorString& jid)
{
    m_recorder.log<&ISimMessenger::IsVelaRoomContact>(jid);
    return m_roomContacts.contains(jid);
}

bool SimMessenger::GetCompanyBuddies(JIDList& jids)
{
    m_recorder.log<&ISimMessenger::GetCompanyBuddies>();
    // While no company list is set, the caller's vector stays untouched; a set but empty list
    // clears it and answers true.
    if (!m_companyBuddies)
        return false;
    // Passing through a set sorts the JIDs and drops repeats: b, a, b comes out as a, b.
    std::set<QorString> sorted(m_companyBuddies->begin(), m_companyBuddies->end());
    jids.assign(sorted.begin(), sorted.end());
    return true;
}

// Mode 0 orders by the contacts' names (case ignored; the JID for a contact
// the list does not hold), keeping the given order among equal names.
bool SimMessenger::SortIDs(const JIDList& ids, int32_t mode, JIDList& sorted, QorString& text)
{
    m_recorder.log<&ISimMessenger::SortIDs>(ids, mode);
    text = QorString();
    sorted = ids;
    // Any other mode returns the IDs in the order given, already copied above, with an empty text.
    if (mode != 0)
        return true;
    auto nameOf = [this](const QorString& id) {
        SimBuddy* buddy = listedBuddy(id);
        const QorString name = buddy ? QorString(buddy->answer(&IVelaBuddy::GetScreenName)) : QorString();
        // Falls back to the ID when the contact is not listed and also when its screen name is
        // empty, so each entry has something to sort by.
        return name.str().empty() ? id : name;
    };
    // For example, IDs j1, j2, j3 with the names bob, Al and none compare as bob, Al and j3, which
    // gives j2, j1, j3.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QorString& a, const QorString& b) {
        return strcasecmp(nameOf(a).c_str(), nameOf(b).c_str()) < 0;
    });
    return true;
}

// ---- Contact groups ----

uint32_t SimMessenger::GetBuddyGroupCount()
{
    m_recorder.log<&ISimMessenger::GetBuddyGroupCount>();
    return static_cast<uint32_t>(m_buddyGroups.size());
}

IVelaBuddyGroup* SimMessenger::GetBuddyGroupAt(uint32_t index)
{
    m_recorder.log<&ISimMessenger::GetBuddyGroupAt>(index);
    return index < m_buddyGroups.size() ? m_buddyGroups[index].get() : nullptr;
}

IVelaBuddyGroup* SimMessenger::GetBuddyGroupByID(const QorString& groupId)
{
    m_recorder.log<&ISimMessenger::GetBuddyGroupByID>(groupId);
    // Compares the ID answers of the groups, so a test that changes a group's GetGroupID answer
    // also changes what is found here.
    return buddyGroupWhere([&](SimBuddyGroup& group) { return group.answer(&IVelaBuddyGroup::GetGroupID) == groupId; });
}

IVelaBuddyGroup* SimMessenger::GetFavoriteBuddyGroup()
{
    m_recorder.log<&ISimMessenger::GetFavoriteBuddyGroup>();
    // The favourites group is recognised by its ID, not its type. It is separate from the member
    // set that AddBuddy fills under the same name: neither creates the other.
    return buddyGroupWhere([](SimBuddyGroup& group) { return group.answer(&IVelaBuddyGroup::GetGroupID) == QorString("Favorites"); });
}

IVelaBuddyGroup* SimMessenger::GetBuddyGroupByType(int32_t type)
{
    m_recorder.log<&ISimMessenger::GetBuddyGroupByType>(type);
    return buddyGroupWhere([&](SimBuddyGroup& group) { return group.answer(&IVelaBuddyGroup::GetType) == type; });
}

bool SimMessenger::GetRoomBuddyGroups(std::vector<IVelaBuddyGroup*>& groups)
{
    m_recorder.log<&ISimMessenger::GetRoomBuddyGroups>();
    // Cleared first, so the result holds the room groups alone, in the order they were added, and
    // an empty result answers false.
    groups.clear();
    for (const auto& group : m_buddyGroups) {
        if (m_roomGroups.contains(group->answer(&IVelaBuddyGroup::GetGroupID)))
            groups.push_back(group.get());
    }
    return !groups.empty();
}

bool SimMessenger::IsBuddyGroupExpanded(const QorString& groupId)
{
    m_recorder.log<&ISimMessenger::IsBuddyGroupExpanded>(groupId);
    return m_expandedGroups.contains(groupId);
}

bool SimMessenger::GetExpandedBuddyGroups(JIDList& groupIds)
{
    m_recorder.log<&ISimMessenger::GetExpandedBuddyGroups>();
    // Replaces the caller's list and answers true even when no group is expanded.
    groupIds.assign(m_expandedGroups.begin(), m_expandedGroups.end());
    return true;
}

bool SimMessenger::ExpandBuddyGroup(const QorString& groupId, bool expanded)
{
    m_recorder.log<&ISimMessenger::ExpandBuddyGroup>(groupId, expanded);
    // The ID is not checked against the known groups, so a group can be expanded before it is
    // added. Repeating the same call has no further effect.
    if (expanded)
        m_expandedGroups.insert(groupId);
    else
        m_expandedGroups.erase(groupId);
    return true;
}

// ---- Sessions ----

IVelaChatSession* SimMessenger::GetSessionByID(const QorString& sessionId)
{
    m_recorder.log<&ISimMessenger::GetSessionByID>(sessionId);
    // Uses find so that asking for an unknown session does not create an empty entry.
    const auto found = m_sessions.find(sessionId);
    return found == m_sessions.end() ? nullptr : found->second.get();
}

IVelaChatSession* SimMessenger::FindSessionByID(const QorString& sessionId)
{
    // Finds the same session as GetSessionByID. The difference is the method name in the log,
    // which shows a test which of the two was called.
    m_recorder.log<&ISimMessenger::FindSessionByID>(sessionId);
    const auto found = m_sessions.find(sessionId);
    return found == m_sessions.end() ? nullptr : found->second.get();
}

// ---- Block list ----

bool SimMessenger::GetBlockedContacts(JIDList& jids)
{
    m_recorder.log<&ISimMessenger::GetBlockedContacts>();
    // Hands out a copy in the order of blocking; an empty block list still answers true.
    jids = m_blocked;
    return true;
}

bool SimMessenger::IsUserBlocked(const QorString& jid)
{
    m_recorder.log<&ISimMessenger::IsUserBlocked>(jid);
    return contains(m_blocked, jid);
}

bool SimMessenger::BlockContacts(const JIDList& jids)
{
    m_recorder.log<&ISimMessenger::BlockContacts>(jids);
    for (const QorString& jid : jids) {
        // Empty and already blocked JIDs are skipped, which keeps the list free of duplicates and
        // lets one erase undo a block.
        if (!jid.str().empty() && !contains(m_blocked, jid))
            m_blocked.push_back(jid);
    }
    // Tells whether the request named anything, not whether the list grew: blocking the same
    // contact twice answers true both times, an empty request false.
    return !jids.empty();
}

bool SimMessenger::UnblockContacts(const JIDList& jids)
{
    m_recorder.log<&ISimMessenger::UnblockContacts>(jids);
    // A refused request is logged but removes nothing, so the contacts stay blocked.
    if (m_refusesUnblock)
        return false;
    for (const QorString& jid : jids)
        std::erase(m_blocked, jid);
    // As with blocking, the answer depends on the request: JIDs that were not blocked still count.
    return !jids.empty();
}

// ---- Contact requests ----

uint32_t SimMessenger::GetUnreadRequestCount()
{
    m_recorder.log<&ISimMessenger::GetUnreadRequestCount>();
    // A counter of its own, not derived from the requests: addContactRequest does not raise it.
    return m_unreadRequests;
}

uint32_t SimMessenger::GetContactRequestCount()
{
    m_recorder.log<&ISimMessenger::GetContactRequestCount>();
    return static_cast<uint32_t>(m_requests.size());
}

IVelaSubscribeRequest* SimMessenger::GetContactRequestAt(int32_t index)
{
    m_recorder.log<&ISimMessenger::GetContactRequestAt>(index);
    // The index is signed, so the lower bound is checked before the cast. With two requests, 0 and
    // 1 are valid, while -1 and 2 give null.
    const bool known = index >= 0 && static_cast<size_t>(index) < m_requests.size();
    return known ? m_requests[static_cast<size_t>(index)].get() : nullptr;
}

bool SimMessenger::DeleteContactRequest(int32_t index)
{
    m_recorder.log<&ISimMessenger::DeleteContactRequest>(index);
    if (index < 0 || static_cast<size_t>(index) >= m_requests.size())
        return false;
    // Destroys the request and moves those behind it one position down. To delete several by
    // position, start with the highest index.
    m_requests.erase(m_requests.begin() + index);
    return true;
}

bool SimMessenger::MarkAllRequestsRead()
{
    m_recorder.log<&ISimMessenger::MarkAllRequestsRead>();
    // Resets the counter alone; the requests stay in the list and GetContactRequestCount does not
    // change.
    m_unreadRequests = 0;
    return true;
}

bool SimMessenger::SyncAllContactRequestsAsRead()
{
    m_recorder.log<&ISimMessenger::SyncAllContactRequestsAsRead>();
    // Has the same effect as MarkAllRequestsRead but is logged under its own name, so a test can
    // tell which of the two was used.
    m_unreadRequests = 0;
    return true;
}

} // namespace sim
