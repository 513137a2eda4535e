/*
 * Builds and runs the set of views that shows one received share: a main view holding a
 * transparent scroll view, whose document view takes the input, above the view that renders the
 * share. The render view's user id is the shared state: zero means no share, and the status bar,
 * the remote-control checks and the recording rectangle all follow from it. Starting a share sets
 * that id before anything is updated, and stopping removes it. The same class serves the main and
 * the second window, and finds out which one it is in when asked.
 */
#include "sharing/VPConfSharingMainViewController.h"

#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/viewing/VPConfSharingContent.h"
#include "sharing/viewing/VPConfSharingMainView.h"
#include "sharing/viewing/VPConfSharingScrollView.h"
#include "sharing/viewing/VPConfSharingView.h"
#include "ui/Window.h"

namespace {

VPConfHelper* shareViewHelper() { return VPConfHelper::sharedConfHelper(); }

// Without the meeting helper nothing counts as being received.
bool isReceivingFrom(uint32_t userId)
{
    auto* helper = shareViewHelper();
    return helper && helper->isReceivingSharingFromUser(userId);
}

} // namespace

// ---- Creation and teardown ------------------------------------------------------------------------------------------------

std::shared_ptr<VPConfSharingMainViewController> VPConfSharingMainViewController::create(const ui::ViewRef& parent)
{
    std::shared_ptr<VPConfSharingMainViewController> controller(new VPConfSharingMainViewController());
    // The set-up runs outside the constructor because it calls shared_from_this, which needs a
    // shared pointer already owning the object.
    controller->initWithParentView(parent);
    return controller;
}

// Covers a controller that is destroyed without cleanUp, so that no subscription outlives it.
VPConfSharingMainViewController::~VPConfSharingMainViewController() { m_subscriptions.cancelAll(); }

// The order matters. The main view gives the others their bounds, the document view must exist
// before the scroll view takes it, and the render view is placed relative to the scroll view.
// Messages come last, so that their handlers find everything built.
void VPConfSharingMainViewController::initWithParentView(const ui::ViewRef& parent)
{
    createViewWithParentView(parent);
    createScrollDocumentView();
    createScrollView();
    createSharingVideoView();
    createRemoteControlMgr();
    initMessages();
}

void VPConfSharingMainViewController::createViewWithParentView(const ui::ViewRef& parent)
{
    // Without a parent the view starts out empty and unattached. It stays hidden until a share is
    // started.
    m_mainView = VPConfSharingMainView::create(shared_from_this(), parent ? parent->bounds() : ui::Rect {});
    m_mainView->setHidden(true);
    if (parent)
        parent->addSubview(m_mainView);
    setView(m_mainView);
}

void VPConfSharingMainViewController::createScrollDocumentView()
{
    m_docView = VPConfSharingContent::create(m_mainView->bounds());
    m_docView->setShareMgr(self<VPConfSharingMainViewController>());
}

void VPConfSharingMainViewController::createScrollView()
{
    m_scrollView = VPConfSharingScrollView::create(m_mainView->bounds());
    m_scrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // A drawn background would cover the render view that lies below.
    m_scrollView->setDrawsBackground(false);
    m_scrollView->setShareMgr(self<VPConfSharingMainViewController>());
    m_scrollView->setDocumentView(m_docView);
    m_mainView->addSubview(m_scrollView);
}

// The renderer draws below the transparent scroll view, which takes the input.
void VPConfSharingMainViewController::createSharingVideoView()
{
    m_sharingVideo = VPConfSharingView::create(m_mainView->bounds());
    m_sharingVideo->setShareMgr(self<VPConfSharingMainViewController>());
    m_mainView->addSubview(m_sharingVideo, ui::WindowOrderingMode::Below, m_scrollView.get());
}

// The main window's one is the module's remote-control manager (the hub
// hands it out); the second monitor's only grabs control from its own view.
void VPConfSharingMainViewController::createRemoteControlMgr()
{
    m_remoteControlMgr = VMRemoteControlMgr::create();
    m_remoteControlMgr->setShareMgr(self<VPConfSharingMainViewController>());
}

// Takes down what initWithParentView built. Messages and content tracking stop first, so that
// neither works on half-removed views. Each member is set to null after its own clean-up; methods
// that test the render view, such as startSharingView, then return without doing anything.
void VPConfSharingMainViewController::cleanUp()
{
    uninitMessages();
    stopTrackingContentView();
    if (m_docView)
        m_docView->cleanUp();
    m_docView = nullptr;
    if (m_sharingVideo) {
        m_sharingVideo->cleanUp();
        m_sharingVideo->removeFromSuperview();
    }
    m_sharingVideo = nullptr;
    if (m_scrollView) {
        // The document view is detached before the scroll view goes, so the scroll view no longer
        // holds on to it.
        m_scrollView->setDocumentView(nullptr);
        m_scrollView->cleanUp();
        m_scrollView->removeFromSuperview();
    }
    m_scrollView = nullptr;
    if (m_remoteControlMgr)
        m_remoteControlMgr->cleanUp();
    m_remoteControlMgr = nullptr;
    if (m_mainView) {
        m_mainView->cleanUp();
        m_mainView->removeFromSuperview();
    }
    m_mainView = nullptr;
    VPViewController::cleanUp();
}

