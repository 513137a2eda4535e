/*
 * Switches the floating window between its displaying modes and lays out what each one shows.
 * resetDisplayingMode hides and pauses the old content, records the new mode and then shows the
 * content that belongs to it. setFrame reads the recorded mode to decide whether the strip
 * dictates the window's size, so the two are tied together. Hiding the window during a single
 * video leaves the paused mode behind, so that a later request for the single video counts as a
 * change and restarts it.
 */
#include "video/floating/VPFloatVideoPListWindow.h"

#include "core/VPConfHelper.h"
#include "video/VMActiveSpeakerTextView.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingUserListWindowHelper.h"
#include "video/floating/VMFloatingVideoWindowBar.h"
#include "video/floating/VMFloatingWindowTrackingView.h"
#include "video/VPFloatVideoPanel.h"

void VPFloatVideoPListWindow::resetDisplayingMode(int32_t mode)
{
    // Asking for the present mode at most refits the list. A caller that needs the full pass, such
    // as reapplyDisplayingMode, first stores kNoDisplayingMode.
    if (mode == m_displayingMode) {
        if (mode == kVMFloatingVideoDisplayingList)
            resizeToListVideo();
        return;
    }
    auto* helper = VPConfHelper::sharedConfHelper();
    // Where the controls may not hide themselves, the bar returns without waiting for the pointer.
    // Talking mode is left out because it hides the bar.
    if (mode != kVMFloatingVideoDisplayingTalking && helper && helper->isAccessibilityNotAllowAutoHidden() && m_windowBar)
        m_windowBar->setHidden(false);
    auto sharingView = hostedSharingView();
    if (m_isShowVideoWhenSharing && sharingView) {
        sharingView->setHidden(true);
        // showSingleVideo clears this when it shows the share again. In the other modes it stays
        // set, so that giveSharingBack knows the view was hidden from here.
        m_isHiddenSharingViewByShowVideoWhenSharing = true;
    }
    hideAllContent();
    // Recorded before anything is shown, because setFrame branches on it: with the old mode still
    // in place, the window would be fitted by the wrong rule.
    m_displayingMode = mode;
    showContentOfMode(mode);
}

void VPFloatVideoPListWindow::hideAllContent()
{
    if (m_speakerTextView)
        m_speakerTextView->setHidden(true);
    pauseFloatingSingleVideo();
    if (auto strip = plistView()) {
        strip->pauseAllVideos();
        strip->setHidden(true);
    }
}

void VPFloatVideoPListWindow::showContentOfMode(int32_t mode)
{
    switch (mode) {
    case kVMFloatingVideoDisplayingSpeaker:
        showSpeakerLine();
        selectBarButton(VMFloatingVideoWindowBar::kMinimalTag);
        break;
    case kVMFloatingVideoDisplayingSingleSmall:
    case kVMFloatingVideoDisplayingSingleLarge:
        showSingleVideo(mode == kVMFloatingVideoDisplayingSingleLarge);
        break;
    case kVMFloatingVideoDisplayingList:
        resizeToListVideo();
        if (auto strip = plistView()) {
            strip->setHidden(false);
            strip->restartAllVideos();
        }
        selectBarButton(VMFloatingVideoWindowBar::kListTag);
        break;
    case kVMFloatingVideoDisplayingTalking:
        showSpeakerLine();
        if (m_windowBar)
            m_windowBar->setHidden(true);
        forceRelayout();
        break;
    // Paused and unknown modes leave the content hidden and select no button.
    default:
        break;
    }
}

void VPFloatVideoPListWindow::showSpeakerLine()
{
    resizeTospeakerView();
    reLayout(true);
    if (m_speakerTextView)
        m_speakerTextView->setHidden(false);
}

// The received share takes the video's place while the swap is on.
void VPFloatVideoPListWindow::showSingleVideo(bool large)
{
    large ? resizeToLargeVideo() : resizeToSmallVideo();
    reLayout(true);
    auto sharingView = hostedSharingView();
    if (m_isShowVideoWhenSharing && sharingView) {
        sharingView->setHidden(false);
        m_isHiddenSharingViewByShowVideoWhenSharing = false;
    } else {
        // Reached only when no share stands in for the video; in the other branch the video stays
        // paused, as hideAllContent left it.
        restartFloatingSingleVideo();
        if (m_singleVideoView)
            m_singleVideoView->setHidden(false);
    }
    selectBarButton(large ? VMFloatingVideoWindowBar::kLargeTag : VMFloatingVideoWindowBar::kSmallTag);
}

