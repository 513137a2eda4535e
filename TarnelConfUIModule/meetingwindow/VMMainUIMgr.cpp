/*
 * Holds the main meeting window, its controllers and the state of what the window shows. The
 * factory makes the objects in a fixed order from initUI, and cleanup releases them; any of them
 * may be null, so calls on them are guarded. The display state is a content type plus flags for
 * wall, minimal and full-screen mode, and the methods that change it also start and stop the video
 * of the controllers concerned. Showing or hiding the window happens between a video lock and its
 * matching unlock.
 */
#include "meetingwindow/VMMainUIMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VPConfFullscreenWindowMgr.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/VPConfInfoViewController.h"
#include "meetingwindow/VMMainUIFactory.h"
#include "meetingwindow/VMQuickStartHelper.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Application.h"
#include "ui/View.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {

VPConfHelper* helper() { return VPConfHelper::sharedConfHelper(); }

// These four questions answer false when the central manager or the conference helper is missing,
// so callers need no null test of their own.
bool isConfReady() { return managers::uiMgr() && managers::uiMgr()->isConfReady(); }
bool isInSilentMode() { return managers::uiMgr() && managers::uiMgr()->isInSilentMode(); }
bool isSendingSharing() { return helper() && helper()->isSendingSharing(); }
bool isViewOnly() { return helper() && helper()->isViewOnly(); }


// Calls `call` on each object that exists, in the order given.
template <class Call, class... Objects>
void eachPresent(Call call, const Objects&... objects)
{
    ((objects ? call(*objects) : void()), ...);
}

} // namespace

std::shared_ptr<VMMainUIMgr> VMMainUIMgr::create(std::shared_ptr<VMMainUIFactory> factory)
{
    std::shared_ptr<VMMainUIMgr> manager(new VMMainUIMgr());
    // A null factory selects the standard one; a test passes its own here, before initUI makes
    // anything.
    manager->m_factory = factory ? std::move(factory) : VMMainUIFactory::create();
    return manager;
}

VMMainUIMgr::~VMMainUIMgr() = default;

// Creation ---------------------------------------------------------------------------------

void VMMainUIMgr::initUI()
{
    if (!m_factory)
        m_factory = VMMainUIFactory::create();
    createFullscreenMgr();
    createConfWindow();
}

void VMMainUIMgr::createFullscreenMgr() { m_fullscreenMgr = m_factory->createFullscreenMgr(); }

void VMMainUIMgr::createConfWindow()
{
    // An existing window ends the call, so asking again cannot replace controllers that are in
    // use.
    if (m_confWindow || !m_factory)
        return;
    m_confWindow = m_factory->createConfWindow();
    if (m_confWindow)
        m_confWindow->setMainWindowFirstRunFrame();
    // The order matters from here: the main view has to exist before the content controllers get
    // it as their parent, and the split view is inserted after them so that it can go beneath
    // their views.
    createMainViewController();
    createContentControllers();
    createSharingVideoSplitViewController();
    m_plistMgr = m_factory->createPlistMgr();
    m_sidePanelMgr = m_factory->createSidePanelMgr();
    // Building the contents must not leave the window on screen; showMainWindow brings it up
    // later.
    if (m_confWindow)
        m_confWindow->orderOut();
}

void VMMainUIMgr::createMainViewController()
{
    m_mainViewController = m_factory->createMainViewController();
    if (!m_mainViewController)
        return;
    // initUI runs before the view is asked for. Without a window the controller is still kept, but
    // its view is not attached to anything.
    m_mainViewController->initUI();
    if (m_confWindow && m_mainViewController->view())
        m_confWindow->contentView()->addSubview(m_mainViewController->view());
}

// Everything that lives in the main view, in the order the window needs them.
void VMMainUIMgr::createContentControllers()
{
    // Without a main view the controllers are still requested, with a null parent.
    const ui::ViewRef mainView = m_mainViewController ? m_mainViewController->view() : nullptr;
    m_sharingViewController = m_factory->createSharingViewController(mainView);
    m_wallViewController = m_factory->createWallViewController(mainView);
    m_minimalVideoMgr = m_factory->createMinimalVideoMgr();
    m_activeVideoController = m_factory->createActiveVideoController(mainView);
    m_quickStartMgr = m_factory->createQuickStartMgr(mainView);
    m_quickStartHelper = m_factory->createQuickStartHelper();
    createSilentModeView();
    m_confInfoController = m_factory->createConfInfoViewController();
    m_toolbarController = m_factory->createConfToolbarController();
}

