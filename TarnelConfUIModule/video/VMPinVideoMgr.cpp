/*
 * Decides whether a participant's video may be pinned and in which window, then pins, unpins or
 * spotlights it through the video API. The checks build on each other: canPinVideo() judges the
 * meeting and my role, canPinVideoByUserId() adds the target and the shares on show, and
 * pinToFocusWnd() passes both before it locks anyone. The main and second windows have separate
 * locks, and the second is used only in dual mode. Who is pinned is asked of the API each time
 * rather than stored here.
 */
#include "video/VMPinVideoMgr.h"

#include "base/Value.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace {

// The floating window's single small video, where a pin goes while sharing.
constexpr int32_t kPinFloatingWindowType = 2;

bool pinTargetSendsVideo(IQorUser& user)
{
    const auto* video = user.GetVideoStatus();
    // A user with no video status counts as not sending.
    return video && video->isSending != 0;
}

bool isPinDualMode()
{
    auto manager = managers::uiMgr();
    return manager && manager->isDualMode();
}

} // namespace

std::shared_ptr<VMPinVideoMgr> VMPinVideoMgr::create()
{
    return std::shared_ptr<VMPinVideoMgr>(new VMPinVideoMgr());
}

IQorVideoAPI* VMPinVideoMgr::videoApi()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getVideoApi() : nullptr;
}

int32_t VMPinVideoMgr::participantCount()
{
    auto* users = VMUserHelper::sharedHelper();
    // Without the user helper the count is 0, which canPinVideo() refuses as fewer than two.
    return users ? users->getAllUserCount() : 0;
}

bool VMPinVideoMgr::isThumbnailStripFloating() const
{
    auto strip = managers::thumbnailController();
    return strip && strip->isUserListFloating();
}

bool VMPinVideoMgr::canPinVideo() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper)
        return false;
    // A view-only client is judged by lead mode alone; the participant count and roles below don't
    // apply to it.
    if (helper->isViewOnly())
        return !helper->isLeadMode();
    if (participantCount() < 2)
        return false;
    if (!helper->isLeadMode())
        return true;
    // In lead mode pinning is kept for the host and co-hosts, except in a webinar, where this
    // check passes for anyone who gets this far.
    return helper->amIHost() || helper->amICoHost() || helper->isWebinar();
}

bool VMPinVideoMgr::canPinVideoByUserId(uint32_t userId) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!canPinVideo() || !helper)
        return false;
    IQorUser* target = helper->getUserByID(userId);
    // Both my own user and the target must be found.
    if (!helper->getUserByID(helper->getMyUserID()) || !target)
        return false;
    if (target->IsPureCallInUser())
        return false;
    // A user who is already locked passes with the camera off; anyone else has to be sending
    // video.
    if (!helper->isUserLocked(userId) && !pinTargetSendsVideo(*target))
        return false;
    return mayPinWhileSharing();
}

// A pin must stay visible next to the shares the windows show.
bool VMPinVideoMgr::mayPinWhileSharing() const
{
    if (isThumbnailStripFloating())
        return true;
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool sending = helper->isSendingSharing();
    // In dual mode one free window is enough. A share received in the main window alone still
    // allows a pin, because the second window is free; shares received in both windows refuse it,
    // and so does sending while the second window receives.
    if (isPinDualMode())
        return (!helper->isReceivingSharing2MainWnd() && !sending) || !helper->isReceivingSharing2AuxWnd();
    // With one window only my own share blocks the pin. A received share doesn't, because
    // showPinnedVideoInsteadOfShare() deals with it after the pin.
    return !sending;
}

bool VMPinVideoMgr::canPinVideoOnAuxWindow() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return isPinDualMode() && helper && !helper->isReceivingSharing2AuxWnd();
}

bool VMPinVideoMgr::canPinVideoOnFloatUserList() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper)
        return false;
    auto main = managers::mainUIMgr();
    const bool sending = helper->isSendingSharing();
    const bool fullScreenOrSending = (main && main->isFullScreen()) || sending;
    // Comes down to sending a share, or receiving one in a full-screen main window.
    const bool base = sending || (helper->isReceivingSharing2MainWnd() && fullScreenOrSending);
    if (!base || !isThumbnailStripFloating())
        return false;
    // In dual mode the floating list is used only when the second window is taken by a share too.
    return !isPinDualMode() || helper->isReceivingSharing2AuxWnd();
}

void VMPinVideoMgr::pinToFocusWnd(uint32_t userId)
{
    auto* api = videoApi();
    auto* helper = VPConfHelper::sharedConfHelper();
    // The order matters: canPinVideoByUserId() fails without a helper, so the helper is used only
    // after that check has passed.
    if (!api || !canPinVideoByUserId(userId) || !helper->getUserByID(userId))
        return;
    if (getCurrentPinFocusWndType() == 1) {
        auto strip = managers::thumbnailController();
        auto floating = strip && strip->videosMgr() ? strip->videosMgr()->floatingVideoMgr() : nullptr;
        // Brings up the single small video before the lock, leaving the floating window in its
        // current place.
        if (floating)
            floating->showWindowType(kPinFloatingWindowType, false);
    }
    auto main = managers::mainUIMgr();
    // Gallery mode and the participant count are read before LockUser(), so the follow-up works
    // from the state before the pin even if the call changes it.
    const bool wasGallery = main && main->isWallViewMode();
    const int32_t count = participantCount();
    api->LockUser(1, userId);
    afterPinInMainWindow(userId, wasGallery, count);
}

