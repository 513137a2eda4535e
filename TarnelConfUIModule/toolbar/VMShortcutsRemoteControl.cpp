// The keys about remote control and the raised hand.
#include <vector>

#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "toolbar/VMShortcuts.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitStatusView.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr int32_t kShortcutsRaiseHandCmd = 35;
constexpr int32_t kShortcutsLowerHandCmd = 36;

// Answers 0 when there is no shared helper.
uint32_t shortcutsMyUserId()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper ? helper->getMyUserID() : 0;
}

bool shortcutsSendingShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

// The share views whose remote control the keys act on: the meeting window's,
// then the second screen's.
std::vector<std::shared_ptr<VPConfSharingMainViewController>> shortcutsShareViews(bool secondOnlyInDualMode)
{
    std::vector<std::shared_ptr<VPConfSharingMainViewController>> views;
    if (auto sharing = managers::sharingViewController())
        views.push_back(sharing);
    auto manager = managers::uiMgr();
    auto aux = managers::auxUIMgr();
    // With the flag false, the second view counts whenever it exists; with it true, dual mode is
    // needed too, and a missing UI manager reads as not dual. Ending control passes false to reach
    // both views, gaining control passes true.
    if (aux && aux->viewSharingController() && (!secondOnlyInDualMode || (manager && manager->isDualMode())))
        views.push_back(aux->viewSharingController());
    return views;
}

void closeFitBarMenus()
{
    auto bars = managers::fitbarMgr();
    if (!bars)
        return;
    // Bars, windows and status views may each be missing; such a bar is passed over and the loop
    // goes on to the next.
    for (const auto& bar : bars->fitBarArray()) {
        auto window = bar ? bar->fitWindow() : nullptr;
        auto status = window ? window->statusView() : nullptr;
        if (status && status->isMenuShowing())
            status->closeMoreMenu();
    }
}

// Takes control of the share the view shows back; true when it did.
bool grabRemoteControl(const VPConfSharingMainViewController& view)
{
    auto remote = view.remoteControlMgr();
    if (!remote)
        return false;
    uint32_t source = 0;
    // Which share is meant depends on the user's role. A presenter takes back their own share, and
    // only while someone is controlling it; a viewer takes the share this view shows, and only
    // with the privilege for it.
    if (shortcutsSendingShare()) {
        if (!remote->isSomeoneControllingShareSource(shortcutsMyUserId()))
            return false;
        source = shortcutsMyUserId();
    } else {
        source = view.getShareViewUserId();
        if (!remote->amIHasPrivilegeWithShareSourceId(source))
            return false;
    }
    remote->onGrabRemoteControlWithShareSourceId(source);
    return true;
}

void focusShareDocument(const VPConfSharingMainViewController& view)
{
    auto document = view.docView();
    auto window = document ? document->window() : nullptr;
    // A hidden or missing window is left alone, so gaining control does not bring focus to
    // something the user cannot see.
    if (!window || !window->isVisible())
        return;
    // The window becomes key first and the document its first responder next, so that typing goes
    // to the shared document.
    window->makeKeyWindow();
    window->makeFirstResponder(document);
}

} // namespace

// Two independent halves: as presenter, the user stops others from controlling the share; as
// receiver, the user gives up their own privilege. The second half is checked even when the first
// did nothing.
void VMShortcuts::endRemoteControl()
{
    auto remote = managers::getRemoteControlMgr();
    if (remote && shortcutsSendingShare() && remote->isSomeoneHasPrivilegeWithShareSourceId(shortcutsMyUserId())) {
        remote->presenterStopRemoteControl();
        // The stop comes before this test, so it happens whether or not there is a list of
        // controlling users; the window is closed only when there is one.
        if (remote->getRemoteControllUserList())
            remote->closeRemoteControlWindow();
    }
    auto* helper = VPConfHelper::sharedConfHelper();
    // Someone who is not receiving a share leaves here, so the fit bar menus below are closed for
    // receivers only.
    if (!helper || !helper->isReceivingSharing())
        return;
    for (const auto& view : shortcutsShareViews(false)) {
        // Asked for each view, since the two views can show shares of different users and the
        // privilege belongs to one share source.
        const uint32_t user = view->getShareViewUserId();
        if (remote && remote->amIHasPrivilegeWithShareSourceId(user))
            remote->giveUpRemoteControlPrivilegeWithShareSourceId(user);
    }
    closeFitBarMenus();
}

void VMShortcuts::gainRemoteControl()
{
    // The loop does not stop at the first success. With two views control may be taken in both,
    // and the focus request for the second then comes last.
    for (const auto& view : shortcutsShareViews(true))
        if (grabRemoteControl(*view))
            focusShareDocument(*view);
}

// Host, co-host and a breakout room's moderator have no hand to raise.
void VMShortcuts::raiseOrLowerHand()
{
    auto* users = VMUserHelper::sharedHelper();
    if (!users || users->amIHost() || users->amICoHost())
        return;
    auto breakout = managers::BOMgr();
    // The moderator role counts only during a breakout session; outside one, the same user can
    // raise a hand.
    if (breakout && breakout->isBOSession() && breakout->isBOModerator())
        return;
    auto* myself = users->getMySelf();
    auto* conference = VMConfHelper::getConfApi();
    if (!myself || !conference)
        return;
    // The current state picks the command: a raised hand sends 36 to lower it, otherwise 35 is
    // sent to raise it. No state is kept here, so each press follows the user record.
    conference->HandleUserCmd(myself->IsHandRaised() ? kShortcutsLowerHandCmd : kShortcutsRaiseHandCmd, 0u);
}