void VMMainUIMgr::createSilentModeView()
{
    if (auto silent = managers::silentModeHelper())
        silent->createViewWithParentView(m_mainViewController ? m_mainViewController->view() : nullptr);
}

// The split view waits, hidden, beneath everything else of the main view.
void VMMainUIMgr::createSharingVideoSplitViewController()
{
    m_sharingVideoSplitViewController = m_factory->createSharingVideoSplitViewController();
    if (!m_sharingVideoSplitViewController)
        return;
    m_sharingVideoSplitViewController->initUI();
    const ui::ViewRef mainView = m_mainViewController ? m_mainViewController->view() : nullptr;
    if (auto layout = managers::layoutMgr()) {
        // The minimum depends on the window the main view is in, which may be null. The cast below
        // drops any fraction, so a width of 320.5 would become 320.
        const ui::Size minimum = layout->getWallViewMinSize(mainView ? mainView->window() : nullptr);
        m_sharingVideoSplitViewController->setMinVideoViewWidth(static_cast<int>(minimum.width));
    }
    const ui::ViewRef splitView = m_sharingVideoSplitViewController->view();
    if (!splitView)
        return;
    splitView->setHidden(true);
    if (mainView)
        mainView->addSubview(splitView, ui::WindowOrderingMode::Below, nullptr);
}

// End of life ---------------------------------------------------------------------------------

namespace {
// Serves the classes whose method is spelled cleanUp; the twin below serves those that spell it
// cleanup. The pointer is cleared only after the call, so code that calls back into the manager
// during it still finds the object.
template <class T>
void cleanUpAndClear(std::shared_ptr<T>& object)
{
    if (object)
        object->cleanUp();
    object = nullptr;
}
// A class with the other spelling does not compile here, so a new member has to use the template
// that matches its method.
template <class T>
void cleanupAndClear(std::shared_ptr<T>& object)
{
    if (object)
        object->cleanup();
    object = nullptr;
}
} // namespace

void VMMainUIMgr::cleanup()
{
    // The shared timers are left first, so that no tick arrives while the controllers are being
    // released.
    if (auto* timer = VMTimer::shareTimer_0_1())
        timer->removeObserver(this, kTimerTag);
    if (auto* timer = VMTimer::shareTimer_1_0())
        timer->removeObserver(this, kTimerTag);
    // The video, sharing and toolbar controllers go before the main view controller whose view
    // they were given or appear with, and that one goes before the window containing it.
    cleanUpAndClear(m_activeVideoController);
    cleanUpAndClear(m_sharingViewController);
    cleanUpAndClear(m_wallViewController);
    cleanupAndClear(m_minimalVideoMgr);
    cleanUpAndClear(m_confInfoController);
    cleanUpAndClear(m_toolbarController);
    cleanUpAndClear(m_mainViewController);
    cleanUpAndClear(m_confWindow);
    cleanupAndClear(m_fullscreenMgr);
    cleanUpAndClear(m_plistMgr);
    cleanUpAndClear(m_quickStartMgr);
    cleanupAndClear(m_quickStartHelper);
    // Edge tracking ends while the side panel manager still exists.
    endSidePanelEdgeTracking();
    cleanUpAndClear(m_sidePanelMgr);
    cleanUpAndClear(m_sharingVideoSplitViewController);
}

void VMMainUIMgr::velaMeetingWillLeave()
{
    // Leaving only takes things off the screen: tips, the m_plistMgr window and then the main
    // window. The objects stay until cleanup.
    if (m_toolbarController)
        if (auto tips = m_toolbarController->tipsMgr())
            tips->closeAllManualCloseTip();
    if (m_plistMgr)
        m_plistMgr->close();
    showMainWindow(false);
}

void VMMainUIMgr::preLeavingMeeting()
{
    if (m_activeVideoController)
        m_activeVideoController->previewVideo(false);
}

// Showing and hiding ----------------------------------------------------------------------------

