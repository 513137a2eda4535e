// The status bar's tip bubble under its action button, the presenter's
// pointer following, and the hover rules by which the sending share bar
// asks for the floating toolbar.
#include "sharing/VMFitStatusView.h"

#include <algorithm>

#include "VCommonUI/VMTipWindow.h"
#include "base/RunLoop.h"
#include "business/IQorShareAPI.h"
#include "core/FillPlaceholders.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "sharing/VMFitMgr.h"
#include "sharing/fitbar/FitBarQueries.h"
#include "toolbar/VPConfTipView.h"
#include "ui/Event.h"
#include "ui/TrackingArea.h"

namespace {

// Shows one tip bubble at a time for the bar and turns hovering into requests for the floating
// toolbar. The tip methods decide whether their text is due, then hand it to
// showTipByStringAndDelayCloseTime, which replaces the tip held in m_commonTipWindow and schedules
// its close. Timer, owner and replacement all take a tip down through closeCommonTipWindow. The
// hover handlers act only for bar type 0 and pass their requests to the fit manager.
constexpr float kTipWidth = 280;
constexpr float kTipShowTime = 6.0f;
constexpr int kTipSide = 11;
constexpr const char* kCloseTipKey = "closeCommonTipWindow";

} // namespace

// One tip at a time: a new one replaces the one showing, whose pending close
// (the only request the view has pending) is cancelled with it, so the old
// close cannot take the new tip down.
void VMFitStatusView::showTipByStringAndDelayCloseTime(const std::string& text, float delay)
{
    const ui::Rect anchor = stopShareButtonFrame();
    base::RunLoop::main()->cancelPerforms(this);
    closeCommonTipWindow();
    auto own = window();
    auto content = VPConfTipView::create(text, kTipWidth);
    // By now the former tip is gone, so a bar without a window ends up with no tip at all.
    if (!own || !content)
        return;
    // The bubble points at the middle of the button: a button at x 200 and 80 wide gives x 240.
    const ui::Point point(anchor.origin.x + anchor.size.width * 0.5, anchor.origin.y);
    m_commonTipWindow = VMTipWindow::create(content, point, own, kTipSide, 5);
    fitbar::applyTipLook(*m_commonTipWindow, 15);
    m_commonTipWindow->reDisplay();
    own->addChildWindow(m_commonTipWindow, ui::WindowOrderingMode::Above);
    m_commonTipWindow->orderFront();
    // The run loop keeps the closure until the delay ends. A weak reference lets the view be
    // destroyed meanwhile, and the late call then does nothing.
    std::weak_ptr<VMFitStatusView> weak = self<VMFitStatusView>();
    // The modal-panel and event-tracking modes are listed beside the default one, so the tip still
    // closes on time while a modal panel runs or a menu is tracked.
    base::RunLoop::main()->performAfterDelay(
        this, kCloseTipKey, base::Value(), delay,
        [weak] {
            if (auto view = weak.lock())
                view->closeCommonTipWindow();
        },
        { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode });
}

void VMFitStatusView::closeCommonTipWindow()
{
    // The member is emptied before the teardown, so a call that comes back here during it finds no
    // tip and returns. Calling with no tip showing is harmless.
    auto tip = std::exchange(m_commonTipWindow, nullptr);
    if (!tip)
        return;
    tip->cleanUp();
    // The tip leaves its parent's child list before it closes, so the parent does not keep a
    // closed window.
    if (auto parent = tip->parentWindow())
        parent->removeChildWindow(tip.get());
    tip->close();
}

void VMFitStatusView::tipWindowShouldCloseWithWindow(const ui::WindowRef& window)
{
    // Only the tip now showing is accepted, so a late request about one already replaced leaves
    // its successor alone.
    if (window && window == m_commonTipWindow)
        closeCommonTipWindow();
}

void VMFitStatusView::showSwitchViewTip()
{
    if (m_switchViewTipShown)
        return;
    // Set before the tip is shown, so further calls return early and neither repeat the tip nor
    // restart its six seconds.
    m_switchViewTipShown = true;
    showTipByStringAndDelayCloseTime(
        fitbar::localized("Your are viewing a portion of the shared content; To see the fullimage, select \"Fit to Window\" in the menu."),
        kTipShowTime);
}

void VMFitStatusView::showSwitchToOriginalSizeTip()
{
    if (m_originalSizeTipShown)
        return;
    m_originalSizeTipShown = true;
    showTipByStringAndDelayCloseTime(
        fitbar::localized("The shared content is fit to your screen. To see the original size, click \"Original size\" in the menu."),
        kTipShowTime);
}

