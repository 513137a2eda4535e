// The participants panel's lists: who is listed, in which order, what the
// table shows for the search text, and how joins, leaves and talkers change them.
#include "participants/VPHCWindowController.h"

#include <algorithm>
#include <numeric>

#include "base/TextCompare.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "dialogs/VPAlertManager.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "participants/VMHCTableView.h"
#include "participants/VMUser.h"
#include "participants/order/PlistUserRules.h"
#include "participants/order/VMUserOrdering.h"
#include "sharing/VMFitMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"

namespace {

constexpr float kPlistTalkerResortDelay = 2.0f;
constexpr float kPlistAttendeeRefreshDelay = 1.0f;
constexpr double kPlistPointerCheckDelay = 0.5;

VMUserHelper* plistUserHelper() { return VMUserHelper::sharedHelper(); }

bool plistIsOwnUserId(uint32_t userId)
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isSameUser(userId, conf->getMyUserID());
}

int64_t plistTalkOrderOf(IQorUser& user)
{
    const QorAudioStatus_s* audio = user.GetAudioStatus();
    return audio ? audio->talkOrder : 0;
}

// A talker that no longer ranks: gone, host or co-host, moderator, hand up, no audio or muted.
bool isPlistStaleTalker(uint32_t userId)
{
    IQorUser* user = plist_rules::qorUser(userId);
    return !user || user->IsHostOrCoHost() || user->IsModerator() || user->IsHandRaised() || !plist_rules::isUnmutedWithAudio(*user);
}

int32_t plistTelephoneAttendeeCount()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf ? conf->getViewOnlyTelephoneUserCount() : 0;
}

void plistAddAttendeesMatching(const std::string& key, VPHCWindowController::UserArray& array)
{
    array.clear();
    auto* users = plistUserHelper();
    if (auto attendees = users ? users->getFilterBuddyListByKey(key) : std::nullopt)
        array = std::move(*attendees);
    if (plistTelephoneAttendeeCount() >= 1)
        array.insert(array.begin(), VMUser::initWithUserJid(VPHCWindowController::kTelephoneCountJid));
}

} // namespace

// Every list is rebuilt, in order, from the user list; when the lists have
// followed each change of the roster since they were last rebuilt, only the
// users named since are read again, which gives the same lists.
void VPHCWindowController::updateAllUsersData(bool listShowing)
{
    if (followRosterChanges()) {
        updateAttendeeArray();
        updateAudioFlashTimer(false);
        updateRecordingFlashTimer(false);
    } else {
        updatePanelistArray();
        updateAttendeeArray();
        updateWaitingUsersArray();
        updateSpeakingArray();
        updateActiveTalkingArray();
        updateRecordingArray();
        markRosterFollowed();
    }
    if (!listShowing)
        return;
    m_waitingListJustRead = true;
    updateUI();
    m_waitingListJustRead = false;
}

void VPHCWindowController::updatePanelistArray()
{
    m_usersArray.clear();
    m_listedUserIds.clear();
    m_displayFilterKey.reset();
    auto* users = plistUserHelper();
    IQorUserList* list = users ? users->getQorUserList() : nullptr;
    if (!list)
        return;
    const bool inBreakoutSession = plist_rules::inBreakoutSession();
    const int32_t count = list->GetUserCount();
    for (int32_t index = 0; index < count; ++index) {
        IQorUser* user = list->GetUserAt(index);
        if (user && plist_rules::isListedUser(*user, inBreakoutSession)) {
            m_usersArray.push_back(VMUser::initWithQorUser(user));
            ++m_listedUserIds[m_usersArray.back()->userId()];
        }
    }
    resortUserArray();
}

void VPHCWindowController::resortUserArray()
{
    if (m_usersArray.empty())
        return;
    m_displayFilterKey.reset();
    const auto context = plist_order::makeContext(m_usersArray.size(), m_activeTalkingArray);
    std::vector<plist_order::UserSortKey> keys;
    keys.reserve(m_usersArray.size());
    for (const auto& user : m_usersArray)
        keys.push_back(plist_order::sortKeyOf(user->userId(), context));
    std::vector<size_t> order(m_usersArray.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return plist_order::compareSortKeys(keys[a], keys[b]) < 0; });
    // The sorted list keeps the room the list had, so that the next join
    // inserts in place rather than moving every user to a larger one.
    UserArray sorted;
    sorted.reserve(std::max(m_usersArray.capacity(), order.size() + 1));
    for (size_t index : order)
        sorted.push_back(m_usersArray[index]);
    m_usersArray = std::move(sorted);
}

