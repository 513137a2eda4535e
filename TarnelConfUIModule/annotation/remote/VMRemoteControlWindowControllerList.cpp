// The remote-control window's lists: joins, departures, renames, the search,
// and giving or taking control from them.
#include "annotation/VMRemoteControlWindowController.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "VCommonUI/VMTableViewAdditions.h"
#include "base/RunLoop.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "base/TextCompare.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Window.h"

namespace {

constexpr const char* kRCRefreshKey = "updateUIAfterDelay";

uint32_t rcEntryUserId(const base::Value& entry)
{
    // An entry that is not a dictionary yields id 0.
    const auto* fields = entry.dictionary();
    return fields ? (*fields)[VMRemoteControlWindowController::kUserIdKey].unsignedIntValue() : 0;
}

std::string rcEntryName(const base::Value& entry)
{
    const auto* fields = entry.dictionary();
    return fields ? (*fields)[VMRemoteControlWindowController::kUserNameKey].stringValue() : std::string();
}

base::Value rcEntry(uint32_t userId, const std::string& name)
{
    base::Dictionary entry;
    // Stored as a signed 64-bit number so that the full unsigned 32-bit range fits without turning
    // negative; rcEntryUserId reads it back as unsigned.
    entry.set(VMRemoteControlWindowController::kUserIdKey, static_cast<int64_t>(userId));
    entry.set(VMRemoteControlWindowController::kUserNameKey, name);
    return base::Value(std::move(entry));
}

bool rcSameUser(uint32_t userId, const base::Value& entry)
{
    // The helper decides who counts as one participant, not a plain comparison of ids, and this
    // governs joins, departures and renames alike. With no helper nothing matches.
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSameUser(rcEntryUserId(entry), userId);
}

// The first entry of that participant; end() when it has none.
base::Array::iterator rcFindEntry(base::Array& entries, uint32_t userId)
{
    return std::find_if(entries.begin(), entries.end(), [userId](const base::Value& entry) { return rcSameUser(userId, entry); });
}

std::string rcWhoIsControlling(const std::string& name)
{
    return base::stringWithFormat("%@ %@", { name, VPBundleHelper::localizedString("LN_Metting_RemoteControl_Who_Is_Controlling_28437") });
}

} // namespace

std::shared_ptr<VMRemoteControlMgr> VMRemoteControlWindowController::remoteControlMgr() const { return managers::getRemoteControlMgr(); }

uint32_t VMRemoteControlWindowController::myUserId() const
{
    auto* users = VMUserHelper::sharedHelper();
    return users ? users->getMyUserId() : 0;
}

bool VMRemoteControlWindowController::nameMatchesKeyWord(const std::string& name) const
{
    // Both sides are lowercased, so "AN" matches "Joanna". An empty keyword would match every
    // name; search() treats that case as no search.
    return base::lowercaseString(name).find(base::lowercaseString(m_keyWord)) != std::string::npos;
}

bool VMRemoteControlWindowController::isUserAleadyExisted(uint32_t userId) const
{
    return std::any_of(m_userlistArray.begin(), m_userlistArray.end(), [userId](const base::Value& entry) { return rcSameUser(userId, entry); });
}

// A burst of joins and departures ends in one refresh, half a second after
// the last of them.
void VMRemoteControlWindowController::scheduleUpdateUIAfterDelay()
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Cancelling restarts the wait: joins at 0 and 0.3 seconds give one refresh at 0.8. The run
    // loop gets a weak owner, so a pending refresh does not keep the controller alive.
    loop->cancelPerforms(this);
    const std::weak_ptr<const void> owner = self<VMRemoteControlWindowController>();
    loop->performAfterDelay(owner, kRCRefreshKey, base::Value(), kRefreshDelay, [this] { updateUIAfterDelay(); });
}

void VMRemoteControlWindowController::updateWindowFrameWhileUserJoin(uint32_t userId, const std::string& name)
{
    // A repeated join of the same participant changes nothing, not even the stored name.
    if (isUserAleadyExisted(userId))
        return;
    m_userlistArray.push_back(rcEntry(userId, name));
    // Without a search the shown list is a full copy of m_userlistArray. During one it holds only
    // matches, so a newcomer is added only when the name contains the keyword.
    if (!m_isSearching)
        m_showUserArray = m_userlistArray;
    else if (nameMatchesKeyWord(name))
        m_showUserArray.push_back(m_userlistArray.back());
    scheduleUpdateUIAfterDelay();
}

void VMRemoteControlWindowController::updateWindowFrameWhileUserLeft(uint32_t userId, const std::string&)
{
    auto found = rcFindEntry(m_userlistArray, userId);
    if (found == m_userlistArray.end())
        return;
    // Copied before the erase, which invalidates the iterator. The shown list is then searched by
    // value, which works because its entries are copies of those in m_userlistArray.
    const base::Value leaving = *found;
    m_userlistArray.erase(found);
    if (auto shown = std::find(m_showUserArray.begin(), m_showUserArray.end(), leaving); shown != m_showUserArray.end())
        m_showUserArray.erase(shown);
    m_isBeingControled = false;
    scheduleUpdateUIAfterDelay();
    auto* users = VMUserHelper::sharedHelper();
    const auto able = users ? users->getCanRemoteControlUserIdArray() : std::nullopt;
    // The window stays open while some remaining participant can take control. No helper, no list
    // and an empty list all count as nobody.
    if (able && !able->empty())
        return;
    m_isBeingControled = false;
    // Drops the refresh scheduled just above, since the window is about to close.
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    closeByManager();
}

