// Inviting, the group settings page and its flags, the picture of a message's
// sender, the file choosers' limit and adding the one-to-one partner to the
// user's contacts.
#include <string>
#include <vector>

#include "VCommonUI/VMChatPaneControls.h"
#include "chatview/VMChatViewController.h"
#include "chatview/members/MembersSupport.h"
#include "chatview/pane/PaneText.h"
#include "chatwindows/VMChatEditingViewController.h"
#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VMBuddyAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPAvatarLoader.h"
#include "core/VPLoader.h"
#include "mainwindow/VPMainWindowController.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/OpenPanel.h"
#include "ui/TabView.h"

using chat_members::messenger;

namespace {

constexpr long kSettingsPage = 2;
constexpr const char* kRebuildMenu = "initMenu";
constexpr double kRebuildMenuDelay = 1.0;

} // namespace

// ---- Inviting and the More menu ----

void VMChatViewController::inviteOther()
{
    if (!isGroupChat()) {
        onInvite();
        return;
    }
    auto session = getChatSession();
    auto group = session ? session->getSessionGroup() : nullptr;
    VMPTIMContentViewController* panel = getIMViewController();
    if (!group || !panel)
        return;
    VMPTIMContentViewController::FriendList friends;
    for (const auto& member : m_allMembers)
        friends.push_back(member->friendInfo());
    const std::string creator = group->m_gAdmins.empty() ? group->getGroupOwner().value_or("") : group->m_gAdmins.front();
    panel->createGroupWithFriendList(friends, session->getSessionTitle().value_or(""), sessionId(), creator, false);
}

// From a one-to-one chat: a new group preset with the partner.
void VMChatViewController::onInvite()
{
    VMMessengerAdapter* adapter = messenger();
    VMPTIMContentViewController* panel = getIMViewController();
    auto me = getMyInfo();
    if (!adapter || !panel)
        return;
    panel->createNewChatWithGroupID(sessionId(), me ? me->m_jID.value_or("") : std::string());
}

void VMChatViewController::onEditGroup()
{
    if (m_isBlocked || m_isRobot) {
        deleteContact();
        return;
    }
    initMenu();
    if (m_moreMenu && m_moreButton)
        m_moreMenu->popUpMenuPositioningItem(nullptr, ui::Point(0, m_moreButton->frame().size.height + 5),
                                             m_moreButton.get());
}

// ---- The group settings page ----

std::shared_ptr<VMChatEditingViewController> VMChatViewController::editingViewController()
{
    ui::TabViewItemRef item = m_mainTabView ? m_mainTabView->tabViewItemAtIndex(kSettingsPage) : nullptr;
    if (!messenger() || !item)
        return nullptr;
    auto session = getChatSession();
    auto group = session && session->isGroup() ? session->getSessionGroup() : nullptr;
    auto page = std::dynamic_pointer_cast<VMChatEditingViewController>(item->identifier().object());
    if (page) {
        page->setGroupAdapter(group);
    } else if (group) {
        page = VMChatEditingViewController::initWithGroupAdapter(group);
        if (!page)
            return nullptr;
        page->setContainerViewController(self<VMChatViewController>());
        item->setIdentifier(base::Value(std::static_pointer_cast<base::Object>(page)));
        item->setView(page->view());
    }
    if (page)
        page->updateUI();
    return page;
}

void VMChatViewController::resignGroupEditingIfNeeded()
{
    ui::TabViewItemRef item = m_mainTabView ? m_mainTabView->tabViewItemAtIndex(kSettingsPage) : nullptr;
    if (!item)
        return;
    if (auto page = std::dynamic_pointer_cast<VMChatEditingViewController>(item->identifier().object()))
        if (page->view())
            page->view()->removeFromSuperview();
    item->setIdentifier(base::Value(std::string()));
    item->setView(nullptr);
    m_mainTabView->selectTabViewItemAtIndex(0);
}

