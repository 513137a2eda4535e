// What the floating toolbar's buttons do, its popups opening and closing on
// clicks elsewhere, the flashes, the phone-call tip and the hover requests.
#include "sharing/fitbar/VMFitToolbarView.h"

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMUtil.h"
#include "annotation/VMAnnotationMgr.h"
#include "annotation/VMRemoteControlWindowController.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "qa_polls/PollsWindowMgr.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "sharing/hub/ShareHubQueries.h"
#include "toolbar/ToolbarFlashLook.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Event.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "video/VPConfVideoMgr.h"

namespace {

// The default chat target the meeting toolbar opens too (-2 as unsigned).
constexpr int32_t kDefaultChatTarget = static_cast<int32_t>(4294967294u);
// Popups open this far under their button.
constexpr double kPopupDrop = 5;

} // namespace

// Most click handlers call this first, so that a tip or the caption options do not stay open
// beside what the click brings up. Each of the three belongs to a different manager, and a missing
// one does not stop the others.
void VMFitToolbarView::closeTips()
{
    if (auto fit = getFitMgr())
        fit->hideCCTip();
    if (auto captions = managers::closedCaptionMgr())
        captions->closeCCOptionWindow();
    if (auto tips = managers::tipsMgr())
        tips->hideCannotJoinAudioTipInFitBar();
}

void VMFitToolbarView::onAudioButtonClicked()
{
    closeTips();
    if (auto audio = managers::audioMgr())
        audio->onAudio();
}

void VMFitToolbarView::onVideoButtonClicked()
{
    closeTips();
    if (auto video = managers::confVideoMgr())
        video->onMyVideo();
}

void VMFitToolbarView::onVideoWizardButtonClicked()
{
    closeTips();
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->notifyPTOpenMediaSetting(2);
}

void VMFitToolbarView::onInviteButtonClicked()
{
    closeTips();
    if (auto toolbar = managers::toolbarController())
        toolbar->onShowInvite();
}

void VMFitToolbarView::onParticipantButtonClicked()
{
    closeTips();
    if (auto main = managers::mainUIMgr())
        main->openParticipantPanel();
}

void VMFitToolbarView::onChatButtonClicked()
{
    closeTips();
    if (auto main = managers::mainUIMgr())
        main->openChatWithChatId(kDefaultChatTarget);
}

void VMFitToolbarView::onLeaveButtonClicked()
{
    closeTips();
    auto breakout = managers::BOMgr();
    // Inside a breakout session the choice is final: without an alert manager nothing opens, and
    // the ordinary leave window is not used in its place.
    if (breakout && breakout->isBOSession()) {
        if (auto alerts = managers::alertManager())
            alerts->showLeaveBOAlert();
    } else if (auto* loader = VPConfUILoader::sharedInstance()) {
        loader->showLeaveConfConfirmWindow();
    }
}

void VMFitToolbarView::onStartShareButtonClicked()
{
    closeTips();
    fitbar::logFitAction("Show share dialog in FIT");
    if (auto share = managers::shareMgr())
        share->showSelections(0);
}

void VMFitToolbarView::onPauseShareButtonClicked()
{
    closeTips();
    auto fit = getFitMgr();
    auto sending = managers::sharingSendingController();
    // The state is asked for at the click rather than taken from the button's title. Without a
    // status-bar manager the share counts as not paused, so the click pauses it.
    if (fit && fit->isSendingSharePaused(nullptr)) {
        fitbar::logFitAction("Resume Share");
        // Without a sending controller the action is still logged, but the share stays as it is.
        if (sending)
            sending->resumeShare();
    } else {
        fitbar::logFitAction("Pause Share");
        if (sending)
            sending->pauseShare();
    }
}

void VMFitToolbarView::onAnnotateButtonClicked()
{
    closeTips();
    fitbar::logFitAction("Annotate");
    auto annotation = managers::getAnnotationMgrWithShareView(nullptr);
    if (!annotation)
        return;
    // The click toggles the tool window, judged by whether it is showing now and not by a state
    // kept in this view.
    if (annotation->isAnnoToolWindowShowing())
        annotation->hideAnnoToolWindow();
    else
        annotation->showAnnoToolWindowBelowStatusWindow(nullptr);
}

// The button toggles the list of who may take control.
void VMFitToolbarView::onRemoteControlButtonClicked()
{
    closeTips();
    auto remote = managers::getRemoteControlMgr();
    if (!remote)
        return;
    auto existing = remote->getRemoteControllUserList();
    // A list that already has a window is closed and the click ends here; otherwise a new one is
    // made below.
    if (existing && existing->window()) {
        remote->closeRemoteControlWindow();
        return;
    }
    auto list = remote->createRemoteControlWindow();
    // The rows are loaded before the list is brought to the front and placed, so it opens with its
    // data already in it.
    remote->reloadRemoteControlWindowData();
    if (!list)
        return;
    if (auto listWindow = list->window()) {
        // The level is set before the window is ordered to the front, so it appears at the popup
        // level from the start.
        listWindow->setLevel(VMUtil::getPopUpWindowLevel());
        listWindow->makeKeyAndOrderFront();
    }
    // The list opens 5 points under the button on the toolbar's own screen. A toolbar without a
    // window passes a null screen.
    auto own = window();
    list->updateWindowFrame(fitbar::droppedBy(remoteControlButtonFrame(), kPopupDrop), own ? own->screen() : nullptr);
}

