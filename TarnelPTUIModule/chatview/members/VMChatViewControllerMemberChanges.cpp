// Members the messenger adds to or removes from the group, and the user's
// own removal.
#include <algorithm>
#include <string>

#include "VCommonUI/VMProductBuildMgr.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatview/VMChatViewController.h"
#include "chatview/members/MembersSupport.h"
#include "chatview/pane/PaneText.h"
#include "chatwindows/VMChatEditingViewController.h"
#include "chatwindows/VMChatWindowController.h"
#include "chatwindows/VMPTUserTableView.h"
#include "core/PTManagers.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VMSessionGroupAdapter.h"
#include "ui/IndexSet.h"
#include "ui/Window.h"

using chat_members::jidOf;

void VMChatViewController::addGroupUser(const std::shared_ptr<VPFriend>& user)
{
    if (!user || !isGroupChat())
        return;
    // Added back while the removal notice shows on this pane: the notice goes.
    if (user->JID() == getMyJID()) {
        VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
        ui::WindowRef alertWindow = alert ? alert->window() : nullptr;
        if (alertWindow && alertWindow->isVisible() && paneWindow() && alertWindow->sheetParent() == paneWindow())
            VMChatAlertWindowController::closeAlertWindow();
    }
    insertMember(user);
}

// A member listed already (by JID, wherever his entry sorts: he may come
// back under a new name) only has his entry updated; a new one goes before
// the first member he sorts before.
void VMChatViewController::insertMember(const std::shared_ptr<VPFriend>& user)
{
    const std::string jid = user->JID().value_or("");
    const auto listed = [&](const MemberRef& member) { return jidOf(member) == jid; };
    if (std::any_of(m_allMembers.begin(), m_allMembers.end(), listed)) {
        updateGroupUser(user, false);
        return;
    }
    size_t index = m_allMembers.size();
    for (size_t i = 0; i < m_allMembers.size(); ++i) {
        if (chat_members::sortsBefore(user->friendName(), m_allMembers[i]->friendInfo()->friendName())) {
            index = i;
            break;
        }
    }
    m_allMembers.insert(m_allMembers.begin() + static_cast<long>(index), makeMember(user, false));
    if (!m_isSearchMember && m_tableView)
        m_tableView->insertRowsAtIndexes(ui::IndexSet { static_cast<long>(index) }, ui::TableViewAnimation::Fade);
    updateMemberButtonTitle();
}

void VMChatViewController::removeGroupUser(const std::string& jid)
{
    if (jid.empty() || !isGroupChat())
        return;
    if (jid == getMyJID()) {
        showRemovedFromGroup();
        return;
    }
    removeMember(jid);
    auto session = getChatSession();
    auto group = session ? session->getSessionGroup() : nullptr;
    if (group && chat_pane::isEmpty(group->getGroupOwner()) && group->m_gAdmins.empty())
        refreshGroupInfo();
    updateTransferAdminDialog();
}

// Nothing while the session is a hidden tab; the Pelto and Ferrow editions
// close the session's views at once, the others show the notice, whose OK
// closes them.
void VMChatViewController::showRemovedFromGroup()
{
    auto host = chatWindowHost();
    if (m_isTabbedView && host && !host->isViewVisable(sessionId()))
        return;
    if (VMProductBuildMgr::isBuildForPelto() || VMProductBuildMgr::isBuildForFerrow()) {
        if (auto chats = ptmanagers::chatMgr())
            chats->removeAllSession(sessionId());
        return;
    }
    showChatAlertWithType(VMChatAlertWindowController::kRemovedFromGroup);
}

void VMChatViewController::removeMember(const std::string& jid)
{
    const auto matches = [&](const MemberRef& member) { return jidOf(member) == jid; };
    const auto member = std::find_if(m_allMembers.begin(), m_allMembers.end(), matches);
    if (member != m_allMembers.end()) {
        const long row = member - m_allMembers.begin();
        m_allMembers.erase(member);
        if (!m_isSearchMember && m_tableView)
            m_tableView->removeRowsAtIndexes(ui::IndexSet { row }, ui::TableViewAnimation::Fade);
        updateMemberButtonTitle();
    }
    if (!m_isSearchMember)
        return;
    const auto hit = std::find_if(m_searchNumbers.begin(), m_searchNumbers.end(), matches);
    if (hit == m_searchNumbers.end())
        return;
    const long row = hit - m_searchNumbers.begin();
    m_searchNumbers.erase(hit);
    if (m_tableView)
        m_tableView->removeRowsAtIndexes(ui::IndexSet { row }, ui::TableViewAnimation::Fade);
}

// The settings page's transfer-admin dialog lists the members: it follows.
void VMChatViewController::updateTransferAdminDialog()
{
    auto page = editingViewController();
    if (!page || !page->isTransferAdminDlgVisible())
        return;
    page->filterDispleyBuddiesWithString(std::nullopt);
    page->updateAlertBtnStatus();
}
