/*
 * Places the live caption viewer, shows and closes it, and closes it again after a quiet period.
 * showWindow attaches the viewer to the visible meeting window, or floats it alone when there is
 * none, then starts the countdown in scheduleOneTime2HideCCWnd. When that runs out, try2HideCCWnd
 * either starts another round or calls close. The decision rests on three pieces of shared state:
 * the display type, the time of the last received line and whether the mouse is over the viewer.
 */
#include "VCommonUI/VMUtil.h"
#include "audio/captions/VMCCRecvWndCtrl.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

namespace {

constexpr const char* kViewerShowHideKey = "try2HideCCWnd";
// Between the toolbar's top and the viewer's bottom.
constexpr double kViewerShowAboveToolbar = 25;
constexpr double kViewerShowToolbarHeight = 53;

void viewerShowRefreshCaptionButton()
{
    if (auto toolbar = managers::toolbarController())
        toolbar->updateClosedCaptionButton(true);
}

bool viewerShowSendingShare()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSendingSharing();
}

// The docked side panel's width when it sits in the meeting window's content.
double viewerShowDockedPanelWidth(const ui::Window& meeting)
{
    auto panels = managers::sidePanelMgr();
    auto panel = panels ? panels->getSidePanelView() : nullptr;
    if (!panel || panel->superview() != meeting.contentView())
        return 0;
    return panel->frame().size.width;
}

} // namespace

// The meeting window less the docked panel; its screen in full screen; the
// sharing toolbar's screen while sending a share or with the window hidden.
std::optional<ui::Rect> VMCCRecvWndCtrl::referenceFrame() const
{
    // Only the width shrinks and the origin stays, so the panel is taken to be on the right: a
    // 1200 wide window with a 300 wide panel gives a reference 900 wide from the same left edge.
    auto meeting = managers::confWindow();
    const bool sending = viewerShowSendingShare();
    if (!sending && meeting && meeting->isVisible()) {
        if (!meeting->isFullScreen()) {
            ui::Rect frame = meeting->frame();
            frame.size.width -= viewerShowDockedPanelWidth(*meeting);
            return frame;
        }
        if (auto screen = meeting->screen())
            return screen->frame();
        return std::nullopt;
    }
    auto share = managers::shareMgr();
    auto screen = share ? share->getFITScreen() : nullptr;
    if (!screen)
        screen = ui::Screen::mainScreen();
    return screen ? std::optional<ui::Rect>(screen->frame()) : std::nullopt;
}

// Centres the viewer across the reference and leaves its size alone. For a 500 wide viewer on a
// 1440 wide reference at origin 0, x is 470; y is 53 + 25 = 78 with the fallback toolbar height,
// or 25 while the toolbar is hidden.
void VMCCRecvWndCtrl::updatePosition()
{
    auto shown = window();
    const auto reference = referenceFrame();
    if (!shown || !reference)
        return;
    const ui::Size size = shown->frame().size;
    auto layout = managers::layoutMgr();
    const double toolbarHeight = layout ? layout->getToolBarViewHeight() : kViewerShowToolbarHeight;
    auto toolbar = managers::toolbarController();
    const bool toolbarHidden = toolbar && toolbar->isToolbarHidden();
    const double x = reference->origin.x + (reference->size.width - size.width) / 2;
    const double y = reference->origin.y + (toolbarHidden ? 0 : toolbarHeight) + kViewerShowAboveToolbar;
    shown->setFrameOrigin({ x, y });
}

// The visibility test comes first because showWindow would otherwise bring back a viewer that had
// been closed. For a visible viewer this also restarts the hide countdown.
void VMCCRecvWndCtrl::try2UpdatePostionAndParentWnd()
{
    auto main = managers::mainUIMgr();
    if ((main && main->isMinimalVideoMode()) || !isWindowVisible())
        return;
    updatePosition();
    showWindow();
}

bool VMCCRecvWndCtrl::isWindowVisible()
{
    auto shown = window();
    return shown && shown->isVisible();
}

void VMCCRecvWndCtrl::showWindow()
{
    auto main = managers::mainUIMgr();
    auto shown = window();
    if (!shown || (main && main->isMinimalVideoMode()))
        return;
    auto meeting = managers::confWindow();
    if (!meeting || !meeting->isVisible()) {
        // A child window follows its parent, so the viewer is detached before it floats on its own
        // level.
        if (auto parent = shown->parentWindow())
            parent->removeChildWindow(shown.get());
        shown->setLevel(VMUtil::getFloatingWindowLevel());
        shown->orderFront();
    } else {
        shown->setLevel(meeting->level());
        // Reattaching is skipped when the parent is already right; otherwise the old parent has to
        // let go first, as a window has one parent at a time.
        if (shown->parentWindow() != meeting) {
            if (auto parent = shown->parentWindow())
                parent->removeChildWindow(shown.get());
            meeting->addChildWindow(shown, ui::WindowOrderingMode::Above);
        }
        shown->orderFront();
    }
    viewerShowRefreshCaptionButton();
    scheduleOneTime2HideCCWnd();
}

// Asks isWindowLoaded before window(), so closing a viewer that was never loaded only refreshes
// the toolbar button.
void VMCCRecvWndCtrl::close()
{
    if (auto shown = isWindowLoaded() ? window() : nullptr) {
        if (auto parent = shown->parentWindow())
            parent->removeChildWindow(shown.get());
        shown->close();
    }
    viewerShowRefreshCaptionButton();
}

// The countdown also runs while a modal panel or a mouse drag is running.
void VMCCRecvWndCtrl::scheduleOneTime2HideCCWnd()
{
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Dropping the pending call under the same key leaves one countdown at most, and each new call
    // starts the full time again.
    loop->cancelPerforms(static_cast<const base::Object*>(this), kViewerShowHideKey, base::Value());
    auto weak = weakSelf<VMCCRecvWndCtrl>();
    loop->performAfterDelay(
        std::weak_ptr<const void>(shared_from_this()), kViewerShowHideKey, base::Value(), kAutoHideSeconds,
        [weak] {
            if (auto controller = weak.lock())
                controller->try2HideCCWnd();
        },
        { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode });
}

// With no line received yet the age equals the limit, so callers treat it as expired: updateUI
// picks the notice and try2HideCCWnd may close.
double VMCCRecvWndCtrl::lastLineAge() const
{
    auto* loop = base::RunLoop::main();
    if (!loop || !m_lastedCCRecvDate)
        return kAutoHideSeconds;
    return base::secondsFromTicks(loop->now() - *m_lastedCCRecvDate);
}

void VMCCRecvWndCtrl::try2HideCCWnd()
{
    if (!isWindowVisible())
        return;
    // Another round lasts the full time, not the remainder. If a line arrives 1 second into a
    // round of T seconds and nothing else restarts it, the check at T sees age T - 1 and the
    // viewer closes at 2T.
    if (m_curDisplayType == kHistory || lastLineAge() < kAutoHideSeconds || m_isMouseOnWnd)
        scheduleOneTime2HideCCWnd();
    else
        close();
}
