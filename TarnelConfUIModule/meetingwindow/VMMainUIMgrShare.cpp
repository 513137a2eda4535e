/*
 * Moves the meeting window between share and video by updating a few shared flags and then
 * refreshing the controllers that depend on them. m_isWindowShowingSharing and
 * m_isWindowShowingVideo hold what the window shows, and m_isMinimalVideoMode makes several entry
 * points return early. Entry points check the mode and the UI manager first, stop whatever must
 * give way, start the new content, tell the toolbar and the thumbnail strip, and finish with
 * updateMainWindowContent(). Split view comes last, because it moves views that must already be
 * set up. When the share is on the second window, the handlers here only resize and restart the
 * video.
 */
#include "annotation/VMAnnotationMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMQuickStartHelper.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// What the meeting window shows while a share is sent or received: the share
// alone, the video alone with a way back to the share, or both side by side;
// while the local user sends without the meeting's own windows the window
// steps aside. Also the status bars and the toolbar's show and hide.
namespace {

VPConfHelper* shareHelper() { return VPConfHelper::sharedConfHelper(); }

bool shareResponds() { return managers::uiMgr() && managers::uiMgr()->respondsMeetingUIEvents(); }
bool shareDual() { return managers::uiMgr() && managers::uiMgr()->isDualMode(); }
bool localSends() { return shareHelper() && shareHelper()->isSendingSharing(); }
bool shareReceiving() { return shareHelper() && shareHelper()->isReceivingSharing(); }
bool receivingInMainWindow() { return shareHelper() && shareHelper()->isReceivingSharing2MainWnd(); }
bool splitPreferred() { return shareHelper() && shareHelper()->shouldShowSharingWithSplitView(); }
// A missing helper counts as nobody sending, so split view is not opened without one.
bool nobodySendsVideo() { return !shareHelper() || shareHelper()->isNoOneSendingVideo(); }

// Without a share manager this is false, so a local share is then treated as one that excludes the
// meeting's windows and the main window steps aside.
bool ownWindowsShared()
{
    auto share = managers::shareMgr();
    return share && share->isEnableShareVelaWindows();
}


void updateCCWindowPosition()
{
    if (auto captions = managers::closedCaptionMgr())
        captions->updateCCRecvWndPosition();
}

// The received-share view's user; 0 when it shows none.
uint32_t sharerOf(const std::shared_ptr<VPConfSharingMainViewController>& sharing)
{
    return sharing ? sharing->getShareViewUserId() : 0;
}

} // namespace

// The gallery state is saved before the speaker video stops. The shares that take over the whole
// window go through here, so the videos do not keep running behind them.
void VMMainUIMgr::stopSpeakerVideoAndSaveGallery()
{
    saveCurrentWallViewStatusThenExit();
    if (m_activeVideoController)
        m_activeVideoController->stopActiveVideo();
}

// Reads the sending state at the moment of the call. startSendingShare() and stopSendingShare()
// bypass this and pass both flags themselves, so the toolbar does not depend on what the helper
// reports during those transitions.
void VMMainUIMgr::switch2Sharing(bool sharing)
{
    if (m_toolbarController)
        m_toolbarController->switch2Sharing(sharing, localSends());
}

// Sending ---------------------------------------------------------------------------------------

