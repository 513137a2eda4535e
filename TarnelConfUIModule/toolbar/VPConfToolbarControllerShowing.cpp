// When the toolbar shows and hides: the one-second ticker, mouse tracking
// over the video area, the fades and the always-show switch.
#include "toolbar/VPConfToolbarController.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "annotation/VMAnnotationMgr.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/topbar/VMConfTopbarView.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/ViewAnimation.h"
#include "ui/Window.h"

namespace {

// The first system version whose toolbar shows and hides without a fade.
constexpr int kFirstSystemWithoutFades = 12;


bool isSDKEdition() { return VMProductBuildMgr::isBuildForSDK(); }

// A missing silent mode helper counts as not waiting. The answer works both ways below: while the
// user waits, the toolbar may not be shown, and it may be hidden without any further test.
bool isLocalUserWaiting()
{
    auto waitingRoom = managers::silentModeHelper();
    return waitingRoom && waitingRoom->isInSilentMode();
}

// Version 11 fades and version 12 switches at once. A missing helper also means no fade, whatever
// the version.
bool fadesAnimate()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->getSystemVersion() < kFirstSystemWithoutFades;
}

// The share on view in the meeting window, and whether the local user holds
// remote control of it.
struct ShareOnView {
    uint32_t userId { 0 };
    bool received { false };
    bool controlled { false };
};

ShareOnView shareOnView()
{
    ShareOnView share;
    auto sharing = managers::sharingViewController();
    // Without a sharing controller the id is 0, and the two questions below are then asked about
    // user 0.
    share.userId = sharing ? sharing->getShareViewUserId() : 0;
    auto* helper = VPConfHelper::sharedConfHelper();
    share.received = helper && helper->isReceivingSharingFromUser(share.userId);
    auto remote = managers::getRemoteControlMgr();
    share.controlled = remote && remote->amIHasPrivilegeWithShareSourceId(share.userId);
    return share;
}

// Works in both directions while the user controls a received share: false keeps a hidden toolbar
// from showing, true keeps a visible one from hiding.
bool remoteControlKeepsToolbar()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isVelaRemoteControlAlwaysShowToolbar();
}

// Unread messages count only while the chat is closed, so opening the chat lifts this hold on the
// toolbar even before the count drops.
bool hasUnreadChatWithChatClosed()
{
    auto chat = managers::chatMgr();
    return chat && chat->unread() > 0 && !chat->isChatShowing();
}

bool hasOpenQuestions()
{
    auto qa = managers::qaMgr();
    return qa && qa->getOpenQuestionCount() >= 1;
}

bool isCaptionOptionWindowVisible()
{
    auto captions = managers::closedCaptionMgr();
    return captions && captions->getCCOptionWindowVisible();
}

} // namespace

// ---- Showing and hiding ----

void VPConfToolbarController::showToolbar(int hideDelay)
{
    // The delay and the count are set before the test, so a call on a toolbar that is already
    // visible still restarts the countdown with the new delay. The ticker itself is not started
    // here; without startTimer nothing counts down.
    m_timeInterval = hideDelay;
    m_timeTicket = 0;
    if (!isAble2ShowToolbar())
        return;
    fadeinToolbar();
}

// This is a request that isAble2HideToolbar may refuse, and the caller is not told. While the
// ticker runs, onTimer asks again one interval later.
void VPConfToolbarController::hideToolbar()
{
    if (!isAble2HideToolbar())
        return;
    fadeoutToolbar();
    auto main = managers::mainUIMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    if (main && main->isFullScreen() && helper && helper->isAble2HideSystemCursor())
        ui::Cursor::setHiddenUntilMouseMoves(true);
}

// A missing view reads as not hidden, so isAble2ShowToolbar refuses when there is nothing to show.
bool VPConfToolbarController::isToolbarHidden() const
{
    auto toolbar = view();
    return toolbar && toolbar->isHidden();
}

