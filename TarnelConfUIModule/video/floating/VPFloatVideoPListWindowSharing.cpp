/*
 * Moves the received share's view between this floating window and the main window, and applies
 * the displaying mode again after each switch. Turning the swap on first brings the window into a
 * single-video mode and then puts the share view at the video's frame. Turning it off returns the
 * view to the main view and undoes hiding done by a mode change. Which window hosts the view is
 * read from the view itself, not from a flag.
 */
#include "video/floating/VPFloatVideoPListWindow.h"

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "video/floating/VMFloatingSingleVideoView.h"
#include "video/floating/VMFloatingVideoWindowBar.h"
#include "video/floating/VMFloatingWindowTrackingView.h"
#include "meetingwindow/VPConfVideoMainViewController.h"

// Main's received-share view, when it lies in this window.
ui::ViewRef VPFloatVideoPListWindow::hostedSharingView() const
{
    auto controller = managers::sharingViewController();
    auto view = controller ? controller->view() : nullptr;
    return view && view->window().get() == this ? view : nullptr;
}

void VPFloatVideoPListWindow::fitHostedSharingView()
{
    auto view = hostedSharingView();
    if (!view || !m_singleVideoView)
        return;
    // Needs no null check: hostedSharingView returns a view only when this controller exists.
    auto controller = managers::sharingViewController();
    controller->lockVideo();
    view->setFrame(m_singleVideoView->frame());
    controller->unlockVideo();
    controller->relayoutUI();
}

void VPFloatVideoPListWindow::onSwitchShowVideoWhenSharing(bool show)
{
    if (show)
        showSharingHere();
    else
        giveSharingBack();
    // Set after the view has moved and before the mode is applied again, because showSingleVideo
    // reads it to choose between the share and the video.
    m_isShowVideoWhenSharing = show;
    reapplyDisplayingMode();
}

void VPFloatVideoPListWindow::showSharingHere()
{
    // A large video stays large; every other mode, the list and talking included, falls back to
    // the small one.
    if (m_displayingMode == kVMFloatingVideoDisplayingSingleLarge) {
        if (m_windowBar)
            m_windowBar->selectButton(VMFloatingVideoWindowBar::kLargeTag);
        onFloatingToggleSingleLarge();
    } else {
        if (m_windowBar)
            m_windowBar->selectButton(VMFloatingVideoWindowBar::kSmallTag);
        onFloatingToggleSingleSmall();
    }
    auto controller = managers::sharingViewController();
    auto view = controller ? controller->view() : nullptr;
    // A view that already lies here is not added twice.
    if (!view || view->window().get() == this || !m_trackingView || !m_singleVideoView)
        return;
    controller->lockVideo();
    view->removeFromSuperview();
    view->setFrame(m_singleVideoView->frame());
    m_trackingView->addSubview(view, ui::WindowOrderingMode::Below, m_singleVideoView.get());
    controller->unlockVideo();
    controller->relayoutUI();
}

void VPFloatVideoPListWindow::giveSharingBack()
{
    auto controller = managers::sharingViewController();
    auto mainController = managers::mainViewController();
    auto view = controller ? controller->view() : nullptr;
    auto mainView = mainController ? mainController->view() : nullptr;
    if (!view || !mainView)
        return;
    // A view already in the main window keeps its place among its siblings.
    if (view->window() != mainView->window()) {
        mainView->addSubview(view, ui::WindowOrderingMode::Below, nullptr);
        controller->relayoutUI();
    }
    if (m_isHiddenSharingViewByShowVideoWhenSharing) {
        m_isHiddenSharingViewByShowVideoWhenSharing = false;
        // The flag is dropped either way, but the view comes back only while a user id is set for
        // the share.
        if (controller->getShareViewUserId() != 0)
            view->setHidden(false);
    }
}

void VPFloatVideoPListWindow::onSwitchIsShowedWithSplitView(bool /*show*/) { reapplyDisplayingMode(); }

// Modes 0 to 3 are applied afresh; talking and paused stay as they are.
void VPFloatVideoPListWindow::reapplyDisplayingMode()
{
    const int32_t mode = m_displayingMode;
    // Storing kNoDisplayingMode makes the same mode look like a change, so resetDisplayingMode
    // runs in full. For talking and paused it sees no change and returns.
    if (mode >= kVMFloatingVideoDisplayingSpeaker && mode <= kVMFloatingVideoDisplayingList)
        m_displayingMode = kNoDisplayingMode;
    resetDisplayingMode(mode);
    if (m_windowBar)
        m_windowBar->updateButtons();
}

bool VPFloatVideoPListWindow::isWindowShowingVideo() const
{
    auto main = managers::mainUIMgr();
    return main && main->isWindowShowingVideo();
}

// Esc leaves the meeting window's full screen; the user's choice is kept.
void VPFloatVideoPListWindow::cancelOperation()
{
    auto main = managers::mainUIMgr();
    // Read before leaving full screen, since the preference below stores this earlier state.
    const bool wasFullScreen = main && main->isFullScreen();
    if (wasFullScreen) {
        main->exitFullScreen();
        if (auto share = managers::shareMgr())
            share->setIsManualExitFullscreen(true);
    }
    if (auto preferences = managers::userMeetingPreferences())
        preferences->setMeetingMainWindowFullscreenStatusByUser(wasFullScreen);
}
