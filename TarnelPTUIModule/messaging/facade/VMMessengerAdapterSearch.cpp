// Search of the messenger facade: buddies, groups, messages and files, the
// context around a message, the jump into a history, and public rooms.
#include <algorithm>

#include "business/FileContentMgr.h"
#include "business/IVelaMessenger.h"
#include "business/IVelaPublicRoomSearch.h"
#include "chatlists/VMIMMessageHelper.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "messaging/VMIMMsgSinkWrapper.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMPublicRoomInfo.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/facade/MessengerText.h"

using messenger_text::fromQorList;
using messenger_text::isEmpty;
using messenger_text::QorText;
using messenger_text::toQor;
using messenger_text::toQorList;

namespace {

constexpr int32_t kMostLocalMatches = 256;
// The filter numbers go into filter.type and the jump numbers into request.direction. The
// messenger reads them as plain numbers, so they cannot be changed on this side alone.
constexpr int32_t kOneToOneFilter = 2;
constexpr int32_t kGroupFilter = 1;
constexpr int32_t kJumpBackwards = 3;
constexpr int32_t kJumpForwards = 2;

// Tells a missing or null entry from one that is there but false or 0: a key holding false is
// present. The callers depend on this difference.
const base::Value* present(const base::Dictionary& info, std::string_view key)
{
    const base::Value* value = info.find(key);
    return value && !value->isNull() ? value : nullptr;
}

// "isP2P" decides when given; "isGroup" only without it.
std::optional<MessageSearchFilter_s> messageFilter(const base::Dictionary& info)
{
    const base::Value* jid = present(info, "jid");
    const base::Value* isP2P = present(info, "isP2P");
    const base::Value* isGroup = present(info, "isGroup");
    // A filter needs a JID and at least one of the flags. This also guarantees that isGroup can be
    // read below when isP2P is missing.
    if (!jid || (!isP2P && !isGroup))
        return std::nullopt;
    MessageSearchFilter_s filter;
    // With "isP2P" false the filter is for a group, whatever "isGroup" says. With only "isGroup"
    // false it is one-to-one.
    const bool oneToOne = isP2P ? isP2P->boolValue() : !isGroup->boolValue();
    filter.type = oneToOne ? kOneToOneFilter : kGroupFilter;
    // Set only if "isP2P" itself was given and true. A one-to-one filter derived from "isGroup"
    // false has type 2 but leaves this at 0.
    filter.isP2P = isP2P && oneToOne ? 1 : 0;
    (oneToOne ? filter.p2pJID : filter.groupID) = qorTextFromString(jid->stringValue());
    return filter;
}

void storeRequestId(const QorText& requestId, VMMessengerAdapter::Text* requestID)
{
    // The pointer is optional. The search methods call this after each request, started or not, so
    // an ID alone does not prove that a search is running.
    if (requestID)
        *requestID = requestId.str();
}

std::shared_ptr<VMIMMsgSinkWrapper> sinkBridge()
{
    // May be null because the helper is missing or because it has no wrapper, so callers test the
    // result.
    auto helper = ptmanagers::imMessageHelper();
    return helper ? helper->imSinkWrapper() : nullptr;
}

} // namespace

// ---- Buddies and groups ----

void VMMessengerAdapter::searchBuddy(const Text& key)
{
    IVelaMessenger* messenger = getMessenger();
    if (messenger && !isEmpty(key))
        messenger->SearchBuddy(toQor(key));
}

void VMMessengerAdapter::searchBuddyByKey(const Text& key)
{
    IVelaMessenger* messenger = getMessenger();
    // Only nil is stopped here; an empty key is passed on, while searchBuddy refuses it.
    if (messenger && key)
        messenger->SearchBuddyByKey(toQor(key));
}

// The JIDs of the local contacts matching the key, at most 256.
static std::optional<VMMessengerAdapter::JIDs> localMatches(IVelaMessenger* messenger, const VMMessengerAdapter::Text& key)
{
    if (!messenger || isEmpty(key))
        return std::nullopt;
    IVelaMessenger::JIDList jids;
    QorText ignored;
    // A failed search and one without matches both give nil, so a returned list has at least one
    // JID.
    if (!messenger->SearchBuddiesByKey(toQor(key), jids, ignored, kMostLocalMatches) || jids.empty())
        return std::nullopt;
    // std::unique drops only equal neighbours, so the sort has to come first: b, a, b becomes a,
    // b, b and then a, b. The limit of 256 applies before this step, so fewer may remain.
    std::vector<QorText> ordered(jids.begin(), jids.end());
    std::sort(ordered.begin(), ordered.end());
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    return fromQorList(ordered);
}

std::optional<VMMessengerAdapter::FriendList> VMMessengerAdapter::getMatchedFriendsByKey(const Text& key)
{
    // Two steps: localMatches finds the JIDs without duplicates, then sortBudddies turns them into
    // ordered entries. Nil from either one ends the method.
    const auto jids = localMatches(getMessenger(), key);
    if (!jids)
        return std::nullopt;
    const auto sorted = sortBudddies(*jids, false);
    if (!sorted)
        return std::nullopt;
    FriendList friends;
    for (const FriendEntry& entry : *sorted)
        friends.push_back(std::get<FriendRef>(entry));
    return friends;
}

