/*
 * Builds the meeting window's controls, passes window and meeting events on to them and takes them
 * down again. create() makes the tips manager, then the toolbar view, the top bar and the button
 * container, and attaches the views to the main video view if there is one. The two bars stay
 * hidden until the meeting is ready, when onConfReady() enables and shows the toolbar. The event
 * methods mostly forward to these parts and skip one that is missing. cleanUp() runs once,
 * silencing timers and observers before it dismantles the views they use.
 */
#include "toolbar/VPConfToolbarController.h"

#include "breakout/VMBreakoutSessionMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPMenuWindowController.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPShareSelectWindowController.h"
#include "toolbar/topbar/VMConfTopbarView.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Cursor.h"
#include "ui/ViewAnimation.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"
#include "meetingwindow/VPConfVideoMainViewController.h"

namespace {

constexpr const char* kLeadModeStatusChanged = "Noti_Lead_Mode_Status_Change";
// The delay before the invitation and share tips at meeting start.
constexpr double kReadyTipsDelay = 1.0;

// Gives null when there is no main view controller. The create methods then build their views with
// an empty rectangle and leave them unattached.
ui::ViewRef toolbarMainView()
{
    auto controller = managers::mainViewController();
    return controller ? controller->view() : nullptr;
}

// A missing UI manager counts as not ready.
bool isMeetingReady()
{
    auto uiMgr = managers::uiMgr();
    return uiMgr && uiMgr->isConfReady();
}

void cancelContextMenuEvent()
{
    if (auto* menu = VPMenuWindowController::sharedMenuWindowController())
        menu->cancelMenuEvent();
}

} // namespace

// init() is separate from the constructor because it calls shared_from_this(), which works only
// once a shared_ptr owns the object.
std::shared_ptr<VPConfToolbarController> VPConfToolbarController::create()
{
    std::shared_ptr<VPConfToolbarController> controller(new VPConfToolbarController());
    controller->init();
    return controller;
}

// Takes the toolbar view out of its parent, which may still hold it. The ordered shutdown is the
// work of cleanUp().
VPConfToolbarController::~VPConfToolbarController()
{
    releaseFade();
    if (auto view = this->view())
        view->removeFromSuperview();
}

// Leaves the controller in its starting state: the pointer is taken to be inside the window and
// the usual hide delay applies.
void VPConfToolbarController::init()
{
    createItems();
    createView();
    createTopbarView();
    createButtonContainer();
    initNotifications();
    m_prevMouseIsInWindow = true;
    m_isCleanedUp = false;
    m_timeInterval = kHideDelay;
}

// The tips manager comes first: the views made next may ask it.
void VPConfToolbarController::createItems() { m_tipsMgr = VPConfToolbarTipsMgr::create(); }

// Needs both the layout manager and the main view to compute a rectangle. The view starts hidden,
// and onConfReady() later asks for it to be shown.
void VPConfToolbarController::createView()
{
    auto mainView = toolbarMainView();
    auto layout = managers::layoutMgr();
    const ui::Rect rect = layout && mainView ? layout->getToolbarViewResizingRect(mainView->window()) : ui::Rect();
    auto toolbar = VPConfToolbarView::create(std::static_pointer_cast<VPConfToolbarController>(shared_from_this()), rect);
    setView(toolbar);
    if (mainView)
        mainView->addSubview(toolbar);
    toolbar->setHidden(true);
}

// Follows the same steps as createView() with the top bar's own rectangle, and the bar also starts
// hidden.
void VPConfToolbarController::createTopbarView()
{
    auto mainView = toolbarMainView();
    auto layout = managers::layoutMgr();
    const ui::Rect rect = layout && mainView ? layout->getTopbarViewResizingRect(mainView->window()) : ui::Rect();
    m_topbarView = VMConfTopbarView::create(rect);
    if (mainView)
        mainView->addSubview(m_topbarView);
    m_topbarView->setHidden(true);
}

void VPConfToolbarController::createButtonContainer()
{
    auto mainView = toolbarMainView();
    auto layout = managers::layoutMgr();
    const ui::Rect rect = layout && mainView ? layout->getButtonsContainerViewResizingRect(mainView->window()) : ui::Rect();
    m_buttonContainer = VPConfButtonContainer::create(rect, std::static_pointer_cast<VPConfToolbarController>(shared_from_this()));
    // The container is added last and with Above ordering. Unlike the two bars, it is not hidden
    // here.
    if (mainView)
        mainView->addSubview(m_buttonContainer, ui::WindowOrderingMode::Above, nullptr);
}

