// The gallery's participant list, its page size, the rebuild after
// departures, the delayed relayout, and gallery mode's start and stop.
#include "audio/VMRecordMgr.h"
#include "base/Timer.h"
#include "business/IQorUser.h"
#include "business/QorConfRecords.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/gallery/VMConfWallView.h"
#include "video/VMConfWallViewController.h"
#include "video/layout/VMWallViewLayoutHelper.h"
#include "video/VPConfLayoutMgr.h"
#include "video/pagination/VPConfVideoPaginationWrapper.h"

namespace {

// In seconds. Each new request starts this delay again, so it must outlast the gaps within one
// burst for that burst to end in a single rebuild.
constexpr double kWallRebuildDelay = 0.01;
constexpr float kWallRelayoutDelay = 0.5f;

VPConfHelper* wallHelper() { return VPConfHelper::sharedConfHelper(); }
bool wallViewOnly() { return wallHelper() && wallHelper()->isViewOnly(); }

// The indicator strip over the meeting window's video area.
std::shared_ptr<VPConfButtonContainer> wallIndicatorStrip()
{
    auto toolbar = managers::toolbarController();
    return toolbar ? toolbar->buttonContainer() : nullptr;
}

// wallViewOnly() is false without a helper, so the && keeps the second call from going through a
// null pointer.
bool wallAttendeeTalkerShown() { return wallViewOnly() && wallHelper()->isMMRSupportViewOnlyClient(); }

} // namespace

uint32_t VMConfWallViewController::activeVideoID() const
{
    auto manager = managers::uiMgr();
    return manager ? manager->activeVideoID() : 0;
}