void VMFitStatusView::showNewShareViewTipByUserId(uint32_t userId)
{
    IQorShareAPI* share = VMConfHelper::getShareApi();
    // The tip tells the user to choose among shares, so it is left out when a single share is
    // displayed.
    if (!share || share->IsSingleShareDisplay())
        return;
    VMUserHelper* users = VMUserHelper::sharedHelper();
    showNewShareViewTipByUserName(users ? users->getUserNameById(userId) : std::nullopt);
}

void VMFitStatusView::showNewShareViewTipByUserName(const std::optional<std::string>& name)
{
    if (!name)
        return;
    showTipByStringAndDelayCloseTime(fillPlaceholders(fitbar::localized("%@ has started screen share, choose Options to view"), { *name }),
                                     kTipShowTime);
}

void VMFitStatusView::showTipForFollowPresenterPointer()
{
    // A source without cursor following leaves the flag up, so the tip stays due until a source
    // that supports it is viewed.
    if (!m_followTipDue || !isSupportCursorFollow())
        return;
    showTipByStringAndDelayCloseTime(
        fitbar::localized("LN_VELA-21100_To follow the pointer automatically, choose \"Follow presenter's pointer\" from the menu."),
        kTipShowTime);
    m_followTipDue = false;
}

bool VMFitStatusView::isSupportCursorFollow() const
{
    IQorShareSource* source = VMConfHelper::getShareApi() ? VMConfHelper::getShareSourceById(static_cast<int32_t>(getShareSourceId())) : nullptr;
    // A missing share interface or an unknown source counts as not supported.
    return source && source->IsCursorFollowSupported();
}

// ---- Hover ----

void VMFitStatusView::createTrackingArea()
{
    // The area is made once and kept. With InVisibleRect it follows the view's visible part by
    // itself, so a resize needs no new one.
    if (!m_statusTrackingArea) {
        using namespace ui::TrackingOption;
        m_statusTrackingArea = ui::TrackingArea::create(
            bounds(), MouseEnteredAndExited | MouseMoved | ActiveAlways | AssumeInside | InVisibleRect, self<VMFitStatusView>());
    }
    const auto& areas = trackingAreas();
    // updateTrackingAreas may run many times; the search keeps the same area from being added
    // twice.
    if (std::find(areas.begin(), areas.end(), m_statusTrackingArea) == areas.end())
        addTrackingArea(m_statusTrackingArea);
}

void VMFitStatusView::updateTrackingAreas() { createTrackingArea(); }

bool VMFitStatusView::mouseIsIn(const ui::Rect& screenRect) const
{
    return ui::rectContainsPoint(screenRect, ui::Event::mouseLocation());
}

// Over the label area only: the action button's column and the dock zone do not ask.
void VMFitStatusView::mouseEntered(const ui::Event& event)
{
    VMTrackingView::mouseEntered(event);
    auto own = window();
    if (m_fitbarType != 0 || !own)
        return;
    const ui::Rect button = stopShareButtonFrame();
    // The column takes the button's x and width but the height of the whole bar, so the space
    // above and below the button counts as the button.
    const ui::Rect column(button.origin.x, own->frame().origin.y, button.size.width, bounds().size.height);
    if (mouseIsIn(column) || mouseIsIn(trackingDockButtonFrame()))
        return;
    if (auto fit = getFitMgr())
        fit->requestShowToolbarAnimate();
}

void VMFitStatusView::mouseMoved(const ui::Event& event)
{
    VMTrackingView::mouseMoved(event);
    auto own = window();
    auto parent = superview();
    if (m_fitbarType != 0 || !own || !parent || !visibleSubview(kActionButtonTag))
        return;
    const double dockWidth = trackingDockButtonFrame().size.width;
    ui::Rect zone = frame();
    zone.origin.x += dockWidth;
    // The dock zone is cut from the left and the button from the right: a frame at x 0 and 400
    // wide, with a dock of 30 and a button of 100, leaves x 30 and width 270.
    zone.size.width -= stopShareButtonFrame().size.width + dockWidth;
    // The zone goes from the superview to the window and then to the screen, because mouseIsIn
    // compares with the mouse's screen position.
    zone = parent->convertRectToView(zone, nullptr);
    zone.origin = own->convertPointToScreen(zone.origin);
    auto fit = getFitMgr();
    // Moves arrive in a stream, so the request is made only while the toolbar is not showing.
    if (fit && mouseIsIn(zone) && !fit->isToolbarShowing())
        fit->requestShowToolbarAnimate();
}

void VMFitStatusView::mouseExited(const ui::Event& event)
{
    VMTrackingView::mouseExited(event);
    if (m_fitbarType != 0)
        return;
    // Leaving asks to hide from any part of the bar, with no test of where the mouse was.
    if (auto fit = getFitMgr())
        fit->requestHideToolbarAnimate();
}
