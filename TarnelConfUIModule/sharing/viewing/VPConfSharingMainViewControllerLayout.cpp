// The received share's view mode, frame rate, layout and viewport.
#include "sharing/VPConfSharingMainViewController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "annotation/VMAnnotationMgr.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "business/IQorVideoAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/viewing/VPConfSharingContent.h"
#include "sharing/viewing/VPConfSharingMainView.h"
#include "sharing/viewing/VPConfSharingScrollView.h"
#include "sharing/viewing/VPConfSharingView.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace {

// The share's content size, (0, 0) when the share interface has none.
ui::Size shareContentSizeOf(uint32_t userId)
{
    auto* share = VMConfHelper::getShareApi();
    const uint32_t size = share ? share->GetShareContentSize(userId) : 0;
    // Zero and all ones both mean that there is no size. Otherwise the low 16 bits are the width
    // and the high 16 bits the height, so 0x04380780 gives 1920 by 1080.
    if (size == 0 || size == 0xFFFFFFFFu)
        return {};
    return { static_cast<double>(size & 0xFFFF), static_cast<double>(size >> 16) };
}

// Without a UI manager the answer is false, so callers fall back to their single-window behaviour.
bool isDualModeUI()
{
    auto ui = managers::uiMgr();
    return ui && ui->isDualMode();
}

bool mainWindowShowsVideo()
{
    auto main = managers::mainUIMgr();
    return main && main->isWindowShowingVideo();
}

bool enoughPerformanceForDualMonitors()
{
    auto* video = VMConfHelper::getVideoApi();
    if (!video)
        return false;
    // Both results start at zero, so one that the call leaves unwritten reads as not enough
    // performance. Only the second is used here.
    int32_t wallView = 0;
    int32_t dual = 0;
    video->CheckVideoPerformance(&wallView, &dual, nullptr);
    return dual != 0;
}

} // namespace

// ---- View mode ------------------------------------------------------------------------------------------------------------

void VPConfSharingMainViewController::updateSharingViewMode()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // The mode is touched only while the shown user's share is being received; otherwise the
    // stored mode and the layout stay as they are.
    if (!m_sharingVideo || !helper || !helper->isReceivingSharingFromUser(getShareViewUserId()))
        return;
    const int32_t mode = m_isMunalSetViewMode ? m_shareMode : getShareViewModeSetting();
    // A video share in original size is drawn in the video mode, but m_shareMode keeps original
    // size. When the share stops being video, the next pass therefore draws it in plain original
    // size again without any further bookkeeping.
    const int32_t rendered = mode == ShareViewModeOriginalSize && isReceiveingVideoShare() ? ShareViewModeVideo : mode;
    m_shareMode = rendered == ShareViewModeVideo ? ShareViewModeOriginalSize : rendered;
    setShareViewMode1(rendered, rendered);
    // The layout comes after the mode has reached the view, and the fit control and top bar are
    // refreshed last, when m_shareMode is already final.
    layoutSharingContent();
    if (auto fit = managers::getFitMgr())
        fit->updateUI();
    if (auto toolbar = managers::toolbarController())
        toolbar->updateTopbarUI();
}

// A mode chosen by hand wins over the automatic fit setting. With neither in force, the result is
// the mode last stored, so calling this repeatedly does not change the mode.
int32_t VPConfSharingMainViewController::getShareViewModeSetting() const
{
    if (m_isMunalSetViewMode)
        return m_shareMode;
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isAutoFit2Window4ViewingSharing() ? ShareViewModeFitToWindow : m_shareMode;
}

void VPConfSharingMainViewController::onSetShareViewMode1(int32_t mode1, int32_t mode2)
{
    // From here on, updateSharingViewMode keeps this choice and no longer asks for the automatic
    // setting.
    m_isMunalSetViewMode = true;
    m_shareMode = mode1;
    // For a video share in original size both arguments become the video mode and mode2 is not
    // used. m_shareMode still holds the requested mode1, in line with updateSharingViewMode.
    if (mode1 == ShareViewModeOriginalSize && isReceiveingVideoShare())
        setShareViewMode1(ShareViewModeVideo, ShareViewModeVideo);
    else
        setShareViewMode1(mode1, mode2);
    layoutFullscreenSharingContent();
}

void VPConfSharingMainViewController::setShareViewMode1(int32_t mode1, int32_t mode2)
{
    if (m_sharingVideo)
        m_sharingVideo->setShareViewMode1(mode1, mode2);
}