// The videos pause while the window changes; before the meeting is ready the
// main view hides too.
void VMMainUIMgr::showMainWindow(bool show)
{
    // Read once and kept, so that the unlock at the end matches the lock even if readiness changes
    // in between. Mixing the two pairs could leave the main view hidden.
    const bool ready = isConfReady();
    ready ? lockMainVideo() : lockFullscreenVideo();
    if (show) {
        if (m_toolbarController)
            m_toolbarController->mainWindowWillShow();
        if (m_confWindow)
            m_confWindow->makeKeyAndOrderFront();
        if (m_toolbarController)
            m_toolbarController->mainWindowDidShow();
    } else {
        // The annotation tool window is closed while the main window is still up, before the
        // toolbar is told that it will hide.
        try2CloseAnnoToolWindow();
        if (m_toolbarController)
            m_toolbarController->mainWindowWillHide();
        if (m_confWindow)
            m_confWindow->close();
        // Resetting the type lets the next content start afresh; showQuickStart, for one, returns
        // early while the type is still QuickStart.
        setWindowContentType(None);
    }
    if (auto captions = managers::closedCaptionMgr())
        captions->try2UpdateCCRecvWndPosAndParentWnd();
    ready ? unlockMainVideo() : unlockFullscreenVideo();
}

void VMMainUIMgr::showNormalVideo(bool show)
{
    // Hiding stops the speaker video, the received share, the wall view and the thumbnail strip
    // before the window closes.
    if (!show) {
        if (m_activeVideoController)
            m_activeVideoController->stopActiveVideo();
        stopCurrentReceivingShare();
        if (m_wallViewController)
            m_wallViewController->stopWallViewVideo();
        if (auto strip = managers::thumbnailController())
            strip->stopShowingVideoList();
        showMainWindow(false);
        return;
    }
    // The mode decides what follows the showing of the window: normal mode goes on to start the
    // videos, silent mode stops them.
    const bool silent = isInSilentMode();
    showMainWindow(true);
    if (!silent) {
        if (managers::uiMgr())
            managers::uiMgr()->updateVideoOrShareMode();
        startNormalViewMode();
        return;
    }
    // In silent mode the window is visible but plays nothing. The same sources stop as when
    // hiding, tips and menus close, and the silent view takes over the content.
    if (m_activeVideoController)
        m_activeVideoController->stopActiveVideo();
    stopCurrentReceivingShare();
    if (m_wallViewController)
        m_wallViewController->stopWallViewVideo();
    if (auto strip = managers::thumbnailController())
        strip->stopShowingVideoList();
    if (m_toolbarController) {
        m_toolbarController->hideAllTips();
        m_toolbarController->closeAllMenu();
    }
    hideQuickStart();
    showSilentModeView();
}

void VMMainUIMgr::showMinimalVideo(bool show)
{
    if (!m_minimalVideoMgr)
        return;
    show ? m_minimalVideoMgr->showMinimalVideo() : m_minimalVideoMgr->hideMinimalVideo();
}

void VMMainUIMgr::bringWindowToFront()
{
    // Minimal mode has to end first, because isAble2BringMainWindowFront refuses as long as its
    // flag is set.
    if (m_isMinimalVideoMode)
        exitMinimalViewMode();
    if (!isAble2BringMainWindowFront() || !m_confWindow)
        return;
    // This raises the window even when the application is not the active one; taking the keyboard
    // focus is a separate step.
    m_confWindow->orderFrontRegardless();
    m_confWindow->makeKeyWindow();
}

bool VMMainUIMgr::isAble2BringMainWindowFront() const
{
    if (m_isMinimalVideoMode || !managers::uiMgr() || !managers::uiMgr()->isAble2ShowMeetingWindow() || isSendingSharing())
        return false;
    // A window in the Dock counts as one that can be brought forward, but a closed or ordered-out
    // one does not.
    return m_confWindow && (m_confWindow->isVisible() || m_confWindow->isMiniaturized());
}

bool VMMainUIMgr::isWindowVisible() const { return m_confWindow && m_confWindow->isVisible(); }

void VMMainUIMgr::updateMainWindowContent()
{
    if (m_mainViewController)
        m_mainViewController->updateMainViewContents();
}

