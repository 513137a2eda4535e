/*
 * Runs the large video of the window its frame view sits in: it places the frame, starts and stops
 * the picture, and keeps pins, watermark, prompt and camera control in step with the user shown.
 * The same code serves the main control window and the second one; isInMainWindow() is asked
 * afresh at each decision, so the answer follows the view and not a stored role. A start passes a
 * gate, picks a user, lays out the frame, then hands the user to the video item and updates the
 * video frame. A relayout ends in adjustVideoMode(), which gives the item and the prompt one
 * rectangle. The item and the size helper are null after cleanUp(), and so are tested before use.
 */
#include "video/VPConfVideoActiveFrameViewController.h"

#include <cmath>

#include "audio/VMRecordMgr.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Window.h"
#include "video/VMCameraControlHelper.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMPinVideoMgr.h"
#include "video/render/VPActiveVideoSizeHelper.h"
#include "video/VPConfLayoutMgr.h"
#include "video/render/VPConfVideoActiveFrameView.h"
#include "video/render/VPConfVideoActiveViewItem.h"
#include "video/VPConfVideoMgr.h"
#include "video/render/VPConfVideoRender.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace {

VPConfHelper* activeHelper() { return VPConfHelper::sharedConfHelper(); }

void resetRecordContent()
{
    if (auto record = managers::recordMgr())
        record->setRecordContent(0);
}

void updateToolbarKubiButton()
{
    auto toolbar = managers::toolbarController();
    if (auto buttons = toolbar ? toolbar->buttonContainer() : nullptr)
        buttons->updateKubiButton();
}

void logPinAction()
{
    if (auto* helper = activeHelper())
        helper->logClientAction(std::string("Click Video Menu"), std::string("Pin Video"), std::string(""));
}

// Without a helper the answer is false, so two users count as different: image updates are then
// dropped, while forceUpdateAllVideos() takes the active user for a new one.
bool isSameUserAs(uint32_t userId, uint32_t otherId)
{
    auto* helper = activeHelper();
    return helper && helper->isSameUser(userId, otherId);
}

// The viewport type of a video the user's own camera fills.
constexpr int32_t kWatermarkedViewPort = 2;

} // namespace

// Built in two steps because initWithParentView() takes self() for the size helper and the
// notification handlers, so a shared pointer must own the object first.
std::shared_ptr<VPConfVideoActiveFrameViewController> VPConfVideoActiveFrameViewController::create(const ui::ViewRef& parentView)
{
    std::shared_ptr<VPConfVideoActiveFrameViewController> controller(new VPConfVideoActiveFrameViewController());
    controller->initWithParentView(parentView);
    return controller;
}

// Widens the item's base size and leaves its height: 320 x 180 would become 322 x 180.
ui::Size VPConfVideoActiveFrameViewController::getBaseViewSize()
{
    ui::Size size = VPConfVideoActiveViewItem::getBaseViewSize();
    size.width += 2.0;
    return size;
}

// The frame view joins its parent before it is sized, so that its rectangle
// is computed for the window it lives in.
void VPConfVideoActiveFrameViewController::initWithParentView(const ui::ViewRef& parentView)
{
    auto frameView = VPConfVideoActiveFrameView::create({});
    setView(frameView);
    if (parentView)
        parentView->addSubview(frameView);
    // If the frame is in no window at this point, isInMainWindow() is false and the rectangle
    // comes from the auxiliary layout.
    const ui::Rect activeRect = getActiveViewRect();
    frameView->setFrame(activeRect);
    m_videoView = VPConfVideoActiveViewItem::create(getVideoViewRectInActiveViewRect(activeRect));
    frameView->addSubview(m_videoView);
    m_sizeHelper = VPActiveVideoSizeHelper::create(self<VPConfVideoActiveFrameViewController>());
    initNotifications();
}