size_t VPHCWindowController::calcuteUserIndex(const std::shared_ptr<VMUser>& user, const UserArray& array) const
{
    if (array.empty() || !user)
        return 0;
    const auto context = plist_order::makeContext(m_usersArray.size(), m_activeTalkingArray);
    const auto key = plist_order::sortKeyOf(user->userId(), context);
    auto place = std::upper_bound(array.begin(), array.end(), key, [&](const plist_order::UserSortKey& k, const std::shared_ptr<VMUser>& other) {
        return plist_order::compareSortKeys(k, plist_order::sortKeyOf(other->userId(), context)) < 0;
    });
    return static_cast<size_t>(place - array.begin());
}

bool VPHCWindowController::updateActiveTalkingArray()
{
    auto* users = plistUserHelper();
    IQorUserList* list = users ? users->getQorUserList() : nullptr;
    if (!list || list->GetUserCount() < static_cast<int32_t>(kLargeMeetingUsers))
        return false;
    bool changed = removeStaleTalkers();
    const int32_t count = list->GetUserCount();
    for (int32_t index = 0; index < count; ++index)
        if (IQorUser* user = list->GetUserAt(index))
            changed = considerTalker(*user) || changed;
    return changed;
}

bool VPHCWindowController::removeStaleTalkers()
{
    bool removed = false;
    for (size_t index = m_activeTalkingArray.size(); index-- > 0;) {
        if (isPlistStaleTalker(m_activeTalkingArray[index])) {
            m_activeTalkingArray.erase(m_activeTalkingArray.begin() + static_cast<long>(index));
            removed = true;
        }
    }
    return removed;
}

// A talker joins the recent talkers while there is room, else takes the
// place of the one that talked longest ago, when that was before it.
bool VPHCWindowController::considerTalker(IQorUser& user)
{
    if (!plist_rules::isRankedTalker(user))
        return false;
    const uint32_t id = user.GetUserId();
    if (plistIsOwnUserId(id) || std::find(m_activeTalkingArray.begin(), m_activeTalkingArray.end(), id) != m_activeTalkingArray.end())
        return false;
    if (m_activeTalkingArray.size() < kMaxActiveTalkers) {
        m_activeTalkingArray.push_back(id);
        return true;
    }
    std::optional<size_t> replaced;
    int64_t oldest = 0;
    for (size_t entry = 0; entry < m_activeTalkingArray.size(); ++entry) {
        IQorUser* talker = plist_rules::qorUser(m_activeTalkingArray[entry]);
        if (!talker) {
            replaced = entry;
            oldest = INT64_MIN;
            break;
        }
        const int64_t order = plistTalkOrderOf(*talker);
        if (!replaced || order < oldest) {
            replaced = entry;
            oldest = order;
        }
    }
    if (!replaced || oldest >= plistTalkOrderOf(user))
        return false;
    m_activeTalkingArray[*replaced] = id;
    return true;
}

void VPHCWindowController::activeSpeakerChanged()
{
    updateSpeakingArray();
    if (!updateActiveTalkingArray())
        return;
    auto* timer = VMTimer::shareTimer_1_0();
    if (!timer || timer->isExistObserver(this, kActiveTalkerTimerTag))
        return;
    timer->addObserverFor(m_subscriptions, this, kActiveTalkerTimerTag, kPlistTalkerResortDelay, 1,
                          [this](uint64_t, float) { onActiveTalkerTimer(); });
}

void VPHCWindowController::onActiveTalkerTimer()
{
    resortUserArray();
    if (isPlistViewShowing() && getSelectedTab() == kPanelistsTab)
        reloadData();
}

void VPHCWindowController::updateAttendeeArray() { plistAddAttendeesMatching("", m_attendeesArray); }

