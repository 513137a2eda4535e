// The participants panel's lists following the roster between full
// rebuilds: the users the roster named since the lists were last current are
// read again and refiled (listed in order, waiting, talking, recording,
// ranked among the recent talkers), which leaves every list as a rebuild
// would make it, at the cost of the changed users rather than of everybody.
#include "participants/VPHCWindowController.h"

#include <algorithm>

#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/RosterChangeLog.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "participants/order/PlistUserRules.h"

namespace {

// From about one named user in eight of the listed (and never for a few),
// the lists are rebuilt rather than refiled user by user.
constexpr size_t kRefiledPerWalk = 8;
constexpr size_t kFewestRefiledForAWalk = 64;

void eraseFollowedUser(std::vector<uint32_t>& array, uint32_t userId) { std::erase(array, userId); }

bool followedHolds(const std::vector<uint32_t>& array, uint32_t userId) { return std::find(array.begin(), array.end(), userId) != array.end(); }

int32_t plistFollowedUserListCount()
{
    IQorUserList* list = plist_rules::qorUserList();
    return list ? list->GetUserCount() : 0;
}

} // namespace

VPHCWindowController::RosterFollowState VPHCWindowController::currentRosterFollowState() const
{
    RosterFollowState state;
    state.inBreakoutSession = plist_rules::inBreakoutSession();
    auto* conf = VPConfHelper::sharedConfHelper();
    state.myUserId = conf ? conf->getMyUserID() : 0;
    state.ranksTalkers = m_usersArray.size() >= kLargeMeetingUsers;
    state.keepsTalkers = plistFollowedUserListCount() >= static_cast<int32_t>(kLargeMeetingUsers);
    state.cloudRecording = plist_rules::isCloudRecording();
    auto* users = VMUserHelper::sharedHelper();
    state.waitingListKept = users && users->amIHostCoHost();
    return state;
}

void VPHCWindowController::markRosterFollowed()
{
    auto log = RosterChangeLog::ofRunningMeeting();
    m_followedLog = log;
    m_followedMark = log ? log->mark() : 0;
    m_followedState = currentRosterFollowState();
}

bool VPHCWindowController::followRosterChanges()
{
    auto log = RosterChangeLog::ofRunningMeeting();
    if (!log || log != m_followedLog.lock())
        return false;
    const auto named = log->namedSince(m_followedMark);
    const RosterFollowState state = currentRosterFollowState();
    if (!named || !(state == m_followedState) || state.waitingListKept != m_isWaitingListKept)
        return false;
    // Followed already in this run-loop turn, with nothing named since.
    if (named->empty())
        return m_followedThisTurn;
    // Refiling costs a search of the lists per user: for a crowd one walk is cheaper.
    if (named->size() * kRefiledPerWalk > m_usersArray.size() + kFewestRefiledForAWalk)
        return false;
    auto* conf = VPConfHelper::sharedConfHelper();
    for (uint32_t userId : *named)
        if (conf && conf->isSameUser(userId, state.myUserId))
            return false;
    refileUsers(*named, state);
    // Refiling may move the list across the size from which talkers rank:
    // then every talker's place changes, which only a rebuild gives.
    if (!(currentRosterFollowState() == state))
        return false;
    m_followedMark = log->mark();
    m_followedThisTurn = true;
    m_turnEnd.cancelAll();
    m_turnEnd.afterDelay(0, [this] { m_followedThisTurn = false; });
    return true;
}

void VPHCWindowController::refileUsers(const std::vector<uint32_t>& userIds, const RosterFollowState& state)
{
    bool walkWaiting = false;
    const bool showing = isPlistViewShowing();
    for (uint32_t userId : userIds) {
        IQorUser* user = plist_rules::qorUser(userId);
        // Waiting users in the list's order: a newcomer to the waiting room
        // that the panel did not hear of makes the list walk once.
        const bool waits = m_isWaitingListKept && user && VMUserHelper::isWaitingPanelist(*user);
        const bool waitingKept = getUserRowById(userId, m_waitingUsersArray) >= 0;
        if (waits && !waitingKept)
            walkWaiting = true;
        else if (!waits && waitingKept)
            removeWaitingUser(userId, showing);
        updateSpeakerStatusById(userId, true);
        if (const auto type = user ? plist_rules::talkingAudioType(*user) : std::nullopt)
            (*type == 0 ? m_voipTalkingArray : m_teleTalkingArray).push_back(userId);
        eraseFollowedUser(m_recordingArray, userId);
        if (user && plist_rules::isRecorder(*user, state.cloudRecording))
            m_recordingArray.push_back(userId);
    }
    if (walkWaiting)
        walkWaitingUsers();
    std::vector<uint32_t> refiled = userIds;
    followTalkers(userIds, refiled);
    const bool panelists = getSelectedTab() == kPanelistsTab;
    for (uint32_t userId : refiled) {
        if (isListedUser(userId))
            removeListedUser(userId, panelists);
        IQorUser* user = plist_rules::qorUser(userId);
        if (user && plist_rules::isListedUser(*user, state.inBreakoutSession))
            addListedUser(*user);
    }
}

// The recent talkers as a walk would leave them; the users who entered or
// left them change rank and are refiled too.
void VPHCWindowController::followTalkers(const std::vector<uint32_t>& userIds, std::vector<uint32_t>& refiled)
{
    if (!m_followedState.keepsTalkers)
        return;
    const std::vector<uint32_t> before = m_activeTalkingArray;
    std::vector<IQorUser*> candidates;
    for (uint32_t userId : userIds) {
        IQorUser* user = plist_rules::qorUser(userId);
        if (user && plist_rules::isRankedTalker(*user) && !followedHolds(m_activeTalkingArray, userId))
            candidates.push_back(user);
    }
    // A place that came free, or several newcomers, are settled in the
    // user list's order by a walk.
    if (removeStaleTalkers() || candidates.size() > 1)
        updateActiveTalkingArray();
    else if (candidates.size() == 1)
        considerTalker(*candidates.front());
    for (uint32_t userId : before)
        if (!followedHolds(m_activeTalkingArray, userId) && !followedHolds(refiled, userId))
            refiled.push_back(userId);
    for (uint32_t userId : m_activeTalkingArray)
        if (!followedHolds(before, userId) && !followedHolds(refiled, userId))
            refiled.push_back(userId);
}
