// The bridge's contact, group-chat, session and message events: each goes
// to the buddy-list events, the chat events or both, in that order.
#include "messaging/VMIMMsgSinkWrapper.h"

#include "core/PTManagers.h"
#include "core/VPInvitationItemAdapter.h"
#include "core/VPPTSinkEventHandler.h"
#include "messaging/VMIMChatUIEvents.h"
#include "messaging/VMIMUserListEvents.h"
#include "messaging/VMMessengerAdapter.h"

namespace {

// The facade keeps its contact and group-chat lists until an event changes them.
template <class Change>
void tellFacade(Change change)
{
    // The change runs before this returns, so the callers' lambdas may hold the ID by reference.
    // Without a messenger adapter there is nothing to mark and the change is skipped.
    if (auto facade = ptmanagers::messengerAdapter())
        change(*facade);
}

} // namespace

// ---- Presence and contacts ----

void VMIMMsgSinkWrapper::onMyPresenceChanged()
{
    // The event objects are tested inside the work, not before it is handed over: cleanup() clears
    // them, and work queued earlier may run after that.
    onMain([this] {
        if (m_userListEvents)
            m_userListEvents->updateMyInfo();
        if (m_chatUIEvents)
            m_chatUIEvents->updateMyInfo();
    });
}

void VMIMMsgSinkWrapper::onBuddyListUpdated()
{
    onMain([this] {
        // The facade comes first, so that the lists it keeps are already marked as changed when
        // the event objects below react and read contacts again.
        tellFacade([](VMMessengerAdapter& facade) { facade.contactListChanged(); });
        if (m_userListEvents) {
            m_userListEvents->onBuddyListUpdated();
            // On both sides the contacts are updated before the search result that is drawn from
            // them.
            m_userListEvents->onUpdateSearchResult();
        }
        if (m_chatUIEvents) {
            m_chatUIEvents->updateBuddyList();
            m_chatUIEvents->onUpdateSearchResult();
        }
    });
}

void VMIMMsgSinkWrapper::onBuddyInfoUpdated(const std::string& jid, bool isOnlyPreseceChanged)
{
    // The ID is copied into the work because the caller's string may be gone by the time it runs
    // on the main thread.
    onMain([this, jid, isOnlyPreseceChanged] {
        // The facade is told even when only the presence changed; the flag just travels on to the
        // receivers.
        tellFacade([&jid](VMMessengerAdapter& facade) { facade.contactInfoChanged(jid); });
        if (m_userListEvents)
            m_userListEvents->onBuddyInfoUpdated(jid, isOnlyPreseceChanged);
        if (m_chatUIEvents)
            m_chatUIEvents->onBuddyInfoUpdated(jid, isOnlyPreseceChanged);
        // The notification goes out whether or not either event object exists.
        post("kIM_UpdateInviteNotification", { { "jid", jid }, { "isOnlyPreseceChanged", isOnlyPreseceChanged } });
    });
}

void VMIMMsgSinkWrapper::onSearchBuddyByKey(const std::string& key, uint32_t result)
{
    // The result code is passed on as it came, failures included; only the buddy list follows
    // contact searches.
    onMain([this, key, result] {
        if (m_userListEvents)
            m_userListEvents->onSearchResultReturn(key, result);
    });
}

void VMIMMsgSinkWrapper::onSearchBuddy(const std::string& jid, uint32_t result)
{
    onMain([this, jid, result] {
        if (m_userListEvents)
            m_userListEvents->onSearchBuddy(jid, result);
    });
}

void VMIMMsgSinkWrapper::notifySubscribeRequest(const std::string& jid, const std::string& message)
{
    onMain([this, jid, message] {
        if (m_userListEvents)
            m_userListEvents->notifySubscribeRequest(jid, message);
    });
}