bool VMChatViewController::showGroupInContactsList()
{
    VMMessengerAdapter* adapter = messenger();
    return adapter && adapter->isConnectionGood() && adapter->isSavedGroupToContacts(m_sessionId);
}

// The contacts list must take the row first; only then is the choice kept.
void VMChatViewController::setShowGroupInContactsList(bool show)
{
    VMMessengerAdapter* adapter = messenger();
    VMPTIMContentViewController* panel = getIMViewController();
    if (!adapter || !adapter->isConnectionGood() || !panel)
        return;
    if (panel->saveOrRemoveGroup(sessionId(), show))
        adapter->setSaveGroupToContactsFlagWithId(m_sessionId, show);
}

bool VMChatViewController::allowOutsideOrgJoin()
{
    VMMessengerAdapter* adapter = messenger();
    return adapter && adapter->isConnectionGood() && adapter->groupAllowOutsideOrgJoin(m_sessionId);
}

void VMChatViewController::setAllowOutsideOrgJoin(bool allow)
{
    VMMessengerAdapter* adapter = messenger();
    if (adapter && adapter->isConnectionGood())
        adapter->setGroupAllowOutsideOrgJoin(m_sessionId, allow);
}

void VMChatViewController::refreshGroupInfo()
{
    VMMessengerAdapter* adapter = messenger();
    if (adapter && adapter->isConnectionGood() && isGroupChat())
        adapter->refreshGroupInfo(m_sessionId);
}

std::optional<VMChatViewController::IDs> VMChatViewController::getGroupUserIDsArray()
{
    auto session = getChatSession();
    auto group = session && session->isGroup() ? session->getSessionGroup() : nullptr;
    if (!group)
        return std::nullopt;
    IDs ids = group->getBuddyIDs();
    return ids.empty() ? std::nullopt : std::optional<IDs>(std::move(ids));
}

// ---- The picture of a message's sender ----

ui::ImageRef VMChatViewController::getImageByFriendID(const std::string& jid)
{
    ui::ImageRef image;
    if (!isGroupChat()) {
        auto main = ptmanagers::mainWindowController();
        if (jid == getMyJID())
            image = main ? main->getMyAvatar() : nullptr;
        else
            image = m_singleChatImage;
    } else if (VMMessengerAdapter* adapter = messenger()) {
        // The buddy's downloaded picture, else the initials of its name, else the plain avatar.
        if (auto buddy = adapter->getBuddyByJID(jid))
            image = buddy->image();
    }
    return image ? image : VPAvatarLoader::defaultAvatarImage();
}

// ---- File choosers ----

void VMChatViewController::panelSelectionDidChange(ui::SavePanel& panel)
{
    auto* chooser = dynamic_cast<ui::OpenPanel*>(&panel);
    if (!chooser || !chooser->okButton())
        return;
    const auto count = static_cast<long>(chooser->selectedURLs().size());
    chooser->okButton()->setEnabled(count >= 1 && count <= kMaxChosenFiles);
}

// ---- Adding the partner to the user's contacts ----

// Nobody found in the directory: the partner is added by JID and a notice
// tells that the request went out; otherwise (or when that fails) the
// request goes as one within the organisation, and the menu follows.
void VMChatViewController::searchBuddyByKeyReturn(const std::string& key,
                                                  const std::vector<std::shared_ptr<VPFriend>>& results)
{
    auto partner = getBuddyInfo();
    if (!m_isAddBuddy || key.empty() || !partner || partner->m_email != key)
        return;
    m_isAddBuddy = false;
    VMMessengerAdapter* adapter = messenger();
    if (!adapter)
        return;
    if (results.empty() && adapter->addBuddyByJID(m_sessionId, partner->m_screenName, partner->m_email)) {
        addLocalNotice(chat_pane::text("Your request has been sent successfully!"));
        return;
    }
    adapter->addSameOrgBuddyByJID(m_sessionId);
    cancelPerform(kRebuildMenu);
    afterDelay(kRebuildMenu, kRebuildMenuDelay, [this] { initMenu(); });
}
