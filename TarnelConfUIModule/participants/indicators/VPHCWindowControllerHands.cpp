// Raised hands and nonverbal feedback as the participants panel passes them
// on: to the toolbar, the gallery and the thumbnails, as tips while the own
// screen is shared, spoken for people who listen to the screen, and into the
// rows and the feedback strip, with one re-sort after a burst of changes.
#include "participants/VPHCWindowController.h"

#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VPBundleHelper.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "business/IVelaQABuddy.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "participants/VMFeedbackViewController.h"
#include "participants/feedback/VMFeedbackView.h"
#include "participants/panel/VMHCPanelViews.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {

// Takes hand and feedback events by user id and spreads them over several displays. Events for
// meeting users first pass userFeedbackChangedById, which updates the row at once but leaves
// sorting to a timer; then the own hand is handled, and the rest mostly depends on amIHandWatcher.
// Webinar attendees take a shorter path that updates their row without the timer.
// updateAllUserRaiseHandStatus reapplies the hands on the videos after a role change, when no
// single event would do so.
constexpr float kFeedbackResortDelay = 0.8f;

VMUserHelper* handUsers() { return VMUserHelper::sharedHelper(); }

bool isOwnSharing()
{
    auto* conf = VPConfHelper::sharedConfHelper();
    return conf && conf->isSendingSharing();
}

std::optional<std::string> handUserName(uint32_t userId)
{
    auto* users = handUsers();
    auto name = users ? users->getUserNameById(userId) : std::nullopt;
    // An empty name counts as none, so callers have one case to handle: the raise tip falls back
    // to "unknown" and speech is skipped.
    return name && !name->empty() ? name : std::nullopt;
}

// "<name> <text>", spoken or shown.
std::string nameWithText(const std::string& name, const char* key)
{
    return fillPlaceholders("%@ %@", { name, VPBundleHelper::localizedString(key) });
}

// The gallery and the thumbnail strip show or clear the hand on the user's video.
void showHandOnVideos(uint32_t userId, bool raised)
{
    auto wall = managers::getWallViewController();
    auto thumbnails = managers::thumbnailController();
    if (raised) {
        if (wall)
            wall->userRaiseHandById(userId);
        if (thumbnails)
            thumbnails->userRaiseHandById(userId);
        return;
    }
    if (wall)
        wall->userLowerHandById(userId);
    if (thumbnails)
        thumbnails->userLowerHandById(userId);
}

} // namespace

bool VPHCWindowController::amIHandWatcher() const
{
    auto* users = handUsers();
    if (users && users->amIHostCoHost())
        return true;
    // A breakout moderator watches hands too, even when the host and co-host test fails.
    auto breakout = managers::BOMgr();
    return breakout && breakout->isBOSession() && breakout->isBOModerator();
}

// The toolbar's and the panel's hand buttons follow the own hand, which is spoken.
void VPHCWindowController::ownHandChanged(const char* spokenKey)
{
    if (auto toolbar = managers::toolbarController())
        toolbar->updateHandButton(false);
    // The title is set before the layout runs, since the two texts can differ in width.
    updateHandButton();
    relayoutTopView();
    VMSpeecher::speakString(VPBundleHelper::localizedString(spokenKey));
}

void VPHCWindowController::showHandTipWhileSharing(const std::string& name)
{
    if (auto* conf = VPConfHelper::sharedConfHelper())
        conf->poppingUpConfTipName(std::nullopt, nameWithText(name, "LN_Raised_Hand_39858"), 0, std::nullopt);
}

void VPHCWindowController::userRaiseHandWithId(uint32_t userId)
{
    if (userId == 0)
        return;
    // Comes before the checks on the own user, so the row and the sort order follow the change
    // even while that user is not known.
    userFeedbackChangedById(userId);
    auto* users = handUsers();
    if (!users || !users->getMySelf())
        return;
    const bool own = users->isMySelfForUserId(userId);
    if (own)
        ownHandChanged("LN_Hand_Raised_33393");
    // Someone who is not a watcher has had the own buttons updated by now and gets nothing about
    // other people's hands.
    if (!amIHandWatcher())
        return;
    showHandOnVideos(userId, true);
    // During an own share the tip takes the place of the toolbar notice. The own hand then
    // produces neither of the two.
    if (isOwnSharing()) {
        if (!own)
            showHandTipWhileSharing(handUserName(userId).value_or("unknown"));
    } else if (auto toolbar = managers::toolbarController()) {
        toolbar->userHandStatusChangedWithId(userId);
    }
    if (auto name = handUserName(userId); name && !own)
        VMSpeecher::speakString(nameWithText(*name, "LN_Hand_Has_Been_Raised_33393"));
}

void VPHCWindowController::userLowerHandWithId(uint32_t userId)
{
    if (userId == 0)
        return;
    userFeedbackChangedById(userId);
    auto* users = handUsers();
    if (!users || !users->getMySelf())
        return;
    const bool own = users->isMySelfForUserId(userId);
    if (own)
        ownHandChanged("LN_Hand_Lowered_33393");
    // Told before the watcher test and also during a share, unlike on raising, so a hand reported
    // earlier can be withdrawn even if the role was lost or a share began since.
    if (auto toolbar = managers::toolbarController())
        toolbar->userHandStatusChangedWithId(userId);
    if (!amIHandWatcher())
        return;
    showHandOnVideos(userId, false);
    if (auto name = handUserName(userId); name && !own)
        VMSpeecher::speakString(nameWithText(*name, "LN_Hand_Has_Been_Lowered_33393"));
}