void VPConfVideoActiveFrameViewController::initNotifications()
{
    // The subscriptions are a member of this controller, so a strong pointer in their handlers
    // would form a cycle and keep it alive. With a weak one, a notification that arrives after its
    // end is ignored.
    std::weak_ptr<VPConfVideoActiveFrameViewController> weak = self<VPConfVideoActiveFrameViewController>();
    // Takes a plain function pointer, so a handler can capture nothing and works on the controller
    // passed to it. The notification is parsed once the controller is known to be alive.
    auto withParam = [weak](void (*handler)(VPConfVideoActiveFrameViewController&, const base::Value&)) {
        return [weak, handler](const base::Notification& notification) {
            if (auto controller = weak.lock())
                handler(*controller, VPConfEventHandler::parseNotify(notification));
        };
    };
    // The value is a user ID; updateImageOnVideo() drops it unless that user is the one on
    // display.
    auto imageUpdate = [](VPConfVideoActiveFrameViewController& c, const base::Value& p) { c.updateImageOnVideo(p.unsignedIntValue()); };
    m_subscriptions.observe("Noti_User_AudioStatus", nullptr, withParam(imageUpdate));
    m_subscriptions.observe("Noti_Video_Quality_Changed", nullptr, withParam(imageUpdate));
    m_subscriptions.observe("Noti_User_VideoSizeChanged", nullptr,
                            withParam([](VPConfVideoActiveFrameViewController& c, const base::Value& p) {
                                // The ID goes to the item without a comparison with the displayed
                                // user, and the record content is reset even when there is no
                                // item.
                                if (c.m_videoView)
                                    c.m_videoView->updateAspectMode(p.unsignedIntValue());
                                resetRecordContent();
                            }));
    m_subscriptions.observe("Noti_Host_Changed", nullptr,
                            withParam([](VPConfVideoActiveFrameViewController& c, const base::Value&) { c.updateRemoteCameraController(); }));
}

// Null when there is no view or it is of another type, which is why callers test the result.
std::shared_ptr<VPConfVideoActiveFrameView> VPConfVideoActiveFrameViewController::frameView() const
{
    return std::dynamic_pointer_cast<VPConfVideoActiveFrameView>(view());
}

// Which window --------------------------------------------------------------------------------------

ui::WindowRef VPConfVideoActiveFrameViewController::getCurrentWindow() const { return view() ? view()->window() : nullptr; }

// Both tests must hold: a frame in no window, in another type of window, or in a main window that
// is not the control window is handled as belonging to the second window.
bool VPConfVideoActiveFrameViewController::isInMainWindow() const
{
    auto window = std::dynamic_pointer_cast<VPConfMainWindow>(getCurrentWindow());
    return window && window->isControlWindow();
}

bool VPConfVideoActiveFrameViewController::isInSplitPane() const
{
    auto split = managers::sharingVideoSplitViewController();
    auto pane = split ? split->videoViewSuperView() : nullptr;
    // Compares direct parents, so a frame nested deeper inside the pane does not count as being in
    // it.
    return pane && view() && view()->superview() == pane;
}

// Video -----------------------------------------------------------------------------------------------

bool VPConfVideoActiveFrameViewController::isAbleToStartVideo() const
{
    auto manager = managers::uiMgr();
    auto* helper = activeHelper();
    // A missing UI manager blocks the start, but a missing helper does not: silent mode then
    // counts as off.
    if (!manager || !manager->isConfReady() || (helper && helper->isInSilentMode()))
        return false;
    auto main = managers::mainUIMgr();
    // Tested before the windows are told apart, so minimal video mode blocks a start in both.
    if (main && main->isMinimalVideoMode())
        return false;
    // In the main window a running preview or the wall view also blocks the start; the second
    // window's test below looks at neither.
    if (isInMainWindow())
        return main && main->isWindowShowingVideo() && !(m_videoView && m_videoView->isPreviewing()) && !main->isWallViewMode();
    auto aux = managers::auxUIMgr();
    return aux && aux->isWindowShowingActiveVideo();
}

// User 1 stands for the local video when the second window shows none.
uint32_t VPConfVideoActiveFrameViewController::userToStart() const
{
    auto* video = VMConfHelper::getVideoApi();
    // 0 means no user, and startActiveVideo() gives up on it.
    if (!video)
        return 0;
    if (isInMainWindow())
        return video->GetActiveUserOfMainWindow();
    auto aux = managers::auxUIMgr();
    return aux && aux->isWindowShowingVideo() ? video->GetActiveUserOf2ndScreen() : 1;
}

void VPConfVideoActiveFrameViewController::startActiveVideo()
{
    if (!isAbleToStartVideo())
        return;
    const uint32_t user = userToStart();
    if (user == 0)
        return;
    // The frame gets its current rectangle before the user is attached, so that the video does not
    // start in an outdated one.
    relayoutUI();
    setUserID(user);
    updateVideoFrame();
    auto frame = frameView();
    if (!frame)
        return;
    frame->setHidden(false);
    auto main = managers::mainUIMgr();
    auto window = getCurrentWindow();
    // Focus goes to the frame, which accepts it for steering the camera, but stays where it is
    // while the side panel shows.
    if (!(main && main->isSidePanelShow()) && window)
        window->makeFirstResponder(frame);
    showWatermarkIfAny();
}