void VPConfToolbarController::initNotifications()
{
    // The window's minimise notice is observed and, as before, does nothing.
    m_subscriptions.observe("NSWindowWillMiniaturizeNotification", nullptr, [](const base::Notification&) { });
    // The handler captures a plain `this`, so cleanUp() has to cancel this subscription before the
    // controller goes.
    m_subscriptions.observe(kLeadModeStatusChanged, nullptr,
                            [this](const base::Notification& notification) { leadModeStatusChangedNotification(notification); });
}

std::shared_ptr<VPConfToolbarView> VPConfToolbarController::toolbarView() const
{
    // The base class keeps the view under a general type. The cast gives null when there is no
    // view or it is of another type, which is why callers test the result.
    return std::dynamic_pointer_cast<VPConfToolbarView>(view());
}

ui::ViewRef VPConfToolbarController::topbarView() const { return m_topbarView; }

ui::ViewRef VPConfToolbarController::buttonContainerView() const { return m_buttonContainer; }

// ---- Meeting and window events ----

void VPConfToolbarController::onConfReady()
{
    // The helper may be null: the event monitor is then not installed, and the user is not treated
    // as view-only further down.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->getSystemVersion() < 14)
        addEventMonitor();
    if (m_topbarView)
        m_topbarView->onConfReady();
    if (m_buttonContainer)
        m_buttonContainer->onConfReady();
    if (auto toolbar = toolbarView())
        toolbar->updateAllButtons();
    updateHost();
    // The tip for unassigned breakout users is withheld from view-only users.
    auto breakout = managers::BOMgr();
    if (breakout && breakout->shouldShowBOUnassignedTip() && !(helper && helper->isViewOnly()))
        showBOAttendeeUnassignView();
    // The enabled flag starts out false, so it is set here before showToolbar() is asked to show
    // the bar. This first showing uses the start delay of 8 ticks instead of the usual 4.
    enableToolbar(true);
    scheduleReadyTips();
    showToolbar(kReadyHideDelay);
}

void VPConfToolbarController::scheduleReadyTips()
{
    // Both tips are queued in m_delayedTips, so cleanUp() can cancel them and their captured
    // `this` is not used afterwards.
    m_delayedTips.afterDelay(kReadyTipsDelay, [this] { readyToShowInvitationTip(); });
    auto* helper = VPConfHelper::sharedConfHelper();
    // Host role and user count are tested now, not when the delay ends. A host who is alone gets
    // no share tip, while one with a second user present does.
    if (helper && helper->amIHost() && helper->getUserCount() >= 2)
        m_delayedTips.afterDelay(kReadyTipsDelay, [this] { showShareScreenTip(); });
}

void VPConfToolbarController::windowWillEnterFullScreen() { cancelContextMenuEvent(); }

void VPConfToolbarController::windowDidEnterFullScreen()
{
    if (m_tipsMgr)
        m_tipsMgr->windowDidEnterFullScreen();
    updateCCOptionWindow();
    auto* helper = VPConfHelper::sharedConfHelper();
    // The cursor is hidden only along with the toolbar and only where the helper permits it. It
    // comes back at the next mouse move.
    if (isToolbarHidden() && helper && helper->isAble2HideSystemCursor())
        ui::Cursor::setHiddenUntilMouseMoves(true);
    // Any fade still held is released before the toolbar and the container adapt to the new window
    // size.
    releaseFade();
    if (auto toolbar = toolbarView())
        toolbar->windowDidEnterFullscreen();
    if (m_buttonContainer)
        m_buttonContainer->relayoutUI();
}

void VPConfToolbarController::windowWillExitFullScreen()
{
    // The full-screen tip is hidden before the exit begins, since it belongs to the state being
    // left.
    if (m_tipsMgr) {
        m_tipsMgr->windowWillExitFullScreen();
        m_tipsMgr->hideFullScreenTip();
    }
    cancelContextMenuEvent();
}

void VPConfToolbarController::windowDidExitFullScreen()
{
    if (m_tipsMgr)
        m_tipsMgr->windowDidExitFullScreen();
    // Undoes the cursor hiding from full screen without asking whether it was in effect.
    ui::Cursor::setHiddenUntilMouseMoves(false);
    updateCCOptionWindow();
    releaseFade();
    if (auto toolbar = toolbarView())
        toolbar->windowDidExitFullscreen();
    if (m_buttonContainer)
        m_buttonContainer->relayoutUI();
}

void VPConfToolbarController::windowWillMove()
{
    if (m_tipsMgr)
        m_tipsMgr->updateWindowTipPosition();
}

