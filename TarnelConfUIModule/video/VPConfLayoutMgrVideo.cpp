// The active-speaker and received-share views, their pictures, the indicator
// buttons container, and the second-monitor window.
#include <algorithm>
#include <cmath>

#include "video/VPConfLayoutMgr.h"
#include "video/layout/VPConfLayoutSources.h"

using namespace layoutsources;

namespace {
// The screen height the first-run layout is planned for at most, and the
// smallest first-run picture height.
constexpr double kFirstRunScreenHeightCap = 1200;
constexpr long kMinFirstRunVideoHeight = 480;
// Offsets of the indicator container: below the picture's top, and from the
// top corner with the room it keeps free beside the top bar.
constexpr double kContainerBelowVideoTop = 5;
constexpr double kContainerCornerInset = 3;
constexpr double kContainerTopBarGap = 10;

// The share of the screen height a first-run picture takes. Stored in single
// precision, so 0.8, 0.7 and 0.618 are a little off their decimal values.
float firstRunHeightFactor(double screenHeight)
{
    if (screenHeight <= 720)
        return 0.8f;
    if (screenHeight <= 800)
        return 0.75f;
    if (screenHeight <= 900)
        return 0.7f;
    return 0.618f;
}

// The rectangle without the strip of `height` at its top.
ui::Rect belowStrip(ui::Rect r, double height)
{
    r.origin.y = height;
    r.size.height -= height;
    return r;
}

// The picture inset by a border on each side, its origin at the border.
ui::Rect insetByBorder(const ui::Rect& view, double borderWidth, double borderHeight)
{
    return { borderWidth, borderHeight, view.size.width - 2 * borderWidth, view.size.height - 2 * borderHeight };
}

// Whether a picture is wider than 16:9.
bool widerThan16by9(double width, double height) { return 9 * width > 16 * height; }
} // namespace

// Active-speaker view -------------------------------------------------------------

ui::Size VPConfLayoutMgr::getActiveViewFirstRunSize(const WindowRef& window) const
{
    double screenHeight = std::min(frameOf(screenOf(window)).size.height, kFirstRunScreenHeightCap);
    auto planned = static_cast<long>(std::trunc(screenHeight * double(firstRunHeightFactor(screenHeight)) + 0.5));
    long height = std::max(planned / 9 * 9, kMinFirstRunVideoHeight);
    long width = height / 9 * 16;
    return { double(width), double(height) };
}

ui::Rect VPConfLayoutMgr::getActiveViewFirstRunRect(const WindowRef& window) const
{
    ui::Size active = getActiveViewFirstRunSize(window);
    ui::Size tile = getThumbViewFirstRunNoSharingSingleVideoSize(window);
    return { 0, tile.height + 2 * getThumbViewTopBottomMargin(), active.width, active.height };
}

ui::Rect VPConfLayoutMgr::getActiveViewResizingRect(const WindowRef& window) const
{
    ui::Rect r = getMainViewResizingRect(window);
    bool shareInStrip = !ask(managers::uiMgr(), &VPConfUIMgr::isDualMode) && ask(confHelper(), &VPConfHelper::isReceivingSharing);
    if (!isFullScreen() && (canShowThumbnails() || shareInStrip))
        r = belowStrip(r, thumbStripHeight(window));
    if (ask(managers::uiMgr(), &VPConfUIMgr::isConfReady) && toolbarAlwaysShows())
        r.size.height -= getToolBarViewHeight();
    return r;
}

ui::Rect VPConfLayoutMgr::getActiveViewCurrentRect(const WindowRef&) const
{
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getActiveViewCurrentRect);
}

// With the strip showing the picture keeps 16:9 inside the view: centred
// across a wider view, at the top of a taller one (right under the strip).
// Without it the picture fills the view's width and overflows a wider view
// equally above and below.
ui::Rect VPConfLayoutMgr::getActiveViewVideoRectInActiveView(const ui::Rect& view, const WindowRef&) const
{
    if (isFullScreen())
        return { 0, 0, view.size.width, view.size.height };
    double bw = std::trunc(getActiveViewBorderWidth());
    double bh = std::trunc(getActiveViewBorderHeight());
    ui::Rect v = insetByBorder(view, bw, bh);
    bool wider = widerThan16by9(v.size.width, v.size.height);
    if (canShowThumbnails() && wider) {
        v.size.width = std::trunc(16 * v.size.height / 9);
        v.origin.x = bw + std::trunc((view.size.width - v.size.width) / 2);
    } else if (canShowThumbnails()) {
        v.size.height = std::trunc(9 * v.size.width / 16);
        v.origin.y = bh + std::trunc(view.size.height - v.size.height);
    } else if (wider) {
        v.size.height = std::trunc(9 * v.size.width / 16);
        v.origin.y = bh - std::trunc((v.size.height - view.size.height) / 2);
    }
    return v;
}

