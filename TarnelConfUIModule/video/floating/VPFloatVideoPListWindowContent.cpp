/*
 * Passes meeting changes on to the views inside the floating window and takes the thumbnail strip
 * in and out. The strip is held weakly, so each use locks it first and copes with its absence.
 * onUsersChanged chooses by displaying mode whether the single video or the strip is updated.
 * Pausing and restarting the single video share m_isVideoStopped, which makes repeated calls
 * harmless, and cleanUp takes the window off the screen before it lets go of its helpers.
 */
#include "video/floating/VPFloatVideoPListWindow.h"

#include "core/VPConfHelper.h"
#include "video/VMActiveSpeakerTextView.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingUserListWindowHelper.h"
#include "video/floating/VMFloatingVideoWindowBar.h"
#include "video/floating/VMFloatingWindowTrackingView.h"
#include "video/VPFloatVideoPanel.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

void VPFloatVideoPListWindow::addPListView(const std::shared_ptr<VPFloatVideoPanel>& plistView)
{
    m_plistView = plistView;
    if (plistView) {
        // In the vertical layout the bar lies across the top, so the strip starts at the origin;
        // otherwise the bar takes the left 30 points and the strip starts beside it.
        plistView->setFrameOrigin(m_isVerticalLayout ? ui::Point { 0, 0 } : ui::Point { kBarHeight, 0 });
        plistView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
        // Being added does not show the strip; it stays hidden until it is revealed separately.
        plistView->setHidden(true);
        if (m_trackingView)
            m_trackingView->addSubview(plistView, ui::WindowOrderingMode::Below, m_windowBar.get());
    }
    m_isDragging = false;
    m_hasDragged = false;
}

void VPFloatVideoPListWindow::removePlistView()
{
    // The window leaves the screen only if a strip was really there; the drag state is reset in
    // either case.
    if (auto strip = plistView()) {
        strip->removeFromSuperview();
        m_plistView.reset();
        orderOut();
    }
    m_isDragging = false;
    m_hasDragged = false;
}

void VPFloatVideoPListWindow::onUsersChanged()
{
    auto strip = plistView();
    if (m_displayingMode == kVMFloatingVideoDisplayingSingleSmall || m_displayingMode == kVMFloatingVideoDisplayingSingleLarge) {
        auto owner = manager();
        if (m_singleVideoView && owner)
            m_singleVideoView->setUserID(owner->getFloatSingleVideoID());
    } else if (m_displayingMode == kVMFloatingVideoDisplayingList && strip) {
        // The strip works out the frame its content needs. A different frame is applied through
        // onFrameChanged, and only an unchanged one leads to a direct update of the strip.
        const ui::Rect fitted = strip->calcWindowSizeAccording2Contents(frame());
        if (fitted != frame())
            onFrameChanged(fitted);
        else
            strip->onUserUpdated();
    }
    updateControlBarStatus();
}

// The list needs at least two videos to be worth showing.
void VPFloatVideoPListWindow::updateControlBarStatus()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Counting up to 2 is enough here: a single video user gives 1 and hides the button.
    if (m_windowBar && helper)
        m_windowBar->setListbuttonHidden(helper->countOfVideoUserListUpTo(2) < 2);
}

void VPFloatVideoPListWindow::activeSpeakerChanged()
{
    if (m_speakerTextView)
        m_speakerTextView->updateActiveSpeakerName();
}

void VPFloatVideoPListWindow::pauseFloatingSingleVideo()
{
    if (m_isVideoStopped)
        return;
    m_isVideoStopped = true;
    if (!m_singleVideoView)
        return;
    // The view is hidden under its video lock, and the stop is called after the unlock, so not
    // with the lock held.
    m_singleVideoView->lockVideo();
    m_singleVideoView->setHidden(true);
    m_singleVideoView->unlockVideo();
    m_singleVideoView->stopShowingVideo();
}

void VPFloatVideoPListWindow::restartFloatingSingleVideo()
{
    if (!m_isVideoStopped)
        return;
    m_isVideoStopped = false;
    if (!m_singleVideoView)
        return;
    auto owner = manager();
    m_singleVideoView->setHidden(false);
    // The user is asked for again at each restart, so the video can come back with someone other
    // than before the pause. Without a manager it is user 0.
    m_singleVideoView->startShowingVideo(owner ? owner->getFloatSingleVideoID() : 0);
}

void VPFloatVideoPListWindow::destroyAllRenders()
{
    if (m_singleVideoView)
        m_singleVideoView->destroyRender();
}

void VPFloatVideoPListWindow::forceUpdateAllVideos()
{
    if (m_singleVideoView)
        m_singleVideoView->forceRenderUpdate();
}

void VPFloatVideoPListWindow::updateWithType(int32_t type)
{
    if (m_singleVideoView)
        m_singleVideoView->updateWithType(type);
}

ui::Rect VPFloatVideoPListWindow::getVideoFrame() const
{
    if (!m_singleVideoView)
        return {};
    // The frame is in the parent's coordinates, so it goes to the window's first and then to the
    // screen's. Only the origin needs the second step, as the size stays the same. With the window
    // at (100, 200), a video in its bottom-left corner is reported at (100, 200).
    auto parent = m_singleVideoView->superview();
    ui::Rect inWindow = parent ? parent->convertRectToView(m_singleVideoView->frame(), nullptr) : m_singleVideoView->frame();
    inWindow.origin = convertPointToScreen(inWindow.origin);
    return inWindow;
}

ui::Size VPFloatVideoPListWindow::getPListViewSize(bool vertical) const
{
    auto strip = plistView();
    return strip ? strip->getPListViewSize(vertical) : ui::Size {};
}

void VPFloatVideoPListWindow::onHideVideos(bool hide)
{
    if (!hide) {
        orderFront();
        return;
    }
    // The local pointer keeps the strip alive across orderOut, so the lock and the unlock reach
    // the same object.
    auto strip = plistView();
    if (strip)
        strip->lockVideo();
    orderOut();
    if (strip)
        strip->unlockVideo();
}

int32_t VPFloatVideoPListWindow::getVideoUserListCustomizedType() const
{
    // Also 0 after cleanUp, which releases the helper.
    return m_listWindowHelper ? m_listWindowHelper->getVideoUserListCustomizedType() : 0;
}

void VPFloatVideoPListWindow::markFloatingWindowDragged()
{
    if (auto owner = manager())
        owner->markFloatingWindowDragged();
}

void VPFloatVideoPListWindow::updateShowVideoWhenSharingButton()
{
    if (m_windowBar)
        m_windowBar->updateButtons();
}

void VPFloatVideoPListWindow::cleanUp()
{
    orderOut();
    if (m_windowBar) {
        m_windowBar->removeFromSuperview();
        m_windowBar.reset();
    }
    if (m_speakerTextView)
        m_speakerTextView->cleanUp();
    // Stops a pending exit timer too, so no late onmouseExited reaches the window after this.
    if (m_trackingView)
        m_trackingView->cleanUp();
    if (m_listWindowHelper) {
        m_listWindowHelper->cleanup();
        m_listWindowHelper.reset();
    }
    // From here on the manager lookups return null, so no bar switch reaches the delegate.
    m_manager.reset();
    m_prevWindowScreen.reset();
    m_isDragging = false;
    m_hasDragged = false;
}
