// Rectangles that do not follow the meeting window's present size: floating
// windows and bars over the screen, the full-screen choices and the
// fixed-size layout built from the base sizes of the parts.
#include <algorithm>
#include <cmath>

#include "core/MeetingManagers.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "ui/Application.h"
#include "ui/Menu.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfLayoutMgr.h"
#include "video/layout/VPConfLayoutSources.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/floating/VPFloatVideoPListWindow.h"

using namespace layoutsources;

namespace {
// Floating windows hang this far below the top of the screen, the corner
// ones this far from its right edge (the active speaker, while sharing, from
// its left edge); the active speaker hangs a further 40 points lower.
constexpr double kFloatingBelowTop = 50;
constexpr double kFloatingFromSide = 38;
constexpr double kFloatingSpeakerExtraDrop = 40;
// The sharing status bar, wider while the user sends a share, and the
// sharing toolbar across the screen.
constexpr double kFitBarHeight = 28;
constexpr double kFitBarWidth = 450;
constexpr double kFitBarWidthSending = 500;
constexpr double kSharingToolbarHeight = 53;
// The top bar of the fixed-size layout.
constexpr double kBaseTopbarWidth = 430;
constexpr double kBaseTopbarHeight = 32;
constexpr double kBaseTopbarRightMargin = 2;
constexpr double kBaseTopbarTopMargin = 3;
constexpr double kBaseContainerHeight = 27;
constexpr double kBaseContainerInset = 3;
constexpr double kBaseContainerBelowVideoTop = 5;
// The bars of full screen: the toolbar across the bottom, the top bar 20
// from the right edge and 15 from the top.
constexpr double kFullscreenToolbarHeight = 40;
constexpr double kFullscreenTopbarWidth = 260;
constexpr double kFullscreenTopbarHeight = 32;
constexpr double kFullscreenTopbarRightMargin = 20;
constexpr double kFullscreenTopbarTopMargin = 15;

ui::Rect sizeAt(double x, double y, ui::Size size) { return { x, y, size.width, size.height }; }
ui::Rect atOrigin(ui::Size size) { return { 0, 0, size.width, size.height }; }
} // namespace

// Floating windows ------------------------------------------------------------------

ui::Rect VPConfLayoutMgr::floatingScreenRect() const { return frameOf(ask(managers::mainUIMgr(), &VMMainUIMgr::getWindowScreen)); }

ui::Rect VPConfLayoutMgr::getFloatingViewRect() const
{
    ui::Rect s = floatingScreenRect();
    ui::Size size = VPFloatVideoPListWindow::getBaseViewSizeSmall();
    return sizeAt(rightEdge(s) - kFloatingFromSide - size.width, s.origin.y + s.size.height - size.height - kFloatingBelowTop,
                  size);
}

ui::Rect VPConfLayoutMgr::getFullscreenFloatingViewRect() const { return getFloatingViewRect(); }

ui::Rect VPConfLayoutMgr::getFloatingUserListRect() const
{
    ui::Rect s = floatingScreenRect();
    ui::Size size = VPConfVideoThumbnailViewBarController::getBaseViewSizeLarge();
    return sizeAt(rightEdge(s) - size.width - kFloatingFromSide, s.origin.y + s.size.height - size.height - kFloatingBelowTop,
                  size);
}

ui::Rect VPConfLayoutMgr::getFloatingUserListRectForSharing() const { return getFloatingUserListRect(); }

ui::Rect VPConfLayoutMgr::getFloatingUserListRectForVideo() const
{
    ui::Rect s = floatingScreenRect();
    ui::Size size = VPConfVideoThumbnailViewBarController::getBaseViewSizeLarge();
    return sizeAt(s.origin.x + (s.size.width - size.width) / 2,
                  s.origin.y + s.size.height - size.height - kFloatingBelowTop, size);
}

ui::Rect VPConfLayoutMgr::getFullscreenUserListRect() const { return getFloatingUserListRect(); }

// The floating list in floating video mode; else the strip of the
// second-monitor window while the user shares from a window that shows no
// received share, or of the meeting window.
ui::Rect VPConfLayoutMgr::getUserListRect() const
{
    if (ask(confHelper(), &VPConfHelper::isFloatingVideoMode))
        return getFullscreenUserListRect();
    bool onAuxWindow = ask(confHelper(), &VPConfHelper::isSendingSharing) && !isAuxFullScreen()
        && !ask(confHelper(), &VPConfHelper::isReceivingSharing2AuxWnd);
    return getThumbViewResizingRect(onAuxWindow ? managers::auxWindow() : managers::confWindow());
}

