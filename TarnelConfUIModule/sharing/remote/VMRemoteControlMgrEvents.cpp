// The share events of remote control, and the viewer's requests.
#include "sharing/VMRemoteControlMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr int32_t kRenderToControl = 2;
constexpr int32_t kRenderToView = 0;

bool isViewingSource(uint32_t sourceId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isReceivingSharingFromUser(sourceId);
}

// The meeting window that shows the source: the second monitor's or the main one.
ui::WindowRef windowShowing(uint32_t sourceId)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getRecvShareWindowWithUserId(static_cast<int32_t>(sourceId)) : nullptr;
}

// Accepts null, so callers can pass on fitWindow() without testing it.
void showFitWindow(const std::shared_ptr<VMFitStatusWindow>& fitWindow)
{
    if (fitWindow)
        fitWindow->showAsChildWnd();
}

} // namespace

// ---- Viewer ----------------------------------------------------------------------------------------------------------------------

void VMRemoteControlMgr::showRequestRemoteControlWindowWithShareSourceId(uint32_t sourceId)
{
    if (auto alerts = managers::alertManager())
        alerts->showRemoteControlRequestSendAlertWithUserId(sourceId);
}

// Sends the request itself; showRequestRemoteControlWindowWithShareSourceId raises the alert about
// it.
void VMRemoteControlMgr::onRequestRemoteControlWithShareSourceId(int32_t sourceId)
{
    if (auto* share = getSharingApi())
        share->RequestRemoteControl(static_cast<uint32_t>(sourceId));
}

void VMRemoteControlMgr::giveUpRemoteControlPrivilegeWithShareSourceId(uint32_t sourceId)
{
    // Giving up is a revocation aimed at oneself. It takes the same path as the presenter's grants
    // with allow set to false, so it does not bring up the accessibility prompt.
    assignPrivilegeWithShareSourceId(sourceId, myUserId(), false);
}

void VMRemoteControlMgr::attendeeConfigureRenderWithShareSourceId(uint32_t sourceId, bool isControl)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->logClientAction("Remote Control", "Attendee Start Remote Control", "");
    auto* share = getSharingApi();
    // The render mode belongs to the view that draws this source. If that view or the share
    // interface is missing, the mode is left as it was.
    auto renderView = getRenderViewByShareSourceId(sourceId);
    if (share && renderView)
        share->ConfigureRenderForRemoteControl(renderView.get(), isControl ? kRenderToControl : kRenderToView);
}

// ---- Requests ----------------------------------------------------------------------------------------------------------------------

void VMRemoteControlMgr::remoteControlRequestReceivedWithUserId(uint32_t userId)
{
    if (auto alerts = managers::alertManager())
        alerts->showRemoteControlRequestReceiveAlertWithUserId(userId);
}

void VMRemoteControlMgr::remoteControlDeclineReceivedWithShareSourceId(uint32_t sourceId)
{
    if (auto alerts = managers::alertManager())
        alerts->showRemoteControlRequestDeclineAlertWithUserId(sourceId);
}

// ---- Privilege ------------------------------------------------------------------------------------------------------------------------

void VMRemoteControlMgr::remoteControlPrivilegeChangedWithShareSourceId(uint32_t sourceId, uint32_t newControlId)
{
    const bool self = isMe(newControlId);
    // The event names a user but not whether the privilege was gained or lost, so the present
    // state is read back from the share. Being named without holding it means it is gone.
    const bool held = hasPrivilegeWithUserId(newControlId, sourceId);
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool sending = helper && helper->isSendingSharing();
    // The status window comes back on a gain and on a loss alike. False skips the main window's
    // own layout pass; the share controller is laid out again at the end.
    if (self && isViewingSource(sourceId))
        showFitWindowsShowing(sourceId, false);
    // This is the sharer's side. If user 7 is named and no longer holds the privilege, self and
    // held are both false, so the floating panels take the mouse again and the remote-control
    // window closes.
    if (!self && !held && sending) {
        gainControl();
        closeRemoteControlWindow();
    }
    if (self && held)
        showControlTipInOwnScreen(VPBundleHelper::localizedString("Click to start the remote control of the shared screen"));
    if (auto controller = shareMgr())
        controller->relayoutUI();
}

