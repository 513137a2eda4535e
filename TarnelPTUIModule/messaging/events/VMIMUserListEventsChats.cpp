/*
 * Turns the messenger's chat sessions into rows for the content panel's chat list and relays group
 * chat events to it. A list update is scheduled, then updateChatSessionList collects one row per
 * usable session through rowForSession, which picks a name, a preview line and a time. A change to
 * a single session takes a shorter path that builds its own row and updates just that entry. Group
 * creation and deletion are acted on only when their result is 0.
 */
#include "messaging/VMIMUserListEvents.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "business/MessageStyleRecords.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "messaging/events/ChatPreview.h"
#include "messaging/events/ContactEventsAccess.h"

using namespace contact_events;

namespace {

using MessageRef = std::shared_ptr<VMMessageAdapter>;

// 1 for an unread mention of me, else 2 for one of everybody, else 0.
uint64_t mentionTypeOf(VMMessageSessionAdapter& session)
{
    if (session.hasUnreadMessageAtMe())
        return 1;
    return session.hasUnreadMessageAtAll() ? 2 : 0;
}

// The message body with its styled ranges shown as emoji codes. The styles
// of an end-to-end message count only once it is readable (states 7 and 2).
std::string previewBody(const VMMessageAdapter& message)
{
    const std::string body = message.m_msgBody.value_or("");
    // The cast is unchecked, so a non-null m_extention has to point to a MessageExtension_s.
    const auto* extension = static_cast<const MessageExtension_s*>(message.m_extention);
    // An encrypted message in state 3, for example, gets its raw body with no styles applied,
    // while an unencrypted one is styled in any state.
    const bool readable = !message.isE2EMessage || message.m_msgState == 7 || message.m_msgState == 2;
    if (!extension || !readable)
        return body;
    return chat_preview::applyStyleItems(body, extension->styleItems);
}

std::optional<std::string> localizedLabel(int32_t type)
{
    // A type without a label key gives no value, which lets the callers fall back to other text.
    auto key = chat_preview::labelKeyForType(type);
    return key ? std::optional(VPBundleHelper::localizedString(*key)) : std::nullopt;
}

// The group chat's line: the body of a system message, else "<sender>: <label or body>".
std::string groupPreviewLine(VMMessengerAdapter& adapter, const VMMessageAdapter& message)
{
    if (message.isSystemMessage())
        return message.m_msgBody.value_or("");
    std::string sender = message.m_senderName.value_or("");
    // The sender falls back from the name in the message to the buddy's email, and then to
    // nothing. With the body "hello" the line reads "Ann: hello" for a named sender and ": hello"
    // if neither is found.
    if (sender.empty()) {
        auto buddy = adapter.getBuddyByJID(message.m_senderID);
        sender = buddy ? buddy->m_email.value_or("") : std::string();
    }
    // A label replaces the body. Call types and types 70 and 71 get no special handling here,
    // unlike in personPreviewLine.
    const std::string what = localizedLabel(message.m_msgType).value_or(previewBody(message));
    return base::stringWithFormat("%@: %@", { sender, what });
}

// The one-to-one chat's line; nil for types 70 and 71.
std::optional<std::string> personPreviewLine(const VMMessageAdapter& message)
{
    const int32_t type = message.m_msgType;
    if (type == 70 || type == 71)
        return std::nullopt;
    // The order decides the text: a label comes first, then the call wording, and the body only
    // for types that have neither.
    if (auto label = localizedLabel(type))
        return label;
    if (auto call = chat_preview::callKeyForType(type))
        return VPBundleHelper::localizedString(*call);
    return previewBody(message);
}

std::shared_ptr<VPFriend> groupRow(VMMessengerAdapter& adapter, VMMessageSessionAdapter& session)
{
    // The session ID serves as both JID and friend ID of the row, so a session without one cannot
    // be listed.
    const std::optional<std::string>& sessionID = session.getSessionID();
    if (!sessionID || sessionID->empty())
        return nullptr;
    std::string name = session.getSessionTitle().value_or("");
    // An untitled session borrows the screen name of the buddy stored under the session ID.
    // Without such a buddy there is no row; with one that lacks a screen name the row has an empty
    // name.
    if (name.empty()) {
        auto buddy = adapter.getBuddyByJID(sessionID);
        if (!buddy)
            return nullptr;
        name = buddy->m_screenName.value_or("");
    }
    auto row = VPFriend::init();
    row->setJID(sessionID);
    row->setFriendId(sessionID);
    row->setFriendName(name);
    row->setIsGroup(true);
    row->setMentionType(mentionTypeOf(session));
    return row;
}

} // namespace

void VMIMUserListEvents::onChatSessionListUpdated()
{
    // Bursts of session events end in one rebuild. Code that needs the list at once calls
    // updateChatSessionList directly.
    schedule("updateChatSessionList", &VMIMUserListEvents::updateChatSessionList);
}

void VMIMUserListEvents::updateChatSessionList()
{
    // No value means there is no messenger, and the panel keeps what it shows. An empty list is a
    // real result and is passed on.
    auto rows = getFriendInfoListFromChatSessions();
    if (!rows)
        return;
    if (auto* content = panel())
        content->updateHistoryChatList(*rows);
}