void VMIMMsgSinkWrapper::notifySubscriptionAccepted(const std::string& jid)
{
    onMain([this, jid] {
        // An accepted request changes what is known about the contact, so the facade is told here.
        // The denied and updated requests below leave its lists alone.
        tellFacade([&jid](VMMessengerAdapter& facade) { facade.contactInfoChanged(jid); });
        if (m_userListEvents)
            m_userListEvents->notifySubscriptionAccepted(jid);
    });
}

void VMIMMsgSinkWrapper::notifySubscriptionDenied(const std::string& jid)
{
    onMain([this, jid] {
        if (m_userListEvents)
            m_userListEvents->notifySubscriptionDenied(jid);
    });
}

void VMIMMsgSinkWrapper::notifySubscribeRequestUpdated(const std::string& jid)
{
    onMain([this, jid] {
        if (m_userListEvents)
            m_userListEvents->notifySubscribeRequestUpdated(jid);
    });
}

// ---- Contact groups ----

void VMIMMsgSinkWrapper::onBuddyGroupsRemoved(const IDs& groupIDs)
{
    // Contact group events go to the buddy list alone, and none of them marks the facade's lists
    // as changed. The whole ID list is copied, since the work may outlive the caller's.
    onMain([this, groupIDs] {
        if (m_userListEvents)
            m_userListEvents->onBuddyGroupsRemoved(groupIDs);
    });
}

void VMIMMsgSinkWrapper::onBuddyGroupAdded(const std::string& groupID)
{
    onMain([this, groupID] {
        if (m_userListEvents)
            m_userListEvents->onBuddyGroupAdded(groupID);
    });
}

void VMIMMsgSinkWrapper::onBuddyGroupInfoUpdated(const std::string& groupID)
{
    onMain([this, groupID] {
        if (m_userListEvents)
            m_userListEvents->onBuddyGroupInfoUpdated(groupID);
    });
}

void VMIMMsgSinkWrapper::onBuddyGroupMembersAdded(const std::string& groupID, const IDs& jidsList)
{
    // The group ID comes before the member IDs here and in the removal below, while the
    // single-member calls for group chats take the member first.
    onMain([this, groupID, jidsList] {
        if (m_userListEvents)
            m_userListEvents->onBuddyGroupMembersAdded(groupID, jidsList);
    });
}

void VMIMMsgSinkWrapper::onBuddyGroupMembersRemoved(const std::string& groupID, const IDs& jidsList)
{
    onMain([this, groupID, jidsList] {
        if (m_userListEvents)
            m_userListEvents->onBuddyGroupMembersRemoved(groupID, jidsList);
    });
}

void VMIMMsgSinkWrapper::onBuddyGroupReload(const std::string& groupID)
{
    onMain([this, groupID] {
        if (m_userListEvents)
            m_userListEvents->onBuddyGroupReload(groupID);
    });
}

void VMIMMsgSinkWrapper::onRemoveContact(const std::string& jid)
{
    onMain([this, jid] {
        // A removal marks the whole contact list as changed, not one contact's info as an update
        // does, because the set of contacts itself is different.
        tellFacade([](VMMessengerAdapter& facade) { facade.contactListChanged(); });
        if (m_userListEvents)
            m_userListEvents->onRemoveContact(jid);
    });
}

// ---- Group chats: the chat side shows every result; the buddy list sees
// every creation and deletion, and only the renames and member changes
// that succeeded ----

void VMIMMsgSinkWrapper::onMakeGroup(int32_t result, const std::string& owner, const std::string& groupID,
                                     base::Date time, const std::string& requestID)
{
    onMain([this, result, owner, groupID, time, requestID] {
        // The facade is told whatever the result is, so a failed request also makes it look at
        // this group again. The same holds for the other group chat results below.
        tellFacade([&groupID](VMMessengerAdapter& facade) { facade.groupChatChanged(groupID); });
        // For group chat results the chat events run before the buddy list, the reverse of the
        // contact events above.
        if (m_chatUIEvents)
            m_chatUIEvents->groupChatCreatedWithResult(result, owner, groupID, time, requestID);
        // The two receivers take the IDs in opposite order: owner then group for the chat side,
        // group then owner here. Both are strings, so a swap would still compile.
        if (m_userListEvents)
            m_userListEvents->onGroupChatCreatedWithResult(result, groupID, owner);
    });
}