bool VPConfToolbarController::isAble2ShowToolbar() const
{
    if (!isToolbarHidden() || isLocalUserWaiting())
        return false;
    const ShareOnView share = shareOnView();
    // A share that is received but not controlled does not block the toolbar. Received and
    // controlled together do, unless the remote control setting keeps the toolbar up.
    return !share.received || !share.controlled || remoteControlKeepsToolbar();
}

// The order of the tests matters. The SDK edition and the waiting room answer first, so there no
// menu, tip or unread message can hold the toolbar. After that each test is a veto; an already
// hidden toolbar is one too, which keeps a repeated hide from running the end-of-hide work again.
bool VPConfToolbarController::isAble2HideToolbar() const
{
    if (isSDKEdition() || isLocalUserWaiting())
        return true;
    if (isToolbarHidden() || isCaptionOptionWindowVisible())
        return false;
    auto toolbar = toolbarView();
    if ((toolbar && toolbar->isMenuShowing()) || (m_tipsMgr && m_tipsMgr->isTipWindowExist()))
        return false;
    if (hasUnreadChatWithChatClosed() || hasOpenQuestions())
        return false;
    const ShareOnView share = shareOnView();
    if (share.received && share.controlled && remoteControlKeepsToolbar())
        return false;
    auto* helper = VPConfHelper::sharedConfHelper();
    return !(helper && helper->isAccessibilityNotAllowAutoHidden());
}

// A disabled toolbar is dealt with first and so overrides alwaysShow. Without alwaysShow the
// helper's setting decides between staying up and hiding.
void VPConfToolbarController::updateToolbarShowing(bool alwaysShow)
{
    if (!m_isToolbarEnabled) {
        if (!isToolbarHidden())
            hideToolbar();
        return;
    }
    if (alwaysShow) {
        if (isToolbarHidden())
            showToolbar(kNeverHide);
        return;
    }
    auto uiMgr = managers::uiMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Until the meeting is ready the helper's always-show setting is not consulted, and a visible
    // toolbar takes the hiding branch.
    if (uiMgr && uiMgr->isConfReady() && helper && helper->shouldToolbarAlwaysBeShowing()) {
        showToolbar(kNeverHide);
    } else if (!isToolbarHidden()) {
        // The tips go before the toolbar because isAble2HideToolbar refuses while isTipWindowExist
        // reports one. The join-audio tip needs its own call, since the tips manager's hideAllTips
        // leaves it up.
        hideAllTips();
        if (m_tipsMgr)
            m_tipsMgr->hideAudioTip();
        hideToolbar();
    }
}

// ---- The one-second ticker ----

void VPConfToolbarController::startTimer()
{
    m_timeTicket = 0;
    // The old timer is dropped before a new one is made. Two running together would count each
    // second twice and hide the toolbar early.
    m_ticker.cancelAll();
    m_timer = m_ticker.timer(1.0, true, [this](base::Timer&) { onTimer(); });
}

void VPConfToolbarController::stopTimer()
{
    if (auto timer = std::exchange(m_timer, nullptr))
        timer->invalidate();
    m_ticker.cancelAll();
    m_timeTicket = 0;
}

bool VPConfToolbarController::shouldHideForAnnotation() const
{
    auto sharing = managers::sharingViewController();
    auto annotation = sharing ? managers::getAnnotationMgrWithShareView(sharing->sharingVideo()) : nullptr;
    // The sharing status window's sync with the toolbar is not built yet: NO.
    const bool statusWindowSynced = false;
    return annotation && annotation->isAnnotating() && annotation->isAnnoToolWindowShowing() && statusWindowSynced;
}

// With an interval of 5, the fourth tick asks to hide and the fifth wraps the count to 0. A hide
// refused at the fourth tick, say for an open menu, is asked for again at the ninth.
void VPConfToolbarController::onTimer()
{
    m_timeTicket += 1;
    if (m_timeTicket == m_timeInterval)
        m_timeTicket = 0;
    if (m_timeTicket == m_timeInterval - 1)
        hideToolbar();
    else if (shouldHideForAnnotation())
        hideToolbar();
}

// ---- Mouse tracking ----

