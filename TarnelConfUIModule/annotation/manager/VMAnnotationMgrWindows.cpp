// The annotation manager's windows: showing, placing, hiding and closing the
// tool window and its panels, and following clicks, roles and shares.
#include "annotation/VMAnnotationMgr.h"

#include <algorithm>

#include "annotation/VMAnnoSavedWindowCtrl.h"
#include "annotation/VMAnnoToolWindow.h"
#include "annotation/panels/VMAnnoShapePanel.h"
#include "annotation/panels/VMAnnoSpotlightPanel.h"
#include "annotation/panels/VMColorPanel.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMenu.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "VCommonUI/VMUtil.h"

namespace {

// How far the tool window stands from the status window, and from the
// whiteboard window's edges.
constexpr double kBelowStatusWindow = 20;
constexpr double kWhiteboardGap = 40;
// Used twice on a whiteboard: under the anchor's lower edge, and under the board's top edge when
// the first place would fall off the screen.
constexpr double kBelowAnchorOnWhiteboard = 60;

// A left click counts on its press alone, while the right and other buttons count on both press
// and release.
bool isClick(ui::EventType type)
{
    switch (type) {
    case ui::EventType::LeftMouseDown:
    case ui::EventType::RightMouseDown:
    case ui::EventType::RightMouseUp:
    case ui::EventType::OtherMouseDown:
    case ui::EventType::OtherMouseUp:
        return true;
    default:
        return false;
    }
}

bool isSharingWhiteboard()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isSharingWhiteboard();
}

// Null when any step of the chain is absent, so a caller must test its own view before comparing
// the two.
ui::ViewRef mainSharingView()
{
    auto main = managers::mainUIMgr();
    auto controller = main ? main->sharingViewController() : nullptr;
    return controller ? controller->sharingVideo() : nullptr;
}

std::shared_ptr<VPConfSharingMainViewController> auxSharingController()
{
    auto aux = managers::auxUIMgr();
    return aux ? aux->viewSharingController() : nullptr;
}

// Orders a panel out when it is on screen and the point is outside it.
void orderOutUnlessInside(const std::shared_ptr<VMAnnoPanel>& panel, ui::Point point)
{
    // Frame and point must both be in screen coordinates. A hidden panel is skipped, so a second
    // call for the same click changes nothing.
    if (panel && panel->isVisible() && !ui::rectContainsPoint(panel->frame(), point))
        panel->orderOut();
}

// The tool window with its clear menu, and the shape and spotlight panels.
void orderOutToolWindowAndPanels(const std::shared_ptr<VMAnnoToolWindow>& tool, const std::shared_ptr<VMAnnoShapePanel>& shape,
                                 const std::shared_ptr<VMAnnoSpotlightPanel>& spotlight)
{
    // The menu is reached through the tool window, so it is closed before the window goes and is
    // not left standing alone.
    if (tool) {
        tool->closeClearMenu();
        tool->orderOut();
    }
    if (shape)
        shape->orderOut();
    if (spotlight)
        spotlight->orderOut();
}

} // namespace

bool VMAnnotationMgr::isMainSharingView() const
{
    auto view = shareView();
    // Without the first test two nulls would compare equal, and a manager with no share view would
    // pass for the main view whenever there is no main sharing video.
    return view && view == mainSharingView();
}

bool VMAnnotationMgr::isAuxSharingView() const
{
    auto view = shareView();
    auto controller = auxSharingController();
    // A true result also means that the auxiliary controller exists;
    // userSendingShareStatusDidChanged relies on this when it uses the controller without a test.
    return view && controller && view == controller->sharingVideo();
}

void VMAnnotationMgr::showAnnoToolWindowBelowStatusWindow(const ui::WindowRef& statusWindow)
{
    if (!shouldShowAnnotationMenu())
        return;
    // Made on first use and kept for later calls; hiding and closing only order it out. The tool
    // window gets a weak reference back, so the two do not keep each other alive.
    if (!m_toolPanel) {
        m_toolPanel = makeToolWindow();
        if (m_toolPanel)
            m_toolPanel->setAnnotationMgr(weakSelf<VMAnnotationMgr>());
    }
    // Runs before the null test below, so the pen starts even when no tool window could be made.
    startAnnotationWithType(kToolPen);
    if (!m_toolPanel)
        return;
    m_toolPanel->updateUI();
    m_toolPanel->setLevel(VMUtil::getPopUpWindowLevel());
    // The width and height come from the window's present frame, so anything that may resize the
    // window has to run before this.
    m_toolPanel->setFrame(toolWindowOrigin(statusWindow, m_toolPanel->frame()), true);
    m_toolPanel->makeKeyAndOrderFront();
    // Has to follow the ordering front, because it returns at once while the tool window is not
    // visible.
    updateFitbarVisible();
}