void VMIMMsgSinkWrapper::onModifyGroupName(int32_t result, const std::string& owner, const std::string& groupID,
                                           const std::string& newName, base::Date time)
{
    onMain([this, result, owner, groupID, newName, time] {
        tellFacade([&groupID](VMMessengerAdapter& facade) { facade.groupChatChanged(groupID); });
        if (m_chatUIEvents)
            m_chatUIEvents->groupNameChangedWithResult(result, owner, groupID, newName, time);
        // Zero means success. With a result of 5, say, the chat side gets the report but the list
        // keeps the old name. The group ID serves as the session ID of the list's row.
        if (result == 0 && m_userListEvents)
            m_userListEvents->changeGroupNameWithSessionID(groupID, newName);
    });
}

void VMIMMsgSinkWrapper::onDeleteGroup(int32_t result, const std::optional<std::string>& owner,
                                       const std::string& groupID, base::Date time)
{
    // The owner may be absent and is handed on that way to both receivers, which also both see
    // failed deletions.
    onMain([this, result, owner, groupID, time] {
        tellFacade([&groupID](VMMessengerAdapter& facade) { facade.groupChatChanged(groupID); });
        if (m_chatUIEvents)
            m_chatUIEvents->groupDeletedWithResult(result, owner, groupID, time);
        if (m_userListEvents)
            m_userListEvents->onGroupDeletedWithResult(result, owner, groupID, time);
    });
}

void VMIMMsgSinkWrapper::onAddedToGroup(int32_t result, const std::string& owner, const std::string& groupID,
                                        const BuddyList& buddies, base::Date time)
{
    onMain([this, result, owner, groupID, buddies, time] {
        tellFacade([&groupID](VMMessengerAdapter& facade) { facade.groupChatChanged(groupID); });
        if (m_chatUIEvents)
            m_chatUIEvents->userAddedToGroupWithResult(result, owner, groupID, buddies, time);
        // Members enter the list only on success. The chat side has already been given the same
        // buddies together with the result.
        if (result == 0 && m_userListEvents)
            m_userListEvents->addUsersWithBuddies(buddies, groupID);
    });
}

void VMIMMsgSinkWrapper::onRemovedFromGroup(int32_t result, const std::string& owner, const std::string& groupID,
                                            const std::string& buddyID, base::Date time)
{
    onMain([this, result, owner, groupID, buddyID, time] {
        tellFacade([&groupID](VMMessengerAdapter& facade) { facade.groupChatChanged(groupID); });
        if (m_chatUIEvents)
            m_chatUIEvents->userRemovedFromGroupWithResult(result, owner, groupID, buddyID, time);
        // The list takes the member first and the group second, the reverse of the chat call
        // above; both are strings.
        if (result == 0 && m_userListEvents)
            m_userListEvents->removeUserWithJID(buddyID, groupID);
    });
}

void VMIMMsgSinkWrapper::onGroupInfoChangedWithId(const std::string& groupID)
{
    // Without an ID there is no group to look up, so the event is dropped before even the facade
    // hears of it.
    if (groupID.empty())
        return;
    onMain([this, groupID] {
        tellFacade([&groupID](VMMessengerAdapter& facade) { facade.groupChatChanged(groupID); });
        // The list handles this as an ordinary session update, with the group ID as the session
        // ID, and here it runs before the chat side.
        if (m_userListEvents)
            m_userListEvents->onChatSessionUpdatedWithSessionId(groupID);
        if (m_chatUIEvents)
            m_chatUIEvents->groupInfoChangedWithID(groupID);
    });
}

// ---- Sessions, messages and calls ----

