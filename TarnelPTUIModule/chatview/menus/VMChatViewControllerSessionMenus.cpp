// The session menus: the header's More menu and the chat list row's menu of
// the session, built together with the same items (the row menu alone offers
// the video meeting), and their mark-all-read item.
#include "chatview/VMChatViewController.h"

#include <algorithm>

#include "chatlists/GroupNotifySettingMenu.h"
#include "chatview/menus/MenuItems.h"
#include "chatview/pane/PaneText.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "ui/BindAction.h"

using namespace chat_menus;

namespace {

// Call statuses during which no meeting can be started from a chat.
bool isInCall(uint32_t status) { return status == 1 || status == 2; }

// Closes the menu if it is open before replacing it; afterwards the reference holds a new, empty
// menu.
void cancelAndDrop(ui::MenuRef& menu)
{
    if (menu)
        menu->cancelTracking();
    menu = ui::Menu::create();
}

} // namespace

// Rebuilds both menus from nothing, so earlier references to them go stale. Without a session the
// old menus stay untouched.
void VMChatViewController::initMenu()
{
    auto session = getChatSession();
    if (!session)
        return;
    auto group = session->getSessionGroup();
    cancelAndDrop(m_moreMenu);
    // The outgoing menu is detached first, so that it no longer reports to the pane while it is
    // cancelled.
    if (m_myMenu)
        m_myMenu->setDelegate(nullptr);
    cancelAndDrop(m_myMenu);
    m_myMenu->setDelegate(asDelegate<ui::MenuDelegate>());
    m_groupNotifyMenus.clear();
    // This short menu returns early and so has neither meeting items nor mark-all-read.
    if (!session->isGroup() && (m_isBlocked || m_isRobot)) {
        addBlockedOrRobotSessionItems();
        return;
    }
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    // Without the app helper the status counts as 0, not in a call, and the meeting items are
    // shown.
    if (!isInCall(app ? app->getCallStatus() : 0)) {
        addSessionItem("Start a meeting with video", kMeetingWithVideoTag, true);
        addSessionItem("Start a meeting without video", kMeetingWithoutVideoTag);
        addSessionSeparator();
    }
    if (!session->isGroup())
        addOneToOneSessionItems();
    else if (group)
        addGroupSessionItems(*group);
    else
        addSessionItem("Clear History", kClearHistoryTag);
    // Has to come last, because it finds its place by the meeting item and needs items after it.
    updateMarkAllMsgReadMenuItem();
}

// Each call rebuilds both menus, so the items reflect the session's current state.
const ui::MenuRef& VMChatViewController::getMyMenu()
{
    initMenu();
    return m_myMenu;
}

// A menu item can belong to one menu only, so the More menu gets a copy and the row menu the
// original.
void VMChatViewController::addSessionItem(const char* key, long tag, bool rowMenuOnly)
{
    auto item = ui::MenuItem::create(chat_pane::text(key));
    item->setTag(tag);
    ui::bindAction(item, self<VMChatViewController>(), &VMChatViewController::onMoreMenuClicked, "onMoreMenuClicked:");
    if (!rowMenuOnly)
        m_moreMenu->addItem(copyOfItem(*item));
    m_myMenu->addItem(item);
}

void VMChatViewController::addSessionSeparator()
{
    m_moreMenu->addItem(ui::MenuItem::separatorItem());
    m_myMenu->addItem(ui::MenuItem::separatorItem());
}

// A robot offers only its block item; a blocked person also the contact items.
void VMChatViewController::addBlockedOrRobotSessionItems()
{
    auto adapter = ptmanagers::messengerAdapter();
    if (m_isBlocked && !m_isRobot && adapter && adapter->canRemoveBuddy(m_sessionId)) {
        addSessionSeparator();
        addSessionItem("Delete Contact", kDeleteContactTag);
    }
    // A missing adapter counts as not a contact: the add item appears, while the delete item above
    // does not.
    if (!m_isRobot && !(adapter && adapter->isMyContact(m_sessionId)))
        addSessionItem("Add to Contacts List", kAddContactTag);
    addSessionItem(m_isBlocked ? "Unblock Contact" : "Block Contact", kBlockTag);
}

