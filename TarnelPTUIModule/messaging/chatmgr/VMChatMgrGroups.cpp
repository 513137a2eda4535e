/*
 * Passes changes to contacts, groups, encryption states and files on to the views that show them,
 * and changes of the notification settings to the login controller. Handlers for a single session
 * share one route: a popped-out chat for that session takes the event, otherwise the chat window
 * gets it, and with neither it is dropped. A contact change is different, since the same person
 * can appear in several places at once. The last part holds the callbacks of the settings helper,
 * which also refresh the cached mute flag and the group setting of open chats.
 */
#include "messaging/VMChatMgr.h"

#include "chatlists/VMFileSharingWindowController.h"
#include "chatlists/VMUserProfileMgr.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatSingleChatWindow.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "messaging/VPFriend.h"
#include "settings/VMNotificationSettingHelper.h"
#include "signin/VPLoginWindowController.h"

// A contact changed: its profile card, the chat window, the group chats it
// is in or its own popped-out chat, and the file-sharing window.
void VMChatMgr::updateUserInfoById(const std::string& jid, bool isOnlyPreseceChanged)
{
    auto facade = ptmanagers::messengerAdapter();
    if (jid.empty() || !facade)
        return;
    // The contact is read afresh from the facade, so the views below get its current data; an
    // unknown contact ends the update here.
    auto buddy = facade->getBuddyByJID(jid);
    auto user = buddy ? VPFriend::initWithBuddy(buddy) : nullptr;
    if (!user)
        return;
    if (m_userProfileMgr)
        m_userProfileMgr->try2UpdateProfileInfo(user);
    if (m_chatWindowController)
        m_chatWindowController->updateUserInfo(user, isOnlyPreseceChanged);
    forEachSingleChatViewController([&](VMChatViewController& controller) {
        // Every popped-out group chat is told, with no membership test here. A one-to-one chat has
        // the contact's JID as its session ID, so comparing the two picks out the contact's own
        // chat, and a contact without a JID matches none.
        if (controller.isGroupChat()) {
            controller.updateGroupUser(user, isOnlyPreseceChanged);
        } else if (user->JID() && controller.sessionId() == *user->JID()) {
            controller.updateSingleChatUI();
            controller.updateHeaderInfoWithFriendInfo(user);
        }
    });
    if (VMFileSharingWindowController* sharing = VMFileSharingWindowController::defaultWindowController())
        sharing->updateUserInfo(user);
}

void VMChatMgr::updateGroupWithId(const std::string& groupID)
{
    // A popped-out view holds one chat and needs no ID, whereas the chat window has to be told
    // which session to refresh.
    if (auto controller = singleChatViewController(groupID))
        controller->updateUI();
    else if (m_chatWindowController)
        m_chatWindowController->updateUIWithSessionID(groupID);
}

void VMChatMgr::showGroupChatWindowWithId(const std::string& groupID, const std::string& owner, base::Date,
                                          const std::string& requestID, int32_t result)
{
    // The date goes unused, and the result is passed on untested, so a failed creation reaches the
    // chat window as well as a successful one. The popped-out chats are not consulted.
    if (m_chatWindowController)
        m_chatWindowController->addCreatedGroupSession(groupID, requestID, owner, result);
}

void VMChatMgr::groupDeletedWithId(const std::string& groupID)
{
    // The popped-out chat is looked up by its window here, since the whole window goes away and
    // not just the content of its view.
    if (getSigleChatWindowController(groupID))
        removeSingleChatWithID(groupID);
    else if (m_chatWindowController)
        m_chatWindowController->removeSession(groupID, 2);
}

void VMChatMgr::changeGroupChatNameWithId(const std::string& groupID, const std::string& newName)
{
    // An empty name is ignored, so the title on screen stays as it was.
    if (newName.empty())
        return;
    if (auto single = getSigleChatWindowController(groupID))
        single->changeGroupChatName(newName);
    else if (m_chatWindowController)
        m_chatWindowController->changeGroupChatNameWithId(groupID, newName);
}

void VMChatMgr::userAddedToGroupWithId(const std::string& groupID, const BuddyList& buddies)
{
    // One lookup serves the whole list, because all the buddies join the same group.
    auto controller = singleChatViewController(groupID);
    for (const auto& buddy : buddies) {
        auto user = buddy ? VPFriend::initWithBuddy(buddy) : nullptr;
        // A null or unusable entry is skipped without giving up the rest of the list.
        if (!user)
            continue;
        if (controller)
            controller->addGroupUser(user);
        else if (m_chatWindowController)
            m_chatWindowController->addGroupUser(user, groupID);
    }
}

// Only the user's own removal from a group that is not on screen removes
// the chat; a group the chat window shows keeps it, with its members updated.
void VMChatMgr::userRemoveFromGroupWithId(const std::string& groupID, const std::string& buddyID, const std::string&)
{
    if (groupID.empty() || buddyID.empty())
        return;
    // A popped-out chat stays open even when the user is the one removed; it just loses that
    // member.
    if (auto controller = singleChatViewController(groupID)) {
        controller->removeGroupUser(buddyID);
        return;
    }
    if (!m_chatWindowController)
        return;
    const bool removedMe = buddyID == getMyJID();
    // With group A on screen, the user's removal from A updates its members, while their removal
    // from B goes on to drop B. Another person's removal from B stops here too.
    if (!removedMe || m_chatWindowController->currentSessionID() == groupID) {
        m_chatWindowController->removeGroupUser(buddyID, groupID);
        return;
    }
    m_chatWindowController->removeSession(groupID, 2);
    // The panel is told separately from the chat window, so both have to drop the session to stay
    // in step.
    if (VMPTIMContentViewController* panel = getIMViewController())
        panel->removeChatSession(groupID);
}

