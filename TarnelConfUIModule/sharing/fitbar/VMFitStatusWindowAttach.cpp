// A status window attached to its meeting window: showing, the auto-hide
// rules and timer, its place on the window's top edge, its level, and the
// keyboard and mouse handling every status window shares.
#include "sharing/VMFitStatusWindow.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "annotation/VMAnnotationMgr.h"
#include "base/RunLoop.h"
#include "base/Timer.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/fitbar/FitKeyFocus.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Event.h"
#include "ui/WindowConstants.h"

namespace {

// A missing controller and a share user id of 0 both count as no share, so callers can pass in a
// lookup result without checking it first.
bool sharingViewShowsShare(const std::shared_ptr<VPConfSharingMainViewController>& controller)
{
    return controller && controller->getShareViewUserId() != 0;
}

} // namespace

// Turning attachment on puts the remembered fraction back to 0.5, which centres the bar and drops
// any place saveLocation stored earlier. Turning it off leaves the fraction alone.
void VMFitStatusWindow::setNeedAttachShareWnd(bool need)
{
    m_bNeedAttachShareWnd = need;
    if (need)
        m_fScale2ParentWnd = 0.5;
}

// The attached window is matched first with the main meeting window, then with the auxiliary one.
// No window, or one that matches neither, gives null, which isViewSharingOnParentWnd reads as no
// share.
std::shared_ptr<VPConfSharingMainViewController> VMFitStatusWindow::getCurrentSharingViewController() const
{
    auto attached = attachedWindow();
    if (!attached)
        return nullptr;
    if (attached == managers::confWindow())
        return managers::sharingViewController();
    if (attached == managers::auxWindow()) {
        auto aux = managers::auxUIMgr();
        return aux ? aux->viewSharingController() : nullptr;
    }
    return nullptr;
}

bool VMFitStatusWindow::isViewSharingOnParentWnd() const
{
    return isNeedAttachShareWnd() && sharingViewShowsShare(getCurrentSharingViewController());
}

// Holds just for a bar on the main meeting window that shows a share, and not for a view-only
// user. staysUp uses it to tie the bar to the meeting toolbar.
bool VMFitStatusWindow::isStatusWndSyncWithToolbar() const
{
    if (!isNeedAttachShareWnd() || !attachedWindow() || attachedWindow() != managers::confWindow())
        return false;
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isViewOnly())
        return false;
    return sharingViewShowsShare(managers::sharingViewController());
}

bool VMFitStatusWindow::isInRemoteControl() const
{
    auto remote = managers::getRemoteControlMgr();
    auto view = statusView();
    if (!remote || !view)
        return false;
    // The question is asked for the source the status view shows, so control over another share
    // does not count. Holding the privilege is enough, even before control is taken.
    const uint32_t source = view->getShareSourceId();
    return remote->amIHasPrivilegeWithShareSourceId(source) || remote->amIControllingShareSource(source);
}

bool VMFitStatusWindow::isAnnotatingWithToolWindow() const
{
    auto view = statusView();
    auto annotation = view ? view->getAnnotationMgr() : nullptr;
    return annotation && annotation->isAnnotating() && annotation->isAnnoToolWindowShowing();
}

bool VMFitStatusWindow::canShowAsChildWnd() const
{
    auto attached = attachedWindow();
    if (!isNeedAttachShareWnd() || !attached || !attached->isVisible())
        return false;
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isInSilentMode())
        return false;
    // Types 1 and 3 follow the computer audio being sent or received, and without a helper they
    // stay hidden. Type 2 needs a share in the attached window and gives way while the annotation
    // tools are open. Other types need just the checks above.
    switch (m_fitbarType) {
    case 1:
        return helper && helper->isSendingComputerAudio();
    case 3:
        return helper && helper->isReceivingComputerAudio();
    case 2:
        return isViewSharingOnParentWnd() && !isAnnotatingWithToolWindow();
    default:
        return true;
    }
}

