// The sharing hub's remote control and remote support, the key windows, the
// maximised-window flag and the mouse over a viewed share.
#include "sharing/VMShareMgr.h"

#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sharing/hub/ShareHubQueries.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

// Request types accepted by prepareStartShareWithRequestUserId. Types 1 and 2 both open the select
// window and type 3 restarts; other values are ignored there.
constexpr int kRequestDesktop = 1;
constexpr int kRequestApplication = 2;
constexpr int kRequestRestart = 3;

// The controller showing a share in `window`, when its view lies in it.
std::shared_ptr<VPConfSharingMainViewController> shareControllerIn(const ui::WindowRef& window)
{
    // This test must come first: with no auxiliary window open, a null window would equal the null
    // auxWindow() and be taken for a match.
    if (!window)
        return nullptr;
    const bool aux = window == managers::auxWindow();
    const bool main = window == managers::confWindow();
    auto controller = aux ? sharehub::auxShareController() : main ? sharehub::mainShareController() : nullptr;
    // A controller can exist while its view sits in another window or in none, so the view's own
    // window decides.
    if (!controller || !controller->view() || controller->view()->window() != window)
        return nullptr;
    return controller;
}

// The status bar of the meeting window the pointer is over, when that window shows a received share.
std::shared_ptr<VMFitBar> fitBarUnderPointer(ui::Point location)
{
    auto* helper = sharehub::confHelper();
    auto bars = managers::fitbarMgr();
    if (!helper || !bars)
        return nullptr;
    auto main = managers::confWindow();
    // The main window is tried first, so where the two windows overlap it wins, but only while it
    // receives a share. Otherwise the same point is tried against the auxiliary window.
    if (main && ui::rectContainsPoint(main->frame(), location) && helper->isReceivingSharing2MainWnd())
        return bars->getFitBar(main);
    auto aux = managers::auxWindow();
    if (aux && ui::rectContainsPoint(aux->frame(), location) && helper->isReceivingSharing2AuxWnd())
        return bars->getFitBar(aux);
    return nullptr;
}

// Without a toolbar controller the answer is false, so the status bar is not held back.
bool mainToolbarHidden()
{
    auto toolbar = managers::toolbarController();
    return toolbar && toolbar->isToolbarHidden();
}

} // namespace

// The manager belongs to the main window's share controller, so the result is null whenever that
// controller is absent. Callers have to test it.
std::shared_ptr<VMRemoteControlMgr> VMShareMgr::getRemoteControlMgr() const
{
    auto controller = sharehub::mainShareController();
    return controller ? controller->remoteControlMgr() : nullptr;
}

void VMShareMgr::windowDidBecomeKey(const ui::WindowRef& window) { keyWindowStatusChangedWithWindow(window, true); }

void VMShareMgr::windowDidResignKey(const ui::WindowRef& window) { keyWindowStatusChangedWithWindow(window, false); }

// Focus inside the view counts like the window becoming key. The source id passed in is ignored;
// the one in use is read from the window's share controller.
void VMShareMgr::viewDidBecomeFirstResponderWithShareSourceId(uint32_t /*sourceId*/, const ui::WindowRef& window)
{
    keyWindowStatusChangedWithWindow(window, true);
}

// Key changes matter only while a share is received. The window is mapped to its share controller,
// which supplies the source id and the render view for syncWithShareSourceId.
void VMShareMgr::keyWindowStatusChangedWithWindow(const ui::WindowRef& window, bool isKeyWindow)
{
    if (!sharehub::isReceiving())
        return;
    if (auto controller = shareControllerIn(window))
        syncWithShareSourceId(controller->getShareViewUserId(), controller->sharingVideo(), isKeyWindow);
}

void VMShareMgr::syncWithShareSourceId(uint32_t sourceId, const ui::ViewRef& renderView, bool focused)
{
    auto remote = getRemoteControlMgr();
    // Holding the privilege is not enough: the user must also be controlling this very source. For
    // a share that is only watched, neither gain nor loss of focus is passed on.
    if (!remote || !remote->amIHasPrivilegeWithShareSourceId(sourceId) || !remote->amIControllingShareSource(sourceId))
        return;
    if (auto* share = sharehub::shareApi())
        share->SetRenderViewFocus(renderView.get(), focused);
}

void VMShareMgr::prepareStartShareWithRequestUserId(int32_t userId, int type)
{
    if (type == kRequestDesktop || type == kRequestApplication) {
        // The requester is stored before the select window is prepared, and stays stored even if
        // that window could not be made.
        m_tmpRequestControlUserId = userId;
        makeSelectShareMgr();
        if (m_selectShareMgr)
            m_selectShareMgr->prepareShowSelectionsWithType(type);
        return;
    }
    if (type != kRequestRestart)
        return;
    if (auto* conf = VMConfHelper::getConfApi()) {
        // The request is answered before the restart is asked for, so the requester's reply does
        // not depend on what the restart does.
        conf->ResponseRemoteSupport(static_cast<uint32_t>(userId), type, true);
        conf->RestartForRemoteSupport();
    }
}

void VMShareMgr::setAutoShareControllerId(uint32_t userId)
{
    auto* share = sharehub::shareApi();
    if (!share)
        return;
    // The permission prompt is attempted before the controller is set. Its outcome is not looked
    // at, so the id is passed on either way.
    if (auto remote = getRemoteControlMgr())
        remote->attemptPopupAXTrustedOptionAbove13();
    share->SetAutoShareController(userId);
}

// Once the user resizes a window that shows a share away from its screen's
// usable area, the window counts as left maximised by hand.
void VMShareMgr::updateIsManualExitMaxWinowFlagByWindow(const ui::WindowRef& window)
{
    auto* helper = sharehub::confHelper();
    // The flag latches: once it is true, later resizes return here and nothing in this method
    // clears it.
    if (!window || !helper || m_isManualExitMaxWindow)
        return;
    const bool shows = (window == managers::confWindow() && helper->isReceivingSharing2MainWnd())
        || (window == managers::auxWindow() && helper->isReceivingSharing2AuxWnd());
    auto screen = window->screen();
    // The whole rectangle is compared, position as well as size. With a usable area of 1440 by
    // 875, a window of 1440 by 874 sets the flag, and so does a full-size one moved by a point.
    if (shows && screen && window->frame() != screen->visibleFrame())
        m_isManualExitMaxWindow = true;
}

void VMShareMgr::receiveCGEvent(const ui::Event& event)
{
    if (event.type() != ui::EventType::MouseMoved)
        return;
    auto bar = fitBarUnderPointer(event.locationInWindow());
    // Mouse moves arrive in quick succession, so a bar already on screen is left alone.
    if (!bar || bar->isStatusWndVisible())
        return;
    auto status = bar->fitWindow();
    // A status window that follows the toolbar stays hidden as long as the main toolbar is hidden.
    // One that doesn't follow it, or a bar without a status window object, goes on to
    // showStatusWnd.
    if (status && status->isStatusWndSyncWithToolbar() && mainToolbarHidden())
        return;
    bar->showStatusWnd();
}