void VPConfVideoActiveFrameViewController::showWatermarkIfAny()
{
    auto frame = frameView();
    auto render = m_videoView ? m_videoView->render() : nullptr;
    auto* helper = activeHelper();
    if (!frame)
        return;
    // Each call settles the watermark one way or the other, so a mark left from an earlier user is
    // removed. A missing render or helper counts as no watermark.
    if (render && render->viewPortType() == kWatermarkedViewPort && helper && helper->isSupportConfidentialWaterMarker())
        frame->showWaterMarkView();
    else
        frame->hideWaterMarkView();
}

// Has no readiness gate, unlike startActiveVideo(), so a stop also works when a start would be
// refused. The item drops its user before the toolbar button and the camera control are told.
void VPConfVideoActiveFrameViewController::stopActiveVideo()
{
    if (m_videoView)
        m_videoView->removeAndCleanUser();
    auto frame = frameView();
    if (frame)
        frame->setHidden(true);
    updateToolbarKubiButton();
    auto video = managers::confVideoMgr();
    if (auto camera = video ? video->cameraControlHelper() : nullptr)
        camera->superViewDidHidden();
    auto main = managers::mainUIMgr();
    auto aux = managers::auxUIMgr();
    auto pin = managers::pinVideoMgr();
    // Finds the controller's role by identity and not by its window. If neither manager holds this
    // controller, no unlock button is touched.
    if (main && main->activeVideoController().get() == this) {
        if (pin)
            pin->showUnlockBtnOnMainWnd(false);
    } else if (aux && aux->activeVideoController().get() == this) {
        if (pin)
            pin->showUnlockBtnOnAuxWnd(false);
    }
    // Clears the mark for the next showing: activeVideoChangedFor2ndScreenByUserId() unhides the
    // frame without deciding about the watermark again.
    if (frame)
        frame->hideWaterMarkView();
}

void VPConfVideoActiveFrameViewController::activeVideoChangedByUserId(uint32_t userId)
{
    // The ID is stored for the conference, but the user displayed is the one userToStart() picks.
    // The two updates at the end run even if the start is refused.
    updateActiveVideoID(userId);
    startActiveVideo();
    updateFloatingWindowVideo();
    forceUpdateAllVideos();
}

// The user is asked from the video API, not taken from the argument. Unlike startActiveVideo(),
// this leaves the frame's rectangle and the keyboard focus alone.
void VPConfVideoActiveFrameViewController::activeVideoChangedFor2ndScreenByUserId(uint32_t /*userId*/)
{
    auto manager = managers::uiMgr();
    auto aux = managers::auxUIMgr();
    auto* video = VMConfHelper::getVideoApi();
    if (!manager || !manager->isConfReady() || isInMainWindow() || !aux || !aux->isWindowShowingVideo() || !video)
        return;
    if (!m_videoView || m_videoView->isPreviewing())
        return;
    setUserID(video->GetActiveUserOf2ndScreen());
    updateVideoFrame();
    if (auto frame = frameView())
        frame->setHidden(false);
    forceUpdateAllVideos();
}

void VPConfVideoActiveFrameViewController::previewVideo(bool preview)
{
    if (m_videoView)
        m_videoView->showPreview(preview);
}

// The item must get the ID first, because updateRemoteCameraController() reads it back through
// getDisplayingUserID().
void VPConfVideoActiveFrameViewController::setUserID(uint32_t userId)
{
    if (m_videoView)
        m_videoView->setUserID(userId);
    updateRemoteCameraController();
    updateToolbarKubiButton();
}

uint32_t VPConfVideoActiveFrameViewController::getDisplayingUserID() { return m_videoView ? m_videoView->userID() : 0; }

// Users are matched through the helper and not by comparing numbers, so whatever IDs it holds to
// be one user match here too.
void VPConfVideoActiveFrameViewController::updateImageOnVideo(uint32_t userId)
{
    if (m_videoView && isSameUserAs(userId, m_videoView->userID()))
        m_videoView->updateWithUserId(userId);
}

void VPConfVideoActiveFrameViewController::updateVideoWithId(uint32_t userId, int32_t code)
{
    if (m_videoView && isSameUserAs(m_videoView->userID(), userId))
        m_videoView->updateWithType(code);
}