// A missing helper, user or status at any step of the lookup gives false, so the share is then
// treated as an ordinary one.
bool VPConfSharingMainViewController::isReceiveingVideoShare() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    IQorUser* user = helper ? helper->getUserByID(getShareViewUserId()) : nullptr;
    const QorShareStatus_s* status = user ? user->GetShareStatus() : nullptr;
    return status && status->isVideoShare != 0;
}

// One larger dimension is enough: content of 1920 by 1080 on a screen of 1440 by 900 gives true.
// An unknown content size or a missing screen gives false.
bool VPConfSharingMainViewController::isReceivedDataLargerThanMyScreen() const
{
    const ui::Size content = shareContentSizeOf(getShareViewUserId());
    auto screen = ui::Screen::mainScreen();
    if (content.width == 0 || !screen)
        return false;
    const ui::Rect frame = screen->frame();
    return content.height > frame.size.height || content.width > frame.size.width;
}

// ---- Frame rate ----------------------------------------------------------------------------------------------------------

void VPConfSharingMainViewController::updateShareViewFrameRate()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // In dual mode, or when nothing is being received, the rate set earlier stays in force.
    if (!m_sharingVideo || isDualModeUI() || !helper || !helper->isReceivingSharing())
        return;
    auto record = managers::recordMgr();
    // Any one of the four conditions selects level 2. Level 0 remains only when local recording is
    // not in status 1, the main window shows video, the share is not embedded in the auxiliary
    // window and the dual-monitor performance check fails.
    const bool lowRate = (record && record->getLocalRecordStatus() == 1) || !mainWindowShowsVideo() || isEmbed2AuxWindow()
                         || enoughPerformanceForDualMonitors();
    m_sharingVideo->setShareViewFrameRate(lowRate ? 2 : 0);
}

// ---- Rectangles ----------------------------------------------------------------------------------------------------------

ui::Rect VPConfSharingMainViewController::frameOfSplitViewSuperview(bool* found) const
{
    // The split view counts only if the main view really sits in its share container. The answer
    // goes through found, which must not be null, because an empty rectangle alone could not tell
    // a tiny split pane from no split view.
    auto split = managers::sharingVideoSplitViewController();
    auto superview = split ? split->sharingViewSuperView() : nullptr;
    *found = superview && m_mainView && m_mainView->superview() == superview;
    if (!*found)
        return {};
    ui::Rect bounds = superview->bounds();
    // The share gives up one point of width, so a container 800 wide yields 799.
    bounds.size.width -= 1;
    return bounds;
}

// The share in the middle of the main window's speaker view, at the size of a
// single thumbnail.
ui::Rect VPConfSharingMainViewController::thumbnailSharingRect() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // In full screen the current frame is handed back unchanged, so relayoutUI does not shrink the
    // share to a thumbnail there.
    if (helper && helper->isFullscreen())
        return m_mainView ? m_mainView->frame() : ui::Rect {};
    auto active = managers::activeVideoController();
    auto activeView = active ? active->view() : nullptr;
    auto layout = getLayoutMgr();
    if (!activeView || !layout)
        return {};
    const ui::Size size = layout->getThumbViewResizingSingleVideoSize(activeView->window());
    const ui::Rect frame = activeView->frame();
    // The origin is relative to the active view, and halves round up: a width of 1001 with a
    // thumbnail of 320 leaves 681, half of which is 340.5, so x becomes 341.
    return { std::ceil((frame.size.width - size.width) * 0.5f), std::ceil((frame.size.height - size.height) * 0.5f), size.width, size.height };
}

ui::Rect VPConfSharingMainViewController::getSharingViewRect() const
{
    // The order of the cases matters. A split view wins over everything, then comes the thumbnail
    // placement while the main window shows video, and only then the layout manager's rectangle.
    bool inSplitView = false;
    const ui::Rect split = frameOfSplitViewSuperview(&inSplitView);
    if (inSplitView)
        return split;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!isDualModeUI() && helper && helper->isReceivingSharing() && mainWindowShowsVideo() && !helper->isNoOneSendingVideo())
        return thumbnailSharingRect();
    auto layout = getLayoutMgr();
    if (!layout)
        return {};
    // The conference window and the auxiliary window have separate layout rules, so the current
    // window decides which of the two is asked.
    const auto window = getCurrentWindow();
    return window == managers::confWindow() ? layout->getSharingViewResizingRect(window) : layout->getAuxSharingViewResizingRect(window);
}