void VPConfSharingMainViewController::destroyRender()
{
    // This method and the two below may be called after cleanUp, when there is no render view
    // left.
    if (m_sharingVideo)
        m_sharingVideo->destroyRender();
}

void VPConfSharingMainViewController::lockVideo()
{
    if (m_sharingVideo)
        m_sharingVideo->lockVideo();
}

void VPConfSharingMainViewController::unlockVideo()
{
    if (m_sharingVideo)
        m_sharingVideo->unlockVideo();
}

ui::Size VPConfSharingMainViewController::getBaseViewSize()
{
    const ui::Size base = VPConfSharingView::getBaseViewSize();
    return { base.width, base.height + 2 };
}

ui::ViewRef VPConfSharingMainViewController::sharingVideo() const { return m_sharingVideo; }
ui::ViewRef VPConfSharingMainViewController::docView() const { return m_docView; }

// ---- Showing a share ------------------------------------------------------------------------------------------------------

uint32_t VPConfSharingMainViewController::getShareViewUserId() const { return m_sharingVideo ? m_sharingVideo->userID() : 0; }

// Switches to the given user's share. A request for the user already shown changes nothing, which
// avoids a needless restart. Going from user 7 to user 9 first stops 7, which records 7 as the
// last one shown and hides the main view, and then shows 9.
void VPConfSharingMainViewController::startSharingViewWithUserId(uint32_t userId)
{
    auto* helper = shareViewHelper();
    const uint32_t shown = getShareViewUserId();
    if (!m_sharingVideo || (helper && helper->isSameUser(userId, shown)))
        return;
    if (shown != 0)
        stopSharingView();
    m_sharingVideo->setUserID(userId);
    // Attaching depends on the shown user's id, so this has to follow setUserID.
    updateAttachOrDetachFitWindow();
    updateRetinaSupport();
    m_mainView->setHidden(false);
    m_sharingVideo->showSharingView(true);
    startTrackingContentView();
    relayoutUI();
    // Control belongs to one sharer, so the state told for the previous share need not hold for
    // this one.
    tellRemoteControlState(userId);
}

void VPConfSharingMainViewController::tellRemoteControlState(uint32_t userId)
{
    auto* share = getSharingAPI();
    if (!share)
        return;
    auto remote = managers::getRemoteControlMgr();
    // The share interface is told of a start only when the user controls, holds the privilege and
    // receives this share. If one of these fails it is told of an end, so each call leaves it with
    // a definite state.
    const bool controlling = remote && remote->amIControllingShareSource(userId) && remote->amIHasPrivilegeWithShareSourceId(userId)
                             && isReceivingFrom(userId);
    if (controlling)
        share->NotifyRemoteControlStarted(m_sharingVideo.get());
    else
        share->NotifyRemoteControlEnded(m_sharingVideo.get());
}

// Shows a share without being told whose. It prefers the user shown before the last stop and turns
// to the hub's choice if that user no longer has a share source.
void VPConfSharingMainViewController::startSharingView()
{
    auto* share = getSharingAPI();
    if (!share || !m_sharingVideo)
        return;
    uint32_t userId = m_lastSubscribedUser;
    if (!share->GetShareSourceByUserId(static_cast<int32_t>(userId))) {
        auto hub = managers::shareMgr();
        // Without a hub the id is 0, the value for no share.
        userId = hub ? hub->getAvaliableViewShareUserId() : 0;
    }
    // A user already set on the render view is kept; the one picked above only fills an empty
    // place.
    if (m_sharingVideo->userID() == 0)
        m_sharingVideo->setUserID(userId);
    updateAttachOrDetachFitWindow();
    updateRetinaSupport();
    m_mainView->setHidden(false);
    m_sharingVideo->showSharingView(true);
    startTrackingContentView();
    updateShareViewFrameRate();
    relayoutUI();
}

void VPConfSharingMainViewController::stopSharingView()
{
    if (!m_sharingVideo)
        return;
    // The id has to be read before removeUser takes the user off the render view; startSharingView
    // uses it to return to the same share.
    m_lastSubscribedUser = getShareViewUserId();
    stopTrackingContentView();
    m_sharingVideo->removeUser();
    // Follows removeUser, so that the status window is judged by the id that is left.
    updateAttachOrDetachFitWindow();
    m_mainView->setHidden(true);
}