void VMRemoteControlWindowController::updateUIAfterDelay()
{
    auto remote = remoteControlMgr();
    // A departure clears this flag without asking; here it is set from the manager's answer before
    // updateUI runs.
    m_isBeingControled = remote && remote->isSomeoneHasPrivilegeWithShareSourceId(myUserId());
    updateUI();
    m_userListTableView->reloadData();
}

void VMRemoteControlWindowController::userNameChange(uint32_t userId, const std::string& name)
{
    auto remote = remoteControlMgr();
    if (remote && remote->isSomeoneHasPrivilegeWithShareSourceId(myUserId())) {
        auto sharing = managers::sharingViewController();
        const uint32_t viewed = sharing ? sharing->getShareViewUserId() : 0;
        // The holder is looked up for the share being viewed; when the viewed id is 0, the user's
        // own id is used instead.
        const uint32_t holder = remote->getHasPrivilegeUserForShareSourceId(viewed != 0 ? viewed : myUserId());
        auto* helper = VPConfHelper::sharedConfHelper();
        if (helper && helper->isSameUser(holder, userId))
            m_controllerTextField->setStringValue(rcWhoIsControlling(name));
    }
    for (auto& entry : m_userlistArray) {
        if (!rcSameUser(userId, entry))
            continue;
        // The shown list still contains the entry under its former name, so the old value is
        // needed to find it there.
        const base::Value old = entry;
        entry = rcEntry(rcEntryUserId(old), name);
        if (!m_isSearching)
            continue;
        // During a search a rename can change whether the entry belongs. With the keyword "an",
        // Dan renamed to Bob disappears and Bob renamed to Dan appears; an entry that still
        // matches moves to the end.
        if (auto shown = std::find(m_showUserArray.begin(), m_showUserArray.end(), old); shown != m_showUserArray.end())
            m_showUserArray.erase(shown);
        if (nameMatchesKeyWord(name))
            m_showUserArray.push_back(entry);
    }
    if (!m_isSearching)
        m_showUserArray = m_userlistArray;
    m_userListTableView->reloadData();
    updateUI();
}

void VMRemoteControlWindowController::search()
{
    m_isSearching = true;
    m_showUserArray.clear();
    // Kept in a member because later joins and renames are tested against it. Input of blanks
    // alone trims to empty, which ends the search and brings back the full list.
    m_keyWord = base::stringByTrimmingCharactersInSet(m_searchField->stringValue(), base::CharacterSet::whitespaceAndNewlineCharacterSet());
    if (m_keyWord.empty()) {
        m_isSearching = false;
        m_showUserArray = m_userlistArray;
    } else {
        std::copy_if(m_userlistArray.begin(), m_userlistArray.end(), std::back_inserter(m_showUserArray),
                     [this](const base::Value& entry) { return nameMatchesKeyWord(rcEntryName(entry)); });
    }
    m_userListTableView->reloadData();
    updateUI();
    // The table has the filtered rows only after reloadData, so the selection comes last.
    if (!m_keyWord.empty() && !m_showUserArray.empty())
        selectFirstItem();
}

void VMRemoteControlWindowController::selectFirstItem()
{
    selectFirstRow(*m_userListTableView);
    m_userListTableView->setNeedsDisplay(true);
}

bool VMRemoteControlWindowController::isRowOfShownList(long row) const
{
    return row >= 0 && row < static_cast<long>(m_showUserArray.size());
}

void VMRemoteControlWindowController::cellClicked()
{
    if (auto panel = window())
        panel->becomeKeyWindow();
    giveRemoteCotrollToUser();
}

bool VMRemoteControlWindowController::giveRemoteCotrollToUser()
{
    const long row = m_userListTableView->selectedRow();
    // Rejects both the negative row of no selection and a selection beyond a list that has since
    // shrunk.
    if (!isRowOfShownList(row))
        return false;
    const uint32_t userId = rcEntryUserId(m_showUserArray[static_cast<size_t>(row)]);
    if (auto remote = remoteControlMgr()) {
        // A toggle: choosing a participant who already has control takes it away, choosing another
        // grants it.
        if (remote->hasPrivilegeWithUserId(userId, myUserId()))
            remote->forbidUserRemoteControlById(static_cast<int32_t>(userId));
        else
            remote->allowUserRemoteControlById(static_cast<int32_t>(userId));
    }
    closeByManager();
    return true;
}

void VMRemoteControlWindowController::changeIsAutoAcceptRemoteControl()
{
    auto remote = remoteControlMgr();
    if (!remote)
        return;
    // The new setting is the opposite of the manager's current one; the button's state is not
    // read.
    remote->setIsEnableAutoAcceptRemoteControl(!remote->isAutoAcceptRemoteControl());
    remote->closeRemoteControlWindow();
}

void VMRemoteControlWindowController::stopRemoteControl()
{
    if (auto panel = window())
        panel->becomeKeyWindow();
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->logClientAction("FIT", "Cancel Remote Control", "");
    if (auto remote = remoteControlMgr()) {
        remote->presenterStopRemoteControl();
        remote->closeRemoteControlWindow();
    }
}

void VMRemoteControlWindowController::closeByManager()
{
    if (auto remote = remoteControlMgr())
        remote->closeRemoteControlWindow();
}
