/*
 * Chooses between gallery and speaker for the second window during a local share, and moves that
 * window to another screen when it is in the way. Two flags hold the current mode: the
 * updateVideos2 methods set one and clear the other, and exitVideosUI4SendingSharing clears both,
 * so they are never both true. updateVideosUI4SendingSharing decides from these flags, the sender
 * count and m_isPreferedActiveView, which switchWallViewMode records. The repositioning keeps no
 * state of its own and reads the screens afresh on each call.
 */
#include <algorithm>

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Screen.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// The second window while the local user sends a share: gallery or speaker
// by the number of other video senders and the user's last choice, and the
// window kept off the screen that is shared.
namespace {

VPConfHelper* sendingHelper() { return VPConfHelper::sharedConfHelper(); }
bool localUserSends() { return sendingHelper() && sendingHelper()->isSendingSharing(); }
// Compared with one only: the count stops there.
int32_t otherVideoSendersNow() { return sendingHelper() ? sendingHelper()->countVideoUsersWithoutMyselfUpTo(1) : 0; }

} // namespace

bool VMAuxUIMgr::isSendingWithoutOwnWindows() const
{
    auto share = managers::shareMgr();
    // A missing share manager counts as not sharing the meeting's windows.
    return localUserSends() && !(share && share->isEnableShareVelaWindows());
}

// The window shows no received share and the user sends without the meeting's windows.
bool VMAuxUIMgr::isEligibleForSendingShareVideos() const
{
    const uint32_t shown = m_viewSharingController ? m_viewSharingController->getShareViewUserId() : 0;
    return shown == 0 && isSendingWithoutOwnWindows();
}

// This test and the next share their other conditions and split on the count: 0 allows the
// speaker, 1 the gallery. Both are false when the window is not eligible or a share is being
// received, so one being false does not make the other true.
bool VMAuxUIMgr::shouldEnterWallVideoInSendingSharing() const
{
    auto* helper = sendingHelper();
    return isEligibleForSendingShareVideos() && otherVideoSendersNow() >= 1 && !(helper && helper->isReceivingSharing());
}

bool VMAuxUIMgr::shouldEnterActiveVideoInSendingSharing() const
{
    auto* helper = sendingHelper();
    return isEligibleForSendingShareVideos() && otherVideoSendersNow() < 1 && !(helper && helper->isReceivingSharing());
}

void VMAuxUIMgr::updateVideos2WallVideoInSendingSharing()
{
    // Switches without testing whether the gallery is allowed; the callers here ask
    // shouldEnterWallVideoInSendingSharing first.
    m_isShowingActiveVideoWhenSendingSharing = false;
    m_isShowingWallVideoWhenSendingSharing = true;
    if (m_activeVideoController)
        m_activeVideoController->stopActiveVideo();
    if (m_wallViewController)
        m_wallViewController->startWallViewVideo();
    if (auto strip = managers::thumbnailController())
        strip->onSwitch2WallView(true);
}

void VMAuxUIMgr::updateVideos2ActiveVideoInSendingSharing()
{
    m_isShowingWallVideoWhenSendingSharing = false;
    m_isShowingActiveVideoWhenSendingSharing = true;
    if (m_wallViewController)
        m_wallViewController->stopWallViewVideo();
    startNormalViewMode();
    if (auto strip = managers::thumbnailController())
        strip->onSwitch2WallView(false);
}

void VMAuxUIMgr::exitVideosUI4SendingSharing()
{
    // Only a view whose flag is set is stopped, so ordinary speaker video started outside this
    // mode keeps running. The flags must therefore be read before they are cleared.
    if (m_isShowingWallVideoWhenSendingSharing && m_wallViewController)
        m_wallViewController->stopWallViewVideo();
    if (m_isShowingActiveVideoWhenSendingSharing && m_activeVideoController)
        m_activeVideoController->stopActiveVideo();
    m_isShowingWallVideoWhenSendingSharing = false;
    m_isShowingActiveVideoWhenSendingSharing = false;
}

