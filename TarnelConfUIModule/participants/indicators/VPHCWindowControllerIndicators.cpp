// The participants panel's live indicators: who talks (computer audio and
// telephone animate differently), who records, the animations that run only
// while the panel shows, and the one re-sort after a burst of audio changes.
#include "participants/VPHCWindowController.h"

#include <algorithm>

#include "audio/VMRecordMgr.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "participants/VMHCTableView.h"
#include "participants/order/PlistUserRules.h"

namespace {

// Each interval is a multiple of the step named by the shared timer it is registered on: 0.03 goes
// to shareTimer_0_01, while 0.2, 0.5 and 0.8 go to shareTimer_0_1. Keep that pairing when changing
// a value.
constexpr float kVoipTalkingInterval = 0.03f;
constexpr float kTeleTalkingInterval = 0.2f;
constexpr float kRecordFlashInterval = 0.5f;
constexpr float kAudioResortDelay = 0.8f;
// Passed as the repeat count of the flashing animations, which therefore run until removeObserver
// is called. The re-sort passes 1 instead and fires once.
constexpr uint64_t kUntilRemoved = 0;

// Removes at most one entry, the last match, and leaves the array alone when the id is absent. A
// reverse iterator's base() points one past its element, hence the std::next: in {5, 7, 5},
// removing 5 finds the last element, next(found).base() is index 2, and {5, 7} remains.
void removeLastEntry(std::vector<uint32_t>& array, uint32_t userId)
{
    auto found = std::find(array.rbegin(), array.rend(), userId);
    if (found != array.rend())
        array.erase(std::next(found).base());
}

int32_t animationFrame(uint64_t repeatCount) { return static_cast<int32_t>(repeatCount); }

} // namespace

// Rebuilds both talking lists from the full user list. Missing users and users without a talking
// audio type are skipped; type 0 goes to the computer audio list and any other type to the
// telephone list. Without a user list it returns before clearing, so the previous lists and timers
// stay as they were.
void VPHCWindowController::updateSpeakingArray()
{
    IQorUserList* list = plist_rules::qorUserList();
    if (!list)
        return;
    m_voipTalkingArray.clear();
    m_teleTalkingArray.clear();
    const int32_t count = list->GetUserCount();
    for (int32_t index = 0; index < count; ++index) {
        IQorUser* user = list->GetUserAt(index);
        const auto type = user ? plist_rules::talkingAudioType(*user) : std::nullopt;
        if (type)
            (*type == 0 ? m_voipTalkingArray : m_teleTalkingArray).push_back(user->GetUserId());
    }
    // Has to follow the loop, because the timer decision depends on which of the two lists is
    // empty.
    updateAudioFlashTimer(false);
}

// This can take a user out of the lists but never puts one in; new talkers enter through
// updateSpeakingArray. A user who can no longer be found counts as not talking. With forceRemove
// the id goes even if the user still talks. The timers are not touched here.
void VPHCWindowController::updateSpeakerStatusById(uint32_t userId, bool forceRemove)
{
    if (!forceRemove) {
        IQorUser* user = plist_rules::qorUser(userId);
        if (user && plist_rules::talkingAudioType(*user))
            return;
    }
    removeLastEntry(m_voipTalkingArray, userId);
    removeLastEntry(m_teleTalkingArray, userId);
}

// Brings both animation timers in line with the current lists, and each is decided on its own.
// With one telephone talker and no computer audio talker on a showing panel, the telephone
// observer is added and the computer audio one removed. A stop, or a hidden panel, removes both.
void VPHCWindowController::updateAudioFlashTimer(bool stop)
{
    auto* voipTimer = VMTimer::shareTimer_0_01();
    auto* teleTimer = VMTimer::shareTimer_0_1();
    const bool showing = !stop && isPlistViewShowing();
    if (!stop && m_tableView)
        m_tableView->updateNoActiveTalkingAudioFlashIcon();
    if (voipTimer && showing && !m_voipTalkingArray.empty())
        voipTimer->addObserverFor(m_subscriptions, this, kVoipTalkingTimerTag, kVoipTalkingInterval, kUntilRemoved,
                                  [this](uint64_t frame, float) { onVoipTalkingTimer(frame); });
    else if (voipTimer)
        voipTimer->removeObserver(this, kVoipTalkingTimerTag);
    if (teleTimer && showing && !m_teleTalkingArray.empty())
        teleTimer->addObserverFor(m_subscriptions, this, kTeleTalkingTimerTag, kTeleTalkingInterval, kUntilRemoved,
                                  [this](uint64_t frame, float) { onTeleTalkingTimer(frame); });
    else if (teleTimer)
        teleTimer->removeObserver(this, kTeleTalkingTimerTag);
}

