/*
 * Builds the second window and its content views, tears them down, and switches the window between
 * video and a received share. m_isWindowShowVideo records which of the two is chosen, and the
 * share controller's user id tells whose share is shown, with 0 for none. The switch runs through
 * switchWindowVideo2Sharing or startReceivingShareWithUserId, which stop the outgoing content
 * before starting the new one and do nothing while the meeting window is in minimal video mode.
 * The controllers exist only between initUI and cleanup, hence the null tests.
 */
#include "meetingwindow/VMAuxUIMgr.h"

#include "annotation/VMAnnotationMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxWindowMainViewController.h"
#include "meetingwindow/VMMainUIFactory.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/auxwindow/VMAuxWindowFullscreenMgr.h"
#include "meetingwindow/auxwindow/VMMeetingAuxWindow.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace {

VPConfHelper* auxHelper() { return VPConfHelper::sharedConfHelper(); }
bool mainInMinimalVideo()
{
    auto main = managers::mainUIMgr();
    return main && main->isMinimalVideoMode();
}

} // namespace

std::shared_ptr<VMAuxUIMgr> VMAuxUIMgr::create(std::shared_ptr<VMMainUIFactory> factory)
{
    std::shared_ptr<VMAuxUIMgr> manager(new VMAuxUIMgr());
    manager->m_factory = factory ? std::move(factory) : VMMainUIFactory::create();
    return manager;
}

VMAuxUIMgr::~VMAuxUIMgr() = default;

// Building and teardown -------------------------------------------------------------------

void VMAuxUIMgr::initUI()
{
    if (!m_factory)
        m_factory = VMMainUIFactory::create();
    // The window comes first: creating it also creates the controllers that the switch below
    // drives, and enableEnterFullScreen asks the window itself.
    createAuxWindow();
    createAuxWindowFullscreenMgr();
    // Without a UI manager the window starts on video.
    switchWindowVideo2Sharing(managers::uiMgr() && !managers::uiMgr()->isVideoMode());
    if (!enableEnterFullScreen())
        observeMainWindowFullScreen();
}

void VMAuxUIMgr::createAuxWindow()
{
    // A repeated call keeps the present window together with its controllers.
    if (m_auxWindow)
        return;
    m_auxWindow = VMMeetingAuxWindow::initWindow();
    // The main view has to exist before the video controllers, which receive it as their parent.
    createMainController();
    createVideoControllers();
}

void VMAuxUIMgr::createMainController()
{
    m_mainViewController = VMAuxWindowMainViewController::create();
    m_mainViewController->initUI();
    if (m_auxWindow && m_mainViewController->view())
        m_auxWindow->setContentView(m_mainViewController->view());
}

// The speaker, share and gallery views, in that order, inside the main view.
void VMAuxUIMgr::createVideoControllers()
{
    const ui::ViewRef parent = m_mainViewController ? m_mainViewController->view() : nullptr;
    m_activeVideoController = m_factory->createActiveVideoController(parent);
    m_viewSharingController = m_factory->createSharingViewController(parent);
    m_wallViewController = m_factory->createWallViewController(parent);
}

void VMAuxUIMgr::createAuxWindowFullscreenMgr() { m_auxWindowFullscreenMgr = VMAuxWindowFullscreenMgr::create(); }

void VMAuxUIMgr::cleanup()
{
    // Cancelling first keeps a full-screen notice from arriving while the members are being
    // dropped. Each member is set to null after its own cleanup, so a second call finds nothing
    // left to clean.
    m_subscriptions.cancelAll();
    if (m_activeVideoController)
        m_activeVideoController->cleanUp();
    m_activeVideoController = nullptr;
    if (m_viewSharingController)
        m_viewSharingController->cleanUp();
    m_viewSharingController = nullptr;
    if (m_auxWindowFullscreenMgr)
        m_auxWindowFullscreenMgr->cleanup();
    m_auxWindowFullscreenMgr = nullptr;
    if (m_wallViewController)
        m_wallViewController->cleanUp();
    m_wallViewController = nullptr;
    if (m_mainViewController)
        m_mainViewController->cleanUp();
    m_mainViewController = nullptr;
    if (m_auxWindow)
        m_auxWindow->cleanup();
    m_auxWindow = nullptr;
}