void VPFloatVideoPListWindow::selectBarButton(long tag)
{
    if (m_windowBar)
        m_windowBar->selectButton(tag);
}

// The content lays itself out again only on a real change of the window's
// width: the tracking view is pinned meanwhile so that it keeps its size.
void VPFloatVideoPListWindow::forceRelayout()
{
    if (!m_trackingView)
        return;
    m_trackingView->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
    const ui::Rect now = frame();
    // A width of 320 goes to 321 and straight back. In talking mode setFrame passes both frames on
    // unchanged, so the strip cannot swallow the extra point.
    setFrame({ now.origin.x, now.origin.y, now.size.width + 1, now.size.height }, true);
    setFrame(now, true);
    // Without this the tracking view would stay pinned and no longer follow later resizes.
    m_trackingView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
}

void VPFloatVideoPListWindow::hideWindow(bool hide)
{
    if (hide) {
        // Only the single modes turn into paused; speaker, list and talking keep their mode while
        // the window is hidden.
        if (m_displayingMode == kVMFloatingVideoDisplayingSingleSmall || m_displayingMode == kVMFloatingVideoDisplayingSingleLarge) {
            pauseFloatingSingleVideo();
            m_displayingMode = kVMFloatingVideoDisplayingPaused;
        }
        orderOut();
        return;
    }
    if (m_displayingMode == kVMFloatingVideoDisplayingSpeaker && m_speakerTextView)
        m_speakerTextView->updateActiveSpeakerName();
    if (!isVisible())
        orderFront();
}

void VPFloatVideoPListWindow::reLayout(bool vertical)
{
    if (m_windowBar) {
        const ui::Size content = contentView()->bounds().size;
        // Vertical means stacked: the bar runs across the top with the content below it. Otherwise
        // it stands along the left edge. The masks keep its thickness and its edge when the window
        // is resized.
        if (vertical) {
            m_windowBar->setFrame({ 0, content.height - kBarThickness, content.width, kBarThickness });
            m_windowBar->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
        } else {
            m_windowBar->setFrame({ 0, 0, kBarThickness, content.height });
            m_windowBar->setAutoresizingMask(ui::Autoresizing::HeightSizable | ui::Autoresizing::MaxXMargin);
        }
        m_windowBar->setIsVerticalLayout(vertical);
    }
    m_isVerticalLayout = vertical;
}

void VPFloatVideoPListWindow::updateVideoLayoutStyleByFrame(const ui::Rect& rect) { reLayout(rect.size.height > rect.size.width); }

// While the strip shows, the window takes the size of the strip's content
// within the screen band, and the strip lies beside or below the bar.
void VPFloatVideoPListWindow::setFrame(const ui::Rect& frame, bool display, bool animate)
{
    auto strip = plistView();
    if (m_displayingMode != kVMFloatingVideoDisplayingList || !strip) {
        ui::Window::setFrame(frame, display, animate);
        askRecordingLayout();
        return;
    }
    strip->lockVideo();
    // In list mode the requested frame is only a proposal: the strip's content sets the size
    // first, then the helper corrects the result.
    ui::Rect fitted = strip->calcWindowSizeAccording2Contents(frame);
    if (m_listWindowHelper)
        fitted = m_listWindowHelper->correctWindowFrame(fitted, isVerticalUserList());
    ui::Window::setFrame(fitted, display, animate);
    // Built from the fitted frame, not the requested one. A vertical strip gives up kBarHeight at
    // its top, a horizontal one starts kBarHeight further right and is narrower by as much.
    ui::Rect stripFrame { 0, 0, fitted.size.width, fitted.size.height };
    if (isVerticalUserList()) {
        stripFrame.size.height -= kBarHeight;
    } else {
        stripFrame.origin.x = kBarHeight;
        stripFrame.size.width -= kBarHeight;
    }
    strip->setFrame(stripFrame);
    strip->resetFrameForFloating();
    strip->unlockVideo();
    askRecordingLayout();
}