ui::Rect VPConfLayoutMgr::getFloatingActiveSpeakerViewRect() const
{
    ui::Rect s = floatingScreenRect();
    ui::Size size = VPFloatVideoPListWindow::getActiveSpeakerViewSize();
    bool sharing = ask(managers::mainUIMgr(), &VMMainUIMgr::isWindowShowingSharing) || ask(confHelper(), &VPConfHelper::isSendingSharing);
    double x = sharing ? s.origin.x + kFloatingFromSide : s.origin.x + (s.size.width - size.width) / 2;
    return sizeAt(x, s.origin.y + s.size.height - size.height - kFloatingBelowTop - kFloatingSpeakerExtraDrop, size);
}

// Bars on a screen ------------------------------------------------------------------

// The menu bar's height on the menu-bar screen (origin (0, 0)) outside full
// screen; 0 on any other screen or in full screen.
double VPConfLayoutMgr::menuBarAllowance(const ui::Rect& screen) const
{
    if (std::trunc(screen.origin.x) != 0 || std::trunc(screen.origin.y) != 0 || isFullScreen())
        return 0;
    auto* app = ui::Application::sharedApplication();
    auto menu = app ? app->mainMenu() : nullptr;
    return menu ? static_cast<float>(menu->menuBarHeight()) : 0;
}

ui::Rect VPConfLayoutMgr::getFloatingFITRect(const ui::Rect& s) const
{
    double width = ask(confHelper(), &VPConfHelper::isSendingSharing) ? kFitBarWidthSending : kFitBarWidth;
    return { s.origin.x + (s.size.width - width) / 2, s.origin.y + s.size.height - kFitBarHeight - menuBarAllowance(s), width,
             kFitBarHeight };
}

ui::Rect VPConfLayoutMgr::getSharingToolbarRect(const ui::Rect& s) const
{
    return { s.origin.x, s.origin.y + s.size.height - kSharingToolbarHeight - menuBarAllowance(s), s.size.width,
             kSharingToolbarHeight };
}

// Full screen or the fixed-size layout ----------------------------------------------

ui::Rect VPConfLayoutMgr::getActiveViewRect() const
{
    if (isFullScreen())
        return atOrigin(frameOf(ask(managers::mainUIMgr(), &VMMainUIMgr::getWindowScreen)).size);
    return getBaseActiveViewRect();
}

ui::Rect VPConfLayoutMgr::getSharingViewRect() const
{
    if (isFullScreen())
        return atOrigin(frameOf(ask(managers::mainUIMgr(), &VMMainUIMgr::getWindowScreen)).size);
    return getBaseSharingViewRect();
}

ui::Rect VPConfLayoutMgr::getAuxWindowMainViewRect() const
{
    if (isAuxFullScreen())
        return atOrigin(frameOf(managers::auxWindow()).size);
    return getAuxWindowMainViewBaseRect();
}

ui::Rect VPConfLayoutMgr::getConfToolbarRect() const
{
    return isFullScreen() ? getFullscreenToolbarRect() : getBaseConfToolbarRect();
}

ui::Rect VPConfLayoutMgr::getConfTopbarRect() const
{
    return isFullScreen() ? getFullscreenTopbarRect() : getConfBaseTopbarRect();
}

// In full screen the gallery takes the whole screen, its origin included.
ui::Rect VPConfLayoutMgr::getWallViewRect(bool mainWindow) const
{
    bool fullScreen = mainWindow ? isFullScreen() : isAuxFullScreen();
    if (!fullScreen)
        return getBaseWallViewRect(mainWindow);
    return frameOf(mainWindow ? ask(managers::mainUIMgr(), &VMMainUIMgr::getWindowScreen)
                              : ask(managers::auxUIMgr(), &VMAuxUIMgr::getWindowScreen));
}

// Fixed-size layout -----------------------------------------------------------------

ui::Rect VPConfLayoutMgr::getBaseThumbanilViewRect() const
{
    ui::Size content = VPConfMainWindow::getBaseContentSize();
    ui::Size strip = VPConfVideoThumbnailViewBarController::getBaseViewSize();
    return sizeAt((content.width - strip.width) / 2, 0, strip);
}