ui::Rect VPConfLayoutMgr::getActiveViewVideoRectInMainView(const ui::Rect& video, const ui::Rect& active) const
{
    return { video.origin.x + active.origin.x, active.origin.y + active.size.height - video.origin.y - video.size.height,
             video.size.width, video.size.height };
}

// Received-share view -------------------------------------------------------------

ui::Rect VPConfLayoutMgr::getSharingViewResizingRect(const WindowRef& window) const
{
    ui::Rect r = getMainViewResizingRect(window);
    if (canShowThumbnails() && !isFullScreen())
        r = belowStrip(r, thumbStripHeight(window));
    if (toolbarAlwaysShows())
        r.size.height -= getToolBarViewHeight();
    return r;
}

ui::Rect VPConfLayoutMgr::getSharingViewCurrentRect(const WindowRef&) const
{
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getSharingViewCurrentRect);
}

ui::Rect VPConfLayoutMgr::getSharingViewVideoRectInSharingView(const ui::Rect& view, const WindowRef&) const
{
    if (isFullScreen())
        return { 0, 0, view.size.width, view.size.height };
    return insetByBorder(view, getSharingViewBorderWidth(), getSharingViewBorderHeight());
}

ui::Rect VPConfLayoutMgr::getSharingViewVideoRectInMainView(const ui::Rect& video, const ui::Rect& sharing) const
{
    return getActiveViewVideoRectInMainView(video, sharing);
}

// Indicator buttons container -----------------------------------------------------

ui::Rect VPConfLayoutMgr::getButtonsContainerViewFirstRunRect(const WindowRef& window) const
{
    ui::Rect active = getActiveViewFirstRunRect(window);
    double y;
    if (ask(managers::mainUIMgr(), &VMMainUIMgr::isWallViewMode) || isFullScreen())
        y = kContainerCornerInset;
    else if (ask(managers::uiMgr(), &VPConfUIMgr::isThumbViewInWindow) && canShowThumbnails())
        y = active.origin.y + kContainerBelowVideoTop;
    else
        y = getTopbarViewFirstRunRect(window).origin.y;
    return { 0, y, active.size.width, getButtonsContainerViewHeight() };
}

// The visible part of the picture (the shared content while a share is
// received, else the active video), in main-view coordinates.
ui::Rect VPConfLayoutMgr::activeVideoInMainView(const WindowRef& window) const
{
    if (ask(confHelper(), &VPConfHelper::isReceivingSharing)) {
        ui::Rect view = getSharingViewResizingRect(window);
        return getSharingViewVideoRectInMainView(getSharingViewVideoRectInSharingView(view, window), view);
    }
    ui::Rect view = getActiveViewResizingRect(window);
    return getActiveViewVideoRectInMainView(getActiveViewVideoRectInActiveView(view, window), view);
}

// The container in the top corner, leaving the top bar its room.
ui::Rect VPConfLayoutMgr::buttonsContainerInTopCorner(ui::Rect rect) const
{
    auto toolbar = managers::toolbarController();
    rect.size.width -= kContainerTopBarGap + ask(toolbar, &VPConfToolbarController::getTopViewRect).size.width;
    return rect;
}

