/*
 * Chooses between video and the quick-start screen for the main window of a share-only meeting.
 * onConfReady subscribes to video going on or off and makes the first choice, and each
 * notification makes it again. The meeting's state is asked from the shared conference helper at
 * the time of each decision, so the subscriptions are the only state held here, and cleanup ends
 * them.
 */
#include "meetingwindow/VMQuickStartHelper.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/screens/MeetingWindowNotifications.h"
#include "sharing/VMShareMgr.h"

namespace {
VPConfHelper* quickStartQueries() { return VPConfHelper::sharedConfHelper(); }
bool isShareOnly() { return quickStartQueries() && quickStartQueries()->isShareOnlyMeeting(); }
bool nobodySendsVideo() { return quickStartQueries() && quickStartQueries()->isNoOneSendingVideo(); }
bool isViewOnlyUser() { return quickStartQueries() && quickStartQueries()->isViewOnly(); }
} // namespace

std::shared_ptr<VMQuickStartHelper> VMQuickStartHelper::create()
{
    return std::shared_ptr<VMQuickStartHelper>(new VMQuickStartHelper());
}

void VMQuickStartHelper::onConfReady()
{
    if (!isShareOnly())
        return;
    // A weak reference keeps the subscription from holding this object alive.
    std::weak_ptr<VMQuickStartHelper> weak = self<VMQuickStartHelper>();
    m_subscriptions.observe(kNotiVideoOnOffInSharingOnly, nullptr, [weak](const base::Notification&) {
        if (auto helper = weak.lock())
            helper->onVideoOnOffInSharingOnlyMeeting();
    });
    if (!isAble2ShowContentQS())
        return;
    if (auto main = managers::mainUIMgr())
        main->showContentQuickStart();
}

void VMQuickStartHelper::onVideoOnOffInSharingOnlyMeeting()
{
    auto main = managers::mainUIMgr();
    if (!main)
        return;
    // Both tests can fail, for instance for a view-only user while nobody sends video; the
    // window's content then stays as it is.
    if (isAble2ShowContentVideo())
        main->showContentVideo();
    else if (isAble2ShowContentQS())
        main->showContentQuickStart();
}

// Also true when there is no conference helper, since isShareOnly is then false.
bool VMQuickStartHelper::isAble2ShowContentVideo() const { return !isShareOnly() || !nobodySendsVideo(); }

bool VMQuickStartHelper::isAble2ShowContentQS() const
{
    auto* helper = quickStartQueries();
    if (!helper || !isShareOnly() || isViewOnlyUser())
        return false;
    // While the user is sharing, quick start is allowed only if the share manager has
    // isEnableShareVelaWindows on; a missing manager counts as off.
    if (helper->isSendingSharing()) {
        auto share = managers::shareMgr();
        if (!(share && share->isEnableShareVelaWindows()))
            return false;
    }
    return !helper->isReceivingSharing2MainWnd() && nobodySendsVideo();
}

void VMQuickStartHelper::switchContentFromSharing()
{
    // Leaves out the sending and receiving checks of isAble2ShowContentQS.
    const bool showQuickStart = !isViewOnlyUser() && isShareOnly() && nobodySendsVideo();
    if (auto main = managers::mainUIMgr())
        main->switchContentFromSharing(showQuickStart);
}

void VMQuickStartHelper::cleanup() { m_subscriptions.cancelAll(); }
