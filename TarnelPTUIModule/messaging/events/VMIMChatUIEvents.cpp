/*
 * Receives the messenger's events and passes them to the chat manager, and sends a few group
 * requests the other way, to the messenger adapter. Both are fetched from ptmanagers on each call,
 * so an event that arrives while the chat manager is absent is dropped silently. Results of group
 * operations are tested first: a non-zero code raises an alert and stops, and zero lets the change
 * reach the chat manager. File query and upload results are not filtered by code; the chat manager
 * receives it as it came.
 */
#include "messaging/VMIMChatUIEvents.h"

#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VMPTAlertMgr.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/events/ContactEventsAccess.h"

using namespace contact_events;

namespace {

// The texts are shown as they stand, not localized.
void alertFailure(const char* what, int32_t result)
{
    // For "Create group chat" and code 5 the text is "Create group chat failed. Error:5". Without
    // an alert manager nothing is shown.
    if (auto alerts = ptmanagers::alertMgr())
        alerts->showAlertWithInfo(std::string(what) + " failed. Error:" + std::to_string(static_cast<long>(result)));
}

} // namespace

std::shared_ptr<VMIMChatUIEvents> VMIMChatUIEvents::create() { return std::shared_ptr<VMIMChatUIEvents>(new VMIMChatUIEvents()); }

// ---- Group-chat results ----

void VMIMChatUIEvents::groupChatCreatedWithResult(int32_t result, const std::string& owner, const std::string& groupId,
                                                  base::Date time, const std::string& requestID)
{
    // alertFailure returns void, so this one statement both reports the error and leaves the
    // method; the other group results use the same form.
    if (result != 0)
        return alertFailure("Create group chat", result);
    // The chat manager takes the group ID before the owner, the reverse of this event's order.
    // Both are strings, so the compiler would not notice a swap.
    if (auto chat = ptmanagers::chatMgr())
        chat->showGroupChatWindowWithId(groupId, owner, time, requestID, 0);
}

void VMIMChatUIEvents::groupDeletedWithResult(int32_t result, const std::optional<std::string>& /*owner*/,
                                              const std::string& groupId, base::Date /*time*/)
{
    // Leaving and deleting are one operation here: onLeaveGroupWithId asks for it through
    // deleteGroup, and the alert speaks of leaving.
    if (result != 0)
        return alertFailure("Leave group chat", result);
    if (auto chat = ptmanagers::chatMgr())
        chat->groupDeletedWithId(groupId);
}

void VMIMChatUIEvents::groupNameChangedWithResult(int32_t result, const std::string& /*owner*/,
                                                  const std::string& groupId, const std::string& newName,
                                                  base::Date /*time*/)
{
    if (result != 0)
        return alertFailure("Change group chat name", result);
    if (auto chat = ptmanagers::chatMgr())
        chat->changeGroupChatNameWithId(groupId, newName);
}

void VMIMChatUIEvents::userAddedToGroupWithResult(int32_t result, const std::string& /*owner*/,
                                                  const std::string& groupId, const BuddyList& buddies,
                                                  base::Date /*time*/)
{
    // The code covers the whole request: on failure none of the buddies in the list is passed on.
    if (result != 0)
        return alertFailure("Add user to group chat", result);
    if (auto chat = ptmanagers::chatMgr())
        chat->userAddedToGroupWithId(groupId, buddies);
}

void VMIMChatUIEvents::userRemovedFromGroupWithResult(int32_t result, const std::string& owner,
                                                      const std::string& groupId, const std::string& buddyId,
                                                      base::Date /*time*/)
{
    if (result != 0)
        return alertFailure("Remove user from group chat", result);
    // The owner goes last, after the removed buddy, though the event names it first; these too are
    // strings that would swap unnoticed.
    if (auto chat = ptmanagers::chatMgr())
        chat->userRemoveFromGroupWithId(groupId, buddyId, owner);
}

// ---- Events passed to the chat manager ----