void VMMainUIMgr::startSendingShare()
{
    if (!shareResponds())
        return;
    // When the meeting's own windows are part of the share, the main window stays as it is. Only
    // minimal video is left, and nothing below that stops video or hides the window may run.
    if (ownWindowsShared()) {
        if (m_isMinimalVideoMode)
            toggleMinimalVideo();
        return;
    }
    if (m_isMinimalVideoMode) {
        m_isMinimalVideoMode = false;
        showMinimalVideo(false);
        // The second window's manager is fetched only in dual mode; otherwise the pointer is null
        // and the call is skipped.
        if (auto aux = shareDual() ? managers::auxUIMgr() : nullptr)
            aux->switchMinimalVideoAction();
    }
    m_isWindowShowingVideo = false;
    stopSpeakerVideoAndSaveGallery();
    hideQuickStart();
    // A received share gives way to the local one. 0 means none is shown, so there is nothing to
    // stop.
    if (const uint32_t sharer = sharerOf(m_sharingViewController); sharer > 0)
        stopReceivingShareWithUserId(sharer);
    // uiMgr() needs no null check here because shareResponds() returned true above, which requires
    // it to exist.
    managers::uiMgr()->showUI(false);
    sidePanelSendingShareDidStarted();
    if (auto toolbarView = m_toolbarController ? m_toolbarController->toolbarView() : nullptr)
        toolbarView->closeAllSupportDialog();
    if (m_toolbarController)
        m_toolbarController->switch2Sharing(true, true);
    updateMainWindowContent();
}

void VMMainUIMgr::stopSendingShare()
{
    if (m_isMinimalVideoMode || !shareResponds())
        return;
    // Video becomes the content unless a share is still received in this window and split view is
    // not preferred. With a received share and split view off, the flag keeps its value; with
    // split view on, it turns true so that the videos can sit beside the share.
    if (!(receivingInMainWindow() && !splitPreferred()))
        m_isWindowShowingVideo = true;
    if (m_quickStartHelper)
        m_quickStartHelper->switchContentFromSharing();
    sidePanelSendingShareDidStopped();
    if (auto toolbarView = m_toolbarController ? m_toolbarController->toolbarView() : nullptr)
        toolbarView->closeAllSupportDialog();
    if (m_toolbarController)
        m_toolbarController->switch2Sharing(false, false);
    updateMainWindowContent();
    if (auto remote = m_sharingViewController ? m_sharingViewController->remoteControlMgr() : nullptr)
        remote->gainControl();
    // Runs last, once the content is settled: it can open split view for a share still being
    // received, or close one left without a share.
    if (!shareDual())
        reconcileSplitView();
}

// Receiving -------------------------------------------------------------------------------------

void VMMainUIMgr::startReceivingShareWithUserId(uint32_t userId)
{
    if (m_isMinimalVideoMode || !shareResponds())
        return;
    // A share is already on show, so only the user changes. The layout, split view included, and
    // the video flag stay as they are.
    if (sharerOf(m_sharingViewController) != 0) {
        showTypeSharingWithUserId(userId);
        return;
    }
    // Side by side needs the setting, at least one video sender and a single-window setup. If one
    // is missing, the share takes the whole window.
    const bool splitWanted = splitPreferred() && !nobodySendsVideo() && !shareDual();
    // With split view wanted the videos are left running, since their views are about to move into
    // the right pane. Otherwise they stop before the share appears.
    if (!splitWanted) {
        m_isWindowShowingVideo = false;
        stopSpeakerVideoAndSaveGallery();
    }
    hideQuickStart();
    if (!stepsAsideForOwnShare()) {
        m_isWindowShowingSharing = true;
        showTypeSharingWithUserId(userId);
        // Opened only after the share view has started for this user, because that running view is
        // what moves into the left pane.
        if (splitWanted)
            showSharingAndVideoWithSplitView(false);
    }
    if (m_toolbarController)
        m_toolbarController->switch2Sharing(true, localSends());
    if (auto strip = managers::thumbnailController())
        strip->switch2Sharing(!managers::uiMgr()->isVideoMode(), localSends());
    updateMainWindowContent();
    // showTypeSharingWithUserId() was skipped if the window stepped aside, so on that path the
    // content type is set here.
    setWindowContentType(Sharing);
}