// The user's last choice of the speaker wins while it can be kept; otherwise
// the gallery shows as soon as anyone else sends video.
void VMAuxUIMgr::updateVideosUI4SendingSharing()
{
    if (!isEligibleForSendingShareVideos())
        return;
    const bool gallery = m_isShowingWallVideoWhenSendingSharing;
    const bool active = m_isShowingActiveVideoWhenSendingSharing;
    // With the speaker preferred and already showing, nothing changes even if the count is 1. With
    // neither view showing, the speaker starts whatever the count. A gallery on screen gives way
    // only once it is no longer allowed.
    if (m_isPreferedActiveView) {
        if (gallery && !active && !shouldEnterWallVideoInSendingSharing())
            updateVideos2ActiveVideoInSendingSharing();
        else if (!gallery && !active)
            updateVideos2ActiveVideoInSendingSharing();
    } else if (gallery) {
        // The gallery stays until the count falls from 1 to 0. While a share is being received
        // both tests are false, so it stays then too.
        if (shouldEnterActiveVideoInSendingSharing() && !active)
            updateVideos2ActiveVideoInSendingSharing();
    } else if (shouldEnterWallVideoInSendingSharing()) {
        // Also replaces a speaker view nobody asked for: when the count goes from 0 to 1, the
        // gallery takes over.
        updateVideos2WallVideoInSendingSharing();
    } else if (!active && shouldEnterActiveVideoInSendingSharing()) {
        updateVideos2ActiveVideoInSendingSharing();
    }
    if (m_mainViewController)
        m_mainViewController->relayoutUI();
    if (auto strip = managers::thumbnailController())
        strip->updateVideoListStatus();
}

void VMAuxUIMgr::switchWallViewMode()
{
    if (!isEligibleForSendingShareVideos())
        return;
    // Leaving the gallery is always possible; entering it needs another video sender, and
    // otherwise the click changes no view.
    if (m_isShowingWallVideoWhenSendingSharing)
        updateVideos2ActiveVideoInSendingSharing();
    else if (shouldEnterWallVideoInSendingSharing())
        updateVideos2WallVideoInSendingSharing();
    // The preference follows the resulting view, not the click. A click on the speaker with a
    // count of 0 leaves the speaker showing and records it as preferred, so the gallery will not
    // appear by itself when someone later sends video.
    m_isPreferedActiveView = m_isShowingActiveVideoWhenSendingSharing;
}

// Moving the window off the shared screen ------------------------------------------------------

std::shared_ptr<ui::Screen> VMAuxUIMgr::screenToAvoid() const
{
    auto share = managers::shareMgr();
    // A null result here makes the caller leave the window where it is.
    if (isSendingWithoutOwnWindows())
        return share ? share->getSharedScreen() : nullptr;
    auto main = managers::mainUIMgr();
    return main ? main->getWindowScreen() : nullptr;
}

void VMAuxUIMgr::try2UpdateAuxWindowScreenPosition()
{
    auto owner = managers::uiMgr();
    const auto screens = ui::Screen::screens();
    if (!owner || !owner->isDualMode() || screens.size() < 2 || !m_auxWindow)
        return;
    auto sending = managers::sharingSendingController();
    auto* helper = sendingHelper();
    // When a desktop share includes the meeting's windows, the window need not leave the shared
    // screen.
    if (sending && sending->isShareDesktop() && helper && helper->isEnabledShareVelaWindows())
        return;
    if (isFullScreen())
        return;
    auto avoided = screenToAvoid();
    // Screens are compared by pointer; a window already on another screen is not moved.
    if (!avoided || m_auxWindow->screen() != avoided)
        return;
    std::shared_ptr<ui::Screen> target;
    for (const auto& screen : screens)
        if (screen != avoided && !target)
            target = screen;
    if (!target)
        return;
    const ui::Rect area = target->frame();
    ui::Rect frame = m_auxWindow->frame();
    // The size is limited before centring, or the offset could be negative. A 1600 by 600 window
    // going to a 1280 by 720 screen at (1440, 0) becomes 1280 by 600 at (1440, 60).
    frame.size.width = std::min(frame.size.width, area.size.width);
    frame.size.height = std::min(frame.size.height, area.size.height);
    frame.origin.x = area.origin.x + (area.size.width - frame.size.width) / 2;
    frame.origin.y = area.origin.y + (area.size.height - frame.size.height) / 2;
    m_auxWindow->setFrame(frame, true);
    relayoutUI();
}