ui::Rect VPConfLayoutMgr::getButtonsContainerViewResizingRect(const WindowRef& window) const
{
    bool receiving = ask(confHelper(), &VPConfHelper::isReceivingSharing);
    ui::Rect view = receiving ? getSharingViewResizingRect(window) : getActiveViewResizingRect(window);
    ui::Rect picture = activeVideoInMainView(window);
    double left = std::max(view.origin.x, picture.origin.x);
    double top = std::max(view.origin.y, picture.origin.y);
    double viewRight = rightEdge(view);
    double width = viewRight < left + picture.size.width ? viewRight - left : picture.size.width;
    ui::Rect rect { left, top, width, getButtonsContainerViewHeight() };

    bool shareOnlyWithoutVideo = ask(confHelper(), &VPConfHelper::isNoOneSendingVideo)
        && ask(confHelper(), &VPConfHelper::isReceivingSharing2MainWnd) && ask(confHelper(), &VPConfHelper::isNoVideoMeeting);
    bool splitInMainWindow = !ask(managers::uiMgr(), &VPConfUIMgr::isDualMode)
        && ask(managers::mainUIMgr(), &VMMainUIMgr::isShowSharingWithSplitView);
    if (ask(managers::mainUIMgr(), &VMMainUIMgr::isWallViewMode) || isFullScreen() || shareOnlyWithoutVideo || splitInMainWindow) {
        rect.origin = { kContainerCornerInset, kContainerCornerInset };
        return buttonsContainerInTopCorner(rect);
    }
    if (ask(managers::thumbnailController(), &VPConfVideoThumbnailViewBarController::isEmbed2MainWnd)) {
        bool stripInWindow = ask(managers::uiMgr(), &VPConfUIMgr::isThumbViewInWindow) && canShowThumbnails();
        rect.origin.y = stripInWindow ? top + kContainerBelowVideoTop : getTopbarViewResizingRect(window).origin.y;
        return rect;
    }
    if (ask(confHelper(), &VPConfHelper::isReceivingSharing2MainWnd))
        return rect;
    rect.origin.y = kContainerCornerInset;
    return buttonsContainerInTopCorner(rect);
}

ui::Rect VPConfLayoutMgr::getButtonsContainerViewCurrentRect(const WindowRef&) const
{
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getButtonContainerViewCurrentRect);
}

// Second-monitor window -------------------------------------------------------------

ui::Rect VPConfLayoutMgr::getAuxWindowFirstRunRect(const WindowRef& window) const { return getMainWindowFirstRunRect(window); }
ui::Rect VPConfLayoutMgr::getAuxWindowCurrentRect(const WindowRef& window) const { return frameOf(window); }
ui::Size VPConfLayoutMgr::getAuxWindowMinSize(const WindowRef& window) const
{
    return windowFrameSize(window, getAuxViewMinSize(window));
}
ui::Rect VPConfLayoutMgr::getAuxViewFirstRunRectOnScreen(const WindowRef& window) const
{
    return getMainViewFirstRunRectOnScreen(window);
}
ui::Rect VPConfLayoutMgr::getAuxViewFirstRunRect(const WindowRef& window) const { return getMainViewFirstRunRect(window); }
ui::Rect VPConfLayoutMgr::getAuxViewResizingRect(const WindowRef& window) const { return contentBounds(window); }
ui::Rect VPConfLayoutMgr::getAuxViewCurrentRect(const WindowRef&) const
{
    return ask(managers::auxUIMgr(), &VMAuxUIMgr::getAuxViewCurrentRect);
}
ui::Size VPConfLayoutMgr::getAuxViewMinSize(const WindowRef& window) const { return getMainViewMinSize(window); }

// The strip shows in the second-monitor window only while the user shares a
// screen the meeting's windows must stay off.
ui::Rect VPConfLayoutMgr::getAuxActiveViewResizingRect(const WindowRef& window) const
{
    ui::Rect r = contentBounds(window);
    bool ownWindowsShared = ask(managers::shareMgr(), &VMShareMgr::isEnableShareVelaWindows);
    if (canShowThumbnails() && ask(confHelper(), &VPConfHelper::isSendingSharing) && !ownWindowsShared && !isAuxFullScreen())
        r = belowStrip(r, thumbStripHeight(window));
    return r;
}

// A 16:9 picture letterboxed in the middle of the view, full screen or not.
ui::Rect VPConfLayoutMgr::getAuxActiveViewVideoRectInActiveView(const ui::Rect& view, const WindowRef&) const
{
    ui::Rect v = isAuxFullScreen() ? ui::Rect(0, 0, view.size.width, view.size.height)
                                   : insetByBorder(view, getActiveViewBorderWidth(), getActiveViewBorderHeight());
    if (widerThan16by9(v.size.width, v.size.height)) {
        double width = std::trunc(16 * v.size.height / 9);
        v.origin.x += std::trunc((view.size.width - width) / 2);
        v.size.width = width;
    } else {
        double height = std::trunc(9 * v.size.width / 16);
        v.origin.y += std::trunc((view.size.height - height) / 2);
        v.size.height = height;
    }
    return v;
}

ui::Rect VPConfLayoutMgr::getAuxSharingViewResizingRect(const WindowRef& window) const { return contentBounds(window); }

ui::Rect VPConfLayoutMgr::getAuxSharingViewVideoRectInSharingView(const ui::Rect& view, const WindowRef&) const
{
    if (isAuxFullScreen())
        return { 0, 0, view.size.width, view.size.height };
    return insetByBorder(view, getSharingViewBorderWidth(), getSharingViewBorderHeight());
}
