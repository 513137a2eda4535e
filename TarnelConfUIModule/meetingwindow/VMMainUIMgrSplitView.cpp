/*
 * Shows a received share and the videos side by side by moving the existing share, speaker and
 * gallery views into the two panes of a split view, and back into the main view on closing.
 * Whether it is open is read from the split view's hidden state, so hiding or showing that view is
 * what changes the mode. reconcileSplitView() follows share and video changes and
 * switchSplitViewFromMenu() follows the user's choice; both end in the same open and close
 * methods. Those stop the running video before moving views, then bring the toolbar and the
 * thumbnail strip into line and lay out again.
 */
#include "VCommonUI/VMBackgroundView.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/window/VMSplitView.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/View.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

// The received share and the videos side by side: opening, closing and
// keeping the split view in line with who sends video.
namespace {

VPConfHelper* splitHelper() { return VPConfHelper::sharedConfHelper(); }

bool splitToolbarAlwaysShows() { return splitHelper() && splitHelper()->shouldToolbarAlwaysBeShowing(); }
bool splitSettingOn() { return splitHelper() && splitHelper()->shouldShowSharingWithSplitView(); }
bool splitNobodySendsVideo() { return !splitHelper() || splitHelper()->isNoOneSendingVideo(); }
bool splitReceiving() { return splitHelper() && splitHelper()->isReceivingSharing(); }
bool splitDual()
{
    auto owner = managers::uiMgr();
    return owner && owner->isDualMode();
}

double toolbarHeight()
{
    auto layout = managers::layoutMgr();
    return layout ? layout->getToolBarViewHeight() : 0;
}

// Moves `view` into `pane`, filling it and following its size.
void putIntoPane(const ui::ViewRef& view, const ui::ViewRef& pane)
{
    // If either is missing, the view stays where it is.
    if (!view || !pane)
        return;
    view->removeFromSuperview();
    view->setFrame(pane->bounds());
    view->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    pane->addSubview(view);
}

// Puts the view of `controller` back into `mainView`, below its other subviews.
template <class Controller>
void putBackBelow(const std::shared_ptr<Controller>& controller, const ui::ViewRef& mainView)
{
    if (!controller)
        return;
    // The video is locked while its view changes parent. The unlock below also runs when there was
    // no view to move, so the two calls stay paired.
    controller->lockVideo();
    if (auto view = controller->view(); view && mainView) {
        view->removeFromSuperview();
        mainView->addSubview(view, ui::WindowOrderingMode::Below, nullptr);
    }
    controller->unlockVideo();
}

} // namespace

// There is no separate flag to keep in step; a missing controller or view counts as closed.
bool VMMainUIMgr::isShowSharingWithSplitView() const
{
    auto view = m_sharingVideoSplitViewController ? m_sharingVideoSplitViewController->view() : nullptr;
    return view && !view->isHidden();
}

// The split view covers the main view, less the toolbar when it always shows.
void VMMainUIMgr::layOutSplitViewFrame()
{
    auto split = m_sharingVideoSplitViewController ? m_sharingVideoSplitViewController->view() : nullptr;
    auto mainView = m_mainViewController ? m_mainViewController->view() : nullptr;
    if (!split || !mainView)
        return;
    ui::Rect frame = mainView->bounds();
    // Only the height shrinks: a main view 800 high with a toolbar of 60 leaves 740. When the
    // toolbar can hide, the split view uses the full height.
    if (splitToolbarAlwaysShows())
        frame.size.height -= toolbarHeight();
    split->setFrame(frame);
}

// Both video modes stop before their views move. The share's video is locked here and unlocked by
// showSharingAndVideoWithSplitView() after the new mode has started. The caller must have checked
// the split view controller. Speaker and gallery views share the right pane, and the mode started
// later decides which is used.
void VMMainUIMgr::moveVideoViewsIntoSplitView()
{
    exitTypeGalleryVideo();
    stopNormalViewMode();
    if (m_sharingViewController)
        m_sharingViewController->lockVideo();
    const auto& left = m_sharingVideoSplitViewController->sharingViewSuperView();
    const auto& right = m_sharingVideoSplitViewController->videoViewSuperView();
    putIntoPane(m_sharingViewController ? m_sharingViewController->view() : nullptr, left);
    putIntoPane(m_activeVideoController ? m_activeVideoController->view() : nullptr, right);
    putIntoPane(m_wallViewController ? m_wallViewController->view() : nullptr, right);
}