void VMAuxUIMgr::onConfReady()
{
    showAuxWindow(true);
    if (m_auxWindow)
        m_auxWindow->onConfReady();
    if (m_mainViewController)
        m_mainViewController->onConfReady();
}

// Showing ---------------------------------------------------------------------------------

void VMAuxUIMgr::showAuxWindow(bool show)
{
    auto* helper = auxHelper();
    if (helper && helper->isDirectShareClient())
        return;
    // A request to show the window in silent mode falls through to the closing branch, so it
    // closes the window instead of leaving it as it was.
    if (show && !(helper && helper->isInSilentMode())) {
        // The videos stay locked while the window is ordered or closed. Both branches must unlock
        // them again before returning.
        lockMainVideo();
        if (m_auxWindow)
            m_auxWindow->orderFront();
        unlockMainVideo();
        return;
    }
    try2CloseAnnoToolWindow();
    lockMainVideo();
    if (m_auxWindow)
        m_auxWindow->close();
    unlockMainVideo();
}

void VMAuxUIMgr::showNormalVideo(bool show)
{
    if (show) {
        showAuxWindow(true);
        startNormalViewMode();
        return;
    }
    if (m_activeVideoController)
        m_activeVideoController->stopActiveVideo();
    stopCurrentReceivingShare();
    if (m_wallViewController)
        m_wallViewController->stopWallViewVideo();
    showAuxWindow(false);
    auto share = managers::shareMgr();
    if (!m_isWindowShowVideo && isFullScreen() && share)
        share->hideFitBar();
}

void VMAuxUIMgr::switchMinimalVideoAction()
{
    // Either mode alone hides the window; it comes back only when neither holds.
    const bool hidden = mainInMinimalVideo() || (managers::uiMgr() && managers::uiMgr()->isInSilentMode());
    showNormalVideo(!hidden);
}

// The argument is ignored because the state is read from the managers, so silent mode must already
// be set or cleared there before this call.
void VMAuxUIMgr::switch2SilentModeAction(bool /*silent*/) { switchMinimalVideoAction(); }

void VMAuxUIMgr::startNormalViewMode()
{
    if (m_activeVideoController)
        m_activeVideoController->startActiveVideo();
}

// Where the meeting window cannot have a full-screen space of its own, the
// second window comes back over it when it enters full screen.
void VMAuxUIMgr::observeMainWindowFullScreen()
{
    auto mainWindow = managers::confWindow();
    if (!mainWindow)
        return;
    // The handler holds a weak reference, so the subscription does not prolong the manager's life
    // and a late notice finds nothing to act on.
    std::weak_ptr<VMAuxUIMgr> weak = self<VMAuxUIMgr>();
    m_subscriptions.observe(ui::WindowNotification::DidEnterFullScreen, static_cast<const base::Object*>(mainWindow.get()),
                            [weak](const base::Notification& notification) {
                                if (auto manager = weak.lock())
                                    manager->mainWindowFullScreenChange(notification.object().objectAs<ui::Window>());
                            });
}

void VMAuxUIMgr::mainWindowFullScreenChange(const std::shared_ptr<ui::Window>& window)
{
    // isWindowVisible also proves that m_auxWindow is not null, which the next line depends on.
    if (window && window == managers::confWindow() && isWindowVisible())
        m_auxWindow->orderFront();
}

bool VMAuxUIMgr::isWindowVisible() const { return m_auxWindow && m_auxWindow->isVisible(); }

std::shared_ptr<ui::Screen> VMAuxUIMgr::getWindowScreen() const { return m_auxWindow ? m_auxWindow->screen() : nullptr; }

ui::Rect VMAuxUIMgr::getAuxViewCurrentRect() const
{
    const auto& view = m_mainViewController ? m_mainViewController->view() : nullptr;
    return view ? view->frame() : ui::Rect {};
}

std::shared_ptr<VMFitStatusWindow> VMAuxUIMgr::fitWindow() const
{
    auto fitbars = managers::fitbarMgr();
    auto bar = fitbars ? fitbars->getFitBar(auxWindow()) : nullptr;
    return bar ? bar->fitWindow() : nullptr;
}

std::shared_ptr<ui::Window> VMAuxUIMgr::auxWindow() const { return m_auxWindow; }

ui::ViewRef VMAuxUIMgr::viewingShareVideo() const
{
    auto sharing = viewSharingController();
    return sharing ? sharing->sharingVideo() : nullptr;
}

