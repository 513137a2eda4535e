// The meeting window and its main view, toolbar, top bar, thumbnail strip,
// panels, switch-button texts and tile information strips.
#include "video/VPConfLayoutMgr.h"

#include <algorithm>
#include <cmath>

#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "video/layout/VPConfLayoutSources.h"

using namespace layoutsources;

namespace {
// The smallest thumbnail tile, 16:9.
constexpr ui::Size kMinThumbTile { 160, 90 };
// The strip is planned for six tiles.
constexpr int kThumbTilesPlanned = 6;
// Room from the right end of the last tile that the gallery switch button
// needs for its text; room beside the no-video-users button for the speaker
// switch button's text, with and without the own video.
constexpr double kGallerySwitchTextRoom = 154;
constexpr float kSpeakerSwitchTextRoomWithSelf = 140;
constexpr float kSpeakerSwitchTextRoomWithoutSelf = 290;
} // namespace

std::shared_ptr<VPConfLayoutMgr> VPConfLayoutMgr::create() { return std::shared_ptr<VPConfLayoutMgr>(new VPConfLayoutMgr()); }

// Meeting window and main view -----------------------------------------------

ui::Rect VPConfLayoutMgr::getMainViewFirstRunRect(const WindowRef& window) const
{
    ui::Size active = getActiveViewFirstRunSize(window);
    ui::Size tile = getThumbViewFirstRunNoSharingSingleVideoSize(window);
    return { 0, 0, active.width, tile.height + 2 * getThumbViewTopBottomMargin() + active.height };
}

// The offsets are measured from the visible frame's origin, which is not
// added: the meeting window adds its own place when it applies the frame.
ui::Rect VPConfLayoutMgr::getMainViewFirstRunRectOnScreen(const WindowRef& window) const
{
    ui::Rect r = getMainViewFirstRunRect(window);
    ui::Rect visible = visibleFrameOf(screenOf(window));
    return { (visible.size.width - r.size.width) / 2, visible.size.height - r.size.height, r.size.width, r.size.height };
}

ui::Rect VPConfLayoutMgr::getMainWindowFirstRunRect(const WindowRef& window) const
{
    return window ? window->frameRectForContentRect(getMainViewFirstRunRectOnScreen(window)) : ui::Rect {};
}

ui::Rect VPConfLayoutMgr::getMainWindowCurrentRect(const WindowRef& window) const { return frameOf(window); }

ui::Rect VPConfLayoutMgr::getMainViewResizingRect(const WindowRef& window) const
{
    ui::Rect r = contentBounds(window);
    if (ask(managers::mainUIMgr(), &VMMainUIMgr::shouldShowSidePanel))
        r.size.width -= ask(managers::sidePanelMgr(), &VMSidePanelMgr::getSidePanelWidth);
    return r;
}

ui::Rect VPConfLayoutMgr::getMainViewCurrentRect(const WindowRef&) const
{
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getMainViewCurrentRect);
}

ui::Size VPConfLayoutMgr::getMainViewMinSize(const WindowRef& window) const
{
    ui::Size thumb = getThumbViewMinSize(window);
    ui::Size wall = getWallViewMinSize(window);
    ui::Size size { std::max(thumb.width, wall.width), std::max(thumb.height, wall.height) };
    // A sharing status bar that stays attached to the window must fit in it.
    auto bar = ask(managers::fitbarMgr(), &VMFitBarMgr::getFitBar, window);
    auto fitWindow = ask(bar, &VMFitBar::fitWindow);
    if (fitWindow && fitWindow->isNeedAttachShareWnd()) {
        size.width = std::max(size.width, fitWindow->frame().size.width);
        size.height = std::max(size.height, fitWindow->frame().size.height);
    }
    return size;
}

// An open side panel adds its default width to both dimensions.
ui::Size VPConfLayoutMgr::getMainWindowMinSize(const WindowRef& window) const
{
    ui::Size size = getMainViewMinSize(window);
    if (ask(managers::mainUIMgr(), &VMMainUIMgr::shouldShowSidePanel)) {
        double panel = ask(managers::sidePanelMgr(), &VMSidePanelMgr::getDefaultSidePanelWidth);
        size.width += panel;
        size.height += panel;
    }
    return windowFrameSize(window, size);
}

ui::Size VPConfLayoutMgr::windowFrameSize(const WindowRef& window, ui::Size contentSize) const
{
    return window ? window->frameRectForContentRect(ui::Rect({}, contentSize)).size : ui::Size {};
}

// Toolbar and top bar ----------------------------------------------------------