void VMIMChatUIEvents::onIMMessageSent(const std::string& sessionID, const std::string& messageID, uint32_t /*result*/)
{
    // Each lookup needs the one before it, so a missing adapter, session or message all end as a
    // null message.
    auto adapter = ptmanagers::messengerAdapter();
    auto session = adapter ? adapter->getSessionByID(sessionID) : nullptr;
    auto message = session ? session->getMessageByID(messageID) : nullptr;
    // The flag is set before the hand-over, so the chat manager already sees it when it receives
    // the message.
    if (message)
        message->m_sendRightNow = true;
    // The call is made even when no message was found, with null in its place, and the result code
    // plays no part.
    if (auto chat = ptmanagers::chatMgr())
        chat->receiveMessage(message, sessionID);
}

void VMIMChatUIEvents::onMessageRecieved(const std::string& sessionID, const std::string& senderID,
                                         const std::string& messageID)
{
    // Only the IDs are handed over here; unlike onIMMessageSent, this event does not look the
    // message up itself.
    if (auto chat = ptmanagers::chatMgr())
        chat->receiveMessage(sessionID, senderID, messageID);
}

void VMIMChatUIEvents::systemMessageReceived(const std::shared_ptr<VMMessageAdapter>& message)
{
    auto chat = ptmanagers::chatMgr();
    // A null message stops here and does not reach the chat manager.
    if (message && chat)
        chat->receiveSystemMessage(message);
}

void VMIMChatUIEvents::onUpdateSearchResult()
{
    if (auto chat = ptmanagers::chatMgr())
        chat->updateSearchResult();
}

void VMIMChatUIEvents::onBuddyInfoUpdated(const std::string& jid, bool isOnlyPreseceChanged)
{
    if (auto chat = ptmanagers::chatMgr())
        chat->updateUserInfoById(jid, isOnlyPreseceChanged);
}

void VMIMChatUIEvents::updateBuddyList()
{
    if (auto chat = ptmanagers::chatMgr())
        chat->updateUserList();
}

void VMIMChatUIEvents::updateMyInfo()
{
    auto adapter = ptmanagers::messengerAdapter();
    // The user's own change takes the same route as a buddy's, with false so that it is not
    // treated as a presence-only change. Without an adapter the JID passed on is empty.
    onBuddyInfoUpdated(adapter ? adapter->getMySelfJID() : std::string(), false);
}

void VMIMChatUIEvents::groupInfoChangedWithID(const std::string& sessionID)
{
    auto chat = ptmanagers::chatMgr();
    // An empty ID names no group, so the event is dropped.
    if (!sessionID.empty() && chat)
        chat->updateGroupWithId(sessionID);
}

void VMIMChatUIEvents::inputStatusChangedWithSessionId(const std::string& sessionID, uint32_t status)
{
    if (auto chat = ptmanagers::chatMgr())
        chat->inputStatusChangedWithSessionId(sessionID, status);
}

// The message ID comes before the session ID here and in onE2EMessageStateUpdate, the reverse of
// onIMMessageSent. Both are strings, so check the order when adding a call.
void VMIMChatUIEvents::onFTSend(const std::string& messageID, const std::string& sessionID, uint32_t result)
{
    if (auto chat = ptmanagers::chatMgr())
        chat->onFTSend(messageID, sessionID, result);
}

void VMIMChatUIEvents::onE2EMessageStateUpdate(const std::string& messageID, const std::string& sessionID,
                                               uint32_t newState)
{
    if (auto chat = ptmanagers::chatMgr())
        chat->onE2EMessageStateUpdate(messageID, sessionID, newState);
}

void VMIMChatUIEvents::onE2ESessionStateUpdate(const std::string& sessionID, uint32_t newState)
{
    if (auto chat = ptmanagers::chatMgr())
        chat->onE2ESessionStateUpdate(sessionID, newState);
}

void VMIMChatUIEvents::onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex)
{
    if (auto chat = ptmanagers::chatMgr())
        chat->onPublicRoomSearchBackWithCount(count, fromIndex);
}

void VMIMChatUIEvents::onUploadFileProgressWithRequestID(const std::string& requestID, uint32_t ratio,
                                                         uint32_t completedSize, uint32_t bitPerSecond)
{
    auto chat = ptmanagers::chatMgr();
    // Progress is matched to an upload by its request ID alone, so an event without one is
    // dropped.
    if (!requestID.empty() && chat)
        chat->onUploadFileProgressWithRequestID(requestID, ratio, completedSize, bitPerSecond);
}

