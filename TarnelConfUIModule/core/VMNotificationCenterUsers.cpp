// The hub's reactions to participants and roles: joins, leaves, updates,
// host and co-host changes, hands, mute-all, pictures and attendee counts.
#include "core/VMNotificationCenter.h"

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "annotation/VMAnnotationMgr.h"
#include "annotation/VMRemoteControlUserListWindowController.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "chat/VPConfChatMgr.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/RosterChangeLog.h"
#include "core/RosterTally.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "core/hub/HubNotificationParams.h"
#include "core/hub/HubTips.h"
#include "video/VideoTileRoster.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "participants/VPHCWindowController.h"
#include "qa_polls/PollsWindowMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "video/VMPinVideoMgr.h"

using namespace hub_reaction;

namespace {

// These two go to updateVideoWithId() as the kind of change. The first accompanies every update of
// a single user, not just changes of recording; the second goes with a downloaded picture.
constexpr int32_t kUserUpdateRecord = 10;
constexpr int32_t kUserUpdatePicture = 4;

// May be null, so callers test it before use. showHostChangedTip() is the exception and relies on
// the test its caller has made.
VMUserHelper* hubUsers() { return VMUserHelper::sharedHelper(); }
// A missing helper gives 0. A leave then passes the "fewer than 3" test but not the "exactly 1"
// test, so nothing is unpinned on the strength of an unknown count.
int32_t meetingUserCount() { return confHelper() ? confHelper()->getUserCount() : 0; }

std::shared_ptr<VMRemoteControlUserListWindowController> remoteControlUserList()
{
    auto remote = managers::getRemoteControlMgr();
    return remote ? remote->remoteControlUserListWindowController() : nullptr;
}

// Speaks the name followed by the localized phrase, as in "Ann has joined the meeting". A user
// whose name is unknown or empty is passed over in silence, since the phrase alone would name
// nobody.
void speakJoinOrLeave(const std::optional<std::string>& name, std::string_view key)
{
    if (name && !name->empty())
        VMSpeecher::speakString(*name + " " + VPBundleHelper::localizedString(key));
}

// Calls one parameterless member function on each annotation manager present, skipping empty
// places in the array. As no user id can be passed, the managers have to look up the roles
// themselves.
void eachAnnotationMgr(void (VMAnnotationMgr::*operation)())
{
    if (!managers::uiMgr())
        return;
    for (const auto& manager : managers::uiMgr()->annotationMgrArray())
        if (manager)
            ((*manager).*operation)();
}

// The same join or leave told to the toolbar, the participants list, the
// fit manager and the remote-control manager, in that order.
template <class Toolbar, class Plist, class Fit, class Remote>
void tellUserChange(uint32_t userId, Toolbar toolbarOp, Plist plistOp, Fit fitOp, Remote remoteOp)
{
    // The four operations are member pointers of four different classes, hence the four template
    // parameters. Each receiver is tested by itself, so a missing one does not keep the news from
    // those after it.
    if (auto bar = managers::toolbarController())
        ((*bar).*toolbarOp)(userId);
    if (auto list = managers::plistMgr())
        ((*list).*plistOp)(userId);
    if (auto fit = managers::getFitMgr())
        ((*fit).*fitOp)(userId);
    if (auto remote = managers::getRemoteControlMgr())
        ((*remote).*remoteOp)(userId);
}

// Takes no user id: both receivers are asked to refresh as a whole, so the same call serves a join
// and a leave.
void refreshParticipantTitles()
{
    if (auto panel = managers::sidePanelMgr())
        panel->updateParticipantTitle();
    if (auto screen = managers::quickStartMgr())
        screen->updateUI();
}

} // namespace