void VMChatMgr::onFTSend(const std::string& messageID, const std::string& sessionID, uint32_t result)
{
    if (auto controller = singleChatViewController(sessionID))
        controller->fileUplaodedWithMessageID(messageID, result);
    else if (m_chatWindowController)
        m_chatWindowController->fileUplaodedWithMessageID(messageID, sessionID, result);
}

void VMChatMgr::onE2EMessageStateUpdate(const std::string& messageID, const std::string& sessionID, uint32_t newState)
{
    // The new state is passed on as it is, with no interpretation here; the same holds for the
    // session-wide state below.
    if (auto controller = singleChatViewController(sessionID))
        controller->updateE2EMessageStatus(messageID, newState);
    else if (m_chatWindowController)
        m_chatWindowController->onE2EMessageStateUpdate(messageID, sessionID, newState);
}

void VMChatMgr::onE2ESessionStateUpdate(const std::string& sessionID, uint32_t newState)
{
    if (auto controller = singleChatViewController(sessionID))
        controller->updateE2EStatus(newState);
    else if (m_chatWindowController)
        m_chatWindowController->onE2ESessionStateUpdate(sessionID, newState);
}

void VMChatMgr::onPublicRoomSearchBackWithCount(uint32_t count, uint32_t fromIndex)
{
    // A room search belongs to no session, so there is no popped-out chat to look for.
    if (m_chatWindowController)
        m_chatWindowController->onPublicRoomSearchBackWithCount(count, fromIndex);
}

void VMChatMgr::onQuerySessionFilesResponse(const std::string& sessionID, const std::string& requestID, int32_t result,
                                            const IDs& fileIDs, int64_t timeStamp)
{
    // This reply goes to the window controller, not to the chat view as in the handlers above. The
    // single window gets no session ID, as it holds one chat.
    if (auto single = getSigleChatWindowController(sessionID))
        single->onQueryFilesResponse(requestID, result, fileIDs, timeStamp);
    else if (m_chatWindowController)
        m_chatWindowController->onQuerySessionFilesResponse(sessionID, requestID, result, fileIDs, timeStamp);
}

void VMChatMgr::onQueryFilesSharedWithMeResponse(const std::string& requestID, int32_t result, const IDs& fileIDs,
                                                 int64_t timeStamp)
{
    // Files shared with the user are not tied to one chat, so the popped-out windows are left out.
    if (m_chatWindowController)
        m_chatWindowController->onQueryFilesSharedWithMeResponse(requestID, result, fileIDs, timeStamp);
}

// ---- What the notification settings helper tells its delegate ----

void VMChatMgr::DNDSettingsUpdated()
{
    if (auto login = ptmanagers::loginController())
        login->dndScheduleSettingChanged();
}

void VMChatMgr::globalNotificationSettingChanged()
{
    if (auto login = ptmanagers::loginController())
        login->generalNotificationSettingChanged();
}

void VMChatMgr::inCallNotificationSettingUpdated()
{
    if (auto login = ptmanagers::loginController())
        login->inCallNotificationSettingChanged();
    // Cached because alertIncomingMessage tests it for incoming messages. Without a helper it
    // becomes false, which lets bubbles show during calls.
    m_muteNotification = m_notifySettingHelper && m_notifySettingHelper->getNotificationStatusInCall();
}

void VMChatMgr::snoozeSettingsUpdated()
{
    auto login = ptmanagers::loginController();
    // The duration has to come from the helper, so without one the login controller is not told at
    // all.
    if (login && m_notifySettingHelper)
        login->snoozeDurationSettingChanged(m_notifySettingHelper->getNotDisturbSettingDuration());
}

void VMChatMgr::groupNotificationSettingUpdated()
{
    if (auto login = ptmanagers::loginController())
        login->groupNotificationSettingChanged();
    // The open chats follow at once, through the loop in updateUserDistrubStatus.
    updateUserDistrubStatus();
}

// The helper's group types are one higher than the view's values.
void VMChatMgr::updateUserDistrubStatus()
{
    // Stands before the checks below, so the session list is refreshed even when the facade or the
    // helper is missing.
    refreshSessionListThroughBridge();
    auto facade = ptmanagers::messengerAdapter();
    if (!facade || !m_notifySettingHelper)
        return;
    // A missing session list is treated as an empty one.
    for (const auto& session : facade->getChatSessions().value_or(std::vector<std::shared_ptr<VMMessageSessionAdapter>> {})) {
        if (!session || !session->isGroup())
            continue;
        auto group = session->getSessionGroup();
        // A group without an ID is still looked up, under an empty string.
        const std::string groupID = group && group->getGroupID() ? *group->getGroupID() : std::string();
        const int64_t type = m_notifySettingHelper->getGroupNotifySettingType(groupID);
        // A helper type of 1 reaches the view as 0, and 3 as 2. A group with no chat view is
        // passed over.
        if (auto controller = getChatViewControllerBySessionId(session->getSessionID().value_or(std::string())))
            controller->onGroupNotificationChanged(type - 1);
    }
}