std::optional<VMMessengerAdapter::BuddyList> VMMessengerAdapter::getMatchedBuddiesByKey(const Text& key)
{
    // The same path as getMatchedFriendsByKey, but through sortedBudddies, whose entries hold
    // buddy adapters instead of friends.
    const auto jids = localMatches(getMessenger(), key);
    if (!jids)
        return std::nullopt;
    const auto sorted = sortedBudddies(*jids, false);
    if (!sorted)
        return std::nullopt;
    BuddyList buddies;
    for (const BuddyEntry& entry : *sorted)
        buddies.push_back(std::get<BuddyRef>(entry));
    return buddies;
}

std::optional<VMMessengerAdapter::FriendList> VMMessengerAdapter::getMatchedGroupsByKey(const Text& key)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || isEmpty(key))
        return std::nullopt;
    IVelaMessenger::JIDList ids;
    if (!messenger->MatchGroupsByKey(toQor(key), ids) || ids.empty())
        return std::nullopt;
    IVelaMessenger::JIDList ordered;
    QorText ignored;
    // The result is built from ordered, not from ids, so an ID the sort does not return is lost,
    // and an empty answer gives nil.
    messenger->SortIDs(ids, 0, ordered, ignored);
    if (ordered.empty())
        return std::nullopt;
    FriendList groups;
    for (const std::string& id : fromQorList(ordered)) {
        SessionRef session = getSessionByID(id);
        auto group = session ? session->getSessionGroup() : nullptr;
        // A group counts only if it has a session and the user is in it. Passing this test also
        // shows that session is not null, which the title below needs.
        if (!group || !group->amIInGroup())
            continue;
        auto entry = VPFriend::init();
        // The group ID serves as both JID and friend ID; the group flag is what sets such an entry
        // apart from a person.
        entry->setJID(id);
        entry->setFriendId(id);
        entry->setIsGroup(true);
        entry->setFriendName(session->getSessionTitle());
        groups.push_back(std::move(entry));
    }
    // Can be empty if groups matched but the user is in none of them; nil means there was no match
    // to begin with.
    return groups;
}

// ---- Messages and files ----

bool VMMessengerAdapter::searchMessagesWithInfo(const std::optional<base::Dictionary>& info, Text* requestID)
{
    IVelaMessenger* messenger = getMessenger();
    // The dictionary is read only if it was given; a missing one leaves the key empty and is
    // refused below.
    const std::string key = info ? (*info)["key"].stringValue() : std::string();
    if (!info || key.empty() || !messenger)
        return false;
    MessageSearchRequest_s request;
    request.key = qorTextFromString(key);
    // An incomplete filter does not fail the search. With a key but no JID, or a JID without
    // either flag, the request goes out unfiltered.
    if (auto filter = messageFilter(*info))
        request.filters.push_back(*filter);
    QorText requestId;
    const bool started = messenger->SearchMessages(request, requestId);
    storeRequestId(requestId, requestID);
    return started;
}

bool VMMessengerAdapter::searchFileWithInfo(const std::optional<base::Dictionary>& info, Text* requestID)
{
    FileContentMgr* manager = getFileContentMgr();
    // One of "jid", "isGroup" and "key" is enough, so files can be searched without a key, unlike
    // messages. "isP2P" alone does not count. It is the presence that matters: "isGroup" set to
    // false passes.
    if (!info || (!present(*info, "jid") && !present(*info, "isGroup") && !present(*info, "key")) || !manager)
        return false;
    FileSearchRequest_s request;
    const std::string key = (*info)["key"].stringValue();
    if (!key.empty())
        request.key = qorTextFromString(key);
    const base::Value* jid = present(*info, "jid");
    const base::Value* isP2P = present(*info, "isP2P");
    const base::Value* isGroup = present(*info, "isGroup");
    // Without a JID and a flag the search is not narrowed to one chat.
    if (jid && (isP2P || isGroup)) {
        const QorText id = qorTextFromString(jid->stringValue());
        // Same precedence as in messageFilter: "isP2P" false with JID "r1" puts "r1" into groupID.
        const bool oneToOne = isP2P ? isP2P->boolValue() : !isGroup->boolValue();
        if (isP2P)
            request.isP2P = 1;
        (oneToOne ? request.p2pJID : request.groupID) = id;
    }
    QorText requestId;
    const bool started = manager->SearchFiles(request, requestId);
    storeRequestId(requestId, requestID);
    return started;
}

bool VMMessengerAdapter::searchMessageContextWith(const Text& sessionID, Text* requestID, int64_t timeStamp,
                                                  int32_t maxNumber)
{
    IVelaMessenger* messenger = getMessenger();
    if (!messenger || isEmpty(sessionID))
        return false;
    QorText requestId;
    // Time and number are passed on unchecked; only the session ID is required.
    const bool started = messenger->SearchMessageContext(requestId, toQor(sessionID), timeStamp, maxNumber);
    storeRequestId(requestId, requestID);
    return started;
}