void VMFitToolbarView::onMoreButtonClicked()
{
    closeTips();
    // A menu that is showing is closed by the click. One that exists but is no longer showing is
    // replaced by a fresh one.
    if (m_moreControlMenu && m_moreControlMenu->isShowing()) {
        closeMoreControlMenu();
        return;
    }
    m_moreControlMenu = getMoreControlsMenu();
    if (!m_moreControlMenu)
        return;
    // The flag is added to the behaviour the window already has. It lets the menu share a space
    // with a full-screen window, over which the toolbar may be floating.
    if (auto menuWindow = m_moreControlMenu->window())
        menuWindow->setCollectionBehavior(menuWindow->collectionBehavior() | ui::WindowCollectionBehavior::FullScreenAuxiliary);
    auto own = window();
    m_moreControlMenu->popUpMenuWithFrame(fitbar::droppedBy(moreControlFrame(), kPopupDrop), own ? own->screen() : nullptr);
}

// Unlike most handlers here, this one and the two below leave open tips alone.
void VMFitToolbarView::onQAButtonClicked()
{
    if (auto qa = managers::qaMgr())
        qa->showQAWindow();
}

void VMFitToolbarView::onPollingButtonClicked()
{
    if (auto* polls = PollsWindowMgr::sharedInstance())
        polls->showPollWindow();
}

void VMFitToolbarView::onBroadcastButtonClicked()
{
    if (auto* conference = VMConfHelper::getConfApi())
        conference->HandleConfCmd(kBroadcastCommand);
}

// A mouse-down on the owning button is left to the button, whose click
// toggles the popup.
void VMFitToolbarView::receiveCGEvent(const ui::Event& event)
{
    if (!fitbar::isMouseDown(event))
        return;
    // The pointer is read once, so both popups are tested against the same spot.
    const ui::Point where = ui::Event::mouseLocation();
    // The menu closes when the press is neither on it nor on the More button. Were the button not
    // left out, the press would close the menu and the click that follows would open it again.
    if (m_moreControlMenu && m_moreControlMenu->isShowing() && !m_moreControlMenu->isMouseOnMenu()
        && !ui::rectContainsPoint(moreControlFrame(), where)) {
        closeMoreControlMenu();
        // The pointer may already be outside the toolbar, in which case no mouseExited would
        // follow to ask for the hide.
        if (auto fit = getFitMgr())
            fit->requestHideToolbarAnimate();
    }
    auto remote = managers::getRemoteControlMgr();
    auto list = remote ? remote->getRemoteControllUserList() : nullptr;
    // Tested separately from the More menu, so one press can close both popups. The list is tested
    // by its existence, not by whether it is visible.
    if (list && !list->isMouseOnMenu() && !ui::rectContainsPoint(remoteControlButtonFrame(), where)) {
        closeRemoteControlList();
        if (auto fit = getFitMgr())
            fit->requestHideToolbarAnimate();
    }
}

void VMFitToolbarView::mouseEntered(const ui::Event& event)
{
    // The base class handles the event first; this view then just asks, and the manager decides
    // whether the toolbar moves.
    VMTrackingView::mouseEntered(event);
    if (auto fit = getFitMgr())
        fit->requestShowToolbarAnimate();
}

void VMFitToolbarView::mouseExited(const ui::Event& event)
{
    VMTrackingView::mouseExited(event);
    if (auto fit = getFitMgr())
        fit->requestHideToolbarAnimate();
}

// The chat entry lives in the More menu, so the More button flashes for it.
void VMFitToolbarView::flashChatButtonWithTimerTicket(int32_t ticket)
{
    auto more = button(kMoreTag);
    if (!more)
        return;
    // Odd tickets show the flash look and even ones the normal look, so 1, 2, 3, 4 blinks twice
    // and ends normal. Comparing with 0 rather than 1 also works for negative odd tickets, whose
    // remainder is -1.
    const bool flash = ticket % 2 != 0;
    applyToolbarFlashColours(*more, flash);
    more->setNormalImage(fitbar::image(flash ? "toolbar_more_flash_normal" : "toolbar_more_normal"));
    more->setPressImage(fitbar::image(flash ? "toolbar_more_flash_press" : "toolbar_more_press"));
    more->setNeedsDisplay(true);
    // The window is redrawn at once, and its shadow is renewed after that so that it follows what
    // has just been drawn.
    if (auto own = window()) {
        own->display();
        own->invalidateShadow();
    }
}

void VMFitToolbarView::flashParticipantButtonWithTimerTicket(int32_t ticket)
{
    if (auto participants = button(kParticipantTag)) {
        // The same odd and even rule as for the chat flash, but the images stay as they are.
        applyToolbarFlashColours(*participants, ticket % 2 != 0);
        participants->setNeedsDisplay(true);
    }
}

void VMFitToolbarView::onPTSIPCallStatusChanged()
{
    auto tips = managers::tipsMgr();
    if (!tips)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    auto audio = managers::audioMgr();
    auto own = window();
    // All the conditions must hold together: the call disables the meeting audio, a share is being
    // sent, the toolbar is visible, the setting is on, and the user has not joined by telephone. A
    // missing audio manager counts as not joined by telephone.
    const bool show = helper && helper->isDisableAudioForInSipCall() && sharehub::isSending() && own && own->isVisible()
        && helper->isTurnoffComputerAudioInSipCall() && !(audio && audio->isJoinAudioByTelephone());
    // The tip is hidden in all other cases, so calling this again after any change of the call
    // brings it up to date.
    if (show)
        tips->showCannotJoinAudioTipInFitBar();
    else
        tips->hideCannotJoinAudioTipInFitBar();
}
