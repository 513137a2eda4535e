// The toolbar controller's notices about participants and the host: joins and
// leaves, user updates, the host state with claim host, the spotlight
// pop-ups, the invite window, and the steps every button tip shares.
#include "toolbar/VPConfToolbarController.h"

#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "VCommonUI/VPUserListVideoUserInfo.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "chat/VPConfChatMgr.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "core/VMConfHelper.h"
#include "core/VMTimer.h"
#include "core/VMUserHelper.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "participants/VPHCWindowController.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "toolbar/topbar/VMConfTopbarView.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"

namespace {

// The raise-hand tip is refreshed once, half a second after the first of
// several participants leaving close together.
constexpr float kHandTipRefreshDelay = 0.5f;

// Without a UI manager the meeting counts as not ready.
bool noticesMeetingReady()
{
    auto uiMgr = managers::uiMgr();
    return uiMgr && uiMgr->isConfReady();
}

// Takes the tips manager's operation as a member pointer, so that the hide methods at the end
// share one null check and do nothing without a manager.
void tellNoticeTips(const std::shared_ptr<VPConfToolbarTipsMgr>& tips, void (VPConfToolbarTipsMgr::*operation)())
{
    if (tips)
        ((*tips).*operation)();
}

void updateMeetingWindowTouchBar()
{
    // The cast gives null both for a missing window and for one of another type, and either is
    // skipped.
    if (auto window = std::dynamic_pointer_cast<VPConfMainWindow>(managers::confWindow()))
        window->updateTouchBar();
}

} // namespace

// ---- The steps the notices share ----

bool VPConfToolbarController::isSharingWithoutMeetingWindows() const
{
    // True while the user sends a share that leaves out the meeting's own windows. Notices then go
    // to the floating toolbar. A missing share manager counts as leaving them out, and a missing
    // helper as not sharing.
    auto* helper = VPConfHelper::sharedConfHelper();
    auto share = managers::shareMgr();
    return helper && helper->isSendingSharing() && !(share && share->isEnableShareVelaWindows());
}

ui::Rect VPConfToolbarController::toolbarButtonFrame(ui::Rect (VPConfToolbarView::*anchor)()) const
{
    auto toolbar = toolbarView();
    // Without a toolbar the frame is an empty rectangle, which callers pass on as it is.
    return toolbar ? ((*toolbar).*anchor)() : ui::Rect();
}

void VPConfToolbarController::showTipAtButton(void (VPConfToolbarTipsMgr::*show)(const ui::Rect&, const ui::WindowRef&, bool),
                                              ui::Rect (VPConfToolbarView::*anchor)(), int hideDelay)
{
    // The toolbar is brought up before the button's frame is read below, so the tip is placed
    // against a toolbar that has been asked to show. The same order holds in
    // showTextTipAtButton().
    showToolbar(hideDelay);
    if (m_tipsMgr)
        ((*m_tipsMgr).*show)(toolbarButtonFrame(anchor), getSuperWindow(), true);
}

void VPConfToolbarController::showTextTipAtButton(void (VPConfToolbarTipsMgr::*show)(const ui::Rect&, const ui::WindowRef&, bool,
                                                                                     const std::optional<std::string>&),
                                                  ui::Rect (VPConfToolbarView::*anchor)(), const std::string& text)
{
    // Unlike showTipAtButton(), this takes no delay from the caller: tips with text use
    // kHideDelay.
    showToolbar(kHideDelay);
    if (m_tipsMgr)
        ((*m_tipsMgr).*show)(toolbarButtonFrame(anchor), getSuperWindow(), true, text);
}

// The Chat button's badge, the floating toolbar's badges and the touch bar.
void VPConfToolbarController::refreshChatBadges()
{
    if (auto toolbar = toolbarView())
        toolbar->updateChatBadge();
    if (auto share = managers::shareMgr())
        share->updateBadge();
    updateMeetingWindowTouchBar();
}

// ---- Participants ----