// While the local user sends without the meeting's windows a received share
// is not shown: it stops at once and the window stays away.
bool VMMainUIMgr::stepsAsideForOwnShare()
{
    // False means the caller goes on to show the share. True means the share has been stopped and
    // the window hidden, so the caller must not start it. uiMgr() is dereferenced below without a
    // check, so call this only after shareResponds() has returned true.
    if (!localSends() || ownWindowsShared())
        return false;
    stopCurrentReceivingShare();
    managers::uiMgr()->showUI(false);
    return true;
}

void VMMainUIMgr::showTypeSharingWithUserId(uint32_t userId)
{
    setWindowContentType(Sharing);
    try2CloseAnnoToolWindow();
    if (m_sharingViewController)
        m_sharingViewController->startSharingViewWithUserId(userId);
    if (auto side = sidePanelMgr())
        side->relayoutSplitView();
}

// Starts the share view without naming a user and sets m_isWindowShowingSharing itself, which
// showTypeSharingWithUserId() leaves to its caller.
void VMMainUIMgr::showTypeSharing()
{
    m_isWindowShowingSharing = true;
    setWindowContentType(Sharing);
    if (m_sharingViewController)
        m_sharingViewController->startSharingView();
    if (auto side = sidePanelMgr())
        side->relayoutSplitView();
}

void VMMainUIMgr::stopReceivingShareWithUserId(uint32_t userId)
{
    auto* helper = shareHelper();
    // A stop for a user other than the one on show is ignored, so a late stop for an earlier
    // sharer does not end the current share.
    if (!helper || !helper->isSameUser(userId, sharerOf(m_sharingViewController)) || !shareResponds())
        return;
    // Split view must close before the flags below are set. Closing it calls showTypeSharing() and
    // marks the window as showing the share alone, which would overwrite them if it ran later.
    if (isShowSharingWithSplitView())
        showSharingAndVideoWithNormalView();
    m_isWindowShowingSharing = false;
    m_isWindowShowingVideo = true;
    if (auto strip = managers::thumbnailController())
        strip->onSwitchShowVideoWhenSharing(false);
    // Done while the share view still runs, because the annotation manager is found through that
    // view.
    try2CloseAnnoToolWindow();
    if (m_sharingViewController)
        m_sharingViewController->stopSharingView();
    switch2Sharing(false);
    updateMainWindowContent();
    if (m_quickStartHelper)
        m_quickStartHelper->switchContentFromSharing();
    if (auto strip = managers::thumbnailController())
        strip->onSharingStopped(false);
}

void VMMainUIMgr::stopCurrentReceivingShare()
{
    // Passes on the id the view itself reports, so the same-user check in
    // stopReceivingShareWithUserId() compares the sharer with itself.
    if (const uint32_t sharer = sharerOf(m_sharingViewController); sharer > 0)
        stopReceivingShareWithUserId(sharer);
}

// Share or video --------------------------------------------------------------------------------

void VMMainUIMgr::switchWindowVideo2Sharing(bool toSharing)
{
    if (m_isMinimalVideoMode || !shareResponds())
        return;
    // Beyond the conditions in startReceivingShareWithUserId(), a share must really be coming in
    // and the switch must go towards it.
    const bool splitWanted = splitPreferred() && !nobodySendsVideo() && !shareDual() && shareReceiving() && toSharing;
    if (!toSharing) {
        stopCurrentReceivingShare();
        // stopReceivingShareWithUserId() sets this flag only when it had a share to stop. Setting
        // it again covers the case where none was shown.
        m_isWindowShowingVideo = true;
        finishSwitchWindowVideo2Sharing(false, false);
        return;
    }
    if (splitWanted) {
        m_isWindowShowingVideo = true;
    } else {
        stopSpeakerVideoAndSaveGallery();
        m_isWindowShowingVideo = false;
    }
    hideQuickStart();
    // If the window steps aside, no share is started, but the closing steps below still run.
    if (!stepsAsideForOwnShare()) {
        showTypeSharing();
        if (auto buttons = m_toolbarController ? m_toolbarController->buttonContainer() : nullptr)
            buttons->hideBacktoSharingButton();
    }
    finishSwitchWindowVideo2Sharing(true, splitWanted);
}

