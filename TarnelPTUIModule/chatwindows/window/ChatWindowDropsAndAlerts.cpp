// The chat window's list rows taking dropped files, a group the user just
// created taking its place, a contact picked in the contact search popup,
// and the removed-from-group sheet.
#include "chatwindows/VMChatWindowController.h"

#include "chatwindows/sessionlist/SessionListItems.h"

#include "chatlists/VMChatAlertWindowController.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/DraggingInfo.h"
#include "ui/Window.h"

using chatwindows::itemOf;

namespace {

// The lists a dropped row may belong to.
constexpr int64_t kDropOnChatsRow = 0;
constexpr int64_t kDropOnGroupsRow = 1;

// The node of that very item among the root's rows.
ui::TreeNodeRef dropsNodeWithItem(const ui::TreeNodeRef& root, const void* item)
{
    if (!root || !item)
        return nullptr;
    for (const auto& node : root->childNodes())
        if (itemOf(node).get() == item)
            return node;
    return nullptr;
}

} // namespace

bool VMChatWindowController::performDragOperation(const base::Value& info, const base::Value& additionalInfo)
{
    const base::Dictionary* additional = additionalInfo.dictionary();
    const base::Value* type = additional ? additional->find("type") : nullptr;
    const base::Value* row = additional ? additional->find("info") : nullptr;
    if (!type || !row)
        return false;
    const int64_t list = type->longLongValue();
    if (list != kDropOnChatsRow && list != kDropOnGroupsRow)
        return true;
    auto item = row->objectAs<VMChatTabItemInfo>();
    NodeRef node = dropsNodeWithItem(list == kDropOnChatsRow ? getChatsNode() : getGroupsNode(), item.get());
    if (!node)
        return true;
    selectNode(node);
    auto* dragging = static_cast<ui::DraggingInfo*>(info.rawPointer());
    if (auto controller = getChatController(item->sessionID().value_or("")); controller && dragging)
        controller->performDragOperation(*dragging, nullptr);
    return true;
}

void VMChatWindowController::addCreatedGroupSession(const std::string& groupID, const std::string& requestID,
                                                    const std::string& creator, int32_t result)
{
    if (result != 0) {
        updateMucChatWithSessionID(groupID, requestID, result);
        return;
    }
    auto controller = getChatController(groupID);
    if (controller && !getNodeFromChatList(groupID)) {
        addTabInChatListForController(controller);
    } else if (!controller && !updateMucChatWithSessionID(groupID, requestID, result)) {
        auto messenger = ptmanagers::messengerAdapter();
        const std::string me = messenger ? messenger->getMySelfJID() : std::string();
        addSession(groupID, !me.empty() && creator == me);
    }
    addSessionToGroupListByOreder(groupID, true);
}

void VMChatWindowController::showBeRemovedAlert()
{
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    if (!alert)
        return;
    // Setting the kind closes an alert still shown, delegate and all: the delegate comes after.
    alert->setAlertType(VMChatAlertWindowController::kRemovedFromGroup);
    alert->setDelegate(this);
    alert->updateUI();
    auto chatWindow = isWindowLoaded() ? window() : nullptr;
    if (chatWindow && alert->window())
        chatWindow->beginSheet(alert->window());
}

// The user confirmed leaving the current group, or having been removed from
// it: the chat goes from the main window's chats and from this window.
void VMChatWindowController::onAlertConfirmed(const base::Object* sender)
{
    const auto* alert = dynamic_cast<const VMChatAlertWindowController*>(sender);
    if (!alert || !currentViewController())
        return;
    const int64_t type = alert->alertType();
    if (type != VMChatAlertWindowController::kLeaveGroup && type != VMChatAlertWindowController::kRemovedFromGroup)
        return;
    const std::string sessionID = currentSessionID();
    auto manager = ptmanagers::chatMgr();
    if (VMPTIMContentViewController* panel = manager ? manager->getIMViewController() : nullptr)
        panel->removeChatSession(sessionID);
    removeSession(sessionID, 2);
}

void VMChatWindowController::selectUserInSearchList(const base::Dictionary& user)
{
    if (currentSessionID() == kAddChat) {
        if (auto controller = getChatController(kAddChat))
            controller->selectUserInSearchList(user);
        return;
    }
    if (m_invitedContacts)
        m_invitedContacts->replaceRangeWithInvitee(m_keyRange, user);
    closeSearchListWindow();
}