void VPConfSharingMainViewController::shareContentReceivedWithUserId(uint32_t userId)
{
    if (m_sharingVideo)
        m_sharingVideo->onUserReceivingStatusChanged(userId);
    if (auto fit = managers::getFitMgr())
        fit->updateUI();
}

// Adapts the view to a new size of the shared content. The view mode is updated first, then the
// render view recomputes its layout within its present bounds, and the watermark follows last
// because it has to match the result.
void VPConfSharingMainViewController::shareContentSizeChangedWithUserId(uint32_t userId)
{
    auto* helper = shareViewHelper();
    IQorUser* user = helper ? helper->getUserByID(userId) : nullptr;
    const QorShareStatus_s* status = user ? user->GetShareStatus() : nullptr;
    // The helper needs no test of its own before its use here: without it there is no user and no
    // status, and the condition is already true.
    if (!m_sharingVideo || !status || status->isSharing == 0 || !helper->isReceivingSharing())
        return;
    updateSharingViewMode();
    m_sharingVideo->onViewSizeChanged(m_sharingVideo->bounds());
    // The tip about switching modes is offered in full screen only.
    if (auto window = getCurrentWindow(); window && window->isFullScreen())
        showSizeTip();
    m_sharingVideo->updateWaterMarkRect();
}

void VPConfSharingMainViewController::userSendingShareStatusDidChanged() { updateSharingViewMode(); }

// While the user sends a share, a switch to sharing brings up the fit bar and a switch away
// changes nothing. While the user sends none, the bar is hidden and the remote-control alerts are
// closed, whichever value is passed.
void VPConfSharingMainViewController::switch2Sharing(bool sharing)
{
    auto* helper = shareViewHelper();
    const bool sending = helper && helper->isSendingSharing();
    if (sharing && sending) {
        showFITWindow();
        return;
    }
    if (sending)
        return;
    if (auto hub = managers::shareMgr())
        hub->hideFitBar();
    if (auto alerts = managers::alertManager()) {
        alerts->closeRemoteControlRequestDeclineAlert();
        alerts->closeRemoteControlRequestReceiveAlert();
        alerts->closeRemoteControlRequestSendAlert();
    }
}

void VPConfSharingMainViewController::showFITWindow()
{
    auto* helper = shareViewHelper();
    auto ui = managers::uiMgr();
    auto window = getCurrentWindow();
    // The bar is shown only for a received share that this controller's window is showing in full
    // screen, and not in silent mode. A missing UI manager counts as not silent, whereas a missing
    // helper or window prevents the bar.
    if (!helper || !helper->isReceivingSharing() || (ui && ui->isInSilentMode()) || !isCurrentWindowShowingShare() || !window
        || !window->isFullScreen())
        return;
    if (auto hub = managers::shareMgr())
        hub->showFitBar();
}

// ---- Status bar -------------------------------------------------------------------------------------------------------------

std::shared_ptr<VMFitStatusWindow> VPConfSharingMainViewController::getCurrentFitStatusWindow() const
{
    // Null is an ordinary answer, given when no share is shown or the window has no fit bar.
    // Callers take it to mean that there is no status window to update.
    if (getShareViewUserId() == 0)
        return nullptr;
    auto bars = managers::fitbarMgr();
    auto bar = bars ? bars->getFitBar(getCurrentWindow()) : nullptr;
    return bar ? bar->fitWindow() : nullptr;
}

// Works from the shown user's id alone, so callers change the id first and call this afterwards.
void VPConfSharingMainViewController::updateAttachOrDetachFitWindow()
{
    auto bars = managers::fitbarMgr();
    auto bar = bars ? bars->getFitBar(getCurrentWindow()) : nullptr;
    if (!bar)
        return;
    if (getShareViewUserId() != 0)
        bar->attachStatusWnd();
    else
        bar->detachStatusWnd();
}

void VPConfSharingMainViewController::showMouseFollowingbyAutoScrollingMenuTip()
{
    auto status = getCurrentFitStatusWindow();
    // Without support for following the pointer there is nothing to announce or to turn off.
    if (!status || !status->isSupportCursorFollow())
        return;
    status->showTipForFollowPresenterPointer();
    status->setMouseFollowingByAutoScrollingDisabled(true);
}

// Edge auto-scroll and following the presenter's pointer exclude each other.
bool VPConfSharingMainViewController::shouldAutoScrollByMouseOnEdge() const
{
    auto status = getCurrentFitStatusWindow();
    // With no status window, or no support for following, there is nothing to conflict with and
    // edge scrolling is allowed. Otherwise it is allowed only while following is disabled.
    if (!status || !status->isSupportCursorFollow())
        return true;
    return status->isMouseFollowingByAutoScrollingDisabled();
}