namespace {
ui::Rect toolbarIn(const ui::Rect& main, double height)
{
    return { main.origin.x, main.size.height - height, main.size.width, height };
}
} // namespace

ui::Rect VPConfLayoutMgr::getToolbarViewFirstRunRect(const WindowRef& window) const
{
    return toolbarIn(getMainViewFirstRunRect(window), getToolBarViewHeight());
}

ui::Rect VPConfLayoutMgr::getToolbarViewResizingRect(const WindowRef& window) const
{
    return toolbarIn(getMainViewResizingRect(window), getToolBarViewHeight());
}

ui::Rect VPConfLayoutMgr::getToolbarViewCurrentRect(const WindowRef&) const
{
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getToolbarViewCurrentRect);
}

ui::Rect VPConfLayoutMgr::getTopbarViewFirstRunRect(const WindowRef& window) const
{
    ui::Rect main = getMainViewFirstRunRect(window);
    return { main.size.width - getTopbarViewWidth() - getTopbarViewRightMargin(), getTopbarViewTopMargin(),
             getTopbarViewWidth(), getTopbarViewHeight() };
}

ui::Rect VPConfLayoutMgr::getTopbarViewResizingRect(const WindowRef& window) const
{
    ui::Rect main = getMainViewResizingRect(window);
    return { main.size.width - getTopbarViewWidth() - getTopbarViewRightMargin(), getTopbarViewTopMargin(),
             getTopbarViewWidth(), getTopbarViewHeight() };
}

ui::Rect VPConfLayoutMgr::getTopbarViewCurrentRect(const WindowRef&) const
{
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getTopbarViewCurrentRect);
}

// Thumbnail strip --------------------------------------------------------------

// Room kept free across the strip: the page arrows or the layout switch
// button at each end, whichever is wider.
double VPConfLayoutMgr::thumbViewReserve() const
{
    return std::max(2 * (getThumbViewArrowMargin() + getThumbViewArrowWidth()), 2 * getThumbViewSwitchButtonMargin());
}

// The tile of a strip planned for six tiles across `width`, through single
// precision as the strip measures it; never below 160 x 90.
ui::Size VPConfLayoutMgr::thumbTileForWidth(double width) const
{
    double x = (width - thumbViewReserve() - getThumbViewExtraMargin() - (kThumbTilesPlanned - 1) * getThumbViewVideoMargin())
            / kThumbTilesPlanned
        - 2 * (getThumbViewVideoBorder() + getThumbViewVideoPadding());
    ui::Size tile { std::floor(static_cast<float>(x)), std::round(static_cast<float>(9 * x / 16)) };
    return tile.width < kMinThumbTile.width ? kMinThumbTile : tile;
}

ui::Size VPConfLayoutMgr::getThumbViewFirstRunNoSharingSingleVideoSize(const WindowRef& window) const
{
    return thumbTileForWidth(getActiveViewFirstRunSize(window).width);
}

// A window larger than its first-run layout in both directions gets tiles
// from the width that keeps the first-run proportions (or the whole width
// when the window is relatively taller); any other keeps the first-run tile.
ui::Size VPConfLayoutMgr::getThumbViewResizingSingleVideoSize(const WindowRef& window) const
{
    if (ask(managers::mainUIMgr(), &VMMainUIMgr::isRecievingSharing))
        return kMinThumbTile;
    ui::Size first = getMainViewFirstRunRect(window).size;
    ui::Size now = getMainViewResizingRect(window).size;
    if (!(now.width > first.width + 1 && now.height > first.height + 1))
        return getThumbViewFirstRunNoSharingSingleVideoSize(window);
    double usable = first.height * now.width < first.width * now.height ? now.width
                                                                           : first.width * now.height / first.height;
    return thumbTileForWidth(usable);
}

ui::Size VPConfLayoutMgr::getThumbViewCurrentSingleVideoSize(const WindowRef&) const
{
    return ask(managers::thumbnailController(), &VPConfVideoThumbnailViewBarController::getThumbViewCurrentSingleVideoSize);
}

ui::Rect VPConfLayoutMgr::getThumbViewResizingRect(const WindowRef& window) const
{
    ui::Rect r = getMainViewResizingRect(window);
    r.size.height = getThumbViewResizingSingleVideoSize(window).height + 2 * getThumbViewTopBottomMargin();
    return r;
}

double VPConfLayoutMgr::thumbStripHeight(const WindowRef& window) const
{
    return getThumbViewResizingRect(window).size.height;
}

ui::Rect VPConfLayoutMgr::getThumbViewCurrentRect(const WindowRef&) const
{
    return ask(managers::thumbnailController(), &VPConfVideoThumbnailViewBarController::getThumbViewCurrentRect);
}