// The tip position is updated both before and after a move, so the tips follow the window to its
// final place.
void VPConfToolbarController::windowDidMove()
{
    if (m_tipsMgr)
        m_tipsMgr->updateWindowTipPosition();
}

// Nothing is laid out before the resize; windowDidResize() does that once the new size is in
// place.
void VPConfToolbarController::windowWillResize(const ui::WindowRef& /*window*/, ui::Size /*size*/) { }

void VPConfToolbarController::windowDidResize(ui::Size /*contentSize*/)
{
    relayoutUI();
    updateCCOptionWindow();
}

void VPConfToolbarController::mainWindowWillHide()
{
    // Before the meeting is ready the toolbar has not been shown by onConfReady(), so there is
    // nothing to hide and the flag stays as it was.
    if (!isMeetingReady())
        return;
    hideToolbar();
    m_mainWindowIsHidden = true;
}

void VPConfToolbarController::mainWindowWillShow() { m_mainWindowIsHidden = false; }

// Shows the toolbar again for the usual delay. Unlike mainWindowWillShow(), which just clears the
// flag, it does nothing until the meeting is ready.
void VPConfToolbarController::mainWindowDidShow()
{
    if (!isMeetingReady())
        return;
    showToolbar(kHideDelay);
    m_mainWindowIsHidden = false;
}

// Each part is tested separately because they can be missing independently; after cleanUp() the
// top bar and the container are null.
void VPConfToolbarController::relayoutUI()
{
    if (auto toolbar = toolbarView()) {
        toolbar->relayoutUI();
        toolbar->updateMoreButtonBackground();
    }
    if (m_topbarView)
        m_topbarView->updateUI();
    if (m_buttonContainer)
        m_buttonContainer->updateUI();
}

// Both arguments are ignored: starting and stopping, sending and receiving need the same new
// layout, and open support dialogs are closed in each case.
void VPConfToolbarController::switch2Sharing(bool /*sharing*/, bool /*sending*/)
{
    relayoutUI();
    if (auto toolbar = toolbarView())
        toolbar->closeAllSupportDialog();
}

void VPConfToolbarController::onSwitchWallViewMode()
{
    if (m_topbarView)
        m_topbarView->onSwitchWallViewMode();
    if (m_buttonContainer)
        m_buttonContainer->updateLeaderShipStatus(false);
    // The unlock button is hidden on entering the wall view and left alone on leaving it. The
    // container is laid out afterwards, so its layout reflects the change.
    auto main = managers::mainUIMgr();
    if (main && main->isWallViewMode())
        hideUnlockButton();
    if (m_buttonContainer)
        m_buttonContainer->relayoutUI();
}

// Entering or leaving the minimal view: the share selections and the tips
// anchored to the toolbar go.
void VPConfToolbarController::onSwitchMinimalVideoMode(bool /*minimal*/)
{
    // The share manager and its selection manager may each be missing; either case skips this step
    // and the tips are still hidden.
    auto share = managers::shareMgr();
    if (auto select = share ? share->selectShareMgr() : nullptr)
        select->hideSelections();
    hideInviteTip();
    hideSettingTip();
    hideCopyInviteURLTip();
}

void VPConfToolbarController::updateUIWhenSowOrHideMyselfVideo()
{
    if (m_topbarView)
        m_topbarView->updateUI();
    if (m_buttonContainer)
        m_buttonContainer->updateShowSelfView();
}

void VPConfToolbarController::updateUI()
{
    if (auto toolbar = toolbarView())
        toolbar->updateAllButtons();
}

void VPConfToolbarController::updateTopbarUI()
{
    if (m_topbarView)
        m_topbarView->updateUI();
}

// ---- Button refreshes ----

void VPConfToolbarController::refreshButtons(void (VPConfToolbarView::*refresh)(), bool relayout)
{
    // Calls the view method passed as a member pointer, so the updaters below share one null test.
    // For example, updatePollButton(true) runs updatePollingButton() and then relayoutUI(), while
    // false leaves the layout alone. The layout comes second so that it works with the refreshed
    // button.
    auto toolbar = toolbarView();
    if (!toolbar)
        return;
    ((*toolbar).*refresh)();
    if (relayout)
        toolbar->relayoutUI();
}