// The common end of both directions. showShareAfterSplitViewClosed() repeats the same sequence of
// wall view, share view, toolbar, content and frame rate for the share, so a change here usually
// belongs there too.
void VMMainUIMgr::finishSwitchWindowVideo2Sharing(bool toSharing, bool splitWanted)
{
    if (m_wallViewController)
        m_wallViewController->switch2Sharing(toSharing);
    if (m_sharingViewController)
        m_sharingViewController->switch2Sharing(toSharing);
    switch2Sharing(toSharing);
    updateMainWindowContent();
    if (m_sharingViewController)
        m_sharingViewController->updateShareViewFrameRate();
    if (splitWanted && !isShowSharingWithSplitView())
        showSharingAndVideoWithSplitView(false);
}

// Switching from the share to the video always lands in speaker view.
void VMMainUIMgr::toggleShowVideoWhenSharing()
{
    if (!receivingInMainWindow())
        return;
    auto buttons = m_toolbarController ? m_toolbarController->buttonContainer() : nullptr;
    // The flag tells which way to toggle: true means video covers the received share, so the share
    // comes back.
    if (m_isWindowShowingVideo) {
        switchWindowVideo2Sharing(true);
        if (auto strip = managers::thumbnailController()) {
            strip->onSwitchShowVideoWhenSharing(false);
            strip->switch2Sharing(true, false);
        }
        if (buttons)
            buttons->hideBacktoSharingButton();
        return;
    }
    m_isWindowShowingVideo = true;
    // The mode is read before the first toggle changes it. From the gallery one toggle reaches
    // speaker view; from speaker view the first toggle enters the gallery and the second returns,
    // so both starts end the same way.
    const bool wasGallery = isWallViewMode();
    switchWallViewAction();
    if (!wasGallery)
        switchWallViewAction();
    if (buttons)
        buttons->showBacktoSharingButton();
    if (auto strip = managers::thumbnailController())
        strip->onSwitchShowVideoWhenSharing(true);
    if (m_sharingViewController)
        m_sharingViewController->relayoutUI();
    if (isFullScreen())
        try2CloseAnnoToolWindow();
    if (m_sharingViewController)
        m_sharingViewController->updateShareViewFrameRate();
}

void VMMainUIMgr::onVideoUserChanged()
{
    // The last video ended while video covered a received share, so the window returns to the
    // share. m_isWindowShowingVideo must be true here, or the toggle would go the other way and
    // show video.
    if (!shareDual() && shareReceiving() && !isShowSharingWithSplitView() && m_isWindowShowingVideo && nobodySendsVideo())
        toggleShowVideoWhenSharing();
    // Reacts to the first sender by opening split view and to the last one leaving by closing it.
    // It is skipped during a local share, and stopSendingShare() catches up afterwards.
    if (!shareDual() && !localSends())
        reconcileSplitView();
}

// Any share ended ---------------------------------------------------------------------------------

void VMMainUIMgr::onSharingStopped(bool fromSending)
{
    if (m_isMinimalVideoMode || !shareResponds())
        return;
    if (auto strip = managers::thumbnailController())
        strip->onSharingStopped(fromSending);
    // startSendingShare() may have hidden the meeting's UI, so only the end of a sent share brings
    // it back. A received share's end goes straight to restoring the window.
    if (fromSending) {
        managers::uiMgr()->showUI(true);
        managers::uiMgr()->onSendingSharingStopped();
    }
    restoreMeetingMainWindowUserStatus();
}

// The manager is looked up by the current share view, so callers run this before they restart that
// view for another user or stop it.
void VMMainUIMgr::try2CloseAnnoToolWindow()
{
    auto sharingView = m_sharingViewController ? m_sharingViewController->sharingVideo() : nullptr;
    auto annotation = managers::getAnnotationMgrWithShareView(sharingView);
    if (annotation && annotation->isAnnoToolWindowShowing())
        annotation->closeAnnoToolWindow();
}