ui::Rect VPConfLayoutMgr::getBaseLargeVideoViewRect() const
{
    ui::Size content = VPConfMainWindow::getBaseContentSize();
    ui::Size video = VPConfVideoActiveFrameViewController::getBaseViewSize();
    return sizeAt((content.width - video.width) / 2, VPConfVideoThumbnailViewBarController::getBaseViewSize().height, video);
}

ui::Rect VPConfLayoutMgr::getBaseActiveViewRect() const
{
    return canShowThumbnails() ? getBaseLargeVideoViewRect() : atOrigin(VPConfMainWindow::getBaseContentSize());
}

ui::Rect VPConfLayoutMgr::getBaseSharingViewRect() const { return getBaseActiveViewRect(); }

ui::Rect VPConfLayoutMgr::getAuxWindowMainViewBaseRect() const
{
    ui::Size content = VPConfMainWindow::getBaseContentSize();
    ui::Size video = VPConfVideoActiveFrameViewController::getBaseViewSize();
    return sizeAt((content.width - video.width) / 2, 0, video);
}

// The second-monitor window keeps the strip's height free at the top.
ui::Rect VPConfLayoutMgr::getBaseWallViewRect(bool mainWindow) const
{
    ui::Size wall = VMConfWallViewController::getBaseViewSize();
    if (!mainWindow)
        wall.height -= VPConfVideoThumbnailViewBarController::getBaseViewSize().height;
    return atOrigin(wall);
}

ui::Rect VPConfLayoutMgr::getBaseConfToolbarRect() const
{
    ui::Size toolbar = VPConfToolbarController::getBaseViewSize();
    return sizeAt(0, VPConfMainWindow::getBaseContentSize().height - toolbar.height, toolbar);
}

ui::Rect VPConfLayoutMgr::getConfBaseTopbarRect() const
{
    return { VPConfMainWindow::getBaseContentSize().width - kBaseTopbarWidth - kBaseTopbarRightMargin, kBaseTopbarTopMargin,
             kBaseTopbarWidth, kBaseTopbarHeight };
}

// The panel under the large video, down to the active video's base height.
// The large video already ends below that height, which would give the panel
// a negative height; it is empty instead.
ui::Rect VPConfLayoutMgr::getConfInfoViewRect() const
{
    if (isFullScreen())
        return {};
    ui::Rect large = getBaseLargeVideoViewRect();
    double top = large.origin.y + large.size.height;
    double height = VPConfVideoActiveFrameViewController::getBaseViewSize().height - top;
    return { 0, top, large.size.width, std::max(0.0, height) };
}

ui::Rect VPConfLayoutMgr::getConfButtonsContainerRect() const
{
    ui::Rect active = getActiveViewRect();
    double y;
    if (ask(managers::mainUIMgr(), &VMMainUIMgr::isWallViewMode) || isFullScreen())
        y = kBaseContainerInset;
    else if (!ask(confHelper(), &VPConfHelper::isSendingSharing)
             && ask(confHelper(), &VPConfHelper::countVideoUsersWithoutMyselfUpTo, 1) > 0)
        y = active.origin.y + kBaseContainerBelowVideoTop;
    else
        y = getConfTopbarRect().origin.y;
    return { 0, y, active.size.width, kBaseContainerHeight };
}

// Screen rectangles -----------------------------------------------------------------

ui::Rect VPConfLayoutMgr::getMainWindowScreenRect() const
{
    return frameOf(screenOf(ask(managers::mainUIMgr(), &VMMainUIMgr::confWindow)));
}

ui::Rect VPConfLayoutMgr::getFullscreenToolbarRect() const
{
    ui::Rect screen = getMainWindowScreenRect();
    return { 0, screen.size.height - kFullscreenToolbarHeight, screen.size.width, kFullscreenToolbarHeight };
}

ui::Rect VPConfLayoutMgr::getFullscreenTopbarRect() const
{
    ui::Rect screen = getMainWindowScreenRect();
    return { screen.size.width - kFullscreenTopbarWidth - kFullscreenTopbarRightMargin, kFullscreenTopbarTopMargin,
             kFullscreenTopbarWidth, kFullscreenTopbarHeight };
}