void VMFitStatusWindow::showAsChildWnd()
{
    // A failed check returns without hiding a bar that is already up; hiding goes through
    // hideAsChildWnd.
    if (!canShowAsChildWnd())
        return;
    updateUI();
    // Attaching must come before positioning, because updatePositionByParentWnd does nothing until
    // the attached window is also the parent.
    attach2Parent(attachedWindow());
    updatePositionByParentWnd();
    if (m_fitbarType == 1 || m_fitbarType == 3)
        return;
    // Under remote control staysUp would refuse each tick, so the timer is stopped rather than
    // left running for nothing.
    if (isInRemoteControl())
        stopTimer();
    else
        startTimer();
}

// Passing null detaches the bar. Passing the present parent returns early, so the window level is
// not refreshed in that case; a new parent is taken only after the old one has let go.
void VMFitStatusWindow::attach2Parent(const ui::WindowRef& window)
{
    auto parent = parentWindow();
    if (window && parent == window)
        return;
    if (parent)
        parent->removeChildWindow(this);
    if (!window)
        return;
    window->addChildWindow(self<ui::Window>(), ui::WindowOrderingMode::Above);
    updateWindowLevel();
}

// The conditions under which an auto-hide leaves the bar up.
bool VMFitStatusWindow::staysUp() const
{
    if (isInRemoteControl())
        return true;
    VPConfHelper* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isAccessibilityNotAllowAutoHidden())
        return true;
    // The order matters: with the annotation tools open the bar may hide even under the pointer or
    // during a drag, while remote control and the accessibility setting, tested above, still keep
    // it up.
    if (isAnnotatingWithToolWindow())
        return false;
    if (m_bDraging || isMenuShowing() || ui::rectContainsPoint(frame(), ui::Event::mouseLocation()))
        return true;
    auto toolbar = managers::toolbarController();
    return isStatusWndSyncWithToolbar() && toolbar && !toolbar->isToolbarHidden();
}

void VMFitStatusWindow::hideAsChildWnd(bool force)
{
    if (!force && staysUp())
        return;
    if (!isVisible())
        return;
    // A forced hide skips both staysUp and the saving of the place. Without an attached window the
    // empty rectangle has no width, and saveLocation then keeps the old fraction.
    if (!force) {
        auto attached = attachedWindow();
        saveLocation(attached ? attached->frame() : ui::Rect());
    }
    // The link to the parent has to go: if it stayed, attach2Parent would return early at the next
    // show and not add the bar again.
    if (auto parent = parentWindow())
        parent->removeChildWindow(this);
    hideNewViewShareTip();
    closeAllMenus();
    orderOut();
}

void VMFitStatusWindow::startTimer()
{
    // A running timer is kept, so showing the bar again does not restart the interval.
    if (m_autoHideTimer && m_autoHideTimer->isValid())
        return;
    // The window holds the timer, so a strong reference in the callback would keep the window
    // alive through its own timer.
    std::weak_ptr<VMFitStatusWindow> weak = self<VMFitStatusWindow>();
    m_autoHideTimer = base::Timer::create(kAutoHideInterval, true, [weak](base::Timer&) {
        if (auto window = weak.lock())
            window->handleTimer();
    });
    // With the default mode alone, ticks would wait while a modal panel is up or a menu or drag is
    // being tracked.
    base::RunLoop::main()->addTimer(m_autoHideTimer,
                                    { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode });
}

void VMFitStatusWindow::stopTimer()
{
    if (auto timer = std::exchange(m_autoHideTimer, nullptr))
        timer->invalidate();
}

// A tick without a parent changes nothing. Otherwise it tries an unforced hide, and if staysUp
// refuses, the window is still visible and the timer stays for another try.
void VMFitStatusWindow::handleTimer()
{
    if (!parentWindow())
        return;
    hideAsChildWnd(false);
    if (!isVisible())
        stopTimer();
}

