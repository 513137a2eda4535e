// The floating pair's life cycle, showing and hiding it, and the toolbar's
// slide-out and slide-in.
#include "sharing/VMFitMgr.h"

#include "VCommonUI/VMUtil.h"
#include "audio/VMClosedCaptionMgr.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/VMShareMgr.h"
#include "sharing/fitbar/VMFitToolbarView.h"
#include "sharing/hub/ShareHubQueries.h"
#include "ui/Event.h"
#include "ui/ViewAnimation.h"
#include "ui/WindowConstants.h"

namespace {

constexpr const char* kSlideInKey = "hideToolbarWindowAnimate";

bool isAccessibilityNotAllowAutoHidden()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isAccessibilityNotAllowAutoHidden();
}

bool isVisible(const ui::WindowRef& window) { return window && window->isVisible(); }

} // namespace

std::shared_ptr<VMFitMgr> VMFitMgr::create() { return std::shared_ptr<VMFitMgr>(new VMFitMgr()); }

// Delayed calls need no cancelling here, since they hold weak pointers and do nothing once the
// manager is gone.
VMFitMgr::~VMFitMgr()
{
    for (auto* slot : { &m_toolbarShowAnimation, &m_toolbarHideAnimation, &m_toolbarDockAnimation })
        emptyAnimationSlot(*slot);
}

ui::WindowRef VMFitMgr::toolbarWindow() const { return m_toolbarWindow; }

ui::WindowRef VMFitMgr::statusWindow() const { return m_statusWindow; }

void VMFitMgr::createToolbarWindow()
{
    if (!m_toolbarWindow)
        m_toolbarWindow = VMFitToolbarWindow::create();
    if (!m_statusWindow) {
        m_statusWindow = VMFitStatusWindow::create(0);
        // The status window takes over the toolbar's collection behaviour so that the pair acts
        // alike across spaces; the toolbar must therefore exist first.
        m_statusWindow->setCollectionBehavior(m_toolbarWindow->collectionBehavior());
    }
}

void VMFitMgr::cleanUp()
{
    // Comes first so that no slide is still moving the windows while they are closed.
    stopAnimations();
    if (m_toolbarWindow) {
        removeToolbarWindowFromStatusWindowAsChild();
        m_toolbarWindow->cleanUp();
        m_toolbarWindow->close();
        m_toolbarWindow.reset();
    }
    if (auto status = std::exchange(m_statusWindow, nullptr)) {
        status->cleanUp();
        status->close();
    }
}

void VMFitMgr::stopAnimations()
{
    // Cancels the slide-in that requestHideToolbarAnimate may have scheduled; otherwise it could
    // start after the pair was hidden.
    base::RunLoop::main()->cancelPerforms(static_cast<const base::Object*>(this));
    for (auto* slot : { &m_toolbarShowAnimation, &m_toolbarHideAnimation, &m_toolbarDockAnimation })
        emptyAnimationSlot(*slot);
}

void VMFitMgr::emptyAnimationSlot(std::shared_ptr<ui::ViewAnimation>& slot)
{
    // The slot is emptied first, so the manager no longer counts as animating. The end handler is
    // removed before the stop, so stopping is not reported as a finished slide.
    if (auto animation = std::exchange(slot, nullptr)) {
        animation->setDidEnd(nullptr);
        animation->stopAnimation();
    }
}

// ---- Arrangement ----

void VMFitMgr::addToolbarWindowToStatusWindowAsChild()
{
    if (!m_toolbarWindow || !m_statusWindow)
        return;
    const ui::Rect status = m_statusWindow->frame();
    const ui::Rect toolbar = m_toolbarWindow->frame();
    // Centres the toolbar on the status window and rests it on that window's top edge. A status
    // window at (400, 900) sized 200 by 30 puts a toolbar of width 600 at x 400 + (200 - 600) / 2
    // = 200 and y 930.
    m_toolbarWindow->setFrame(ui::Rect(status.origin.x + (status.size.width - toolbar.size.width) / 2,
                                       status.origin.y + status.size.height, toolbar.size.width, toolbar.size.height),
                              true);
    // An attached toolbar is just repositioned. As a child it travels with the status window,
    // which is why the slides animate the status window alone.
    if (!m_toolbarWindow->parentWindow())
        m_statusWindow->addChildWindow(m_toolbarWindow, ui::WindowOrderingMode::Below);
}

void VMFitMgr::removeToolbarWindowFromStatusWindowAsChild()
{
    if (!m_toolbarWindow)
        return;
    if (auto parent = m_toolbarWindow->parentWindow())
        parent->removeChildWindow(m_toolbarWindow.get());
    // Detaching comes before ordering out; from here on isToolbarShowing gives false.
    m_toolbarWindow->orderOut();
}