// The handlers read their notifications in different ways. Joins, leaves and updates take the user
// through rosterId(); host, co-host, hand, picture and mute-all changes take their number through
// param(); the two view-only count changes ignore the payload and let the receivers ask for the
// count.
void VMNotificationCenter::observeParticipantEvents()
{
    on("Noti_Host_Changed", &VMNotificationCenter::hostChangedNotification);
    on("Noti_CoHost_Changed", &VMNotificationCenter::coHostChangedNotification);
    on("Noti_Raise_Hand", &VMNotificationCenter::userRaiseHandStatusChanged);
    on("Noti_Lower_Hand", &VMNotificationCenter::userLowerHandStatusChanged);
    on("Noti_ViewOnly_Telephone_UserCount_Changed", &VMNotificationCenter::viewOnlyTelephoneUserCountChangedNotification);
    on("Noti_ViewOnly_UserCount_Changed", &VMNotificationCenter::viewOnlyUserCountChangedNotification);
    on("Noti_Audio_MuteAll_Changed", &VMNotificationCenter::muteAllStatusChangedNotification);
    on("Noti_User_PictureDownloaded", &VMNotificationCenter::avatarReadyNotification);
    on("Noti_User_Updated", &VMNotificationCenter::userUpdatedNotification);
    on("Noti_User_Join", &VMNotificationCenter::userJoinedNotification);
    on("Noti_User_Left", &VMNotificationCenter::userLeftNotification);
}

void VMNotificationCenter::userJoinedNotification(const base::Notification& notification)
{
    // A view-only attendee's hub takes no part in joins: no titles, no lists and no speech.
    // userLeftNotification() has the same gate, so the two stay in step.
    if (isViewOnly())
        return;
    const auto userId = static_cast<uint32_t>(rosterId(notification));
    if (auto list = remoteControlUserList())
        list->userJoinedById(userId);
    refreshParticipantTitles();
    tellUserChange(userId, &VPConfToolbarController::userJoinById, &VPHCWindowController::userJoinById, &VMFitMgr::userJoinById,
                   &VMRemoteControlMgr::userJoinById);
    // Double-click switching depends on whether there are at least three users, so a join matters
    // just where that line is crossed. Going from 2 to 3 recalculates; going from 3 to 4 does not.
    // The leave handler covers the way down.
    if (meetingUserCount() == 3)
        if (auto pinned = managers::pinVideoMgr())
            pinned->calcDoubleClickToSwitchStatus();
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
    speakJoinOrLeave(hubUsers() ? hubUsers()->getUserNameById(userId) : std::nullopt, "has joined the meeting");
}

void VMNotificationCenter::userLeftNotification(const base::Notification& notification)
{
    if (isViewOnly())
        return;
    const auto userId = static_cast<uint32_t>(rosterId(notification));
    if (auto list = remoteControlUserList())
        list->userLeftById(userId);
    refreshParticipantTitles();
    tellUserChange(userId, &VPConfToolbarController::userLeftById, &VPHCWindowController::userLeftById, &VMFitMgr::userLeftById,
                   &VMRemoteControlMgr::userLeftById);
    // The count is read once so that both tests below judge the same number. At 3 or more nothing
    // happens; at 2 the double-click state is recalculated; at 1 both pinned windows are released
    // as well, as nobody else is left to pin.
    const int32_t count = meetingUserCount();
    if (auto pinned = count < 3 ? managers::pinVideoMgr() : nullptr) {
        pinned->calcDoubleClickToSwitchStatus();
        if (count == 1) {
            pinned->unpinFoucsWnd();
            pinned->unpinAuxWnd();
        }
    }
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
    // The name comes from the lookup for users who have left, where the join handler uses the one
    // for present users. The two are not interchangeable, because this runs once the user is
    // reported gone.
    speakJoinOrLeave(hubUsers() ? hubUsers()->getLeftUserNameById(userId) : std::nullopt, "has left the meeting");
}

void VMNotificationCenter::userUpdatedNotification(const base::Notification& notification)
{
    const int32_t userId = rosterId(notification);
    // An id of 0 stands for all users. Such updates are gathered: each cancels the waiting refresh
    // and starts the delay anew, so three arriving within kUserUpdateDelay of one another cause a
    // single refresh, after the last. A steady stream keeps putting it off.
    if (userId == 0) {
        m_updateAllUsersDelay.cancelAll();
        // Held weakly because the hub may be gone when the delay runs out; the refresh is then
        // dropped.
        std::weak_ptr<VMNotificationCenter> weak = self<VMNotificationCenter>();
        m_updateAllUsersDelay.afterDelay(kUserUpdateDelay, [weak] {
            if (auto hub = weak.lock())
                hub->updateAllUserDataAfterDelay();
        });
        return;
    }
    // A named user is handled at once, without the delay, and touches that user's tile and row
    // plus the participant button and title. A refresh for all users that is already waiting is
    // left to run.
    if (auto ui = managers::uiMgr())
        ui->updateVideoWithId(static_cast<uint32_t>(userId), kUserUpdateRecord);
    if (auto list = managers::plistMgr())
        list->onPanelistUserUpdate(static_cast<uint32_t>(userId));
    if (auto bar = managers::toolbarController())
        bar->updateParticipantButton(false);
    if (auto panel = managers::sidePanelMgr())
        panel->updateParticipantTitle();
}