void VPHCWindowController::updateAttendeeList()
{
    if (auto alerts = managers::alertManager())
        alerts->closeAllowTempTalkErrorAlertIfNeed();
    auto* timer = VMTimer::shareTimer_1_0();
    if (!timer || timer->isExistObserver(this, kAttendeeTimerTag))
        return;
    timer->addObserverFor(m_subscriptions, this, kAttendeeTimerTag, kPlistAttendeeRefreshDelay, 1,
                          [this](uint64_t, float) { onAttendeeTimer(); });
}

void VPHCWindowController::onAttendeeTimer()
{
    updateAttendeeArray();
    if (isPlistViewShowing()) {
        if (isAttendeeTabSelected())
            reloadData();
        updateUIWithoutReloadTable();
    }
    auto toolbar = managers::toolbarController();
    if (auto view = toolbar ? toolbar->toolbarView() : nullptr)
        view->updateParticipantButton();
    if (auto fit = managers::getFitMgr())
        fit->updateUI();
}

void VPHCWindowController::viewOnlyUserCountChanged() { updateAttendeeList(); }

void VPHCWindowController::viewOnlyTelephoneUserCountChanged() { updateAttendeeList(); }

void VPHCWindowController::webinarAttendeeGuestStatusChangedWithUserId(uint32_t userId, bool) { updateAttendeeItemUI(userId); }

bool VPHCWindowController::isLegalUser(uint32_t userId) const
{
    IQorUser* user = plist_rules::qorUser(userId);
    return user && !user->IsViewOnlyAttendee() && (plist_rules::inBreakoutSession() || !user->IsInBreakoutRoom());
}

void VPHCWindowController::userJoinById(uint32_t userId)
{
    if (!isLegalUser(userId))
        return;
    if (shouldUpdateWaitListTip(userId))
        showWaitListTip();
    IQorUser* user = plist_rules::qorUser(userId);
    if (!user)
        return;
    if (user->GetSilentModeState() != 0)
        waitingUserJoinById(userId);
    else
        panelistJoinById(userId);
}

void VPHCWindowController::panelistJoinById(uint32_t userId)
{
    IQorUser* business = plist_rules::qorUser(userId);
    if (isListedUser(userId) || !business)
        return;
    addListedUser(*business);
    updateUIWithoutReloadTable();
}

void VPHCWindowController::addListedUser(IQorUser& business)
{
    auto user = VMUser::initWithQorUser(&business);
    ++m_listedUserIds[user->userId()];
    const size_t index = calcuteUserIndex(user, m_usersArray);
    m_usersArray.insert(m_usersArray.begin() + static_cast<long>(std::min(index, m_usersArray.size())), user);
    if (getSelectedTab() != kPanelistsTab)
        m_displayFilterKey.reset();
    else if (matchUser(*user, searchText()))
        insertDisplayUser(user);
}

void VPHCWindowController::insertDisplayUser(const std::shared_ptr<VMUser>& user)
{
    const size_t index = std::min(calcuteUserIndex(user, m_displayUserArray), m_displayUserArray.size());
    m_displayUserArray.insert(m_displayUserArray.begin() + static_cast<long>(index), user);
    if (isPlistViewShowing() && m_tableView)
        m_tableView->insertRowsAtIndexes(ui::IndexSet { static_cast<long>(index) });
}

void VPHCWindowController::userLeftById(uint32_t userId)
{
    if (shouldUpdateWaitListTip(userId))
        showWaitListTip();
    const bool showing = isPlistViewShowing();
    if (isListedUser(userId))
        removeListedUser(userId, getSelectedTab() == kPanelistsTab && showing);
    removeWaitingUser(userId, showing);
    updateUIWithoutReloadTable();
}