// ---- Showing and hiding ----

void VMFitMgr::showToolbarWindow()
{
    if (!sharehub::isSending())
        return;
    if (!m_toolbarWindow || !m_statusWindow)
        createToolbarWindow();
    m_statusWindow->setLevel(VMUtil::getPopUpWindowLevel());
    updateUI();
    resetWindowFrameWhenStartShare();
    m_statusWindow->makeKeyAndOrderFront();
    m_statusWindow->updateDockButton();
    m_statusWindow->relayout();
    addToolbarWindowToStatusWindowAsChild();
    requestHideToolbarAnimate();
    saveWindowPosition();
}

void VMFitMgr::closeMenusAndSwitchTips()
{
    if (m_toolbarWindow)
        m_toolbarWindow->closeAllMenus();
    if (m_statusWindow) {
        m_statusWindow->closeAllMenus();
        m_statusWindow->hideSwitchToFitToWindowTip();
        m_statusWindow->hideSwitchToOriginalSizeTip();
    }
}

void VMFitMgr::hideToolbarWindow()
{
    // Does nothing while the user is still sending, so the sharing state must have ended before
    // this call.
    if (sharehub::isSending())
        return;
    closeMenusAndSwitchTips();
    removeToolbarWindowFromStatusWindowAsChild();
    if (m_statusWindow)
        m_statusWindow->orderOut();
    stopAnimations();
}

void VMFitMgr::showToolbarWindowForNotify()
{
    if (!sharehub::isSending())
        return;
    updateUI();
    // A docked, hidden toolbar slides out, and the end of that slide starts the delay. If it is
    // already out, the delay starts again, giving the user the full time to see the news.
    if (!isToolbarShowing() && m_isDocked)
        showToolbarWindowAnimate();
    else
        requestHideToolbarAnimate();
}

void VMFitMgr::requestShowToolbarAnimate()
{
    if (m_isDocked && !isToolbarShowing())
        showToolbarWindowAnimate();
}

// The delay always counts from the latest request: an earlier one is
// cancelled first.
void VMFitMgr::requestHideToolbarAnimate()
{
    // An undocked pair does not slide in. A request left over from before undocking is stopped by
    // the same test in hideToolbarWindowAnimate.
    if (!m_isDocked)
        return;
    auto* loop = base::RunLoop::main();
    loop->cancelPerforms(static_cast<const base::Object*>(this));
    // A weak pointer, so the pending call does not prolong the manager's life.
    std::weak_ptr<VMFitMgr> weak = self<VMFitMgr>();
    loop->performAfterDelay(std::weak_ptr<const void>(shared_from_this()), kSlideInKey, base::Value(), kSlideInDelay, [weak] {
        if (auto fit = weak.lock())
            fit->hideToolbarWindowAnimate();
    });
}

void VMFitMgr::updateToolbarShowing(bool show)
{
    if (show) {
        if (!isToolbarShowing() && m_toolbarWindow)
            requestShowToolbarAnimate();
        return;
    }
    if (!isToolbarShowing() || !m_isDocked)
        return;
    hideCCTip();
    // Menus have to close before the slide is tried, since shouldHideToolbar refuses while one is
    // showing. The mouse resting on either window still prevents the slide.
    closeMenusAndSwitchTips();
    hideToolbarWindowAnimate();
}

bool VMFitMgr::isToolbarShowing() const { return isVisible(m_toolbarWindow); }

bool VMFitMgr::isWindowAnimating() const
{
    // Asks whether the animation is running, not just whether the slot is filled: a finished one
    // stays in its slot until its end is handled on a later turn.
    for (const auto* slot : { &m_toolbarShowAnimation, &m_toolbarHideAnimation, &m_toolbarDockAnimation })
        if (*slot && (*slot)->isAnimating())
            return true;
    return false;
}

bool VMFitMgr::isVideoMode() const { return isVisible(managers::confWindow()); }

// ---- Sliding ----

std::shared_ptr<ui::ViewAnimation> VMFitMgr::animateStatusWindowTo(const ui::Rect& frame)
{
    auto animation
        = ui::ViewAnimation::create({ { nullptr, m_statusWindow, ui::ViewAnimation::Effect::None, m_statusWindow->frame(), frame } });
    animation->setDuration(kAnimationDuration);
    animation->setAnimationCurve(ui::ViewAnimation::Curve::EaseInOut);
    // The manager owns the animation through its slot, so a strong capture here would make the two
    // keep each other alive.
    std::weak_ptr<VMFitMgr> weak = self<VMFitMgr>();
    animation->setDidEnd([weak](ui::ViewAnimation& ended) {
        if (auto fit = weak.lock())
            fit->animationDidEnd(std::static_pointer_cast<ui::ViewAnimation>(ended.shared_from_this()));
    });
    return animation;
}