// The share shows on the second window; this window shows video -----------------------------------

void VMMainUIMgr::updateSizesAfterShareOnAuxWindow()
{
    if (m_activeVideoController)
        m_activeVideoController->updateVideoContentSize();
    if (m_sharingViewController)
        m_sharingViewController->updateSharingContentSize();
    // The strip is refreshed only outside the gallery.
    if (!m_isWallViewMode)
        if (auto strip = managers::thumbnailController())
            strip->updateVideoListStatus();
}

void VMMainUIMgr::onSendingSharingStartedOnAuxWindow()
{
    stopSpeakerVideoAndSaveGallery();
    stopCurrentReceivingShare();
}

void VMMainUIMgr::onSendingSharingStoppedOnAuxWindow()
{
    updateSizesAfterShareOnAuxWindow();
    // Speaker video goes up first and the earlier gallery state is applied on top, making up for
    // stopSpeakerVideoAndSaveGallery() at the start.
    showTypeActiveVideo();
    restorePreviousWallViewStatus();
}

void VMMainUIMgr::onReceivingSharingStartedOnAuxWindow()
{
    updateSizesAfterShareOnAuxWindow();
    // Speaker video is restarted only if it was the content; anything else just gets the new
    // sizes.
    if (m_windowContentType == ActiveVideo)
        showTypeActiveVideo();
}

void VMMainUIMgr::onSharingStoppedOnAuxWindow() { onReceivingSharingStartedOnAuxWindow(); }

// Status bars -------------------------------------------------------------------------------------

std::shared_ptr<VMFitBar> VMMainUIMgr::receiveShareFitBar() const
{
    auto fitbars = managers::fitbarMgr();
    return fitbars ? fitbars->getViewingFitBar(confWindow(), 2) : nullptr;
}

std::shared_ptr<VMFitBar> VMMainUIMgr::receiveAudioFitBar() const
{
    auto fitbars = managers::fitbarMgr();
    return fitbars ? fitbars->getViewingFitBar(confWindow(), 3) : nullptr;
}

std::shared_ptr<VMFitBar> VMMainUIMgr::sendingFitBar() const
{
    auto fitbars = managers::fitbarMgr();
    return fitbars ? fitbars->getSharingFitBar(confWindow()) : nullptr;
}

// Null if the manager, the bar or its window is absent, so callers must test the result.
std::shared_ptr<VMFitStatusWindow> VMMainUIMgr::fitWindow() const
{
    auto fitbars = managers::fitbarMgr();
    auto bar = fitbars ? fitbars->getFitBar(confWindow()) : nullptr;
    return bar ? bar->fitWindow() : nullptr;
}

// The toolbar shows and hides ---------------------------------------------------------------------

void VMMainUIMgr::toolbarDidShowBeforeAnimation() { updateCCWindowPosition(); }

void VMMainUIMgr::toolbarDidShow()
{
    // The bars are fetched anew on each call and either may be null. The list holds shared
    // pointers, which keep both bars alive during the loop.
    for (const auto& bar : { receiveShareFitBar(), receiveAudioFitBar() })
        if (bar)
            bar->showStatusWnd();
    if (auto buttons = m_toolbarController ? m_toolbarController->buttonContainer() : nullptr)
        buttons->try2ShowRecordingViewActionButtons();
}

void VMMainUIMgr::toolbarDidHide()
{
    for (const auto& bar : { receiveShareFitBar(), receiveAudioFitBar() })
        if (bar)
            bar->hideStatusWnd();
    if (auto buttons = m_toolbarController ? m_toolbarController->buttonContainer() : nullptr)
        buttons->try2HideRecordingViewActionButtons();
    // The captions move once the toolbar has gone, whereas on showing they move before the
    // animation starts.
    updateCCWindowPosition();
}