// Whether the right pane shows the gallery.
bool VMMainUIMgr::chooseGalleryForSplitView(bool needResetVideoView)
{
    bool gallery = false;
    // A choice from the menu follows what the window showed. If video was showing, the pane gets
    // speaker view. If the share was alone, it gets the gallery in a normal window, but in full
    // screen only when the thumbnail strip has its list layout. The flag must be read before it is
    // set to true below.
    if (needResetVideoView) {
        if (!isFullScreen())
            gallery = !m_isWindowShowingVideo;
        else if (!m_isWindowShowingVideo)
            gallery = managers::thumbnailController() && managers::thumbnailController()->isListLayout();
        m_isWindowShowingVideo = true;
        return gallery;
    }
    m_isWindowShowingVideo = true;
    // Otherwise the gallery returns if it was active before it was left. The saved state is
    // cleared once used, so it does not affect a later opening.
    if (m_isWallViewModeBeforeExiting && isAble2EnterWallViewMode()) {
        gallery = true;
        m_isWallViewModeBeforeExiting = false;
    }
    return gallery;
}

void VMMainUIMgr::showSharingAndVideoWithSplitView(bool needResetVideoView)
{
    if (!m_sharingVideoSplitViewController || isShowSharingWithSplitView() || !m_sharingVideoSplitViewController->view())
        return;
    // The frame is set while the view is still hidden, so it does not appear at an old size.
    layOutSplitViewFrame();
    m_sharingVideoSplitViewController->view()->setHidden(false);
    if (m_sharingVideoSplitViewController->splitView())
        moveVideoViewsIntoSplitView();
    // The menu path does not check whether the gallery is allowed, so that is checked here.
    // chooseGalleryForSplitView() must stay the first operand, because it also sets
    // m_isWindowShowingVideo and would be skipped if the other test failed first.
    const bool gallery = chooseGalleryForSplitView(needResetVideoView) && isAble2EnterWallViewMode();
    if (gallery) {
        m_isWallViewMode = true;
        showTypeGalleryVideo();
    } else {
        m_isWallViewMode = false;
        startNormalViewMode();
    }
    // Releases the lock taken while the views were moving, now that the right pane has its video
    // mode.
    if (m_sharingViewController)
        m_sharingViewController->unlockVideo();
    if (m_wallViewController)
        m_wallViewController->setShowVideoAsWallView(m_isWallViewMode);
    if (auto buttons = m_toolbarController ? m_toolbarController->buttonContainer() : nullptr)
        buttons->hideBacktoSharingButton();
    if (m_toolbarController)
        m_toolbarController->onSwitchWallViewMode();
    if (auto strip = managers::thumbnailController()) {
        strip->onSwitchIsShowedWithSplitView(true);
        strip->onSwitch2WallView(m_isWallViewMode);
    }
    relayoutUI();
}

void VMMainUIMgr::moveVideoViewsBackToMainView()
{
    // Each view is put below everything else, so the order of calls sets the stacking: the share
    // ends above the speaker view, and the gallery lies lowest.
    const ui::ViewRef mainView = m_mainViewController ? m_mainViewController->view() : nullptr;
    putBackBelow(m_sharingViewController, mainView);
    putBackBelow(m_activeVideoController, mainView);
    putBackBelow(m_wallViewController, mainView);
}

// The window then shows the share alone.
void VMMainUIMgr::showSharingAndVideoWithNormalView()
{
    if (!isShowSharingWithSplitView())
        return;
    // The videos stop while their views are still in the pane, before those are moved back.
    stopSpeakerVideoAndSaveGallery();
    m_isWindowShowingVideo = false;
    // From here isShowSharingWithSplitView() is false, so the calls below already treat the window
    // as a normal one.
    m_sharingVideoSplitViewController->view()->setHidden(true);
    moveVideoViewsBackToMainView();
    if (auto strip = managers::thumbnailController()) {
        strip->onSwitchIsShowedWithSplitView(false);
        strip->onSwitch2WallView(m_isWallViewMode);
    }
    showShareAfterSplitViewClosed();
    relayoutUI();
}