void VMFitMgr::showToolbarWindowAnimate()
{
    if (isWindowAnimating() || !m_statusWindow)
        return;
    auto share = managers::shareMgr();
    // With the meeting window visible, the toolbar slides out only if the share also shows the
    // meeting's own windows.
    if (isVideoMode() && !(share && share->isEnableShareVelaWindows()))
        return;
    const ui::Rect target = getStatusWindowFrameForSlideShow();
    // Attached before the slide starts, so the toolbar is carried along from the first step.
    addToolbarWindowToStatusWindowAsChild();
    m_toolbarShowAnimation = animateStatusWindowTo(target);
    m_toolbarShowAnimation->startAnimation();
}

void VMFitMgr::hideToolbarWindowAnimate()
{
    // These conditions are tested when the slide would begin, not when it was requested, because
    // the mouse, menus or docking may have changed during the delay.
    if (!shouldHideToolbar() || isWindowAnimating() || !m_isDocked || !m_statusWindow)
        return;
    m_toolbarHideAnimation = animateStatusWindowTo(getStatusWindowFrameForSlideHide());
    m_toolbarHideAnimation->startAnimation();
}

// Tells whether the user has left the pair alone: the mouse is on neither window, and no menu,
// toolbar tip or caption options are open. The accessibility setting can still forbid hiding after
// all that.
bool VMFitMgr::shouldHideToolbar() const
{
    const ui::Point mouse = ui::Event::mouseLocation();
    if (m_toolbarWindow && ui::rectContainsPoint(m_toolbarWindow->frame(), mouse))
        return false;
    if (m_statusWindow && ui::rectContainsPoint(m_statusWindow->frame(), mouse))
        return false;
    if (m_toolbarWindow && (m_toolbarWindow->isMenuShowing() || m_toolbarWindow->isTipShowing()))
        return false;
    if (m_statusWindow && m_statusWindow->isMenuShowing())
        return false;
    auto captions = managers::closedCaptionMgr();
    if (captions && captions->getCCOptionWindowVisible())
        return false;
    return !isAccessibilityNotAllowAutoHidden();
}

// The end is handled on a later turn of the main run loop.
void VMFitMgr::animationDidEnd(const std::shared_ptr<ui::ViewAnimation>& animation)
{
    std::weak_ptr<VMFitMgr> weak = self<VMFitMgr>();
    // Capturing the animation keeps it alive until it can be compared with the slots.
    base::RunLoop::main()->post([weak, animation] {
        if (auto fit = weak.lock())
            fit->animationDidEndInMainThread(animation);
    });
}

// Finishes whichever slide the animation belongs to. If its slot was emptied or refilled in the
// meantime, no branch matches, so a late end cannot take the toolbar away; the location and
// tracking updates at the end still run.
void VMFitMgr::animationDidEndInMainThread(const std::shared_ptr<ui::ViewAnimation>& animation)
{
    // The null test matters because an empty slot is null too and would otherwise count as a
    // match.
    if (animation && animation == m_toolbarShowAnimation) {
        emptyAnimationSlot(m_toolbarShowAnimation);
        requestHideToolbarAnimate();
    } else if (animation && animation == m_toolbarHideAnimation) {
        emptyAnimationSlot(m_toolbarHideAnimation);
        // The toolbar is taken off the screen after the slide, so it remains visible on its way
        // in.
        removeToolbarWindowFromStatusWindowAsChild();
    } else if (animation && animation == m_toolbarDockAnimation) {
        emptyAnimationSlot(m_toolbarDockAnimation);
        if (m_isDocked)
            requestHideToolbarAnimate();
        // Saved once the docking slide is over, so the stored position is the final one and not a
        // frame passed on the way.
        saveWindowPosition();
        refreshAfterDockChange();
    }
    resetFitLocationIfNeeded();
    updateTrackingAreas();
}

void VMFitMgr::refreshAfterDockChange()
{
    if (m_toolbarWindow)
        m_toolbarWindow->updateMoreButton();
    if (m_statusWindow)
        m_statusWindow->updateDockButton();
    if (m_toolbarWindow)
        m_toolbarWindow->refreshUIAfterDock();
}

// The windows may have moved or changed size, so both views renew the areas in which they follow
// the mouse.
void VMFitMgr::updateTrackingAreas()
{
    if (auto view = m_toolbarWindow ? m_toolbarWindow->toolbarView() : nullptr)
        view->updateTrackingAreas();
    if (auto view = m_statusWindow ? m_statusWindow->statusView() : nullptr)
        view->updateTrackingAreas();
}