void VMChatViewController::addGroupSessionItems(VMSessionGroupAdapter& group)
{
    // Each menu needs its own notification submenu, since a submenu cannot hang under two items at
    // once.
    for (const auto& menu : { m_moreMenu, m_myMenu }) {
        auto notifications = GroupNotifySettingMenu::create();
        notifications->setGroupId(group.m_gID.value_or(""));
        auto item = ui::MenuItem::create(chat_pane::text("LN_Notifications_Label_19895"));
        item->setTag(kNotificationsTag);
        item->setSubmenu(notifications->menu());
        menu->addItem(item);
        // Holds on to the object behind the submenu until initMenu clears the list.
        m_groupNotifyMenus.push_back(notifications);
    }
    // A channel's settings are the chat's, a group's the group's.
    addSessionItem(group.isRoom() ? "Chat Settings" : "Group Settings", kSettingsTag);
    const std::string me = getMyJID();
    // The owner counts as an admin even when absent from the admin list.
    const bool admin = std::find(group.m_gAdmins.begin(), group.m_gAdmins.end(), me) != group.m_gAdmins.end()
        || group.getGroupOwner() == me;
    // Both titles carry the same tag, so the click handler receives the same command tag for
    // either.
    addSessionItem(admin ? "Edit Members" : "Invite others", kMembersTag);
    addSessionSeparator();
    addSessionItem("Chat History", kChatHistoryTag);
    if (admin)
        addSessionItem("LN_Assign_ANewAmdin_42604", kAssignAdminTag);
    addSessionItem(group.isRoom() ? "Leave Group" : "Leave Chat", kLeaveTag);
}

void VMChatViewController::addOneToOneSessionItems()
{
    auto adapter = ptmanagers::messengerAdapter();
    addSessionItem("Invite others", kMembersTag);
    addSessionSeparator();
    addSessionItem("Chat History", kChatHistoryTag);
    if (adapter && adapter->canRemoveBuddy(m_sessionId)) {
        addSessionSeparator();
        addSessionItem("Delete Contact", kDeleteContactTag);
    }
    addSessionSeparator();
    if (!(adapter && adapter->isMyContact(m_sessionId)))
        addSessionItem("Add to Contacts List", kAddContactTag);
    addSessionItem("Block Contact", kBlockTag);
}

// Adds or removes the item in menus already built, so it can also follow a change of the unread
// counts without a full rebuild.
void VMChatViewController::updateMarkAllMsgReadMenuItem()
{
    auto session = getChatSession();
    if (!session || !m_moreMenu || !m_myMenu)
        return;
    const ui::MenuRef menus[] = { m_moreMenu, m_myMenu };
    if (session->getMarkedUnreadMsgCount() == 0 && session->getUnreadMessageCount() == 0) {
        for (const auto& menu : menus) {
            const long index = menu->indexOfItemWithTag(kMarkAllReadTag);
            if (index >= 0 && index + 1 < menu->numberOfItems()) {
                // The separator after the item goes first; removing the item first would shift the
                // separator's index.
                menu->removeItemAtIndex(index + 1);
                menu->removeItemAtIndex(index);
            }
        }
        return;
    }
    for (const auto& menu : menus) {
        const long after = menu->indexOfItemWithTag(kMeetingWithoutVideoTag);
        // Skips a menu that has the item already, has no meeting items (as during a call), or has
        // nothing after the meeting separator.
        if (menu->itemWithTag(kMarkAllReadTag) || after < 0 || menu->numberOfItems() <= after + 2)
            continue;
        auto item = ui::MenuItem::create(chat_pane::text("LN_Mark_As_Read_14489"));
        item->setTag(kMarkAllReadTag);
        ui::bindAction(item, self<VMChatViewController>(), &VMChatViewController::onMenuMarkAllRead, "onMenuMarkAllRead:");
        // Both go in at the same index, so the item ends up above its separator. In the row menu
        // the meeting item is at 1: the separator enters at 3, then the item at 3 pushes it to 4.
        // In the More menu, where it is at 0, the index is 2.
        menu->insertItem(ui::MenuItem::separatorItem(), after + 2);
        menu->insertItem(item, after + 2);
    }
}

void VMChatViewController::menuWillOpen(ui::Menu& /*menu*/) { menuWillOpen(); }