// The shown list keeps a user who leaves while the panel is hidden, until
// the next reload: it no longer follows the listed users until then.
void VPHCWindowController::removeListedUser(uint32_t userId, bool fromDisplay)
{
    if (!fromDisplay)
        m_displayFilterKey.reset();
    const long row = fromDisplay ? getListedUserRow(userId, m_displayUserArray) : -1;
    if (row >= 0) {
        m_displayUserArray.erase(m_displayUserArray.begin() + row);
        if (m_tableView && isPlistViewShowing()) {
            m_tableView->closeMenuByRow(row);
            m_tableView->removeRowsAtIndexes(ui::IndexSet { row });
        }
    }
    if (const long listedRow = getListedUserRow(userId, m_usersArray); listedRow >= 0)
        m_usersArray.erase(m_usersArray.begin() + listedRow);
    if (--m_listedUserIds[userId] == 0)
        m_listedUserIds.erase(userId);
}

// A listed user is found where the list's order places the user's key (read
// from the business user, or from what the user list keeps of a user who
// left), by a binary search that reads a few users rather than a walk past
// every one before it; a user whose data changed since it was placed is not
// there, and is looked for from the start.
long VPHCWindowController::getListedUserRow(uint32_t userId, const UserArray& array) const
{
    constexpr long kEqualKeysLookedAt = 16;
    auto* users = plistUserHelper();
    IQorUser* user = users ? users->getQorUserById(userId) : nullptr;
    if (!user && users)
        user = users->getLeftUserById(userId);
    if (user && !array.empty()) {
        const auto context = plist_order::makeContext(m_usersArray.size(), m_activeTalkingArray);
        const auto key = plist_order::sortKeyOfUser(*user, context);
        auto first = std::lower_bound(array.begin(), array.end(), key, [&](const std::shared_ptr<VMUser>& other, const plist_order::UserSortKey& k) {
            return other->userId() != userId && plist_order::compareSortKeys(plist_order::sortKeyOf(other->userId(), context), k) < 0;
        });
        const long start = first - array.begin();
        const long end = std::min(static_cast<long>(array.size()), start + kEqualKeysLookedAt);
        for (long row = start; row < end; ++row)
            if (array[static_cast<size_t>(row)]->userId() == userId)
                return row;
    }
    return getUserRowById(userId, array);
}

void VPHCWindowController::removeWaitingUser(uint32_t userId, bool showing)
{
    const long waitingRow = getUserRowById(userId, m_waitingUsersArray);
    if (waitingRow < 0)
        return;
    m_waitingUsersArray.erase(m_waitingUsersArray.begin() + waitingRow);
    if (showing && m_waitingTableView) {
        m_waitingTableView->closeMenuByRow(waitingRow);
        m_waitingTableView->removeRowsAtIndexes(ui::IndexSet { waitingRow });
    }
}

void VPHCWindowController::onPanelistUserUpdate(uint32_t userId)
{
    if (userId == 0)
        return;
    const bool listed = isListedUser(userId);
    const bool waiting = getUserById(userId, m_waitingUsersArray) != nullptr;
    IQorUser* user = plist_rules::qorUser(userId);
    // A user who moved between the meeting and the waiting room is re-filed
    // at once, so that no list holds a user of the other kind.
    const bool movedToWaiting = listed && user && user->GetSilentModeState() != 0;
    const bool movedToMeeting = waiting && user && user->GetSilentModeState() == 0;
    if ((listed && waiting) || movedToWaiting || movedToMeeting) {
        userLeftById(userId);
        if (user)
            userJoinById(userId);
        return;
    }
    recheckShownMatch(userId);
    userJoinById(userId);
}

// A listed user's name may have changed: while the shown list is filtered by
// a text and the user's match changed, the next reload filters again.
void VPHCWindowController::recheckShownMatch(uint32_t userId)
{
    if (!m_displayFilterKey || m_displayFilterKey->empty() || !isListedUser(userId))
        return;
    auto user = getUserById(userId, m_usersArray);
    const bool shown = getUserRowById(userId, m_displayUserArray) >= 0;
    if (!user || shown != matchUser(*user, *m_displayFilterKey))
        m_displayFilterKey.reset();
}

void VPHCWindowController::userRenameWithId(uint32_t userId)
{
    if (isPlistViewShowing())
        updatePanelistItemUI(userId);
    resortUserArray();
    if (isPlistViewShowing() && getSelectedTab() == kPanelistsTab)
        reloadData();
}