void VMRemoteControlMgr::attendeeGotRemoteControlPrivilegeWithShareSourceId(uint32_t sourceId)
{
    // A source that is not on display here is ignored, so no tip or status window appears for it.
    if (!isViewingSource(sourceId))
        return;
    // The privilege is checked again because it may not be held when the event is handled. The
    // status window is shown in either case.
    if (amIHasPrivilegeWithShareSourceId(sourceId))
        showControlTipInOwnScreen(VPBundleHelper::localizedString("Click to start the remote control of the shared screen"));
    showFitWindowsShowing(sourceId, true);
}

void VMRemoteControlMgr::attendeeLostRemoteControlPrivilegeWithShareSourceId(uint32_t sourceId)
{
    // There is no isViewingSource test as in the gain event: a source without a window or render
    // view drops out in the two calls themselves.
    showFitWindowsShowing(sourceId, true);
    attendeeConfigureRenderWithShareSourceId(sourceId, false);
}

// The status window of the meeting window showing the source comes back;
// for the main window, the UI manager may also lay out again.
void VMRemoteControlMgr::showFitWindowsShowing(uint32_t sourceId, bool relayoutMainWindow)
{
    auto window = windowShowing(sourceId);
    if (!window)
        return;
    // The second monitor's window is finished here, so relayoutMainWindow has no effect on it.
    if (window == managers::auxWindow()) {
        if (auto aux = managers::auxUIMgr())
            showFitWindow(aux->fitWindow());
        return;
    }
    // A window that is neither of the two has no status window to bring back.
    if (window != managers::confWindow())
        return;
    if (auto main = managers::mainUIMgr())
        showFitWindow(main->fitWindow());
    auto ui = managers::uiMgr();
    if (relayoutMainWindow && ui) {
        ui->relayoutUI();
        ui->toggleMeetingControls();
    }
}

void VMRemoteControlMgr::showControlTipInOwnScreen(const std::string& text)
{
    auto tips = managers::tipsMgr();
    if (!tips)
        return;
    auto controller = shareMgr();
    // The tip follows the screen of the share controller's current window. Without a controller or
    // a window, a null screen is passed and the tip is still requested.
    auto window = controller ? controller->getCurrentWindow() : nullptr;
    tips->showWithTip(text, ui::Font::fontWithNameOrSystemFont("Lucida Grande", 22), window ? window->screen() : nullptr);
}

// ---- Controlling ----------------------------------------------------------------------------------------------------------------------

void VMRemoteControlMgr::attendeeStartedRemoteControlWithShareSourceId(uint32_t sourceId)
{
    // The render is put into control mode before the fit controls are refreshed, so their update
    // runs after the switch.
    attendeeConfigureRenderWithShareSourceId(sourceId, true);
    updateFitMgr();
}

void VMRemoteControlMgr::attendeeStoppedRemoteControlWithShareSourceId(uint32_t sourceId)
{
    auto* share = getSharingApi();
    auto renderView = getRenderViewByShareSourceId(sourceId);
    if (!share || !renderView)
        return;
    // Input is ended on the render view before that view goes back to plain viewing. If the share
    // or the view is missing, the method has already returned and the fit controls are not
    // refreshed either.
    share->EndRemoteControlInput(renderView.get());
    attendeeConfigureRenderWithShareSourceId(sourceId, false);
    updateFitMgr();
}

void VMRemoteControlMgr::remoteControlStatusChangedWithShareSourceId(uint32_t /*sourceId*/, uint32_t newControlId)
{
    // Id 0 (nobody) and the local user's own id both give the floating panels the mouse. Another
    // id, say 7, makes them ignore it while that user is in control.
    if (newControlId != 0 && !isMe(newControlId))
        loseControl();
    else
        gainControl();
    updateFitMgr();
}

void VMRemoteControlMgr::updateFitMgr()
{
    if (auto fit = managers::getFitMgr())
        fit->updateUI();
}
