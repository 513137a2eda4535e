/*
 * Toggles the second window's full screen through its full-screen manager and forwards locking,
 * layout, resizing and moving to the controllers. The did-enter and did-exit handlers record the
 * state in m_isFullScreen, which enterFullScreen and exitFullScreen test before toggling. The
 * thumbnail strip belongs to the meeting as a whole and hears of these events only while the local
 * user sends a share. Controllers that do not exist are skipped, so the forwarding works with a
 * partly built or cleaned-up window.
 */
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/auxwindow/VMAuxWindowFullscreenMgr.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"
#include "meetingwindow/window/MeetingFullScreenNotices.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/View.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// The second window's full screen and the window events it passes on to
// the views inside it.
namespace {

bool userSendsShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

} // namespace

// Full screen -----------------------------------------------------------------------------------

void VMAuxUIMgr::toggleFullScreen()
{
    if (m_auxWindowFullscreenMgr)
        m_auxWindowFullscreenMgr->toggleFullScreen();
}

void VMAuxUIMgr::enterFullScreen()
{
    // Without this test a call in full screen would toggle the window back out. The flag changes
    // only when the transition is reported, so until then a second call would toggle again.
    if (!isFullScreen())
        toggleFullScreen();
}

void VMAuxUIMgr::exitFullScreen()
{
    if (isFullScreen())
        toggleFullScreen();
}

// False without a window, so initUI must create the window before asking.
bool VMAuxUIMgr::enableEnterFullScreen() const { return m_auxWindow && m_auxWindow->enableEnterFullScreen(); }

// The pre-meeting module hears of entering before the transition, but of leaving only after it has
// finished.
void VMAuxUIMgr::windowWillEnterFullScreen() { meetingFullScreen::tellPreMeetingModule(true); }

void VMAuxUIMgr::windowDidEnterFullScreen()
{
    // The flag is set before the relayout so that layout code asking isFullScreen gets the new
    // state.
    setIsFullScreen(true);
    relayoutUI();
    if (m_viewSharingController)
        m_viewSharingController->windowDidEnterFullScreen();
    auto strip = managers::thumbnailController();
    if (userSendsShare() && strip)
        strip->windowDidEnterFullScreen();
    // The tip goes to the screen of this window, not that of the meeting window.
    meetingFullScreen::showExitTip(managers::tipsMgr().get(), getWindowScreen());
    updateStatusWindowLevel();
}

void VMAuxUIMgr::windowWillExitFullScreen()
{
    if (m_viewSharingController)
        m_viewSharingController->windowWillExitFullScreen();
}

// The pre-meeting module hears of the exit only when the meeting window is
// not in full screen either.
void VMAuxUIMgr::windowDidExitFullScreen()
{
    setIsFullScreen(false);
    relayoutUI();
    if (m_auxWindow)
        m_auxWindow->update2NormalWindow();
    auto* helper = VPConfHelper::sharedConfHelper();
    auto strip = managers::thumbnailController();
    // Stricter than on entering: the strip is not told while this window shows a received share.
    if (userSendsShare() && !(helper && helper->isReceivingSharing2AuxWnd()) && strip)
        strip->windowDidExitFullScreen();
    meetingFullScreen::closeExitTip(managers::tipsMgr().get());
    auto main = managers::mainUIMgr();
    // With both windows in full screen, the first to leave sends nothing if it is this one. A
    // missing main manager counts as not in full screen.
    if (!(main && main->isFullScreen()))
        meetingFullScreen::tellPreMeetingModule(false);
    updateStatusWindowLevel();
}

void VMAuxUIMgr::updateStatusWindowLevel() const
{
    // Looked up by window, so only this window's status bar is adjusted and the meeting window's
    // bar is untouched.
    auto fitbars = managers::fitbarMgr();
    if (auto bar = fitbars ? fitbars->getFitBar(auxWindow()) : nullptr)
        bar->updateStatusWndLevel();
}

// Passed on to the views -------------------------------------------------------------------------

