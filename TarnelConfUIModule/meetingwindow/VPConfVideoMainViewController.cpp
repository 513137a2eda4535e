/*
 * Owns the video manager and the view that fills the meeting window's main area, and keeps the
 * sizes of the speaker and share views in step with the thumbnail strip. Notifications about
 * leaving users and layout changes lead to one update, which resizes those views if the strip came
 * or went and then informs the display style. initUI() sets all this up, and cleanUp() takes it
 * down starting with the notifications.
 */
#include "meetingwindow/VPConfVideoMainViewController.h"

#include "audio/VMClosedCaptionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "meetingwindow/window/VPConfVideoMainView.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/View.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

std::shared_ptr<VPConfVideoMainViewController> VPConfVideoMainViewController::create()
{
    return std::shared_ptr<VPConfVideoMainViewController>(new VPConfVideoMainViewController());
}

void VPConfVideoMainViewController::initUI()
{
    // Equals neither of the two size states, which is what gets the first updateMainViewContents()
    // past its early return.
    m_isFullSizeVideo = NotApplied;
    createVideoMgr();
    createView();
    // Comes last so that a notification finds the video manager and the view in place.
    initNotifications();
}

void VPConfVideoMainViewController::createVideoMgr() { m_videoMgr = VPConfVideoMgr::create(); }

ui::Rect VPConfVideoMainViewController::resizingRect() const
{
    auto layout = managers::layoutMgr();
    return layout && view() ? layout->getMainViewResizingRect(view()->window()) : ui::Rect {};
}

void VPConfVideoMainViewController::createView()
{
    auto mainView = VPConfVideoMainView::create(shared_from_this(), ui::Rect(0, 0, 160, 90));
    mainView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    setView(mainView);
    // Set after setView() because resizingRect() looks up the window through view(); before that
    // it would return the empty rectangle.
    mainView->setFrame(resizingRect());
}

void VPConfVideoMainViewController::initNotifications()
{
    // A weak pointer, so the subscriptions do not keep the controller alive.
    std::weak_ptr<VPConfVideoMainViewController> weak = self<VPConfVideoMainViewController>();
    auto onUserUpdate = [weak](const base::Notification&) {
        if (auto controller = weak.lock())
            controller->updateWhenUserVideoStatusChanged();
    };
    m_subscriptions.observe("Noti_User_Left", nullptr, onUserUpdate);
    m_subscriptions.observe("Noti_MainWindow_Layout_Changed", nullptr, onUserUpdate);
}

void VPConfVideoMainViewController::updateWhenUserVideoStatusChanged()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Only whether anyone else is there matters: the count stops at one.
    const int32_t others = helper ? helper->countVideoUsersWithoutMyselfUpTo(1) : 0;
    updateMainViewContents();
    auto style = managers::displayStyle();
    if (!style)
        return;
    style->onConfUserUpdated();
    // Runs on every update while someone else is there, not just at the moment of joining, so the
    // style must cope with repeated calls.
    if (others >= 1)
        style->onOtherUserJoined();
}

// The speaker and share views change size only when the thumbnail strip
// comes or goes; the first call always applies a size.
void VPConfVideoMainViewController::updateMainViewContents()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool thumbnails = helper && helper->canShowThumbnailVideoList();
    // If the strip was shown and still is, nothing happens; once it goes, the state becomes
    // FullWindow and both views are told to take the full size.
    if ((m_isFullSizeVideo == FullWindow && !thumbnails) || (m_isFullSizeVideo == LeavesRoomForThumbnails && thumbnails))
        return;
    // Stored before the views are resized, so a nested call with the same strip state returns
    // early.
    m_isFullSizeVideo = thumbnails ? LeavesRoomForThumbnails : FullWindow;
    if (auto manager = managers::mainUIMgr()) {
        if (auto active = manager->activeVideoController())
            active->adjustVideoSize(!thumbnails);
        if (auto sharing = manager->sharingViewController())
            sharing->adjustSharingViewSize(!thumbnails);
    }
    if (auto strip = managers::thumbnailController())
        strip->updateVideoListStatus();
}

void VPConfVideoMainViewController::relayoutUI()
{
    if (view())
        view()->setFrame(resizingRect());
    // The captions are placed after the view has its new frame.
    if (auto captions = managers::closedCaptionMgr())
        captions->updateCCRecvWndPosition();
}

void VPConfVideoMainViewController::cleanUp()
{
    // Cancelled first, so no update runs against a controller that is partly taken down.
    m_subscriptions.cancelAll();
    if (m_videoMgr)
        m_videoMgr->cleanUp();
    m_videoMgr = nullptr;
    // Has to come before the base class's cleanUp(), while view() can still be relied on.
    if (auto mainView = std::dynamic_pointer_cast<VPConfView>(view()))
        mainView->cleanUp();
    VPViewController::cleanUp();
}