void VMIMMsgSinkWrapper::onChatSessionListUpdated()
{
    // Session events reach the buddy list only, and the facade is not told: it is contact and
    // group chat changes that outdate its lists.
    onMain([this] {
        if (m_userListEvents)
            m_userListEvents->onChatSessionListUpdated();
    });
}

void VMIMMsgSinkWrapper::onChatSessionUpdatedWithId(const std::string& sessionID)
{
    onMain([this, sessionID] {
        if (m_userListEvents)
            m_userListEvents->onChatSessionUpdatedWithSessionId(sessionID);
    });
}

void VMIMMsgSinkWrapper::onMessageSentConfirm(const std::string& sessionID, const std::string& messageID,
                                              uint32_t result)
{
    // The chat side gets the result for failed sends as well as successful ones and has to tell
    // them apart itself.
    onMain([this, sessionID, messageID, result] {
        if (m_chatUIEvents)
            m_chatUIEvents->onIMMessageSent(sessionID, messageID, result);
    });
}

void VMIMMsgSinkWrapper::onMessageRecieved(const std::string& sessionID, const std::string& senderID,
                                           const std::string& messageID)
{
    // The three IDs are all strings and keep the order session, sender, message on the way
    // through; a mix-up would compile.
    onMain([this, sessionID, senderID, messageID] {
        if (m_chatUIEvents)
            m_chatUIEvents->onMessageRecieved(sessionID, senderID, messageID);
    });
}

void VMIMMsgSinkWrapper::onSystemMessageReceive(const std::shared_ptr<VMMessageAdapter>& message)
{
    // The captured pointer shares ownership, so the message stays alive until the work has run.
    onMain([this, message] {
        if (m_chatUIEvents)
            m_chatUIEvents->systemMessageReceived(message);
    });
}

void VMIMMsgSinkWrapper::onInputStateChanged(const std::string& sessionID, uint32_t status)
{
    onMain([this, sessionID, status] {
        if (m_chatUIEvents)
            m_chatUIEvents->inputStatusChangedWithSessionId(sessionID, status);
    });
}

void VMIMMsgSinkWrapper::onCallReceived(const std::string& /*sessionID*/, const std::string& /*senderID*/,
                                        const std::shared_ptr<VPInvitationItemAdapter>& invitationItem)
{
    // Neither event object takes part: the invitation goes out as a global notification carrying
    // only the item, which holds the shared pointer until it is delivered. The bridge itself is
    // not captured because nothing of it is used.
    onMain([invitationItem] { VPPTSinkEventHandler::notifyObject("Noti_IMCmd_Invitation", base::Value(invitationItem)); });
}

void VMIMMsgSinkWrapper::onHistoryReqComplete(const std::string& requestID, const std::string& sessionID,
                                              int32_t count, int32_t errCode)
{
    // An answer that cannot be matched to both a request and a session is dropped, whatever its
    // error code.
    if (sessionID.empty() || requestID.empty())
        return;
    onMain([this, requestID, sessionID, count, errCode] {
        // A failed sync is posted too, so receivers must read "errorCode" before relying on
        // "count".
        post("kIM_SyncHistoryMessages_back",
             { { "requestID", requestID }, { "sessionID", sessionID }, { "count", count }, { "errorCode", errCode } });
    });
}

void VMIMMsgSinkWrapper::onE2EMessageStateUpdate(const std::string& messageID, const std::string& sessionID,
                                                 uint32_t newState)
{
    // The message ID comes before the session ID here, unlike in the sent and received events
    // above.
    onMain([this, messageID, sessionID, newState] {
        if (m_chatUIEvents)
            m_chatUIEvents->onE2EMessageStateUpdate(messageID, sessionID, newState);
    });
}

void VMIMMsgSinkWrapper::onE2ESessionStateUpdate(const std::string& sessionID, uint32_t newState)
{
    onMain([this, sessionID, newState] {
        if (m_chatUIEvents)
            m_chatUIEvents->onE2ESessionStateUpdate(sessionID, newState);
    });
}