ui::Rect VPConfToolbarController::screenFrameOf(const ui::ViewRef& target) const
{
    // A target that is null or in no window gives a default rectangle instead of a position.
    auto window = target ? target->window() : nullptr;
    if (!window)
        return ui::Rect();
    // A view without a superview (the window's content) has its frame in
    // the window's coordinates already.
    auto parent = target->superview();
    ui::Rect inWindow = parent ? parent->convertRectToView(target->frame(), nullptr) : target->frame();
    // Only the origin is moved into screen coordinates; the size is carried over as it is.
    inWindow.origin = window->convertPointToScreen(inWindow.origin);
    return inWindow;
}

ui::Rect VPConfToolbarController::videoAreaInScreen() const
{
    // The toolbar's superview stands for the video area, so giving the toolbar another parent
    // changes where the mouse brings it up.
    auto toolbar = view();
    return screenFrameOf(toolbar ? toolbar->superview() : nullptr);
}

bool VPConfToolbarController::isPointerOverControls(ui::Point location) const
{
    // The far-end camera pad is not built yet: the pointer is never over it.
    return ui::rectContainsPoint(screenFrameOf(view()), location) || ui::rectContainsPoint(screenFrameOf(m_topbarView), location);
}

void VPConfToolbarController::receiveEvent(const ui::Event& event)
{
    if (isSDKEdition() || !(event.type() == ui::EventType::MouseMoved || event.type() == ui::EventType::MouseEntered))
        return;
    // Each accepted move stops the countdown before anything else, so it has to be started again
    // below. With the main window hidden it stays stopped.
    stopTimer();
    if (m_mainWindowIsHidden)
        return;
    const ui::Point location = ui::Event::mouseLocation();
    if (ui::rectContainsPoint(videoAreaInScreen(), location)) {
        // Coming back into the video area withdraws the hide that was scheduled when the pointer
        // left.
        m_delayedHide.cancelAll();
        m_prevMouseIsInWindow = true;
        if (!shouldHideForAnnotation())
            showToolbar(kHideDelay);
        // Over the toolbar or the top bar the ticker stays off, so the controls do not vanish
        // under a resting pointer. Anywhere else in the video area the countdown starts from 0.
        if (!isPointerOverControls(location))
            startTimer();
    } else if (m_prevMouseIsInWindow) {
        // Clearing the flag makes this branch run once per exit. Further moves outside the area
        // therefore neither postpone the hide nor schedule another.
        m_prevMouseIsInWindow = false;
        m_delayedHide.cancelAll();
        m_delayedHide.afterDelay(kLeaveHideDelay, [this] { hideToolbar(); });
    }
}

// ---- Fades ----

bool VPConfToolbarController::isFading() const { return m_animation && m_animation->isAnimating(); }

void VPConfToolbarController::releaseFade()
{
    // The end handler is cleared before the stop, so a fade that is cut short cannot run
    // animationDidEnd and report a show or hide that was not completed.
    if (auto animation = std::exchange(m_animation, nullptr)) {
        animation->setDidEnd(nullptr);
        animation->stopAnimation();
    }
}

void VPConfToolbarController::startFade(int effect)
{
    auto toolbar = view();
    m_animation = ui::ViewAnimation::create({ { toolbar, nullptr, static_cast<ui::ViewAnimation::Effect>(effect), std::nullopt, std::nullopt } });
    m_animation->setDuration(kFadeDuration);
    m_animation->setAnimationCurve(ui::ViewAnimation::Curve::EaseInOut);
    // The handler holds a plain pointer to the controller, so the controller must outlive the fade
    // or call releaseFade first.
    m_animation->setDidEnd([this](ui::ViewAnimation&) { animationDidEnd(); });
    m_animation->startAnimation();
}

void VPConfToolbarController::animationDidEnd()
{
    // The member is emptied before the end work runs, so isFading answers false during it and a
    // fade started from there is not lost. The local pointer keeps the finished animation alive
    // through the loop.
    auto animation = std::exchange(m_animation, nullptr);
    if (!animation)
        return;
    for (const auto& target : animation->viewAnimations()) {
        if (target.effect == ui::ViewAnimation::Effect::FadeIn)
            didShowToolbarEndAnimation();
        else if (target.effect == ui::ViewAnimation::Effect::FadeOut)
            didHideToolbarEndAnimation();
    }
    animation->setDidEnd(nullptr);
}