void VPConfToolbarController::userJoinById(uint32_t /*userId*/)
{
    if (auto toolbar = toolbarView()) {
        // The button is updated before the layout, so the layout works with its new state.
        toolbar->updateParticipantButtonAfterRosterChange();
        toolbar->relayoutUI();
    }
    // Once somebody has joined, the invitation tip has no purpose; allowShowingInviteInformation()
    // also refuses it when others are in the video list.
    hideInviteTip();
    // Joins reported before the meeting is ready don't bring up the share-screen tip.
    if (noticesMeetingReady())
        showShareScreenTip();
}

void VPConfToolbarController::userLeftById(uint32_t userId)
{
    if (auto toolbar = toolbarView()) {
        toolbar->updateParticipantButtonAfterRosterChange();
        toolbar->relayoutUI();
    }
    VMTimer* timer = VMTimer::shareTimer_0_1();
    // A refresh already waiting covers this departure too. With people leaving at 0, 0.2 and 0.4
    // seconds, the first registers the observer and the other two return here, so the hands are
    // counted once.
    if (!timer || timer->isExistObserver(this, kHandTipTimerTag))
        return;
    // The timer is shared and can call back after the controller is gone, so the callback holds a
    // weak reference and does nothing if it can't be locked.
    std::weak_ptr<VPConfToolbarController> weak = self<VPConfToolbarController>();
    // The captured id is that of the first to leave. That is enough, because
    // updateHandTipWhenSomeOneLeave() ignores it and counts the hands again.
    timer->addObserverFor(m_subscriptions, this, kHandTipTimerTag, kHandTipRefreshDelay, 1, [weak, userId](uint64_t, float) {
        if (auto controller = weak.lock())
            controller->updateHandTipWhenSomeOneLeave(userId);
    });
}

void VPConfToolbarController::onUserUpdated()
{
    if (auto chat = managers::chatMgr())
        chat->onUserUpdated();
    // Any user update may have changed who the host is, so the host state is worked out again each
    // time.
    updateHost();
    if (m_topbarView)
        m_topbarView->onUserUpdated();
    if (m_buttonContainer)
        m_buttonContainer->onUserUpdated();
    if (auto plist = managers::plistMgr())
        plist->updateTabBar();
    if (auto main = managers::mainUIMgr())
        main->updateWindowTitle();
    auto* helper = VPConfHelper::sharedConfHelper();
    // The floating toolbar is updated only while a share is sent or received or computer audio is
    // received.
    const bool sharingGoesOn = helper && (helper->isSendingSharing() || helper->isReceivingSharing() || helper->isReceivingComputerAudio());
    if (auto fit = managers::getFitMgr(); fit && sharingGoesOn)
        fit->updateUI();
}

// ---- The host ----

void VPConfToolbarController::updateHost()
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    // With no status object the host is unknown, so nothing is changed, not even the claim-host
    // button.
    if (!status)
        return;
    updateMeetingWindowTouchBar();
    // With no host in the meeting, everything below is skipped: forEachHostListener() isn't run
    // and the tips manager isn't told.
    if (!status->HasHostInMeeting()) {
        showClaimHost();
        return;
    }
    hideClaimHost();
    if (m_buttonContainer) {
        m_buttonContainer->updateLeaderShipStatus(true);
        m_buttonContainer->updateBroadcastView();
        m_buttonContainer->updateLiveStreamView();
    }
    auto* users = VMUserHelper::sharedHelper();
    // Without the user helper the user is taken not to be the host.
    const bool host = users && users->amIHost();
    // This runs on every user update, not just when the host changes, so the listeners' becomeHost
    // and loseHost must bear being called repeatedly with the same state.
    forEachHostListener(host);
    if (!host && m_tipsMgr)
        m_tipsMgr->loseHostOrCoHost();
}

// becomeHost or loseHost to the toolbar view, the participants panel, the
// floating toolbar and the Q&A window, in that order.
void VPConfToolbarController::forEachHostListener(bool becomeHost)
{
    // Each listener is looked up and tested on its own, so one that doesn't exist yet doesn't keep
    // the others from being told.
    if (auto toolbar = toolbarView())
        becomeHost ? toolbar->becomeHost() : toolbar->loseHost();
    if (auto plist = managers::plistMgr())
        becomeHost ? plist->becomeHost() : plist->loseHost();
    if (auto fit = managers::getFitMgr())
        becomeHost ? fit->becomeHost() : fit->loseHost();
    if (auto qa = managers::qaMgr())
        becomeHost ? qa->becomeHost() : qa->loseHost();
}