void VMIMChatUIEvents::onUploadFileDoneWithRequestID(const std::string& requestID, const std::string& webID,
                                                     int32_t result)
{
    auto chat = ptmanagers::chatMgr();
    // Both IDs must be present, whatever the result says; an empty one ends the event here.
    if (!requestID.empty() && !webID.empty() && chat)
        chat->onUploadFileDoneWithRequestID(requestID, webID, result);
}

void VMIMChatUIEvents::onQueryMyFilesResponse(const std::string& requestID, int32_t result, const IDs& fileIDs,
                                              int64_t timeStamp)
{
    // The result is not tested here: failed queries are passed on too, and the chat manager must
    // look at the code before using the file IDs.
    if (auto chat = ptmanagers::chatMgr())
        chat->onQueryMyFilesResponse(requestID, result, fileIDs, timeStamp);
}

void VMIMChatUIEvents::onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID,
                                                   int32_t result, const IDs& fileIDs, int64_t timeStamp)
{
    if (auto chat = ptmanagers::chatMgr())
        chat->onQuerySessionFilesResponse(sessionID, requestID, result, fileIDs, timeStamp);
}

void VMIMChatUIEvents::onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result,
                                                        const IDs& fileIDs, int64_t timeStamp)
{
    if (auto chat = ptmanagers::chatMgr())
        chat->onQueryFilesSharedWithMeResponse(requestID, result, fileIDs, timeStamp);
}

void VMIMChatUIEvents::updateChatSessionList()
{
    // Asks for the sessions and their count; nothing follows from them.
    if (auto adapter = ptmanagers::messengerAdapter()) {
        adapter->getChatSessions();
        adapter->getMessageSessionCount();
    }
}

// ---- Requests ----

bool VMIMChatUIEvents::onModifyGroupNameWithId(const std::string& groupID, const std::string& groupName)
{
    auto adapter = ptmanagers::messengerAdapter();
    // False means either that there is no adapter or that the adapter did not accept the request;
    // the caller cannot tell which. onLeaveGroupWithId answers in the same way.
    return adapter && adapter->modifyGroupName(groupID, groupName);
}

bool VMIMChatUIEvents::onLeaveGroupWithId(const std::string& groupID)
{
    auto adapter = ptmanagers::messengerAdapter();
    return adapter && adapter->deleteGroup(groupID);
}

// Finds an existing group whose buddies are exactly the given ones, neither more nor fewer. If
// several fit, the first in the adapter's order is returned.
std::optional<std::string> VMIMChatUIEvents::getGroupIdWithBuddyIDs(const IDs& buddyIDs)
{
    auto adapter = ptmanagers::messengerAdapter();
    // An empty list is refused because it would match a group whose buddy list is empty.
    if (buddyIDs.empty() || !adapter)
        return std::nullopt;
    // A missing list is treated as an empty one. value_or returns the vector by value, so the loop
    // keeps it alive to its end; a reference into the temporary optional would dangle.
    for (const auto& session : adapter->getChatSessions().value_or(std::vector<std::shared_ptr<VMMessageSessionAdapter>> {})) {
        if (!session || !session->isGroup())
            continue;
        auto group = session->getSessionGroup();
        if (group && isTwoBuddiesTheSame(buddyIDs, group->getBuddies()))
            return session->getSessionID();
    }
    return std::nullopt;
}

// Compares the two lists without regard to order but with regard to repeats, by giving each JID a
// buddy of its own. The cost grows with the product of the sizes, which matters little for short
// lists.
bool VMIMChatUIEvents::isTwoBuddiesTheSame(const IDs& jids, const BuddyList& anotherArray)
{
    if (jids.size() != anotherArray.size())
        return false;
    // Marks buddies already paired. With JIDs a, a, b against buddies a, b, b the second a finds
    // no free partner and the answer is false; without the marks all three would be found.
    std::vector<bool> matched(anotherArray.size(), false);
    for (const std::string& jid : jids) {
        bool found = false;
        for (size_t i = 0; i < anotherArray.size() && !found; ++i) {
            // A null buddy pairs with nothing but still counts in the size, so a list containing
            // one never compares equal.
            if (!matched[i] && anotherArray[i] && anotherArray[i]->m_jID == jid)
                matched[i] = found = true;
        }
        if (!found)
            return false;
    }
    // The sizes are equal and each JID took a different buddy, so none is left over and no check
    // in the other direction is needed.
    return true;
}