void VMNotificationCenter::updateAllUserDataAfterDelay()
{
    // This has to come first. The guard declared next tells the tally that its counts are current,
    // which holds only after this call, and it lasts until the function returns; receivers that
    // ask for counts therefore belong below it.
    readKeptRosterAgainIfChanged();
    // The tally was just walked or found current: the counts asked for below
    // (the toolbar's, the panel's, the floating video's) need no walk of
    // their own.
    const RosterTally::CheckedWhile checked;
    if (auto bar = managers::toolbarController())
        bar->onUserUpdated();
    if (auto list = managers::plistMgr())
        list->updateAllUsersData(list->isPlistViewShowing());
    if (auto list = remoteControlUserList())
        list->updateUI();
    if (auto audio = managers::audioMgr())
        audio->update();
    if (auto ui = managers::uiMgr())
        ui->updateVideoList();
}

// Every user's data is read again now, the kept participant count and tile
// facts too, so that what the roster changed beyond its joins and leaves is
// caught. Joins and leaves alone they have followed already, record by
// record, as the participants panel's lists do.
void VMNotificationCenter::readKeptRosterAgainIfChanged()
{
    // The log must be asked before the mark is moved. The other way round it would be asked about
    // the time since just now, and changes other than joins and leaves would go unnoticed. With no
    // log the answer is false, so everything is read again.
    const bool onlyJoinsAndLeaves = m_rosterChangeLog && m_rosterChangeLog->namedSince(m_refreshedRosterMark);
    // The mark moves on in both cases, so the next refresh looks only at what the roster did after
    // this one.
    if (m_rosterChangeLog)
        m_refreshedRosterMark = m_rosterChangeLog->mark();
    if (onlyJoinsAndLeaves)
        return;
    // The tally is recounted on the spot because updateAllUserDataAfterDelay() declares it current
    // immediately afterwards. The tile roster is merely invalidated.
    if (m_rosterTally)
        m_rosterTally->recount();
    if (m_videoTileRoster)
        m_videoTileRoster->invalidate();
}

void VMNotificationCenter::hostChangedNotification(const base::Notification& notification)
{
    const auto hostId = static_cast<uint32_t>(param(notification));
    // Done before the users are looked up, so the recording UI follows the change even when the
    // new host or the local user cannot be found and the handler stops early.
    if (auto record = managers::recordMgr())
        record->updateRecordUI();
    IQorUser* me = hubUsers() ? hubUsers()->getMySelf() : nullptr;
    IQorUser* host = hubUsers() ? hubUsers()->getQorUserById(hostId) : nullptr;
    // Besides ending the reaction, this test is the precondition of showHostChangedTip(), which
    // uses the helper and the local user without testing them again.
    if (!me || !host)
        return;
    // View-only attendees are spared the tip but get the rest of the reaction.
    if (!isViewOnly())
        showHostChangedTip(hostId);
    if (auto list = managers::plistMgr())
        list->hostChangedWithId(hostId);
    if (auto bar = managers::toolbarController())
        bar->updateHost();
    if (auto chat = managers::chatMgr())
        chat->hostChangedWithId(hostId);
    if (auto alerts = managers::alertManager())
        alerts->hostKeyVerifiedWithResult(0);
    if (auto ui = managers::uiMgr())
        ui->forceUpdateAllVideos();
    if (auto* polls = PollsWindowMgr::sharedInstance())
        polls->onHostChanged(hostId);
    // Hosts and co-hosts share this one operation, which is also the last step of
    // coHostChangedNotification().
    eachAnnotationMgr(&VMAnnotationMgr::hostCohostDidChanged);
}