void VMAuxUIMgr::relayoutUI()
{
    // The containing view is laid out before the three views placed inside it.
    if (m_mainViewController)
        m_mainViewController->relayoutUI();
    if (m_activeVideoController)
        m_activeVideoController->relayoutUI();
    if (m_viewSharingController)
        m_viewSharingController->relayoutUI();
    if (m_wallViewController)
        m_wallViewController->relayoutUI();
}

void VMAuxUIMgr::lockMainVideo()
{
    // No count is kept here; each call goes straight to the controllers, so every lock needs its
    // matching unlock.
    if (m_activeVideoController)
        m_activeVideoController->lockVideo();
    if (m_viewSharingController)
        m_viewSharingController->lockVideo();
    if (m_wallViewController)
        m_wallViewController->lockVideo();
}

void VMAuxUIMgr::unlockMainVideo()
{
    if (m_activeVideoController)
        m_activeVideoController->unlockVideo();
    if (m_viewSharingController)
        m_viewSharingController->unlockVideo();
    if (m_wallViewController)
        m_wallViewController->unlockVideo();
}

void VMAuxUIMgr::lockFullscreenVideo()
{
    // Locking comes before hiding, and unlockFullscreenVideo reverses the order, so the videos
    // stay locked for the whole time the view is hidden.
    lockMainVideo();
    if (m_mainViewController && m_mainViewController->view())
        m_mainViewController->view()->setHidden(true);
}

void VMAuxUIMgr::unlockFullscreenVideo()
{
    if (m_mainViewController && m_mainViewController->view())
        m_mainViewController->view()->setHidden(false);
    unlockMainVideo();
}

void VMAuxUIMgr::forceUpdareAllVideos()
{
    // The share controller is left out; only speaker and gallery video is refreshed.
    if (m_activeVideoController)
        m_activeVideoController->forceUpdateAllVideos();
    if (m_wallViewController)
        m_wallViewController->forceUpdateAllVideos();
}

void VMAuxUIMgr::destroyAllRenders()
{
    if (m_activeVideoController)
        m_activeVideoController->destroyAllRenders();
    if (m_wallViewController)
        m_wallViewController->destroyAllRenders();
    if (m_viewSharingController)
        m_viewSharingController->destroyRender();
}

void VMAuxUIMgr::windowWillResize(const std::shared_ptr<ui::Window>& window, ui::Size size)
{
    if (m_mainViewController)
        m_mainViewController->windowWillResize(window, size);
    if (m_activeVideoController)
        m_activeVideoController->windowWillResize(window, size);
    if (m_wallViewController)
        m_wallViewController->windowWillResize(window, size);
    if (m_viewSharingController)
        m_viewSharingController->windowWillResize(window, size);
}

void VMAuxUIMgr::windowDidResize()
{
    // The controllers receive the size of the content area, without the window's frame decoration.
    // It is the zero size when there is no window.
    const ui::Size size = m_auxWindow ? m_auxWindow->contentRectForFrameRect(m_auxWindow->frame()).size : ui::Size {};
    if (m_mainViewController)
        m_mainViewController->windowDidResize(size);
    if (m_activeVideoController)
        m_activeVideoController->windowDidResize(size);
    if (m_wallViewController)
        m_wallViewController->windowDidResize(size);
    if (m_viewSharingController)
        m_viewSharingController->windowDidResize(size);
    // Told after the controllers have taken the new size.
    if (m_auxWindowFullscreenMgr)
        m_auxWindowFullscreenMgr->windowDidResize();
    auto strip = managers::thumbnailController();
    if (userSendsShare() && strip)
        strip->windowDidResize();
}

void VMAuxUIMgr::windowDidMove()
{
    // A move leaves the size alone, so the views are not laid out again.
    if (m_auxWindowFullscreenMgr)
        m_auxWindowFullscreenMgr->windowDidMove();
}

void VMAuxUIMgr::unLockUser()
{
    if (m_mainViewController)
        m_mainViewController->unLockUser();
}