// Video or a received share ---------------------------------------------------------------

void VMAuxUIMgr::switchWindowVideo2Sharing(bool toSharing)
{
    // In minimal video mode nothing changes, not even m_isWindowShowVideo.
    if (mainInMinimalVideo())
        return;
    m_isWindowShowVideo = !toSharing;
    if (toSharing) {
        exitVideosUI4SendingSharing();
        if (m_activeVideoController)
            m_activeVideoController->stopActiveVideo();
        if (m_viewSharingController)
            m_viewSharingController->startSharingView();
    } else {
        // This can come back here: with user 5's share shown, stopReceivingShareWithUserId(5)
        // stops the view and calls switchWindowVideo2Sharing(false) again. The nesting relies on
        // the share controller reporting user 0 once stopped; otherwise the methods would keep
        // calling each other.
        stopCurrentReceivingShare();
        // Must precede startNormalViewMode: it stops the speaker video when the sending flag for
        // it is set, and would undo a start made earlier.
        exitVideosUI4SendingSharing();
        startNormalViewMode();
    }
    if (m_viewSharingController)
        m_viewSharingController->switch2Sharing(toSharing);
    if (m_mainViewController)
        m_mainViewController->relayoutUI();
}

void VMAuxUIMgr::startReceivingShareWithUserId(uint32_t userId)
{
    if (mainInMinimalVideo())
        return;
    exitVideosUI4SendingSharing();
    // Stopped outright, because exitVideosUI4SendingSharing stops the gallery only when its flag
    // was set.
    if (m_wallViewController)
        m_wallViewController->stopWallViewVideo();
    if (m_activeVideoController)
        m_activeVideoController->stopActiveVideo();
    // The tool window is found through the share view, so it is closed while the controller still
    // shows the previous share.
    try2CloseAnnoToolWindow();
    if (m_viewSharingController)
        m_viewSharingController->startSharingViewWithUserId(userId);
    m_isWindowShowVideo = false;
    relayoutUI();
}

void VMAuxUIMgr::stopCurrentReceivingShare()
{
    const uint32_t shown = m_viewSharingController ? m_viewSharingController->getShareViewUserId() : 0;
    if (shown >= 1)
        stopReceivingShareWithUserId(shown);
}

void VMAuxUIMgr::stopReceivingShareWithUserId(uint32_t userId)
{
    const uint32_t shown = m_viewSharingController ? m_viewSharingController->getShareViewUserId() : 0;
    auto* helper = auxHelper();
    // A stop for a user whom the helper does not match with the one shown leaves the window alone,
    // so a late stop for an earlier share cannot end the current one.
    if (!helper || !helper->isSameUser(userId, shown))
        return;
    // Set here as well because switchWindowVideo2Sharing returns early in minimal video mode and
    // would leave the flag on sharing. The relayout at the end covers that case too.
    m_isWindowShowVideo = true;
    // Comes before stopSharingView, since the lookup needs the view of the share being shown.
    try2CloseAnnoToolWindow();
    m_viewSharingController->stopSharingView();
    switchWindowVideo2Sharing(false);
    if (m_mainViewController)
        m_mainViewController->relayoutUI();
}

void VMAuxUIMgr::updateAuxViewMode()
{
    auto* helper = auxHelper();
    // A share received on this window takes precedence over the videos chosen for sending.
    if (mainInMinimalVideo() || (helper && helper->isReceivingSharing2AuxWnd()))
        return;
    // Gallery or speaker is chosen only while the user sends without the meeting's windows. Every
    // other state, including having just stopped sending, returns to plain video.
    if (isSendingWithoutOwnWindows())
        updateVideosUI4SendingSharing();
    else
        switchWindowVideo2Sharing(false);
}

bool VMAuxUIMgr::isWindowShowingVideo() const { return m_isWindowShowVideo && isWindowVisible(); }

// Unlike isWindowShowingVideo, this can be true while the window is hidden.
bool VMAuxUIMgr::isWindowShowingActiveVideo() const { return m_isWindowShowVideo && !isInWallVideo4SendingSharing(); }

void VMAuxUIMgr::try2CloseAnnoToolWindow()
{
    auto annotation = managers::getAnnotationMgrWithShareView(viewingShareVideo());
    if (annotation && annotation->isAnnoToolWindowShowing())
        annotation->closeAnnoToolWindow();
}