// Centred under the anchor (the status window, else the floating share
// controls), or above it when its screen ends first; on a whiteboard, near
// the top of the whiteboard's window.
ui::Rect VMAnnotationMgr::toolWindowOrigin(const ui::WindowRef& statusWindow, const ui::Rect& toolFrame) const
{
    ui::Rect anchor;
    if (statusWindow) {
        anchor = statusWindow->frame();
    } else {
        auto share = managers::shareMgr();
        auto fit = share ? share->getFitMgr() : nullptr;
        anchor = fit ? fit->getCurentFitRect() : ui::Rect();
    }
    auto screen = statusWindow ? statusWindow->screen() : nullptr;
    // The y axis points up, so a screen's origin.y is its lower edge. Without a status window
    // there is no screen to ask, the test is false and the first placement stands.
    const auto screenBottomAbove = [&screen](double y) { return screen && screen->frame().origin.y > y; };
    ui::Rect placed(0, 0, toolFrame.size.width, toolFrame.size.height);
    if (!isSharingWhiteboard()) {
        // An anchor 400 wide at x 600 and a tool window 500 wide give 600 + (400 - 500) / 2 = 550,
        // so the wider window sticks out 50 on both sides.
        placed.origin.x = anchor.origin.x + (anchor.size.width - toolFrame.size.width) / 2;
        // With a tool window 60 high, an anchor at y 800 gives 800 - 60 - 20 = 720. An anchor at y
        // 50 gives -30, under a screen that starts at 0, so with an anchor 40 high the window goes
        // above it, to 50 + 40 + 20 = 110.
        placed.origin.y = anchor.origin.y - toolFrame.size.height - kBelowStatusWindow;
        if (screenBottomAbove(placed.origin.y))
            placed.origin.y = anchor.origin.y + anchor.size.height + kBelowStatusWindow;
        return placed;
    }
    auto* helper = VPConfHelper::sharedConfHelper();
    auto content = helper ? helper->getWbContentWindow() : nullptr;
    auto parent = content ? content->parentWindow() : nullptr;
    const ui::Rect board = parent ? parent->frame() : ui::Rect();
    placed.origin.x = board.origin.x + (board.size.width - toolFrame.size.width) / 2;
    // The lower of two places wins: 40 over the board's top edge, or 60 clear under the anchor.
    // With the board's top at 700 and a tool window 60 high, an anchor at y 1000 gives min(740,
    // 880) = 740, and an anchor at y 800 gives min(740, 680) = 680.
    placed.origin.y = std::min(board.origin.y + board.size.height + kWhiteboardGap,
                               anchor.origin.y - toolFrame.size.height - kBelowAnchorOnWhiteboard);
    // The fallback lies inside the board, measured down from its top edge: 700 - 60 - 60 = 580
    // with the numbers above.
    if (screenBottomAbove(placed.origin.y))
        placed.origin.y = board.origin.y + board.size.height - toolFrame.size.height - kBelowAnchorOnWhiteboard;
    return placed;
}

// The format panel stays where it is: it goes on the next click outside it.
void VMAnnotationMgr::hideAnnoToolWindow()
{
    // Unlike closeAnnoToolWindow, this stops annotating on a whiteboard too, and it leaves the
    // saved-picture window alone.
    stopAnnotation();
    orderOutToolWindowAndPanels(m_toolPanel, m_shapePanel, m_spotlightPanel);
}

// A whiteboard keeps its tool when its tool window closes.
void VMAnnotationMgr::closeAnnoToolWindow()
{
    if (m_annoSavedWindowCtrl)
        m_annoSavedWindowCtrl->closeSavedWindow();
    if (!isSharingWhiteboard())
        stopAnnotation();
    orderOutToolWindowAndPanels(m_toolPanel, m_shapePanel, m_spotlightPanel);
}

bool VMAnnotationMgr::isAnnoToolWindowShowing() const { return m_toolPanel && m_toolPanel->isVisible(); }

void VMAnnotationMgr::updateFitbarVisible()
{
    if (!isAnnotating() || !isAnnoToolWindowShowing())
        return;
    if (isMainSharingView()) {
        auto main = managers::mainUIMgr();
        auto status = main ? main->fitWindow() : nullptr;
        if (!status)
            return;
        status->hideAsChildWnd(false);
        // A status window can only have come from main, so main needs no test here. The toolbar is
        // hidden for the main view only.
        if (status->isStatusWndSyncWithToolbar())
            if (auto toolbar = main->toolbarController())
                toolbar->hideToolbar();
    } else if (isAuxSharingView()) {
        auto aux = managers::auxUIMgr();
        if (auto status = aux ? aux->fitWindow() : nullptr)
            status->hideAsChildWnd(false);
    }
}