ui::Rect VPConfSharingMainViewController::getVideoViewRectInSharingViewRect(const ui::Rect& sharingRect) const
{
    auto layout = getLayoutMgr();
    if (!layout)
        return {};
    const auto window = getCurrentWindow();
    return window == managers::confWindow() ? layout->getSharingViewVideoRectInSharingView(sharingRect, window)
                                            : layout->getAuxSharingViewVideoRectInSharingView(sharingRect, window);
}

// ---- Layout ---------------------------------------------------------------------------------------------------------------

void VPConfSharingMainViewController::relayoutUI()
{
    if (!m_mainView)
        return;
    // The outer rectangle must come first, since the video rectangle is computed from it. The
    // scroll view and the sharing view then get the same frame.
    const ui::Rect sharing = getSharingViewRect();
    m_mainView->setFrame(sharing);
    const ui::Rect video = getVideoViewRectInSharingViewRect(sharing);
    m_scrollView->setFrame(video);
    m_sharingVideo->setFrame(video);
    // In dual mode, a window that is not showing the share gets its frames but no mode update.
    // Otherwise this call also resizes the document view through layoutSharingContent.
    if (!(isDualModeUI() && !isCurrentWindowShowingShare()))
        updateSharingViewMode();
}

void VPConfSharingMainViewController::adjustSharingViewSize(bool /*fullWindow*/)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!m_mainView || (helper && helper->isFullscreen()))
        return;
    // Only sizes are compared, so a change of position alone does not cause a relayout here. The
    // check also spares a full pass when nothing has grown or shrunk.
    if (m_mainView->bounds().size != getSharingViewRect().size)
        relayoutUI();
}

void VPConfSharingMainViewController::updateSharingContentSize()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // While the thumbnail list can be shown, this does nothing; windowDidMove relayouts under just
    // the opposite condition.
    if (helper && !helper->canShowThumbnailVideoList())
        adjustSharingViewSize(true);
}

void VPConfSharingMainViewController::layoutSharingContent() { layoutFullscreenSharingContent(); }

void VPConfSharingMainViewController::layoutWindowSharingContent()
{
    // With no known content size the document view is made as large as the viewport, which leaves
    // nothing to scroll.
    if (m_docView && m_scrollView)
        m_docView->setFrame(m_scrollView->bounds());
}

// The document view takes the content's size times the zoom (at least the
// viewport), keeping the centre of what shows in place; the renderer then
// learns the visible part.
void VPConfSharingMainViewController::layoutFullscreenSharingContent()
{
    if (!getSharingAPI() || !m_docView || !m_scrollView || !m_sharingVideo)
        return;
    const ui::Size content = shareContentSizeOf(getShareViewUserId());
    if (content.width == 0 && content.height == 0) {
        layoutWindowSharingContent();
        return;
    }
    // The product is cut to whole units: a width of 1921 at zoom 0.75 is 1440.75 and becomes 1440.
    const double scaledW = std::trunc(static_cast<float>(content.width) * m_fZoomInZoomOutFactor);
    const double scaledH = std::trunc(static_cast<float>(content.height) * m_fZoomInZoomOutFactor);
    const ui::Rect viewport = m_scrollView->bounds();
    // Content smaller than the viewport is padded up to it: 500 wide in a viewport of 800 gives a
    // document 800 wide.
    const ui::Rect frame(viewport.origin.x, viewport.origin.y, std::max(scaledW, viewport.size.width), std::max(scaledH, viewport.size.height));
    const double currentW = m_docView->frame().size.width;
    std::optional<ui::Point> scrollTo;
    // The position is recomputed only if the document already has a width and it differs from the
    // scaled one. A first layout has no old centre to keep.
    if (currentW > 0.1 && std::fabs(currentW - scaledW) > 0.01) {
        // The visible part has to be read before setFrame, which can change it. With a backing
        // factor of 1, a document going from 1000 to 2000 in a viewport 400 wide and scrolled to
        // 300 has its centre at 500. That centre moves to 1000, so the new origin is 800.
        const ui::Rect visible = m_scrollView->documentVisibleRect();
        const double ratio = scaledW / currentW;
        const double x = (visible.origin.x + visible.size.width * 0.5) * m_backingScaleFactor * ratio - viewport.size.width * 0.5;
        const double y = (visible.origin.y + visible.size.height * 0.5) * m_backingScaleFactor * ratio - viewport.size.height * 0.5;
        scrollTo = ui::Point(static_cast<float>(x), static_cast<float>(y));
    }
    // Resizing and scrolling both move the clip view. While this flag is set,
    // onClipViewBoundsChanged ignores those steps, and the renderer gets one final rectangle
    // instead of intermediate ones.
    m_blockDrawing = true;
    m_docView->setFrame(frame);
    if (scrollTo)
        m_docView->scrollPoint(*scrollTo);
    m_blockDrawing = false;
    m_sharingVideo->onSharingWindowZooming(m_scrollView->documentVisibleRect());
}