ui::Size VPConfLayoutMgr::getThumbViewMinSize(const WindowRef& window) const
{
    ui::Size tile = getThumbViewFirstRunNoSharingSingleVideoSize(window);
    double edge = getThumbViewVideoBorder() + getThumbViewVideoPadding();
    return { 2 * (getThumbViewArrowMargin() + getThumbViewArrowWidth()) + getThumbViewExtraMargin() + 2 * edge
                 + tile.width + getThumbViewVideoMargin(),
             2 * tile.height + edge / 2 + 2 * getThumbViewTopBottomMargin() };
}

long VPConfLayoutMgr::getThumbViewMaxNumberOfVideo(const WindowRef& window) const
{
    ui::Rect strip = getThumbViewResizingRect(window);
    ui::Size tile = getThumbViewResizingSingleVideoSize(window);
    auto room = static_cast<long>(std::trunc(strip.size.width + getThumbViewVideoMargin()
                                             - 2 * (getThumbViewArrowMargin() + getThumbViewArrowWidth())
                                             - getThumbViewExtraMargin()));
    auto pitch = static_cast<long>(std::trunc(tile.width + 2 * (getThumbViewVideoBorder() + getThumbViewVideoPadding())
                                              + getThumbViewVideoMargin()));
    // A strip narrower than its arrows holds no tile, not a negative number.
    return pitch > 0 && room > 0 ? room / pitch : 0;
}

double VPConfLayoutMgr::getThumbViewLastVideoRightX() const
{
    return rightEdge(ask(managers::thumbnailController(), &VPConfVideoThumbnailViewBarController::getLastVideoRectInContentView));
}

// Panels -------------------------------------------------------------------------

ui::Rect VPConfLayoutMgr::getInfoViewFirstRunRect(const WindowRef& window) const { return getMainViewFirstRunRect(window); }
ui::Rect VPConfLayoutMgr::getInfoViewResizingRect(const WindowRef& window) const { return getMainViewResizingRect(window); }
ui::Rect VPConfLayoutMgr::getInfoViewCurrentRect(const WindowRef&) const
{
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getInfoViewCurrentRect);
}

ui::Rect VPConfLayoutMgr::getQuickStartViewFirstRunRect(const WindowRef& window) const
{
    return getMainViewFirstRunRect(window);
}
ui::Rect VPConfLayoutMgr::getQuickStartViewResizingRect(const WindowRef& window) const
{
    return getMainViewResizingRect(window);
}
ui::Rect VPConfLayoutMgr::getQuickStartViewCurrentRect(const WindowRef&) const
{
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getQuickStartViewCurrentRect);
}

// Switch-button texts and tile information strips --------------------------------

bool VPConfLayoutMgr::shouldShowTextForSwitchToGalleryButton(const WindowRef& window) const
{
    return rightEdge(getMainViewCurrentRect(window)) - getThumbViewLastVideoRightX() >= kGallerySwitchTextRoom;
}

bool VPConfLayoutMgr::shouldShowTextForSwitchToActiveSpeakerButton(const WindowRef& window) const
{
    ui::Rect button = ask(managers::mainUIMgr(), &VMMainUIMgr::getNoVideUserButtonRectInMainView);
    auto room = static_cast<float>(rightEdge(getMainViewCurrentRect(window)) - rightEdge(button));
    bool withSelf = ask(confHelper(), &VPConfHelper::isShowMySelfVideo);
    return room > (withSelf ? kSpeakerSwitchTextRoomWithSelf : kSpeakerSwitchTextRoomWithoutSelf);
}

ui::Rect VPConfLayoutMgr::getVideoViewInfoTipViewRect(const ui::View* view, bool showAtTop) const
{
    ui::Rect tile = view ? view->frame() : ui::Rect {};
    auto superview = view ? view->superview() : nullptr;
    ui::Rect visible = superview ? superview->bounds() : ui::Rect {};
    double xEdge = getVideoViewInfoTipViewXEdge();
    double yEdge = getVideoViewInfoTipViewYEdge();
    double height = getVideoViewInfoTipViewHeight();
    double x = std::max(0.0, -tile.origin.x) + xEdge;
    double width = std::min(visible.origin.x + visible.size.width, tile.origin.x + tile.size.width)
        - std::max(tile.origin.x, visible.origin.x) - 2 * xEdge;
    double y = showAtTop ? tile.size.height - height - yEdge : yEdge + std::max(0.0, -tile.origin.y);
    return { x, y, width, height };
}