void VMMainUIMgr::relayoutUI()
{
    if (m_mainViewController)
        m_mainViewController->relayoutUI();
    if (auto silent = managers::silentModeHelper())
        silent->relayoutUI();
    // The order is that of the arguments, and controllers that are null are skipped.
    eachPresent([](auto& controller) { controller.relayoutUI(); }, m_confInfoController, m_toolbarController,
                m_activeVideoController, m_sharingViewController, m_wallViewController);
}

void VMMainUIMgr::setMainWindowFirstRunFrame()
{
    if (m_confWindow)
        m_confWindow->setMainWindowFirstRunFrame();
    relayoutUI();
}

// Content types ----------------------------------------------------------------------------------

// The quick-start screen may keep the window; the speaker video starts anyway.
void VMMainUIMgr::showTypeActiveVideo()
{
    if (!(m_quickStartHelper && m_quickStartHelper->isAble2ShowContentQS()))
        setWindowContentType(ActiveVideo);
    if (m_activeVideoController)
        m_activeVideoController->startActiveVideo();
}

void VMMainUIMgr::showTypeGalleryVideo()
{
    setWindowContentType(Gallery);
    startWallViewMode();
    if (m_sidePanelMgr)
        m_sidePanelMgr->relayoutSplitView();
}

void VMMainUIMgr::exitTypeGalleryVideo()
{
    // Quick start keeps its type when the gallery ends, while other types become ActiveVideo. The
    // wall video stops in both cases.
    if (m_windowContentType != QuickStart)
        setWindowContentType(ActiveVideo);
    stopWallViewMode();
    if (m_sidePanelMgr)
        m_sidePanelMgr->relayoutSplitView();
}

void VMMainUIMgr::showQuickStart()
{
    // A repeated call does nothing, and view-only participants do not get the quick-start screen.
    if (m_windowContentType == QuickStart || isViewOnly())
        return;
    setWindowContentType(QuickStart);
    if (m_quickStartMgr)
        m_quickStartMgr->showQuickStart();
    if (m_toolbarController)
        m_toolbarController->updateTopbarUI();
    if (m_sidePanelMgr)
        m_sidePanelMgr->relayoutSplitView();
}

void VMMainUIMgr::hideQuickStart()
{
    // The content type is left alone, so a caller that hides this screen has to set the next type
    // itself, as showNormalVideo does through showSilentModeView.
    if (m_quickStartMgr)
        m_quickStartMgr->hideQuickStart();
}

void VMMainUIMgr::showSilentModeView()
{
    setWindowContentType(SilentMode);
    if (auto silent = managers::silentModeHelper())
        silent->showSilentModeView();
}

void VMMainUIMgr::hideSilentModeView()
{
    if (auto silent = managers::silentModeHelper())
        silent->hideSilentModeView();
}

void VMMainUIMgr::showContentQuickStart()
{
    // The speaker video stops before the quick-start screen takes its place.
    if (m_activeVideoController)
        m_activeVideoController->stopActiveVideo();
    showTypeQuickStart();
}

void VMMainUIMgr::showContentVideo()
{
    hideQuickStart();
    showTypeActiveVideo();
}

void VMMainUIMgr::switchContentFromSharing(bool showQuickStartScreen)
{
    if (showQuickStartScreen) {
        showQuickStart();
        return;
    }
    showTypeActiveVideo();
    // A view-only client on an MMR gets the attendee layout; everyone else returns to the wall
    // view status from before the share.
    if (helper() && helper()->isViewOnlyClientOnMMR())
        updateAttendeeVideoLayoutMode(false);
    else
        restorePreviousWallViewStatus();
}

// View modes -------------------------------------------------------------------------------------

void VMMainUIMgr::startNormalViewMode()
{
    if (auto strip = managers::thumbnailController())
        strip->startShowingVideoList();
    // Both content sizes are brought up to date before showTypeActiveVideo starts the speaker
    // video.
    if (m_activeVideoController)
        m_activeVideoController->updateVideoContentSize();
    if (m_sharingViewController)
        m_sharingViewController->updateSharingContentSize();
    showTypeActiveVideo();
}

void VMMainUIMgr::stopNormalViewMode()
{
    // Stops the strip and the speaker video only; the content type and the window stay as they
    // are.
    if (auto strip = managers::thumbnailController())
        strip->stopShowingVideoList();
    if (m_activeVideoController)
        m_activeVideoController->stopActiveVideo();
}