VMIMUserListEvents::FriendRef VMIMUserListEvents::rowForSession(VMMessageSessionAdapter& session)
{
    // Group sessions use the adapter without a test, so the caller has to make sure a messenger
    // exists, as getFriendInfoListFromChatSessions does before its loop.
    auto adapter = ptmanagers::messengerAdapter();
    const MessageRef message = session.getLastMessage();
    FriendRef row;
    if (session.isGroup()) {
        row = groupRow(*adapter, session);
        if (row)
            row->setCustomMessage(message ? groupPreviewLine(*adapter, *message) : std::string());
    } else {
        row = VPFriend::initWithBuddy(session.getSessionBuddy());
        // A chat without any message gets an empty preview, whereas a last message of type 70 or
        // 71 gives no preview value at all.
        if (row)
            row->setCustomMessage(message ? personPreviewLine(*message) : std::optional<std::string>(""));
    }
    if (row)
        row->setTime(message ? message->m_timeStamp : std::nullopt);
    return row;
}

std::optional<VMIMUserListEvents::FriendList> VMIMUserListEvents::getFriendInfoListFromChatSessions()
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return std::nullopt;
    FriendList rows;
    // Rows keep the order of the sessions. A null session, or one for which rowForSession finds no
    // ID, name or buddy to use, leaves no gap.
    for (const auto& session : adapter->getChatSessions().value_or(std::vector<std::shared_ptr<VMMessageSessionAdapter>> {})) {
        if (!session)
            continue;
        if (auto row = rowForSession(*session))
            rows.push_back(std::move(row));
    }
    return rows;
}

void VMIMUserListEvents::updateChatsListLastMessage()
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!adapter)
        return;
    IDs sessionIDs;
    const auto sessions = adapter->getChatSessions().value_or(std::vector<std::shared_ptr<VMMessageSessionAdapter>> {});
    // The limit counts positions, not collected IDs: a null session or one without an ID among the
    // first kLastMessageSessions uses up its place, and no later session fills it.
    for (size_t i = 0; i < sessions.size() && i < kLastMessageSessions; ++i) {
        // The conditional makes a temporary optional, which the const reference keeps alive until
        // the end of this pass.
        const auto& sessionID = sessions[i] ? sessions[i]->getSessionID() : std::nullopt;
        if (sessionID && !sessionID->empty())
            sessionIDs.push_back(*sessionID);
    }
    if (!sessionIDs.empty())
        adapter->searchSessionLastMessageCtx(sessionIDs);
}

void VMIMUserListEvents::onChatSessionUpdatedWithSessionId(const std::string& sessionID)
{
    auto adapter = ptmanagers::messengerAdapter();
    auto session = adapter ? adapter->getSessionByID(sessionID) : nullptr;
    if (!session)
        return;
    VMPTIMContentViewController* content = panel();
    // The panel hears of the change before the message is looked up, so this also happens for a
    // session that has no message yet.
    if (content)
        content->onChatSessionUpdatedWithSessionId(sessionID);
    const MessageRef message = session->getLastMessage();
    if (!message)
        return;
    auto row = VPFriend::init();
    row->setJID(sessionID);
    row->setFriendId(sessionID);
    row->setFriendName(session->getSessionTitle());
    // This row takes the message body as it is, without the sender, label or emoji codes that the
    // full list adds.
    row->setCustomMessage(message->m_msgBody);
    row->setTime(message->m_timeStamp);
    if (session->isGroup())
        row->setMentionType(mentionTypeOf(*session));
    // The pointer is tested again because the row is built whether or not there is a panel.
    if (content)
        content->updateHistoryChat(row);
}

// ---- Group chats ----

void VMIMUserListEvents::onGroupChatCreatedWithResult(int32_t result, const std::string& groupId,
                                                      const std::string& creatorId)
{
    if (result != 0)
        return;
    if (auto* content = panel())
        content->groupCreatedWithGroupId(groupId, creatorId);
    // A new group is saved to the contacts only if it is a room and the user created it. For a
    // group made by somebody else the work ends with the panel call above.
    auto adapter = ptmanagers::messengerAdapter();
    auto group = adapter ? adapter->getGroupByID(groupId) : nullptr;
    if (!group || !group->isRoom() || !adapter->isMyJID(creatorId))
        return;
    // This call makes its own tests of the connection and of group ownership before it sets the
    // flag.
    setSavedToContactFlagForGroupOwner(groupId, true);
    if (auto* content = panel())
        content->saveOrRemoveGroup(groupId, true);
}

void VMIMUserListEvents::onGroupDeletedWithResult(int32_t result, const std::optional<std::string>& /*owner*/,
                                                  const std::string& groupId, base::Date /*time*/)
{
    // A failed deletion leaves the group in the panel. The owner and the time play no part in the
    // decision.
    if (result != 0)
        return;
    if (auto* content = panel())
        content->saveOrRemoveGroup(groupId, false);
}

void VMIMUserListEvents::changeGroupNameWithSessionID(const std::string& sessionID, const std::string& newName)
{
    if (auto* content = panel())
        content->changeGroupNameWithSessionID(sessionID, newName);
}

void VMIMUserListEvents::removeUserWithJID(const std::string& jid, const std::string& sessionID)
{
    if (auto* content = panel())
        content->removeUserWithJID(jid, sessionID);
}

void VMIMUserListEvents::addUsersWithBuddies(const BuddyList& buddies, const std::string& sessionID)
{
    if (auto* content = panel())
        content->addUsersWithBuddies(buddies, sessionID);
}