// ---- Viewport tracking --------------------------------------------------------------------------------------------------------

void VPConfSharingMainViewController::startTrackingContentView()
{
    // Stopping first makes a repeated start harmless: the old clip view is dropped and no change
    // is reported twice.
    stopTrackingContentView();
    if (!m_scrollView)
        return;
    auto clip = m_scrollView->contentView();
    // A view announces changes of its bounds only when this is switched on, so the subscription
    // below depends on it.
    clip->setPostsBoundsChangedNotifications(true);
    // Only this clip view's notices are wanted, hence the sender. The handler holds a bare this
    // and must be cancelled no later than the controller's end.
    m_tracking.observe(ui::kViewBoundsDidChangeNotification, static_cast<const base::Object*>(clip.get()),
                       [this](const base::Notification&) { onClipViewBoundsChanged(); });
}

void VPConfSharingMainViewController::stopTrackingContentView() { m_tracking.cancelAll(); }

// This is the path for ordinary scrolling, where no layout runs and the renderer would otherwise
// not learn the new visible part.
void VPConfSharingMainViewController::onClipViewBoundsChanged()
{
    if (m_blockDrawing || !m_sharingVideo || !m_scrollView)
        return;
    m_sharingVideo->onSharingWindowZooming(m_scrollView->contentView()->documentVisibleRect());
}

// ---- Window events -------------------------------------------------------------------------------------------------------------

void VPConfSharingMainViewController::windowDidResize(ui::Size /*contentSize*/) { relayoutUI(); }

// A move keeps the window's size, so a relayout is done only when the thumbnail list can be shown.
void VPConfSharingMainViewController::windowDidMove()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->canShowThumbnailVideoList())
        relayoutUI();
}

void VPConfSharingMainViewController::windowDidEnterFullScreen()
{
    const uint32_t userId = getShareViewUserId();
    // The toolbar is hidden before the check below, so this also happens when the current window
    // is not the one showing the share.
    if (!mainWindowShowsVideo() && isControllingShownShare() && userId != 0) {
        if (auto toolbar = managers::toolbarController())
            toolbar->hideToolbar();
    }
    if (!isCurrentWindowShowingShare())
        return;
    updateSharingViewMode();
    showSizeTip();
}

void VPConfSharingMainViewController::windowWillExitFullScreen()
{
    // The scrollers are removed before the window shrinks, and the mode update at the end then
    // lays the content out without them.
    if (m_scrollView) {
        m_scrollView->setHasVerticalScroller(false);
        m_scrollView->setHasHorizontalScroller(false);
    }
    if (auto annotation = managers::getAnnotationMgrWithShareView(m_sharingVideo))
        annotation->closeAnnoToolWindow();
    if (isCurrentWindowShowingShare())
        updateSharingViewMode();
}

// This asks the current window itself, whereas the layout methods above ask the helper, so the two
// answers need not agree when several windows are in use.
bool VPConfSharingMainViewController::isFullscreen() const
{
    auto window = getCurrentWindow();
    return window && window->isFullScreen();
}

// Unlike the double click, this records neither a manual exit nor the full screen preference.
void VPConfSharingMainViewController::switchFullscreen()
{
    if (auto window = m_sharingVideo ? m_sharingVideo->window() : nullptr)
        window->toggleFullScreen();
}

std::shared_ptr<ui::Screen> VPConfSharingMainViewController::getSharedScreen() const
{
    // The result is null while the sharing view is not in a window, so callers must check it.
    auto window = m_sharingVideo ? m_sharingVideo->window() : nullptr;
    return window ? window->screen() : nullptr;
}