void VMMainUIMgr::startWallViewMode()
{
    if (m_wallViewController)
        m_wallViewController->startWallViewVideo();
}

void VMMainUIMgr::stopWallViewMode()
{
    if (m_wallViewController)
        m_wallViewController->stopWallViewVideo();
}

// Minimal mode is refused while the user sends a share.
void VMMainUIMgr::toggleMinimalVideo()
{
    // The flag is part of the test so that only entering is refused: a user who is already in
    // minimal mode can still leave it while sharing.
    if (isSendingSharing() && !m_isMinimalVideoMode) {
        if (auto alerts = managers::alertManager())
            alerts->showCommonAlertWithUserId(0, 0, {}, VPBundleHelper::localizedString("You cannot minimize Vela when you are sharing Vela windows"), {},
                                              VPBundleHelper::localizedString("OK"), {});
        return;
    }
    // The flag changes before the central manager acts, so whatever it calls back here already
    // sees the new mode.
    m_isMinimalVideoMode = !m_isMinimalVideoMode;
    if (managers::uiMgr())
        managers::uiMgr()->switchMinimalVideoAction();
    // The manager is fetched only when minimal mode has just ended; on entering, the pointer is
    // null and the status windows are left alone.
    if (auto fitbars = !m_isMinimalVideoMode ? managers::fitbarMgr() : nullptr)
        fitbars->try2ShowAllStatusWnd();
}

void VMMainUIMgr::enterMinimalViewMode()
{
    if (m_isMinimalVideoMode)
        return;
    auto record = managers::recordMgr();
    // Recording is tested here and sharing in toggleMinimalVideo, so both tests apply on this
    // path.
    if (record && record->getLocalRecordStatus() == 1) {
        const char* text = "You cannot minimize Vela when you are recording this meeting.";
        if (auto alerts = managers::alertManager())
            alerts->showNormalAlertWithString(VPBundleHelper::localizedString(text, text));
        return;
    }
    toggleMinimalVideo();
}

void VMMainUIMgr::exitMinimalViewMode()
{
    if (!m_isMinimalVideoMode)
        return;
    // Activating the application first lets the returning window appear in front of other
    // applications.
    if (auto* app = ui::Application::sharedApplication())
        app->activateIgnoringOtherApps(true);
    toggleMinimalVideo();
}

void VMMainUIMgr::toggleFullScreen()
{
    // Only asks the full-screen manager to switch and does not write m_isFullScreen.
    // enterFullScreen and exitFullScreen read that flag to turn the toggle into a one-way request,
    // so entering twice does nothing.
    if (isConfReady() && isAble2EnterFullscreen() && m_fullscreenMgr)
        m_fullscreenMgr->toggleFullScreen();
}

void VMMainUIMgr::enterFullScreen()
{
    if (!m_isFullScreen)
        toggleFullScreen();
}

void VMMainUIMgr::exitFullScreen()
{
    if (m_isFullScreen)
        toggleFullScreen();
}

bool VMMainUIMgr::isAble2EnterFullscreen() const
{
    auto manager = managers::uiMgr();
    auto share = managers::shareMgr();
    // A sender may go full screen only if Vela's own windows can be shared; a missing share
    // manager counts as no.
    if (isSendingSharing() && !(share && share->isEnableShareVelaWindows()))
        return false;
    // isConfReady must stay first: it is false without a central manager, which keeps the call
    // through manager from reaching a null pointer.
    return isConfReady() && !m_isMinimalVideoMode && manager->respondsMeetingUIEvents();
}

// Conference events ------------------------------------------------------------------------------

