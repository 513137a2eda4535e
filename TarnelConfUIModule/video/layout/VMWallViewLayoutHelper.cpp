#include "video/layout/VMWallViewLayoutHelper.h"

#include <algorithm>
#include <cmath>

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "ui/Window.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfLayoutMgr.h"

// The gallery area and its margins, as the layout manager gives them for the
// gallery's window; all zero without a layout manager.
struct VMWallViewLayoutHelper::Area {
    ui::Rect rect;
    double top { 0 };
    double bottom { 0 };
    double left { 0 };
    double right { 0 };
    double gap { 0 };
    ui::Size minTile;
    int maxRows { 0 };
    int maxCols { 0 };

    double innerWidth() const { return rect.size.width - left - right; }
    double innerHeight() const { return rect.size.height - top - bottom; }
};

namespace {
// The largest number of tiles of `minTile` with gaps that fit in `room`,
// lowered to `limit` and raised to 1. A negative or undefined quotient (a
// room smaller than one gap, no measures at all) counts as very large, so
// the limit applies.
uint32_t gridLimit(double room, double gap, double minTile, int limit)
{
    double quotient = (room - gap) / (minTile + gap);
    auto cap = static_cast<uint32_t>(std::max(limit, 0));
    uint32_t fits = quotient >= 0 && std::isfinite(quotient) ? static_cast<uint32_t>(std::min(quotient, 4294967295.0)) : cap;
    return std::max<uint32_t>(std::min(fits, cap), 1);
}

// Where a run of `count` tiles of `tile` with gaps starts when it is centred
// in `room` past the margin `start`.
double centredStart(double room, uint32_t count, double tile, double gap, double start)
{
    return std::trunc((room - std::trunc((count + 1) * gap + count * tile + 0.5)) / 2) + start;
}
} // namespace

std::shared_ptr<VMWallViewLayoutHelper> VMWallViewLayoutHelper::initWithController(
    const std::shared_ptr<VMConfWallViewController>& controller)
{
    auto helper = std::shared_ptr<VMWallViewLayoutHelper>(new VMWallViewLayoutHelper());
    helper->m_wallViewController = controller;
    return helper;
}

void VMWallViewLayoutHelper::cleanUp() { m_wallViewController.reset(); }

VMWallViewLayoutHelper::Area VMWallViewLayoutHelper::area() const
{
    Area a;
    auto layout = managers::layoutMgr();
    if (!layout)
        return a;
    auto controller = wallViewController();
    auto window = controller ? controller->getCurrentWindow() : nullptr;
    a.rect = layout->getWallViewResizingRect(window);
    ui::Size topBottom = layout->getWallViewResizingTopBottomMargin(window);
    ui::Size sides = layout->getWallViewLeftRightMargin();
    a.top = topBottom.width;
    a.bottom = topBottom.height;
    a.left = sides.width;
    a.right = sides.height;
    a.gap = layout->getWallViewVideoMargin();
    a.minTile = layout->getWallViewMinSingleVideoSize(window);
    a.maxRows = layout->getWallViewMaxRows();
    a.maxCols = layout->getWallViewMaxCols();
    return a;
}

// The grid is bound by its rows when it is relatively wider than 16:9, else
// by its columns. An area too small for the gaps gives the zero tile, never
// a negative one.
ui::Size VMWallViewLayoutHelper::calVideoSize(int32_t rows, int32_t cols) const
{
    if (rows <= 0 || cols <= 0)
        return {};
    return tileSize(area(), rows, cols);
}

// The area is read once by the caller: it asks the layout manager and the
// meeting's state, and it stays the same while one grid is chosen or laid out.
ui::Size VMWallViewLayoutHelper::tileSize(const Area& a, int32_t rows, int32_t cols)
{
    if (rows <= 0 || cols <= 0)
        return {};
    auto width = static_cast<int64_t>(std::trunc(a.innerWidth() - (cols + 1) * a.gap));
    auto height = static_cast<int64_t>(std::trunc(a.innerHeight() - (rows + 1) * a.gap));
    int64_t unit = rows * width * 9 > cols * height * 16 ? static_cast<int64_t>(std::trunc((height / rows) / 9.0))
                                                         : static_cast<int64_t>(std::trunc((width / cols) * 0.0625));
    unit = std::max<int64_t>(unit, 0);
    return { double(16 * unit), double(9 * unit) };
}

uint32_t VMWallViewLayoutHelper::rowsNeeded(uint64_t count, uint32_t cols, uint32_t maxRows) const
{
    uint64_t rows = (count + cols - 1) / cols;
    return rows <= maxRows ? static_cast<uint32_t>(rows) : 0;
}

// Of the grids within the limits that hold every user, the one with the
// widest tile; on a tie the one with fewer columns. When none holds them, a
// full grid of the limits, and the gallery pages.
uint32_t VMWallViewLayoutHelper::calRowsAndCols(uint64_t count)
{
    if (count == 0)
        return 0;
    Area a = area();
    uint32_t maxCols = gridLimit(a.innerWidth(), a.gap, a.minTile.width, a.maxCols);
    uint32_t maxRows = gridLimit(a.innerHeight(), a.gap, a.minTile.height, a.maxRows);
    double best = 0;
    for (uint32_t c = 1; c <= maxCols; ++c) {
        uint32_t r = rowsNeeded(count, c, maxRows);
        if (r == 0)
            continue;
        double width = tileSize(a, static_cast<int32_t>(r), static_cast<int32_t>(c)).width;
        if (width > best) {
            best = width;
            m_rows = r;
            m_cols = c;
        }
    }
    if (best == 0) {
        m_rows = maxRows;
        m_cols = maxCols;
    }
    return m_rows * m_cols;
}

// The grid is centred inside the margins; a partly filled last row is
// centred on its own. Row 0 is at the top of the flipped gallery view.
std::vector<ui::Rect> VMWallViewLayoutHelper::getRectsForWallViews(uint64_t count) const
{
    if (count == 0 || m_rows == 0 || m_cols == 0)
        return {};
    Area a = area();
    ui::Size tile = tileSize(a, static_cast<int32_t>(m_rows), static_cast<int32_t>(m_cols));
    double top = centredStart(a.innerHeight(), m_rows, tile.height, a.gap, a.top);
    double left = centredStart(a.innerWidth(), m_cols, tile.width, a.gap, a.left);
    uint64_t lastRowStart = uint64_t(m_rows - 1) * m_cols;
    uint64_t onLastRow = count > lastRowStart ? count - lastRowStart : 0;
    double lastRowLeft = centredStart(a.innerWidth(), static_cast<uint32_t>(onLastRow), tile.width, a.gap, a.left);

    std::vector<ui::Rect> rects;
    rects.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t row = i / m_cols;
        uint64_t column = i % m_cols;
        double rowLeft = left;
        if (row >= 1 && row == m_rows - 1 && onLastRow < m_cols) {
            column = i - lastRowStart;
            rowLeft = lastRowLeft;
        }
        double x = column * tile.width + (column + 1) * a.gap + rowLeft;
        double y = row * tile.height + (row + 1) * a.gap + top;
        rects.push_back({ x, y, tile.width, tile.height });
    }
    return rects;
}