// Follows the steps of finishSwitchWindowVideo2Sharing() towards the share, but without its last
// step, which could open split view again right after it was closed.
void VMMainUIMgr::showShareAfterSplitViewClosed()
{
    showTypeSharing();
    if (m_wallViewController)
        m_wallViewController->switch2Sharing(true);
    if (m_sharingViewController)
        m_sharingViewController->switch2Sharing(true);
    switch2Sharing(true);
    updateMainWindowContent();
    if (m_sharingViewController)
        m_sharingViewController->updateShareViewFrameRate();
    if (auto strip = managers::thumbnailController()) {
        strip->onSwitchShowVideoWhenSharing(false);
        strip->switch2Sharing(true, false);
    }
    if (auto buttons = m_toolbarController ? m_toolbarController->buttonContainer() : nullptr)
        buttons->hideBacktoSharingButton();
}

// Opens the split view when someone sends video beside a received share and
// the user wants them side by side; closes it when that no longer holds.
void VMMainUIMgr::reconcileSplitView()
{
    // Read once, so that opening the view in the first branch cannot lead into a closing one.
    // While the view is open during a share, only the lack of video closes it here; switching the
    // setting off is handled by switchSplitViewFromMenu().
    const bool shown = isShowSharingWithSplitView();
    if (splitReceiving() && !shown) {
        if (splitSettingOn() && !splitNobodySendsVideo())
            showSharingAndVideoWithSplitView(false);
    } else if (splitReceiving() && shown) {
        if (splitNobodySendsVideo())
            showSharingAndVideoWithNormalView();
    } else if (shown) {
        // The share has ended but the view is still open.
        showSharingAndVideoWithNormalView();
    }
}

void VMMainUIMgr::switchSplitViewFromMenu()
{
    // Opening passes true so that the right pane is chosen from what the window showed just
    // before. Both calls do nothing if the view is already in the wanted state.
    if (isRecievingSharing() && !splitDual()) {
        if (!splitSettingOn() || splitNobodySendsVideo())
            showSharingAndVideoWithNormalView();
        else
            showSharingAndVideoWithSplitView(true);
        return;
    }
    // Without a received share, or with two windows, the choice cannot open split view but still
    // closes one that is open.
    if (isShowSharingWithSplitView())
        showSharingAndVideoWithNormalView();
}

void VMMainUIMgr::relayoutUIForAlwaysShowToolBar()
{
    if (isShowSharingWithSplitView())
        layOutSplitViewFrame();
}

void VMMainUIMgr::onSplitViewDidResizeSubviews()
{
    // Only the video view of the current mode is laid out; the share's pane changes with each
    // resize too, so it follows in both modes.
    if (m_isWallViewMode && m_wallViewController)
        m_wallViewController->relayoutUI();
    else if (!m_isWallViewMode && m_activeVideoController)
        m_activeVideoController->relayoutUI();
    if (m_sharingViewController)
        m_sharingViewController->relayoutUI();
}

// Changes the rectangle only while the gallery really sits in the right pane. For a pane 800 high
// with a toolbar of 60, a fixed toolbar gives height 740. One that can hide gives y 60 and height
// 680, which keeps a margin at both ends.
ui::Rect VMMainUIMgr::getWallViewInSplitModeRectWithRect(const ui::Rect& rect) const
{
    auto wallView = m_wallViewController ? m_wallViewController->view() : nullptr;
    const auto& pane = m_sharingVideoSplitViewController ? m_sharingVideoSplitViewController->videoViewSuperView() : nullptr;
    if (!wallView || !pane || wallView->superview() != pane)
        return rect;
    ui::Rect bounds = pane->bounds();
    const double height = toolbarHeight();
    if (splitToolbarAlwaysShows()) {
        bounds.size.height -= height;
    } else {
        bounds.origin.y = height;
        bounds.size.height -= 2 * height;
    }
    return bounds;
}

void VMMainUIMgr::toolbarHiddenStatusChanged()
{
    if (auto split = m_sharingVideoSplitViewController ? m_sharingVideoSplitViewController->view() : nullptr)
        split->setNeedsDisplay(true);
    updateWindowTitle();
}