// Puts both toolbars into the state of a user who isn't host and offers the claim button in the
// participants panel. The panel isn't sent loseHost, and the Q&A window isn't told at all.
void VPConfToolbarController::showClaimHost()
{
    if (auto toolbar = toolbarView())
        toolbar->loseHost();
    if (auto plist = managers::plistMgr())
        plist->showClaimHostButton();
    if (auto fit = managers::getFitMgr())
        fit->loseHost();
}

// Only removes the button. Whether the user is now host is passed on afterwards by updateHost().
void VPConfToolbarController::hideClaimHost()
{
    if (auto plist = managers::plistMgr())
        plist->hideClaimHostButton();
}

// ---- Invitation window and spotlight pop-ups ----

void VPConfToolbarController::onShowInvite()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // A locked meeting gets an alert in place of the invite window, and returns even if there is
    // no alert manager to show it. Without a helper the lock can't be tested and the window is
    // opened.
    if (helper && helper->isMeetingLocked()) {
        if (auto alerts = managers::alertManager())
            alerts->showMeetingLockedAlertWhenInvite();
        return;
    }
    // The window level is passed along so that the invite window opens at the level used for
    // floating windows.
    if (IQorConfMgrAPI* api = VMConfHelper::getConfApi())
        api->ShowInviteWindow(VMUtil::getFloatingWindowLevel(), 0);
}

void VPConfToolbarController::leadModeStatusChangedNotification(const base::Notification& notification)
{
    // The notification carries the mode as a number: 0 is off and any other value is on.
    const bool on = VPConfEventHandler::parseNotify(notification).intValue() != 0;
    showLeadModeTip(on);
    if (m_buttonContainer)
        m_buttonContainer->updateLeaderShipStatus(true);
    // The unlock button is hidden when the mode starts; when it ends, this method leaves the
    // button alone.
    if (on)
        hideUnlockButton();
}

void VPConfToolbarController::showLeadModeTip(bool on)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper)
        return;
    // Stays empty when the mode is on but no spotlighted user is found; the request at the end is
    // still made, without a message.
    std::optional<std::string> message;
    if (!on) {
        message = VPBundleHelper::localizedString("Your microphone is unmuted. Spotlight video has stopped.");
    } else if (auto spotlighted = helper->getSpotlightVideoUser()) {
        // The text is localized before the name goes in, since a key with a name already in it
        // would match no translation. In English a user called Ann gives "Your microphone is muted
        // to focus on Ann as the spotlight video".
        message = fillPlaceholders(VPBundleHelper::localizedString("Your microphone is muted to focus on %@ as the spotlight video"),
                                   { spotlighted->userName() });
    }
    helper->requestPoppingUpConfTipName(std::nullopt, message, 0, std::nullopt);
}

// ---- The tips manager's hide operations ----

void VPConfToolbarController::hideAllTips() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideAllTips); }
void VPConfToolbarController::hideChatTip() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideChatTip); }
// The tip about the copied link is a separate one with its own method, hideCopyInviteURLTip().
void VPConfToolbarController::hideInviteTip() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideInviteTip); }
void VPConfToolbarController::hideSettingTip() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideSettingTip); }
// Like the breakout and share-screen versions, this leaves the shown-before flag set, so a tip
// that has been hidden doesn't come back.
void VPConfToolbarController::hideAudioTip() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideAudioTip); }
void VPConfToolbarController::hideBOTip() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideBOTip); }
void VPConfToolbarController::hideShareScreenTip() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideShareScreenTip); }
void VPConfToolbarController::hideCCTip() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideCCTip); }
void VPConfToolbarController::hideCopyInviteURLTip() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideCopyInvitationURL); }
// Also the way out of showBOUnassignUserTipWithCount() when nobody is unassigned or the user may
// not assign.
void VPConfToolbarController::hideBOUnassignUserTip() { tellNoticeTips(m_tipsMgr, &VPConfToolbarTipsMgr::hideBOUnsignUserTip); }