static bool toolbarIsFadeOf(const std::shared_ptr<ui::ViewAnimation>& animation, ui::ViewAnimation::Effect effect)
{
    // Looking at the first target is enough because startFade gives each fade exactly one.
    return animation && animation->isAnimating() && !animation->viewAnimations().empty()
        && animation->viewAnimations().front().effect == effect;
}

void VPConfToolbarController::fadeoutToolbar()
{
    auto toolbar = view();
    // Without a fade there is no end callback, so the hidden flag is set and the end work called
    // directly.
    if (!fadesAnimate()) {
        if (toolbar)
            toolbar->setHidden(true);
        didHideToolbarEndAnimation();
        return;
    }
    // A repeated request leaves a running fade-out alone instead of restarting it. A running
    // fade-in is cut off by releaseFade and replaced.
    if (toolbarIsFadeOf(m_animation, ui::ViewAnimation::Effect::FadeOut))
        return;
    releaseFade();
    startFade(static_cast<int>(ui::ViewAnimation::Effect::FadeOut));
}

void VPConfToolbarController::fadeinToolbar()
{
    auto toolbar = view();
    auto main = managers::mainUIMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // The accessibility setting that forbids automatic hiding also turns off the fade-in, even on
    // systems that fade.
    const bool animated = fadesAnimate() && !(helper && helper->isAccessibilityNotAllowAutoHidden());
    if (!animated) {
        if (toolbar)
            toolbar->setHidden(false);
        if (main)
            main->toolbarDidShowBeforeAnimation();
        didShowToolbarEndAnimation();
        return;
    }
    if (toolbarIsFadeOf(m_animation, ui::ViewAnimation::Effect::FadeIn))
        return;
    releaseFade();
    // Unhiding comes before the fade, not after it, so isToolbarHidden already answers false while
    // the toolbar fades in and a hide can still interrupt it.
    if (toolbar)
        toolbar->setHidden(false);
    if (main && !isSDKEdition())
        main->toolbarDidShowBeforeAnimation();
    startFade(static_cast<int>(ui::ViewAnimation::Effect::FadeIn));
}

// Both the faded and the instant route end here, so work that must follow every completed show
// belongs in this method.
void VPConfToolbarController::didShowToolbarEndAnimation()
{
    auto toolbar = toolbarView();
    if (toolbar)
        toolbar->setHidden(false);
    if (m_topbarView)
        m_topbarView->showTopbar();
    auto audio = managers::audioMgr();
    // The audio timer runs only for a user who joined by VoIP and is not muted.
    if (toolbar && audio && audio->isJoinAudioByVoip() && !audio->isSelfMuted())
        toolbar->startAudioTimer();
    if (toolbar) {
        toolbar->setNeedsDisplay(true);
        toolbar->updateAudioButton();
    }
    auto main = managers::mainUIMgr();
    if (main && !isSDKEdition())
        main->toolbarDidShow();
    if (main)
        main->toolbarHiddenStatusChanged();
    if (m_buttonContainer)
        m_buttonContainer->updateAllButtons();
}

// Undoes didShowToolbarEndAnimation and likewise serves both routes. After a fade the hidden flag
// is set here, while the audio timer is stopped whatever the audio state.
void VPConfToolbarController::didHideToolbarEndAnimation()
{
    auto toolbar = toolbarView();
    if (toolbar) {
        toolbar->stopAudioTimer();
        toolbar->setHidden(true);
    }
    if (m_topbarView)
        m_topbarView->hideTopbar();
    auto main = managers::mainUIMgr();
    if (main && !isSDKEdition())
        main->toolbarDidHide();
    if (main)
        main->toolbarHiddenStatusChanged();
    if (m_buttonContainer)
        m_buttonContainer->updateAllButtons();
}