// Hides all three tips without asking which one is up.
void VPConfSharingMainViewController::hideStatusTips()
{
    auto status = getCurrentFitStatusWindow();
    if (!status)
        return;
    status->hideNewViewShareTip();
    status->hideSwitchToOriginalSizeTip();
    status->hideSwitchToFitToWindowTip();
}

void VPConfSharingMainViewController::showSizeTip()
{
    auto status = getCurrentFitStatusWindow();
    // Switching modes is worth suggesting only when the content exceeds the screen.
    if (!status || !isReceivedDataLargerThanMyScreen())
        return;
    // The tip names the mode not in use: original size while the content is fitted, fit to window
    // while it is at original size.
    if (m_shareMode != ShareViewModeOriginalSize)
        status->showSwitchToOriginalSizeTip();
    else
        status->showSwitchToFitToWindowTip();
}

// ---- Remote control -----------------------------------------------------------------------------------------------------------

bool VPConfSharingMainViewController::hasPrivilegeOverShownShare() const
{
    auto remote = managers::getRemoteControlMgr();
    return remote && remote->amIHasPrivilegeWithShareSourceId(getShareViewUserId());
}

bool VPConfSharingMainViewController::isControllingShownShare() const
{
    const uint32_t userId = getShareViewUserId();
    auto remote = managers::getRemoteControlMgr();
    // The same test as the one made before telling the share interface, here for the share on
    // show. With no share the id is 0.
    return remote && remote->amIControllingShareSource(userId) && remote->amIHasPrivilegeWithShareSourceId(userId) && isReceivingFrom(userId);
}

bool VPConfSharingMainViewController::isInRemoteControllingOther() const
{
    // Asks for the privilege and the reception but not for actual control, so it can be true while
    // isControllingShownShare is still false.
    return hasPrivilegeOverShownShare() && isReceivingFrom(getShareViewUserId());
}

// ---- Queries -------------------------------------------------------------------------------------------------------------------

IQorConfMgrAPI* VPConfSharingMainViewController::getConfAPI() const { return VMConfHelper::getConfApi(); }
IQorShareAPI* VPConfSharingMainViewController::getSharingAPI() const { return VMConfHelper::getShareApi(); }

bool VPConfSharingMainViewController::isEmbed2AuxWindow() const
{
    auto aux = managers::auxUIMgr();
    // Identity decides: this controller is in the second window exactly when that window's manager
    // holds this very object. Until the manager has been given it, the answer is false and the
    // controller counts as being in the main window.
    return aux && aux->viewSharingController().get() == this;
}

ui::WindowRef VPConfSharingMainViewController::getCurrentWindow() const
{
    // The fit bar, the full-screen checks and the tips depend on this choice, so it is made anew
    // at each call and not stored.
    return isEmbed2AuxWindow() ? managers::auxWindow() : managers::confWindow();
}

bool VPConfSharingMainViewController::isCurrentWindowShowingShare() const
{
    // The second window is asked whether it shows video, and the answer is reversed; the main
    // window is asked about sharing directly. A missing manager gives false in both cases.
    if (isEmbed2AuxWindow()) {
        auto aux = managers::auxUIMgr();
        return aux && !aux->isWindowShowVideo();
    }
    auto main = managers::mainUIMgr();
    return main && main->isWindowShowingSharing();
}

std::shared_ptr<VPConfLayoutMgr> VPConfSharingMainViewController::getLayoutMgr() const { return managers::layoutMgr(); }

bool VPConfSharingMainViewController::getRecordingViewRect(ui::Rect* viewRect, ui::Rect* destRect) const
{
    auto* share = getSharingAPI();
    const uint32_t size = share ? share->GetShareContentSize(getShareViewUserId()) : 0;
    // Both 0 and all bits set are taken as no known size. The method then returns false and leaves
    // the caller's rectangles untouched.
    if (size == 0 || size == 0xFFFFFFFFu)
        return false;
    auto window = m_mainView ? m_mainView->window() : nullptr;
    // Without a window the frame is an empty rectangle, yet the method still returns true once the
    // content size is known.
    const ui::Rect windowFrame = window ? window->frame() : ui::Rect {};
    // Either pointer may be null when the caller wants only the other rectangle.
    if (viewRect)
        *viewRect = windowFrame;
    if (destRect)
        *destRect = m_shareMode != ShareViewModeOriginalSize ? ui::Rect(0, 0, size & 0xFFFF, size >> 16) : windowFrame;
    return true;
}