// The bar's top at the window's top edge, its centre at the remembered
// fraction of the window's width, never past the window's sides.
void VMFitStatusWindow::updatePositionByParentWnd()
{
    auto attached = attachedWindow();
    if (!attached || attached != parentWindow())
        return;
    const ui::Rect p = attached->frame();
    const ui::Rect f = frame();
    const double y = p.origin.y + p.size.height - f.size.height;
    // With the window at x 100 and 1000 wide, a bar 200 wide at fraction 0.5 lands at 500. At 0.95
    // it would start at 950 and end at 1150, past the edge at 1100, so the next step moves it to
    // 900.
    double x = std::max(p.origin.x, p.origin.x + m_fScale2ParentWnd * p.size.width - f.size.width / 2);
    if (x + f.size.width > p.origin.x + p.size.width)
        x = p.origin.x + p.size.width - f.size.width;
    setFrameOrigin(ui::Point(x, y));
}

void VMFitStatusWindow::updateWindowFrame()
{
    const ui::Rect f = frame();
    const float w = getWindowWidth();
    // The bar grows or shrinks about its centre: from 200 wide at x 500 to 260 wide, it moves to
    // 470. With a parent, the remembered fraction then decides the place instead.
    const float x = static_cast<float>(f.origin.x - (w - f.size.width) / 2);
    setFrame(ui::Rect(x, f.origin.y, w, f.size.height), false);
    if (parentWindow())
        updatePositionByParentWnd();
}

void VMFitStatusWindow::saveLocation(const ui::Rect& parentFrame)
{
    if (!isNeedAttachShareWnd() || parentFrame.size.width <= 0)
        return;
    const ui::Rect f = frame();
    // The inverse of the sum in updatePositionByParentWnd: a bar 200 wide at x 700, in a window at
    // 100 and 1000 wide, gives 0.7. The width check above prevents a division by zero.
    m_fScale2ParentWnd = (f.origin.x + f.size.width / 2 - parentFrame.origin.x) / parentFrame.size.width;
}

void VMFitStatusWindow::updateWindowLevel()
{
    auto attached = attachedWindow();
    const bool fullScreen = attached && (attached->styleMask() & ui::WindowStyle::FullScreen) != 0;
    setLevel(fullScreen ? ui::WindowLevel::Status : ui::WindowLevel::Normal);
}

void VMFitStatusWindow::makeKeyAndSelectFirstKeyView() { fitbar::selectKeyViewAt(*this, statusView(), 10); }

void VMFitStatusWindow::makeKeyAndSelectLastKeyView() { fitbar::selectKeyViewAt(*this, statusView(), fitbar::lastKeyViewX(statusView())); }

void VMFitStatusWindow::keyDown(const ui::Event& event)
{
    bool reverse = false;
    // tabLeavesPanel also sets the direction, which tells the manager which way the focus moves
    // on. Other keys go to the base class.
    if (fitbar::tabLeavesPanel(*this, statusView(), event, reverse)) {
        if (auto fit = managers::getFitMgr())
            fit->switchFromPreviousKeyWindow(self<ui::Window>(), reverse);
        return;
    }
    VMInvisibleWindow::keyDown(event);
}

void VMFitStatusWindow::mouseDown(const ui::Event&)
{
    // The flag is set even without a manager, and it makes staysUp refuse an auto-hide until
    // mouseUp clears it.
    m_bDraging = true;
    if (auto fit = managers::getFitMgr())
        fit->windowWillStartDrag();
}

void VMFitStatusWindow::mouseDragged(const ui::Event&)
{
    auto fit = managers::getFitMgr();
    if (!fit)
        return;
    // Type 0 uses the call without a window; the other types pass themselves so the manager knows
    // which one is moving.
    if (m_fitbarType == 0)
        fit->windowIsDraging();
    else
        fit->windowIsDraging(self<ui::Window>());
}

void VMFitStatusWindow::mouseUp(const ui::Event&)
{
    m_bDraging = false;
    if (auto fit = managers::getFitMgr())
        fit->windowDidEndDagged();
}