void VMMainUIMgr::onConfReady()
{
    // The controllers learn of the readiness before the view mode is chosen further down, since
    // that choice already makes them show video.
    if (m_quickStartHelper)
        m_quickStartHelper->onConfReady();
    if (m_toolbarController)
        m_toolbarController->onConfReady();
    if (m_plistMgr)
        m_plistMgr->onConfReady();
    if (auto videoMgr = m_mainViewController ? m_mainViewController->videoMgr() : nullptr)
        videoMgr->onConfReady();
    if (m_confWindow)
        m_confWindow->onConfReady();
    if (m_confInfoController)
        m_confInfoController->onConfReady();
    updateWindowTitle();
    if (isViewOnly()) {
        // The flag is set to the opposite of the wanted mode before toggling, so the result does
        // not depend on its earlier value: true here to leave the wall view, false below to enter
        // it.
        m_isWallViewMode = true;
        toggleWallViewMode();
        // With no active speaker (id 0) the user's own id stands in, or 0 when there is no helper.
        if (managers::uiMgr() && managers::uiMgr()->activeVideoID() == 0 && m_activeVideoController)
            m_activeVideoController->activeVideoChangedByUserId(helper() ? helper()->getMyUserID() : 0);
        updateAttendeeVideoLayoutMode(false);
    } else if (m_wallViewController && m_wallViewController->isShowVideoAsWallView()) {
        // With two windows the wall view needs at least three users: 2 < 3 leaves the mode alone,
        // while 3 < 3 is false and the wall view starts.
        const bool dualWithFewUsers = managers::uiMgr() && managers::uiMgr()->isDualMode() && helper() && helper()->getUserCount() < 3;
        if (!dualWithFewUsers) {
            m_isWallViewMode = false;
            toggleWallViewMode();
        }
    }
    startMonitorSystem();
}

void VMMainUIMgr::switch2SilentModeAction(bool toSilent)
{
    // Toggling directly, and not through exitMinimalViewMode, leaves minimal mode without
    // activating the application.
    if (m_isMinimalVideoMode)
        toggleMinimalVideo();
    if (toSilent) {
        // The wall view status is saved before showNormalVideo stops the wall video; the other
        // branch restores it on the way back.
        saveCurrentWallViewStatusThenExit();
        // Both branches make this same call, because showNormalVideo asks the central manager for
        // the mode and stops or starts the videos accordingly. The manager must therefore already
        // report the new mode.
        showNormalVideo(true);
        if (m_sidePanelMgr)
            m_sidePanelMgr->hideDraggingView();
    } else {
        hideSilentModeView();
        showNormalVideo(true);
        restorePreviousWallViewStatus();
        restorePreviousFullscreenStatus();
        // The strip is refreshed only outside the wall view, and after the restore above has
        // settled which mode applies.
        if (!m_isWallViewMode)
            if (auto strip = managers::thumbnailController())
                strip->updateVideoListStatus();
    }
    if (m_toolbarController)
        m_toolbarController->onSwitchSilentMode(toSilent);
}

void VMMainUIMgr::forceUpdareAllVideos()
{
    eachPresent([](auto& object) { object.forceUpdateAllVideos(); }, m_activeVideoController, m_wallViewController,
                m_minimalVideoMgr);
}

void VMMainUIMgr::destroyAllRenders()
{
    eachPresent([](auto& object) { object.destroyAllRenders(); }, m_activeVideoController, m_wallViewController,
                m_minimalVideoMgr);
    // The sharing controller has a single render and a differently named method, so it cannot join
    // the list above.
    if (m_sharingViewController)
        m_sharingViewController->destroyRender();
}

// Video locks ------------------------------------------------------------------------------------

void VMMainUIMgr::lockMainVideo()
{
    // Each lock needs its matching unlock, as in showMainWindow. The strip is not a member here,
    // so it is fetched and locked separately.
    eachPresent([](auto& object) { object.lockVideo(); }, m_activeVideoController, m_sharingViewController,
                m_wallViewController);
    if (auto strip = managers::thumbnailController())
        strip->lockThumbnailVideosOnMainWindow();
}

void VMMainUIMgr::unlockMainVideo()
{
    eachPresent([](auto& object) { object.unlockVideo(); }, m_activeVideoController, m_sharingViewController,
                m_wallViewController);
    if (auto strip = managers::thumbnailController())
        strip->unlockThumbnailVideosOnMainWindow();
}

void VMMainUIMgr::lockFullscreenVideo()
{
    // The videos are locked before the view disappears, so none of them is drawing while it hides.
    lockMainVideo();
    if (m_mainViewController && m_mainViewController->view())
        m_mainViewController->view()->setHidden(true);
}

void VMMainUIMgr::unlockFullscreenVideo()
{
    // This undoes the lock in reverse order: the view is visible again before the videos resume.
    if (m_mainViewController && m_mainViewController->view())
        m_mainViewController->view()->setHidden(false);
    unlockMainVideo();
}
