/*
 * Takes the meeting window through a full screen change in four steps, a will and a did call for
 * entering and for leaving. The will steps warn the controllers while isFullScreen() still gives
 * the old answer; the did steps flip the flag first and then pass the news on, so whatever reads
 * it during the relayout sees the new state. Controllers and managers are null-checked before use,
 * so a step also runs when some of them are absent.
 */
#include "audio/VMClosedCaptionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "meetingwindow/window/MeetingFullScreenNotices.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBar.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// The meeting window's reactions to entering and leaving full screen, the
// same for the system's full screen and the window's own.
namespace {



void updateCaptionsPosition()
{
    if (auto captions = managers::closedCaptionMgr())
        captions->updateCCRecvWndPosition();
}

} // namespace

void VMMainUIMgr::windowWillEnterFullScreen()
{
    if (m_toolbarController)
        m_toolbarController->windowWillEnterFullScreen();
    if (auto side = sidePanelMgr())
        side->windowWillEnterFullScreen();
    meetingFullScreen::tellPreMeetingModule(true);
}

void VMMainUIMgr::windowDidEnterFullScreen()
{
    // Must come before the calls below: shouldShowSidePanel() reads this flag and answers false
    // from here on, even while m_isSidePanelShow stays true.
    setIsFullScreen(true);
    if (auto side = sidePanelMgr())
        side->windowDidEnterFullScreen();
    if (managers::uiMgr())
        managers::uiMgr()->relayoutUI();
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->notifyConfWindowScreenChanged();
    if (m_toolbarController)
        m_toolbarController->windowDidEnterFullScreen();
    if (m_sharingViewController)
        m_sharingViewController->windowDidEnterFullScreen();
    if (managers::uiMgr())
        managers::uiMgr()->windowDidEnterFullScreen();
    if (m_plistMgr && m_plistMgr->isPlistViewShowing())
        m_plistMgr->updateUI();
    updateCaptionsPosition();
    showFullScreenTip();
    updateThumbnailsForShareInFullScreen(true);
    updateStatusBarLevels(true);
}

void VMMainUIMgr::showFullScreenTip()
{
    // Without a toolbar the tips manager is null, and showExitTip() is still called with that null
    // and the window's screen.
    auto tips = m_toolbarController ? m_toolbarController->tipsMgr() : nullptr;
    meetingFullScreen::showExitTip(tips.get(), getWindowScreen());
}

// A received share beside other people's video: the strip follows the split
// view, or shows the video over the share.
void VMMainUIMgr::updateThumbnailsForShareInFullScreen(bool entering)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool dual = managers::uiMgr() && managers::uiMgr()->isDualMode();
    // Goes on only when a share is received, someone sends video, the meeting is not in dual mode
    // and the window shows video; otherwise strip and share view stay as they are.
    if (!helper || !helper->isReceivingSharing() || helper->isNoOneSendingVideo() || dual || !m_isWindowShowingVideo)
        return;
    if (auto strip = managers::thumbnailController()) {
        if (isShowSharingWithSplitView()) {
            strip->onSwitchIsShowedWithSplitView(true);
        } else {
            // Leaving switches the strip off and on again, while entering only switches it on.
            if (!entering)
                strip->onSwitchShowVideoWhenSharing(false);
            strip->onSwitchShowVideoWhenSharing(true);
        }
    }
    if (m_sharingViewController)
        m_sharingViewController->relayoutUI();
}

void VMMainUIMgr::updateStatusBarLevels(bool reposition)
{
    // The list holds its own references to the bars during the loop, and an absent bar is a null
    // entry that is skipped.
    for (const auto& bar : { receiveShareFitBar(), receiveAudioFitBar(), sendingFitBar() }) {
        if (!bar)
            continue;
        bar->updateStatusWndLevel();
        if (reposition)
            bar->updatePositionByParentWnd();
    }
}

void VMMainUIMgr::windowWillExitFullScreen()
{
    if (m_toolbarController)
        m_toolbarController->windowWillExitFullScreen();
    if (m_sharingViewController)
        m_sharingViewController->windowWillExitFullScreen();
    updateCaptionsPosition();
}

// The pre-meeting module hears of the exit only when no window of the
// meeting stays in full screen.
void VMMainUIMgr::windowDidExitFullScreen()
{
    // Cleared first, so a side panel still marked as shown counts again in shouldShowSidePanel()
    // before the relayout below.
    setIsFullScreen(false);
    if (auto side = sidePanelMgr())
        side->windowDidExitFullScreen();
    if (managers::uiMgr()) {
        managers::uiMgr()->windowDidExitFullScreen();
        managers::uiMgr()->relayoutUI();
    }
    if (m_toolbarController)
        m_toolbarController->windowDidExitFullScreen();
    if (m_plistMgr && m_plistMgr->isPlistViewShowing())
        m_plistMgr->updateUI();
    if (auto tips = m_toolbarController ? m_toolbarController->tipsMgr() : nullptr)
        meetingFullScreen::closeExitTip(tips.get());
    updateWindowTitle();
    auto aux = managers::auxUIMgr();
    // A missing auxiliary manager counts as not in full screen. If the auxiliary window is still
    // in full screen, the module keeps the true it got on entering.
    if (!(aux && aux->isFullScreen()))
        meetingFullScreen::tellPreMeetingModule(false);
    updateThumbnailsForShareInFullScreen(false);
    updateStatusBarLevels(false);
}