bool VMMessengerAdapter::getJumpToMessageWithInfo(const std::optional<base::Dictionary>& info, Text* requestID)
{
    IVelaMessenger* messenger = getMessenger();
    // The three entries must be present, but may be false or 0. Without this test a missing
    // "isBack" could not be told from a wish to jump forwards.
    if (!info || !messenger || !present(*info, "isBack") || !present(*info, "maxCount") || !present(*info, "timeStamp"))
        return false;
    const std::string sessionID = (*info)["sessionID"].stringValue();
    if (sessionID.empty())
        return false;
    JumpToMessageRequest_s request;
    // "isBack" true gives 3, false gives 2.
    request.direction = (*info)["isBack"].boolValue() ? kJumpBackwards : kJumpForwards;
    request.sessionID = qorTextFromString(sessionID);
    request.timeStamp = (*info)["timeStamp"].longLongValue();
    request.maxCount = (*info)["maxCount"].intValue();
    QorText requestId;
    const bool started = messenger->JumpToMessage(requestId, request);
    storeRequestId(requestId, requestID);
    return started;
}

bool VMMessengerAdapter::searchSessionLastMessageCtx(const JIDs& sessionIDs)
{
    IVelaMessenger* messenger = getMessenger();
    // An empty list is not stopped here; the messenger decides about it.
    return messenger && messenger->SearchSessionsLastMessageCtx(toQorList(sessionIDs));
}

// ---- Public rooms ----

bool VMMessengerAdapter::searchPublicRoom(const Text& key)
{
    IVelaMessenger* messenger = getMessenger();
    // An empty key is let through; only nil is refused. The search object is fetched first, and
    // the wrapper only if there is one.
    IVelaPublicRoomSearch* search = messenger && key ? messenger->GetPublicRoomSearch() : nullptr;
    auto bridge = search ? sinkBridge() : nullptr;
    // The request is made through the sink wrapper, which gets the search object as an argument,
    // and not on the search object directly.
    return bridge && bridge->searchPublicRoom(search, key);
}

bool VMMessengerAdapter::getNextPageOfPublicRooms()
{
    IVelaMessenger* messenger = getMessenger();
    IVelaPublicRoomSearch* search = messenger ? messenger->GetPublicRoomSearch() : nullptr;
    auto bridge = search ? sinkBridge() : nullptr;
    // No key is passed: the search object keeps its own, the one getPublicRoomsWithKey compares
    // with.
    return bridge && bridge->getNextPageOfPublicRooms(search);
}

// Rooms the user is in are left out, not replaced: a page may hold fewer.
std::optional<std::vector<std::shared_ptr<VMPublicRoomInfo>>>
VMMessengerAdapter::getPublicRoomsWithKey(const Text& key, int64_t count, int64_t fromIndex)
{
    IVelaMessenger* messenger = getMessenger();
    if (!key || count <= 0 || fromIndex < 0 || !messenger)
        return std::nullopt;
    IVelaPublicRoomSearch* search = messenger->GetPublicRoomSearch();
    // The search object holds the results of one key at a time. While it is still searching, or if
    // its key differs from the one asked for, the answer is nil, so that rooms found for another
    // key are not returned.
    if (!search || search->IsSearching() || search->GetSearchKey().str() != *key)
        return std::nullopt;
    std::vector<std::shared_ptr<VMPublicRoomInfo>> rooms;
    const int64_t total = search->GetResultCount();
    // Stops at the end of the page or of the results, whichever comes first: with count 10,
    // fromIndex 15 and 18 results, 15, 16 and 17 are read. A start beyond the end gives an empty
    // list, not nil.
    for (int64_t i = 0; i < count && fromIndex + i < total; ++i) {
        PublicRoomInfo_s room;
        search->GetResultAt(static_cast<uint32_t>(fromIndex + i), room);
        const std::string jid = room.roomJID.str();
        if (jid.empty())
            continue;
        GroupRef joined = getGroupByID(jid);
        // A room whose group is not known here is kept. Skipped rooms still use up an index, so
        // the next page starts at fromIndex plus count, not at fromIndex plus the number of rooms
        // returned.
        if (joined && joined->amIInGroup())
            continue;
        rooms.push_back(VMPublicRoomInfo::initWithVelaRoom(room));
    }
    return rooms;
}

bool VMMessengerAdapter::joinPublicRoom(const Text& jid)
{
    IVelaMessenger* messenger = getMessenger();
    IVelaPublicRoomSearch* search = messenger && !isEmpty(jid) ? messenger->GetPublicRoomSearch() : nullptr;
    // Joining goes straight to the search object, without the sink wrapper.
    return search && search->JoinRoom(toQor(jid));
}

void VMMessengerAdapter::joinPublicRooms(const JIDs& jids)
{
    IVelaMessenger* messenger = getMessenger();
    IVelaPublicRoomSearch* search = messenger && !jids.empty() ? messenger->GetPublicRoomSearch() : nullptr;
    if (!search)
        return;
    // The single results are not collected, so one refused room does not stop the rest and the
    // caller learns nothing of it.
    for (const std::string& jid : jids)
        search->JoinRoom(qorTextFromString(jid));
}