void VMAnnotationMgr::receiveCGEvent(const ui::Event& event)
{
    if (!isClick(event.type()))
        return;
    // The pointer's position is read now, in screen coordinates like the panels' frames, and not
    // taken from the event.
    const ui::Point location = ui::Event::mouseLocation();
    orderOutUnlessInside(m_colorPanel, location);
    orderOutUnlessInside(m_shapePanel, location);
    orderOutUnlessInside(m_spotlightPanel, location);
    auto menu = m_toolPanel ? m_toolPanel->clearMenu() : nullptr;
    // A click on the menu itself must leave it open so that the choice can still be handled. A
    // menu that is not null also proves that m_toolPanel is set.
    if (menu && menu->isShowing() && !menu->isMouseOnMenu())
        m_toolPanel->closeClearMenu();
}

void VMAnnotationMgr::closeAllPanelsExcept(int32_t buttonTag)
{
    // An unlisted tag closes nothing. Without this test it would differ from all four tags below
    // and close everything.
    const bool known = buttonTag == 0 || buttonTag == kSpotlightButtonTag || buttonTag == kFormatButtonTag
                       || buttonTag == kDrawButtonTag || buttonTag == kClearButtonTag;
    if (!known)
        return;
    if (buttonTag != kFormatButtonTag)
        closeColorPanel();
    if (buttonTag != kDrawButtonTag)
        closeShapePanel();
    if (buttonTag != kSpotlightButtonTag)
        closeSpotlightPanel();
    if (buttonTag != kClearButtonTag)
        closeClearMenu();
}

void VMAnnotationMgr::closeColorPanel()
{
    if (m_colorPanel && m_colorPanel->isVisible())
        m_colorPanel->orderOut();
}

void VMAnnotationMgr::closeShapePanel()
{
    if (m_shapePanel && m_shapePanel->isVisible())
        m_shapePanel->orderOut();
}

void VMAnnotationMgr::closeSpotlightPanel()
{
    if (m_spotlightPanel && m_spotlightPanel->isVisible())
        m_spotlightPanel->orderOut();
}

void VMAnnotationMgr::closeClearMenu()
{
    auto menu = m_toolPanel ? m_toolPanel->clearMenu() : nullptr;
    if (menu && menu->isShowing())
        m_toolPanel->closeClearMenu();
}

void VMAnnotationMgr::annotationToolDidChanged()
{
    if (m_toolPanel)
        m_toolPanel->updateUI();
    updateFitbarVisible();
}

void VMAnnotationMgr::annotationUndoRedoDidChanged()
{
    if (m_toolPanel)
        m_toolPanel->updateRedoUndoButtons();
}

void VMAnnotationMgr::userSendingShareStatusDidChanged()
{
    // Stays 0 when the share view is neither the main nor the auxiliary one, and the test at the
    // end then does nothing.
    uint32_t userId = 0;
    if (isMainSharingView())
        if (auto main = managers::mainUIMgr(); main && main->sharingViewController())
            userId = main->sharingViewController()->getShareViewUserId();
    if (isAuxSharingView())
        userId = auxSharingController()->getShareViewUserId();
    auto share = managers::shareMgr();
    // The signed cast rejects 0 and also ids from 0x80000000 up, which turn negative.
    if (static_cast<int32_t>(userId) > 0 && share && !share->isSenderSupportAnnotation(userId))
        hideAnnoToolWindow();
}

void VMAnnotationMgr::annotationSupportPropertyChanged()
{
    auto share = managers::shareMgr();
    if (!share)
        return;
    const int32_t source = share->getShareSourceIdWithShareView(shareView());
    // -1 is taken as no source and has to stop here, since the cast would turn it into the user id
    // 4294967295.
    if (source != -1 && !share->isSenderSupportAnnotation(static_cast<uint32_t>(source)))
        hideAnnoToolWindow();
}

// The clear choices depend on the role.
void VMAnnotationMgr::hostCohostDidChanged()
{
    if (!isAnnoToolWindowShowing())
        return;
    // The visibility test above has already ruled out a null tool window. A menu left open would
    // go on showing the former role's choices.
    m_toolPanel->closeClearMenu();
    m_toolPanel->updateUI();
}