// The information strip is re-armed only when the active video user changes.
void VPConfVideoActiveFrameViewController::forceUpdateAllVideos()
{
    if (auto* video = VMConfHelper::getVideoApi()) {
        const uint32_t active = video->GetActiveVideoUser(1);
        // With 5 remembered and 7 now active, 7 is stored and the strip shown; the next call with
        // 7 skips this block. The image update at the end runs in both cases.
        if (!isSameUserAs(active, static_cast<uint32_t>(m_oldUserID))) {
            m_oldUserID = static_cast<int32_t>(active);
            if (auto render = m_videoView ? m_videoView->render() : nullptr)
                render->displayUserInfoForRenderActiveView();
        }
    }
    if (m_videoView)
        m_videoView->updateWithUserId(m_videoView->userID());
}

// Drops the render but keeps the item in place, whereas cleanUp() gives up the item too.
void VPConfVideoActiveFrameViewController::destroyAllRenders()
{
    if (m_videoView)
        m_videoView->destroyRender();
}

void VPConfVideoActiveFrameViewController::refreshWatermark()
{
    if (m_videoView)
        m_videoView->refreshWaterMark();
}

void VPConfVideoActiveFrameViewController::lockVideo()
{
    if (m_videoView)
        m_videoView->lockVideo();
}

void VPConfVideoActiveFrameViewController::unlockVideo()
{
    if (m_videoView)
        m_videoView->unlockVideo();
}

// Call it after the item has its new user, since the camera control is tied to the user on
// display, or to 0 when there is no item.
void VPConfVideoActiveFrameViewController::updateRemoteCameraController()
{
    if (auto video = managers::confVideoMgr())
        video->updateRemoteCameraController(view(), getDisplayingUserID());
}

void VPConfVideoActiveFrameViewController::updateActiveVideoID(uint32_t userId)
{
    if (auto video = managers::confVideoMgr())
        video->setActiveVideoID(static_cast<int32_t>(userId));
}

void VPConfVideoActiveFrameViewController::updateFloatingWindowVideo()
{
    // The thumbnail strip and the minimal video follow the main window, so the second window's
    // controller leaves them alone.
    if (!isInMainWindow())
        return;
    if (auto strip = managers::thumbnailController())
        strip->updateFloatVideoUser();
    if (auto minimal = managers::minimalVideoMgr())
        minimal->updateMinimalVideoUser();
}

// Pins ---------------------------------------------------------------------------------------------

void VPConfVideoActiveFrameViewController::onLockVideoByUserId(uint32_t userId)
{
    auto* helper = activeHelper();
    // A user already locked ends the call before the record content is reset or the action logged.
    // Without a helper the user counts as not locked and is pinned.
    if (helper && helper->isUserLocked(userId))
        return;
    if (auto pin = managers::pinVideoMgr())
        pin->pinToFocusWnd(userId);
    resetRecordContent();
    logPinAction();
}

// Unpinning logs the pinning action's line as well.
void VPConfVideoActiveFrameViewController::onUnlockVideoByUserId(uint32_t /*userId*/)
{
    auto* helper = activeHelper();
    auto pin = managers::pinVideoMgr();
    // With one user in the meeting the pin stays, with two it is removed; the reset and the log
    // line follow either way.
    if (helper && helper->getUserCount() >= 2 && pin)
        pin->unpinFoucsWnd();
    resetRecordContent();
    logPinAction();
}

// Pins for the second window neither check for an existing lock nor reset the record content nor
// write a log line.
void VPConfVideoActiveFrameViewController::onLockVideoFor2ndScreenByUserId(uint32_t userId)
{
    if (auto pin = managers::pinVideoMgr())
        pin->pinToAuxWnd(userId);
}

void VPConfVideoActiveFrameViewController::onUnlockVideoFor2ndScreenByUserId(uint32_t /*userId*/)
{
    if (auto pin = managers::pinVideoMgr())
        pin->unpinAuxWnd();
}

// Geometry ------------------------------------------------------------------------------------------

ui::Rect VPConfVideoActiveFrameViewController::getActiveViewRect() const
{
    // isInSplitPane() has already proved that the view and its parent exist. The frame fills the
    // pane except for one unit at the left: a pane 400 wide gives x 1 and width 399.
    if (isInMainWindow() && isInSplitPane()) {
        ui::Rect rect = view()->superview()->bounds();
        rect.origin.x = 1;
        rect.size.width -= 1;
        return rect;
    }
    auto layout = managers::layoutMgr();
    if (!layout)
        return {};
    auto window = getCurrentWindow();
    return isInMainWindow() ? layout->getActiveViewResizingRect(window) : layout->getAuxActiveViewResizingRect(window);
}