void VPConfToolbarController::updatePollButton(bool relayout) { refreshButtons(&VPConfToolbarView::updatePollingButton, relayout); }
void VPConfToolbarController::updateRecordButton(bool relayout) { refreshButtons(&VPConfToolbarView::updateRecordButton, relayout); }
// Told by the hub of one user's update: the count kept from the roster serves.
void VPConfToolbarController::updateParticipantButton(bool relayout)
{
    refreshButtons(&VPConfToolbarView::updateParticipantButtonAfterRosterChange, relayout);
}
void VPConfToolbarController::updateHandButton(bool relayout) { refreshButtons(&VPConfToolbarView::updateHandButton, relayout); }
void VPConfToolbarController::updateQAButton(bool relayout) { refreshButtons(&VPConfToolbarView::updateQAButton, relayout); }
void VPConfToolbarController::updateAudioButton(bool relayout) { refreshButtons(&VPConfToolbarView::updateAudioButton, relayout); }
void VPConfToolbarController::updateVideoButton(bool relayout) { refreshButtons(&VPConfToolbarView::updateVideoButton, relayout); }
void VPConfToolbarController::updateClosedCaptionButton(bool relayout) { refreshButtons(&VPConfToolbarView::updateClosedCaptionButton, relayout); }

// ---- Accessors and forwards ----

ui::Rect VPConfToolbarController::getTopViewRect() const
{
    return m_topbarView && !m_topbarView->isHidden() ? m_topbarView->frame() : ui::Rect();
}

ui::WindowRef VPConfToolbarController::getSuperWindow() const
{
    // Uses the base view directly, as no toolbar-specific type is needed. The result is null
    // without a view.
    auto toolbar = view();
    return toolbar ? toolbar->window() : nullptr;
}

ui::Rect VPConfToolbarController::getNoVideUserButtonFrame() const
{
    return m_buttonContainer ? m_buttonContainer->getNoVideUserButtonFrame() : ui::Rect();
}

void VPConfToolbarController::closeVideoOptionMenu()
{
    if (auto toolbar = toolbarView())
        toolbar->closeVideoOptionMenu();
}

void VPConfToolbarController::closeAllMenu()
{
    if (auto toolbar = toolbarView())
        toolbar->closeMenu();
}

void VPConfToolbarController::unlockUser()
{
    // This and the following container forwards do nothing once cleanUp() has cleared the
    // container, so late callers need no test of their own.
    if (m_buttonContainer)
        m_buttonContainer->unlockUser();
}

void VPConfToolbarController::showUnlockButton()
{
    if (m_buttonContainer)
        m_buttonContainer->showUnlockButton();
}

void VPConfToolbarController::hideUnlockButton()
{
    if (m_buttonContainer)
        m_buttonContainer->hideUnlockButton();
}

void VPConfToolbarController::showBOAttendeeUnassignView()
{
    if (m_buttonContainer)
        m_buttonContainer->showBOAttendeeUnassignView();
}

void VPConfToolbarController::hideBOAttendeeUnassignView()
{
    if (m_buttonContainer)
        m_buttonContainer->hideBOAttendeeUnassignView();
}

// ---- Clean-up, once, in its order ----

void VPConfToolbarController::cleanUp()
{
    // A second call returns here, so the shared menu controller and the base class are not cleaned
    // up twice.
    if (m_isCleanedUp)
        return;
    // Set before the work starts, so a call that comes back into cleanUp() from one of the steps
    // below returns at once.
    m_isCleanedUp = true;
    // Delayed calls, timers, subscriptions and the event monitor go first. Their callbacks use
    // this controller and its views, and would otherwise meet parts that are half taken down.
    m_delayedHide.cancelAll();
    VMTimer::removeObserverFromSharedTimers(this);
    m_delayedTips.cancelAll();
    stopTimer();
    stopChatFlash();
    stopParticipantFlashTimer();
    m_subscriptions.cancelAll();
    removeEventMonitor();
    // std::exchange clears the member before the object is cleaned up. Code that calls back into
    // the controller meanwhile finds null and skips the part, and the local pointer keeps the
    // object alive until the block ends. The top bar and the container are handled the same way.
    if (auto tips = std::exchange(m_tipsMgr, nullptr))
        tips->cleanup();
    if (auto toolbar = toolbarView())
        toolbar->cleanUp();
    if (auto topbar = std::exchange(m_topbarView, nullptr)) {
        topbar->cleanup();
        topbar->removeFromSuperview();
    }
    if (auto container = std::exchange(m_buttonContainer, nullptr)) {
        container->cleanUp();
        container->removeFromSuperview();
    }
    if (auto* menu = VPMenuWindowController::sharedMenuWindowController())
        menu->cleanUp();
    // The fade is released before the toolbar view leaves its parent, so no animation held here is
    // still working on a detached view.
    releaseFade();
    if (auto toolbar = view())
        toolbar->removeFromSuperview();
    // The base class comes last because the steps above still use view().
    VPViewController::cleanUp();
}