// "You are the host now", or "<name> is the host now"; not while the
// business layer holds such tips back, nor with nobody else in video.
void VMNotificationCenter::showHostChangedTip(uint32_t hostId)
{
    // A missing status object does not hold the tip back; only an explicit yes from it does.
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    if (status && status->IsHostChangeTipSuppressed())
        return;
    // Alone in the meeting the count is 0 and no tip appears; with one other user it is 1 and the
    // tip is shown. A missing helper counts as being alone.
    if (!confHelper() || confHelper()->getVideoUserListCountWithoutMyself() == 0)
        return;
    IQorUser* me = hubUsers()->getMySelf();
    // The wording depends on the local user's present role, not on comparing ids. If the role is
    // already the local user's, the name lookup below is not needed.
    if (me->IsHost()) {
        if (const auto text = localized("You are the host now"))
            tip(*text);
        return;
    }
    // A name that cannot be found gives way to the fallback text, so the placeholder is filled
    // either way. With the name "Ann" the tip reads "Ann is the host now".
    const std::string name = hubUsers()->getUserNameByQorUser(hubUsers()->getQorUserById(hostId)).value_or("unkown user");
    if (const auto format = localized("%@ is the host now"))
        tip(fillPlaceholders(*format, { name }));
}

// Unlike a host change, this works from the id alone: it looks up no user, shows no tip and has no
// early return, so each receiver present is told.
void VMNotificationCenter::coHostChangedNotification(const base::Notification& notification)
{
    const auto userId = static_cast<uint32_t>(param(notification));
    if (auto list = managers::plistMgr())
        list->coHostChangedWithId(userId);
    if (auto chat = managers::chatMgr())
        chat->coHostChangedWithId(userId);
    if (auto ui = managers::uiMgr())
        ui->forceUpdateAllVideos();
    if (auto* polls = PollsWindowMgr::sharedInstance())
        polls->onCoHostChanged(userId);
    if (auto record = managers::recordMgr())
        record->updateRecordUI();
    eachAnnotationMgr(&VMAnnotationMgr::hostCohostDidChanged);
}

void VMNotificationCenter::userRaiseHandStatusChanged(const base::Notification& notification)
{
    if (auto list = managers::plistMgr())
        list->userRaiseHandWithId(static_cast<uint32_t>(param(notification)));
}

void VMNotificationCenter::userLowerHandStatusChanged(const base::Notification& notification)
{
    if (auto list = managers::plistMgr())
        list->userLowerHandWithId(static_cast<uint32_t>(param(notification)));
}

void VMNotificationCenter::muteAllStatusChangedNotification(const base::Notification& notification)
{
    // The change concerns those who can manage the participants, so it goes no further unless the
    // local user is host or co-host. An unknown local user counts as neither.
    IQorUser* me = hubUsers() ? hubUsers()->getMySelf() : nullptr;
    if (!me || !(me->IsHost() || me->IsCoHost()))
        return;
    // Here the parameter is a result code, not a user id as in the neighbouring handlers, and is
    // therefore passed on without the cast.
    if (auto list = managers::plistMgr())
        list->muteAllStatusChangedWithResult(param(notification));
}

void VMNotificationCenter::avatarReadyNotification(const base::Notification& notification)
{
    const auto userId = static_cast<uint32_t>(param(notification));
    // The participants list and the video tile show the same picture, so both are told; the list
    // is told even when no UI manager exists.
    if (auto list = managers::plistMgr())
        list->onUserAvatarUpdate(userId);
    if (auto ui = managers::uiMgr())
        ui->updateVideoWithId(userId, kUserUpdatePicture);
}

// Reaches just the list and the panel title. The wider view-only count below also changes the
// toolbar, the window title and the polls.
void VMNotificationCenter::viewOnlyTelephoneUserCountChangedNotification(const base::Notification&)
{
    if (auto list = managers::plistMgr())
        list->viewOnlyTelephoneUserCountChanged();
    if (auto panel = managers::sidePanelMgr())
        panel->updateParticipantTitle();
}

void VMNotificationCenter::viewOnlyUserCountChangedNotification(const base::Notification&)
{
    if (auto list = managers::plistMgr())
        list->viewOnlyUserCountChanged();
    if (auto panel = managers::sidePanelMgr())
        panel->updateParticipantTitle();
    // The view is reached through the controller, and either may be missing. The button is updated
    // before the layout so that the layout is made with the button's new content.
    if (auto view = managers::toolbarController() ? managers::toolbarController()->toolbarView() : nullptr) {
        view->updateParticipantButton();
        view->relayoutUI();
    }
    if (auto main = managers::mainUIMgr())
        main->updateWindowTitle();
    // The polls are told that the number of voters changed without being given it, so they have to
    // ask for the new number themselves.
    if (auto* polls = PollsWindowMgr::sharedInstance())
        polls->voteUserCountChanged();
}