void VPHCWindowController::userShareAudioChangedById(uint32_t)
{
    resortUserArray();
    if (isPlistViewShowing())
        reloadData();
}

void VPHCWindowController::reloadData()
{
    const std::string key = searchText();
    if (isAttendeeTabSelected()) {
        plistAddAttendeesMatching(key, m_displayUserArray);
        m_displayFilterKey.reset();
    } else if (m_displayFilterKey != key) {
        // A list that has followed every change of the listed users since it
        // was filtered with this text is what filtering again would give.
        if (key.empty())
            m_displayUserArray.assign(m_usersArray.begin(), m_usersArray.end()); // keeps the list's room for joins
        else
            m_displayUserArray = filterPanelistByKey(key, m_usersArray);
        m_displayFilterKey = key;
    }
    if (!m_tableView)
        return;
    m_tableView->deselectAll();
    m_tableView->reloadData();
    scheduleTablePointerCheck();
}

void VPHCWindowController::scheduleTablePointerCheck()
{
    m_pointerCheck.cancelAll();
    m_pointerCheck.afterDelay(kPlistPointerCheckDelay, [this] {
        if (m_tableView)
            m_tableView->mouseMovedInView();
    });
}

VPHCWindowController::UserArray VPHCWindowController::filterPanelistByKey(const std::string& key, const UserArray& array) const
{
    if (key.empty() || array.empty())
        return array;
    UserArray matching;
    for (const auto& user : array)
        if (matchUser(*user, key))
            matching.push_back(user);
    return matching;
}

bool VPHCWindowController::matchUser(const VMUser& user, const std::string& keyWord) const
{
    if (plistIsOwnUserId(user.userId()))
        return true;
    if (keyWord.empty())
        return true;
    auto* users = plistUserHelper();
    const auto name = users ? users->getUserNameById(user.userId()) : std::nullopt;
    return name && base::containsString(*name, keyWord, base::CompareOptions::CaseInsensitive);
}

// The panelists list answers whether it holds a user without walking it: a
// walk touches every listed user, which a large meeting pays on each join.
bool VPHCWindowController::isListedUser(uint32_t userId) const { return m_listedUserIds.contains(userId); }

std::shared_ptr<VMUser> VPHCWindowController::getUserById(uint32_t userId, const UserArray& array) const
{
    const long row = getUserRowById(userId, array);
    return row >= 0 ? array[static_cast<size_t>(row)] : nullptr;
}

// Rows are found by the id itself: asking the conference whether each listed
// user is the same user made every join and leave cost one business call per
// listed user, which a meeting joining at once cannot afford.
long VPHCWindowController::getUserRowById(uint32_t userId, const UserArray& array) const
{
    for (size_t index = 0; index < array.size(); ++index)
        if (array[index] && array[index]->userId() == userId)
            return static_cast<long>(index);
    return -1;
}

std::shared_ptr<VMUser> VPHCWindowController::getUserAtIndex(long index, const UserArray& array) const
{
    return index >= 0 && static_cast<size_t>(index) < array.size() ? array[static_cast<size_t>(index)] : nullptr;
}

void VPHCWindowController::updatePanelistItemUI(uint32_t userId)
{
    if (getSelectedTab() == kPanelistsTab && m_tableView)
        m_tableView->updateItemViewByRow(getUserRowById(userId, m_displayUserArray));
    if (m_waitingTableView)
        m_waitingTableView->updateItemViewByRow(getUserRowById(userId, m_waitingUsersArray));
}

void VPHCWindowController::updateAttendeeItemUI(uint32_t userId)
{
    if (isAttendeeTabSelected() && m_tableView)
        m_tableView->updateItemViewByRow(getUserRowById(userId, m_displayUserArray));
}

bool VPHCWindowController::isUserVoipTalkingById(uint32_t userId) const
{
    return std::find(m_voipTalkingArray.begin(), m_voipTalkingArray.end(), userId) != m_voipTalkingArray.end();
}

bool VPHCWindowController::isUserTeleTalkingById(uint32_t userId) const
{
    return std::find(m_teleTalkingArray.begin(), m_teleTalkingArray.end(), userId) != m_teleTalkingArray.end();
}