void VPHCWindowController::webinarAttendeeRaisedHandWithUserId(uint32_t userId)
{
    auto* users = handUsers();
    IVelaQABuddy* attendee = users && userId > 0 && users->getMySelf() ? users->getWebinarUserByUserId(userId) : nullptr;
    if (!attendee)
        return;
    // Only the notice depends on the role; the attendee's row below is updated for everyone.
    if (users->amIHostCoHost()) {
        if (!isOwnSharing()) {
            if (auto toolbar = managers::toolbarController())
                toolbar->webinarAttendeeHandStatusChangedWithId(userId);
        } else {
            showHandTipWhileSharing(attendee->GetScreenName().str());
        }
    }
    updateAttendeeItemUI(userId);
}

void VPHCWindowController::webinarAttendeeLoweredHandWithUserId(uint32_t userId)
{
    if (userId < 1)
        return;
    // No attendee record is looked up here, so lowering also goes through for an id that no longer
    // has one.
    if (auto toolbar = managers::toolbarController())
        toolbar->webinarAttendeeHandStatusChangedWithId(userId);
    updateAttendeeItemUI(userId);
}

void VPHCWindowController::updateAllUserRaiseHandStatus()
{
    auto* users = handUsers();
    IQorUserList* list = users ? users->getQorUserList() : nullptr;
    if (!users || !users->getMySelf() || !list || list->GetUserCount() < 1)
        return;
    const bool watcher = amIHandWatcher();
    const int32_t count = list->GetUserCount();
    for (int32_t index = 0; index < count; ++index) {
        IQorUser* user = list->GetUserAt(index);
        // The own user is skipped, so this pass leaves the own hand on the videos as it is.
        if (!user || users->isMySelfForUserId(user->GetUserId()))
            continue;
        // For someone who is not a watcher the value is false for each user, which clears hands
        // left over from a lost role. After the own co-host role ends, a user whose hand is still
        // up gives false and true, so the hand disappears from the videos.
        showHandOnVideos(user->GetUserId(), watcher && user->IsHandRaised());
    }
}

bool VPHCWindowController::isSomeOneRaiseHand() const
{
    auto* users = handUsers();
    IQorUserList* list = users ? users->getQorUserList() : nullptr;
    const int32_t count = list ? list->GetUserCount() : 0;
    for (int32_t index = 0; index < count; ++index) {
        IQorUser* user = list->GetUserAt(index);
        // View-only attendees do not count, but the own hand does. The result decides whether
        // Lower All Hands is enabled in the More menu.
        if (user && !user->IsViewOnlyAttendee() && user->IsHandRaised())
            return true;
    }
    return false;
}

void VPHCWindowController::userFeedbackChangedById(uint32_t userId)
{
    // A hidden panel skips the drawing but still schedules the sort below, so its order is right
    // when it is opened.
    if (isPlistViewShowing()) {
        updatePanelistItemUI(userId);
        updateFeedbackDetail();
    }
    auto* timer = VMTimer::shareTimer_0_1();
    // The test for an existing observer merges a burst: with a delay of 0.8, changes at 0, 0.3 and
    // 0.7 share the sort due at 0.8, and later ones do not push it back. The callback holds a
    // plain this, so the registration must not outlive the controller.
    if (timer && !timer->isExistObserver(this, kFeedbackResortTimerTag))
        timer->addObserverFor(m_subscriptions, this, kFeedbackResortTimerTag, kFeedbackResortDelay, 1,
                              [this](uint64_t, float) { onFeedbackResortTimer(); });
}

void VPHCWindowController::onFeedbackResortTimer()
{
    resortUserArray();
    if (!isPlistViewShowing())
        return;
    // The sort concerns the panelist table, so only that tab needs its rows reloaded.
    if (getSelectedTab() == kPanelistsTab)
        reloadData();
    updateTabBar();
}

void VPHCWindowController::userFeedbackDidCleanedUp()
{
    // Sorts at once and not through the timer, because the clean-up arrives as one event for
    // everyone and there is no burst to wait for.
    resortUserArray();
    if (!isPlistViewShowing())
        return;
    if (getSelectedTab() == kPanelistsTab)
        reloadData();
    updateUIWithoutReloadTable();
}

void VPHCWindowController::onUserAvatarUpdate(uint32_t userId)
{
    if (isPlistViewShowing())
        redrawUserRow(userId);
}

void VPHCWindowController::addFeedbackViewIfNeeded()
{
    // Can be called repeatedly: an existing controller, a missing container or disabled feedback
    // ends it without any change.
    if (m_feedbackViewController || !m_containerView || !VMFeedbackViewController::enable())
        return;
    m_feedbackViewController = VMFeedbackViewController::create();
    m_feedbackView = m_feedbackViewController->view();
    if (!m_feedbackView)
        return;
    m_feedbackView->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    m_containerView->addSubview(m_feedbackView);
    // The strip takes up room in the container, so the panel is laid out again once it has been
    // added.
    relayout();
}

void VPHCWindowController::updateFeedbackDetail()
{
    if (m_feedbackViewController)
        m_feedbackViewController->updateDetail();
}
