// The gallery area: its rectangle, margins, smallest tile and smallest size.
#include <cmath>

#include "video/VPConfLayoutMgr.h"
#include "video/layout/VPConfLayoutSources.h"

using namespace layoutsources;

namespace {
constexpr ui::Size kMinWallTile { 160, 90 };
// Top and bottom margins of the gallery: the usual ones, those of one other
// video user in full screen, and those of one other video user in a window
// at least as large and as wide in proportion as its first-run layout.
constexpr double kWallMargin = 40;
constexpr double kSingleVideoFullScreenMargin = 80;
constexpr double kSingleVideoLargeWindowMargin = 100;
} // namespace

ui::Rect VPConfLayoutMgr::getWallViewFirstRunRect(const WindowRef& window) const { return getMainViewCurrentRect(window); }

ui::Rect VPConfLayoutMgr::getWallViewResizingRect(const WindowRef& window) const
{
    ui::Rect r = getMainViewResizingRect(window);
    if (toolbarAlwaysShows())
        r.size.height -= getToolBarViewHeight();
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getWallViewInSplitModeRectWithRect, r);
}

ui::Rect VPConfLayoutMgr::getWallViewCurrentRect(const WindowRef&) const
{
    return ask(managers::mainUIMgr(), &VMMainUIMgr::getWallViewCurrentRect);
}

ui::Size VPConfLayoutMgr::getWallViewResizingTopBottomMargin(const WindowRef& window) const
{
    auto margins = [](double m) { return ui::Size { m, m }; };
    if (ask(managers::mainUIMgr(), &VMMainUIMgr::isShowSharingWithSplitView)
        || !hasExactlyOneOtherVideoUser())
        return margins(kWallMargin);
    if (isFullScreen())
        return margins(kSingleVideoFullScreenMargin);
    ui::Size first = getMainViewFirstRunRect(window).size;
    ui::Size now = getMainViewResizingRect(window).size;
    bool large = now.width >= first.width && now.height >= first.height
        && now.width / now.height >= first.width / first.height;
    return margins(large ? kSingleVideoLargeWindowMargin : kWallMargin);
}

ui::Size VPConfLayoutMgr::getWallViewTopBottomMargin() const
{
    bool single = isFullScreen() && hasExactlyOneOtherVideoUser();
    double m = single ? kSingleVideoFullScreenMargin : kWallMargin;
    return { m, m };
}

int VPConfLayoutMgr::getWallViewMaxRows() const { return ask(confHelper(), &VPConfHelper::isEnable49WallView) ? 7 : 5; }
int VPConfLayoutMgr::getWallViewMaxCols() const { return ask(confHelper(), &VPConfHelper::isEnable49WallView) ? 7 : 5; }

// The tile of a full grid of the largest size in the first-run window, never
// below 160 x 90.
ui::Size VPConfLayoutMgr::getWallViewMinSingleVideoSize(const WindowRef& window) const
{
    int rows = getWallViewMaxRows();
    int cols = getWallViewMaxCols();
    ui::Rect first = getMainViewFirstRunRect(window);
    ui::Size sides = getWallViewLeftRightMargin();
    ui::Size topBottom = getWallViewFirstRunTopBottomMargin();
    double gap = getWallViewVideoMargin();
    double freeWidth = first.size.width - (sides.width + sides.height) - (cols + 1) * gap;
    double freeHeight = first.size.height - (topBottom.width + topBottom.height) - (rows + 1) * gap;
    ui::Size tile;
    if (rows * freeWidth * 9 >= cols * freeHeight * 16) {
        tile.height = std::trunc(freeHeight / rows);
        tile.width = std::trunc(16 * tile.height / 9);
    } else {
        tile.width = std::trunc(freeWidth / cols);
        tile.height = std::trunc(9 * tile.width * 0.0625);
    }
    return tile.width < kMinWallTile.width || tile.height < kMinWallTile.height ? kMinWallTile : tile;
}

ui::Size VPConfLayoutMgr::getWallViewMinSize(const WindowRef& window) const
{
    ui::Size tile = getWallViewMinSingleVideoSize(window);
    ui::Size sides = getWallViewLeftRightMargin();
    ui::Size topBottom = getWallViewFirstRunTopBottomMargin();
    double gap = getWallViewVideoMargin();
    return { tile.width + sides.width + sides.height + 2 * gap, tile.height + topBottom.width + topBottom.height + 2 * gap };
}