void VMConfWallViewController::resetRecordContent() const
{
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

void VMConfWallViewController::updateWallViewList()
{
    auto* helper = wallHelper();
    // The list is nullopt when there is no helper, and the check below treats that the same as an
    // empty list.
    const auto ids = helper ? helper->getWallViewUserListShowPureCallInUser(m_showPureCallIn, helper->isShowNoVideoUser(),
                                                                              helper->isShowMySelfVideo())
                            : std::nullopt;
    // With nobody to show, the pager is emptied so that it doesn't keep the previous participants.
    // Page size, strip and recording content stay as they were.
    if (!ids || ids->empty() || !m_layoutHelper) {
        if (m_pagination)
            m_pagination->setUserIDs({});
        return;
    }
    // The page size goes in before the IDs, so the pager gets the new list with the size worked
    // out for that many participants.
    const bool sizeChanged = setMaxCountPerPage(m_layoutHelper->calRowsAndCols(ids->size()));
    if (m_pagination)
        m_pagination->setUserIDs(*ids);
    if (isWallViewMode())
        showStripForGallery();
    if (sizeChanged)
        resetRecordContent();
}

void VMConfWallViewController::showStripForGallery()
{
    auto strip = wallIndicatorStrip();
    if (!strip)
        return;
    // wallViewOnly() is also false when there is no helper, and the code after this branch uses
    // the helper unchecked. updateWallViewList() gets here only with a list, which it can only
    // have from a helper.
    if (wallViewOnly()) {
        if (wallHelper()->isMMRSupportViewOnlyClient())
            strip->try2ShowActiveTalkingViewForAttendee(activeVideoID());
        return;
    }
    // When participants without video are part of the list, their count button is left untouched.
    if (wallHelper()->isShowNoVideoUser())
        return;
    if (getNoVideoUserCount() >= 1)
        strip->showNoVideoUserCountButton();
    else
        strip->hideNoVideoUserCountButton();
}

// A burst of departures rebuilds the list once.
void VMConfWallViewController::onVideoUserStatusChanged() { updateWallViewAfterDelay(); }

void VMConfWallViewController::updateWallViewAfterDelay()
{
    // Cancelling the pending timer is what merges requests. Requests at 0, 5 and 12 ms give one
    // rebuild at about 22 ms, 10 ms after the last.
    if (m_rebuildTimer)
        m_rebuildTimer->invalidate();
    m_rebuildTimer = m_subscriptions.timer(kWallRebuildDelay, false, [this](base::Timer&) { updateWallViewList(); });
}

void VMConfWallViewController::onActiveVideoForWallView(const base::Notification& notification)
{
    const auto userId = static_cast<uint32_t>(VPConfEventHandler::parseNotify(notification).longLongValue());
    if (auto grid = wallView())
        grid->updateActiveVideoView(userId);
    // The grid is told in either case, but the strip differs: a view-only client gets the talker
    // view, and only in gallery mode, while others get the name of a talker without video.
    if (!wallViewOnly()) {
        resetNoVideoViewActiveSpeakerId(userId);
    } else if (isWallViewMode() && wallAttendeeTalkerShown()) {
        if (auto strip = wallIndicatorStrip())
            strip->try2ShowActiveTalkingViewForAttendee(userId);
    }
}

// The strip names a participant without video who is talking now.
void VMConfWallViewController::resetNoVideoViewActiveSpeakerId(uint32_t userId)
{
    auto strip = wallIndicatorStrip();
    if (!strip)
        return;
    auto* users = VMUserHelper::sharedHelper();
    auto* user = users ? users->getQorUserById(userId) : nullptr;
    const auto* audio = user ? user->GetAudioStatus() : nullptr;
    const auto* video = user ? user->GetVideoStatus() : nullptr;
    // A missing audio status means not talking, and a missing video status means not sending. An
    // unmuted talker with no video status is therefore named, while the same talker with isSending
    // set clears the name.
    const bool talkingWithoutVideo = audio && audio->audioType != 2 && !audio->isMuted && audio->isTalking
        && !(video && video->isSending);
    if (talkingWithoutVideo)
        strip->updateNoVideoTalkingUserName(users->getUserNameByQorUser(user), userId);
    else
        strip->updateNoVideoTalkingUserName(std::nullopt, 0);
}

// ---- Layout -------------------------------------------------------------------------------------------------

void VMConfWallViewController::relayoutUI()
{
    auto layout = managers::layoutMgr();
    if (view() && layout)
        view()->setFrame(layout->getWallViewResizingRect(getCurrentWindow()));
    // Without the layout helper the size is 0, which setMaxCountPerPage() refuses, so the current
    // page size stands and the recording content isn't reset.
    const uint32_t size = m_layoutHelper ? m_layoutHelper->calRowsAndCols(getTotalUsersCount()) : 0;
    const bool sizeChanged = setMaxCountPerPage(size);
    // The grid is laid out last, once the view's frame and the page size are both up to date.
    if (auto grid = wallView())
        grid->relayoutUI();
    if (sizeChanged)
        resetRecordContent();
}

void VMConfWallViewController::updateWallViewTopCount(bool delayed)
{
    auto* timer = VMTimer::shareTimer_0_1();
    if (!timer)
        return;
    if (!delayed) {
        // Withdraws a delayed relayout still waiting, since the one made now covers it.
        timer->removeObserver(this, kRelayoutTimerTag);
        relayoutUI();
        return;
    }
    // Registered under the same observer and tag that the immediate path removes. Change one and
    // the other must follow, or a waiting relayout can no longer be withdrawn.
    timer->addObserverFor(m_subscriptions, this, kRelayoutTimerTag, kWallRelayoutDelay, 1,
                          [this](uint64_t, float) { relayoutUI(); });
}

// ---- Gallery mode -------------------------------------------------------------------------------------------

void VMConfWallViewController::startWallViewVideo()
{
    auto grid = wallView();
    if (!grid)
        return;
    // The grid starts its videos before it is shown, and the change of visibility happens with the
    // video locked.
    grid->startWallViewVideo();
    lockVideo();
    grid->setHidden(false);
    unlockVideo();
    auto strip = wallIndicatorStrip();
    if (!strip)
        return;
    if (wallViewOnly()) {
        // A view-only result already proves that the helper exists. The other branch has to test
        // for it, because it is also taken when there is none.
        if (wallHelper()->isMMRSupportViewOnlyClient())
            strip->try2ShowActiveTalkingViewForAttendee(activeVideoID());
    } else if (getNoVideoUserCount() >= 1 && wallHelper() && !wallHelper()->isShowNoVideoUser()) {
        strip->showNoVideoUserCountButton();
        resetNoVideoViewActiveSpeakerId(activeVideoID());
    }
}

void VMConfWallViewController::stopWallViewVideo()
{
    auto grid = wallView();
    if (!grid)
        return;
    // The reverse of starting: the grid is hidden first and its videos stop afterwards, so it
    // isn't on show while they are stopped.
    lockVideo();
    grid->setHidden(true);
    unlockVideo();
    grid->stopWallViewVideo();
    auto strip = wallIndicatorStrip();
    if (!strip)
        return;
    if (wallViewOnly()) {
        strip->hideActiveTalkingViewForAttendee();
    } else {
        strip->hideNoVideoUserCountButton();
        resetNoVideoViewActiveSpeakerId(0);
    }
}