void VMPinVideoMgr::afterPinInMainWindow(uint32_t userId, bool wasGallery, int32_t count)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto main = managers::mainUIMgr();
    if (wasGallery && main) {
        // Sent while gallery mode is still on; the exit comes after it.
        VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Wall", base::Value(static_cast<int64_t>(userId)));
        main->exitWallViewMode();
    }
    if (count < 3) {
        // True when the pinned user and the switch mode disagree. Pinning myself with the mode off
        // switches, and so does pinning the other person with it on; pinning myself with it on
        // only restarts the active video.
        if (helper->isMyUserID(userId) != m_bIsClick2SwitchMode)
            clickToSwitch(false);
        else if (auto active = managers::activeVideoController())
            active->startActiveVideo();
    }
    if (!isPinDualMode())
        showPinnedVideoInsteadOfShare();
}

// A received share that hides the videos gives way to the pinned video.
void VMPinVideoMgr::showPinnedVideoInsteadOfShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto main = managers::mainUIMgr();
    // Toggles only if the share fills the main window without split view and no video shows there.
    // With a video already showing, the toggle would work against the pin.
    if (main && helper->isReceivingSharing2MainWnd() && !main->isShowSharingWithSplitView() && !main->isWindowShowingVideo())
        main->toggleShowVideoWhenSharing();
}

void VMPinVideoMgr::pinToAuxWnd(uint32_t userId)
{
    auto* api = videoApi();
    auto* helper = VPConfHelper::sharedConfHelper();
    // canPinVideoOnAuxWindow() also proves that the helper exists, so it has to come first. A user
    // already locked there is not locked again.
    if (!canPinVideoOnAuxWindow() || !api || !helper->getUserByID(userId) || helper->isUserLockedFor2ndScreen(userId))
        return;
    api->LockUserFor2ndScreen(1, userId);
}

void VMPinVideoMgr::unpinFoucsWnd()
{
    // Switch mode is left before the lock is released, and this happens even when there is no
    // video API.
    if (m_bIsClick2SwitchMode)
        clickToSwitch(true);
    auto* api = videoApi();
    if (!api)
        return;
    // A first argument of 0 releases the lock, where pinning passes 1, so no user ID is needed.
    api->LockUser(0, 0);
    showUnlockBtnOnMainWnd(false);
}

void VMPinVideoMgr::unpinAuxWnd()
{
    auto* api = videoApi();
    if (!api || !isPinDualMode())
        return;
    api->LockUserFor2ndScreen(0, 0);
    showUnlockBtnOnAuxWnd(false);
}

bool VMPinVideoMgr::isSelectedUser(uint32_t userId) const
{
    auto* api = videoApi();
    return api && api->IsUserLocked(userId);
}

bool VMPinVideoMgr::isSecSelectedUser(uint32_t userId) const
{
    auto* api = videoApi();
    return api && api->IsUserLockedFor2ndScreen(userId);
}

bool VMPinVideoMgr::hasPinUserOnMainWnd() const
{
    auto* api = videoApi();
    return api && api->HasLockedUser();
}

void VMPinVideoMgr::showUnlockBtnOnMainWnd(bool show)
{
    auto toolbar = managers::toolbarController();
    if (!toolbar)
        return;
    if (show)
        toolbar->showUnlockButton();
    else
        toolbar->hideUnlockButton();
}

// The second window's unpin button belongs to its main view controller.
namespace {
std::shared_ptr<VMAuxWindowMainViewController> auxMainViewController()
{
    auto aux = managers::auxUIMgr();
    return aux ? aux->mainViewController() : nullptr;
}
} // namespace

void VMPinVideoMgr::showUnlockBtnOnAuxWnd(bool show)
{
    auto controller = auxMainViewController();
    if (!controller)
        return;
    if (show)
        controller->showUnlockButton();
    else
        controller->hideUnlockButton();
}

void VMPinVideoMgr::updateUnlockBtnOnAuxWnd()
{
    if (auto controller = auxMainViewController())
        controller->try2UpdateUnlockButton();
}

void VMPinVideoMgr::spotlightUser(uint32_t userId)
{
    // A pin in the main window is released before the spotlight is set; one in the second window
    // stays. Cancelling the spotlight does not bring the released pin back.
    if (hasPinUserOnMainWnd())
        unpinFoucsWnd();
    if (auto* api = videoApi())
        api->SpotlightVideo(1, userId);
}

void VMPinVideoMgr::cancelSpotlightUser(uint32_t userId)
{
    if (auto* api = videoApi())
        api->SpotlightVideo(0, userId);
}

bool VMPinVideoMgr::isUserSpotlighted(uint32_t userId) const
{
    auto* api = videoApi();
    return api && api->IsSpotlightVideo(userId);
}