// In the split pane the video is 16:9, centred, letter- or pillar-boxed.
ui::Rect VPConfVideoActiveFrameViewController::getVideoViewRectInActiveViewRect(const ui::Rect& rect) const
{
    if (isInMainWindow() && isInSplitPane()) {
        const float width = static_cast<float>(rect.size.width);
        const float height = static_cast<float>(rect.size.height);
        ui::Rect video(0, 0, width, height);
        // Comparing products avoids a division, so an empty rectangle is harmless. 640 x 480 gives
        // 7680 > 5760: height 360, y 60. 640 x 300 gives 4800 < 5760: width 533, x 53. An exact
        // 16:9 takes the second branch and fills the frame. The result is relative to the frame,
        // so the origin of the rectangle passed in is not used.
        if (16 * height > 9 * width) {
            video.size.height = std::floor(9 * width / 16);
            video.origin.y = std::floor((height - static_cast<float>(video.size.height)) * 0.5f);
        } else {
            video.size.width = std::floor(16 * height / 9);
            video.origin.x = std::floor((width - static_cast<float>(video.size.width)) * 0.5f);
        }
        return video;
    }
    auto layout = managers::layoutMgr();
    if (!layout)
        return {};
    auto window = getCurrentWindow();
    return isInMainWindow() ? layout->getActiveViewVideoRectInActiveView(rect, window)
                            : layout->getAuxActiveViewVideoRectInActiveView(rect, window);
}

// The frame is resized first, then the video is placed inside it.
void VPConfVideoActiveFrameViewController::relayoutUI()
{
    if (auto frame = frameView())
        frame->setFrame(getActiveViewRect());
    adjustVideoMode(m_sizeHelper && m_sizeHelper->isSmallVideoMode());
}

void VPConfVideoActiveFrameViewController::adjustVideoSize(bool /*fullWindow*/)
{
    auto main = managers::mainUIMgr();
    if (main && main->isFullScreen())
        return;
    // Compares sizes and not origins, so a frame that merely has to move is left as it is;
    // windowDidMove() calls relayoutUI() directly.
    if (view() && view()->bounds().size != getActiveViewRect().size)
        relayoutUI();
}

void VPConfVideoActiveFrameViewController::updateVideoContentSize()
{
    auto* helper = activeHelper();
    adjustVideoSize(!(helper && helper->canShowThumbnailVideoList()));
}

void VPConfVideoActiveFrameViewController::windowDidMove()
{
    auto* helper = activeHelper();
    // A move causes a relayout just when the thumbnail list can show; without a helper it is
    // ignored. A resize has no such condition.
    if (helper && helper->canShowThumbnailVideoList())
        relayoutUI();
}

void VPConfVideoActiveFrameViewController::windowDidResize(ui::Size /*contentSize*/) { relayoutUI(); }

// The size helper's sink -------------------------------------------------------------------------------

void VPConfVideoActiveFrameViewController::adjustVideoMode(bool /*small*/)
{
    // Computed once and used for both the item and the prompt, so the two cannot disagree. The
    // flag passed in is not read.
    const ui::Rect rect = getActiveVideoRectFittingBandWidth();
    if (m_videoView)
        m_videoView->setFrame(rect);
    if (auto frame = frameView())
        frame->updatePromptString(m_sizeHelper ? m_sizeHelper->promptString() : std::nullopt, rect);
}

// Refreshes the prompt and its rectangle without moving the video item. With no size helper the
// stored prompt is cleared.
void VPConfVideoActiveFrameViewController::updatePromptString()
{
    if (auto frame = frameView())
        frame->updatePromptString(m_sizeHelper ? m_sizeHelper->promptString() : std::nullopt, getActiveVideoRectFittingBandWidth());
}

void VPConfVideoActiveFrameViewController::updateVideoFrame()
{
    if (m_sizeHelper)
        m_sizeHelper->updateVideoFrame();
}

void VPConfVideoActiveFrameViewController::cleanUp()
{
    // Cancelled first, so that no notification reaches the controller while its parts are being
    // taken down.
    m_subscriptions.cancelAll();
    if (m_videoView) {
        m_videoView->cleanUp();
        m_videoView->removeFromSuperview();
    }
    m_videoView = nullptr;
    // The helper was given this controller at its creation, so it is told to clean up before the
    // pointer to it is dropped.
    if (m_sizeHelper)
        m_sizeHelper->cleanup();
    m_sizeHelper = nullptr;
    if (view())
        view()->removeFromSuperview();
    // The base class comes last because view() is still needed just above to take the frame out of
    // its parent.
    VPViewController::cleanUp();
}