// No rows of meeting users show on the Attendees tab: nothing to animate there.
void VPHCWindowController::onVoipTalkingTimer(uint64_t frame)
{
    if (!isAttendeeTabSelected() && m_tableView)
        m_tableView->updateVoipAudioFlashIcon(animationFrame(frame));
}

void VPHCWindowController::onTeleTalkingTimer(uint64_t frame)
{
    if (!isAttendeeTabSelected() && m_tableView)
        m_tableView->updateTeleAudioFlashIcon(animationFrame(frame));
}

// Unlike updateSpeakingArray, this clears before it looks for the user list, so a missing list
// means nobody records and the flashing stops. The cloud recording state is read once so that
// every user in the pass is judged by the same value.
void VPHCWindowController::updateRecordingArray()
{
    m_recordingArray.clear();
    const bool cloudRecording = plist_rules::isCloudRecording();
    if (IQorUserList* list = plist_rules::qorUserList()) {
        const int32_t count = list->GetUserCount();
        for (int32_t index = 0; index < count; ++index) {
            IQorUser* user = list->GetUserAt(index);
            if (user && plist_rules::isRecorder(*user, cloudRecording))
                m_recordingArray.push_back(user->GetUserId());
        }
    }
    updateRecordingFlashTimer(false);
}

// Puts the record icons on frame 0 first on every call, even when stopping, so an icon is not left
// at whatever frame the timer last drew. The timer's own calls pass false as the second argument.
void VPHCWindowController::updateRecordingFlashTimer(bool stop)
{
    if (m_tableView)
        m_tableView->updateRecordFlashIcon(0, true);
    auto* timer = VMTimer::shareTimer_0_1();
    if (!timer)
        return;
    if (!stop && isPlistViewShowing() && !m_recordingArray.empty())
        timer->addObserverFor(m_subscriptions, this, kRecordFlashTimerTag, kRecordFlashInterval, kUntilRemoved,
                              [this](uint64_t frame, float) { onRecordFlashTimer(frame); });
    else
        timer->removeObserver(this, kRecordFlashTimerTag);
}

void VPHCWindowController::onRecordFlashTimer(uint64_t frame)
{
    if (!isAttendeeTabSelected() && m_tableView)
        m_tableView->updateRecordFlashIcon(animationFrame(frame), false);
}

// Reacts only to the all-users id, as the rebuild walks the whole list anyway. While the panel is
// hidden the change is ignored here.
void VPHCWindowController::userRecordStateChangedById(uint32_t userId)
{
    if (userId == kAllUsersId && isPlistViewShowing())
        updateRecordingArray();
}

void VPHCWindowController::redrawUserRow(uint32_t userId)
{
    if (isAttendeeTabSelected())
        updateAttendeeItemUI(userId);
    else
        updatePanelistItemUI(userId);
}

// The row is redrawn at once, but sorting waits for the delayed timer so that a burst of changes
// does not reorder the list each time.
void VPHCWindowController::updateUserAudioStatusById(uint32_t userId)
{
    redrawUserRow(userId);
    updateSpeakerStatusById(userId, false);
    auto* timer = VMTimer::shareTimer_0_1();
    // An already waiting re-sort is left running and not restarted. Changes arriving 0.3 and 0.7
    // after the first one share the single run due 0.8 after that first one, so steady changes
    // cannot postpone it forever.
    if (timer && !timer->isExistObserver(this, kAudioResortTimerTag))
        timer->addObserverFor(m_subscriptions, this, kAudioResortTimerTag, kAudioResortDelay, 1,
                              [this](uint64_t, float) { onAudioResortTimer(); });
    auto* users = VMUserHelper::sharedHelper();
    // The top view is refreshed and laid out again only for a change to the own audio.
    if (isPlistViewShowing() && users && users->isMySelfForUserId(userId)) {
        updateTopView();
        relayout();
    }
}

// The order is updated even when the panel is hidden or another tab is chosen; only the table
// reload is limited to the visible panelists tab.
void VPHCWindowController::onAudioResortTimer()
{
    resortUserArray();
    if (getSelectedTab() == kPanelistsTab && isPlistViewShowing())
        reloadData();
}
