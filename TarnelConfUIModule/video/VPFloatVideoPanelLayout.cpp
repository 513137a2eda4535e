// Page size, tile frames and window sizes of the video list panel.
#include <algorithm>
#include <cmath>

#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPFloatVideoPanel.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

namespace {

// Floating tiles: 240 x 135 plus a 2-point padding all round, overlapping
// their neighbours by 2 points.
constexpr float kFloatingCellWidth = 240;
constexpr float kFloatingCellHeight = 135;
constexpr int32_t kFloatingCellPadding = 4;
constexpr double kFloatingTileWidth = 244;
constexpr double kFloatingTileHeight = 139;
// The steps are the tile size less the overlap: 244 - 2 = 242 along a row and 139 - 2 = 137 down a
// column.
constexpr double kFloatingRowStep = 242;
constexpr double kFloatingColumnStep = 137;
constexpr double kFloatingBarThickness = 32;
constexpr int32_t kMaxWindowedPageSize = 6;

} // namespace

std::vector<uint32_t> VPFloatVideoPanel::displayingUserIDs() const
{
    auto mgr = manager();
    return mgr ? mgr->getDisplayingUserIDs() : std::vector<uint32_t> {};
}

// The number of places to lay out. The first page has one per displayed user; later pages are laid
// out as full pages of m_maxNumberOfVideo, whatever the users are.
int32_t VPFloatVideoPanel::holderCount() const
{
    auto mgr = manager();
    if (!mgr)
        return 0;
    return mgr->isFirstPage() ? static_cast<int32_t>(mgr->getDisplayingUserIDs().size()) : m_maxNumberOfVideo;
}

void VPFloatVideoPanel::updateSubViews()
{
    // With no places the tiles go back to the pool and the arrows hide, and no frames are worked
    // out.
    if (holderCount() == 0)
        hideSubViews();
    else
        relayoutUI();
}

// The order matters: the page size decides how many users the manager displays, holderCount turns
// that into m_cellRects, and redrawSubViews then puts tiles into those rects.
void VPFloatVideoPanel::relayoutUI()
{
    calMaxNumberOfVideo();
    updateLocations();
    redrawSubViews();
}

void VPFloatVideoPanel::calMaxNumberOfVideo()
{
    if (isFloatingVideoMode()) {
        // Four is also the answer without a window or a screen, as an empty frame gives a shorter
        // side of 0. A 1920 x 1080 screen has 1080 as its shorter side and gets 6, while 1440 x
        // 900 gets 5.
        m_maxNumberOfVideo = 4;
        if (auto w = window()) {
            auto screen = w->screen();
            const ui::Rect frame = screen ? screen->frame() : ui::Rect();
            const auto shorter = static_cast<float>(std::min(frame.width(), frame.height()));
            m_maxNumberOfVideo = shorter >= 1050 ? 6 : shorter >= 900 ? 5 : 4;
        }
    } else {
        readWindowedMetrics();
        m_maxNumberOfVideo = windowedPageSize();
    }
    auto mgr = manager();
    // The manager must have the page size before updateLocations asks it for the displayed users.
    // The recording layout is requested only when the call returns true.
    if (mgr && mgr->setMaxCountPerPage(m_maxNumberOfVideo))
        askRecordingLayout();
}

// Fills the cell and arrow fields from the layout manager; without one they all become 0, which
// windowedPageSize and its callers have to cope with.
void VPFloatVideoPanel::readWindowedMetrics()
{
    auto layout = managers::layoutMgr();
    const ui::Size cell = layout ? layout->getThumbViewResizingSingleVideoSize(window()) : ui::Size();
    m_cellWidth = static_cast<float>(cell.width);
    m_cellHeight = static_cast<float>(cell.height);
    // Calls the getter passed as a member pointer. The cast drops the fraction, so 6.7 becomes 6.
    auto metric = [layout](double (VPConfLayoutMgr::*read)() const) {
        return layout ? static_cast<int32_t>(((*layout).*read)()) : 0;
    };
    m_cellMargin = metric(&VPConfLayoutMgr::getThumbViewVideoMargin);
    m_cellPadding = metric(&VPConfLayoutMgr::getThumbViewVideoPadding);
    m_cellBorder = metric(&VPConfLayoutMgr::getThumbViewVideoBorder);
    m_arrowWidth = metric(&VPConfLayoutMgr::getThumbViewArrowWidth);
    m_arrowHeight = metric(&VPConfLayoutMgr::getThumbViewArrowHeight);
    m_arrowMargin = metric(&VPConfLayoutMgr::getThumbViewArrowMargin);
}

// Needs readWindowedMetrics to have run. n tiles have only n - 1 margins between them, so one
// margin is added to the width before dividing by a pitch that includes it. With made-up metrics
// of width 1000, cell 160, padding 2, border 2, margin 6, arrow 20 and arrow margin 10, available
// is 1006 - 60 = 946, the pitch is 174, and 5 tiles fit.
int32_t VPFloatVideoPanel::windowedPageSize() const
{
    auto layout = managers::layoutMgr();
    const ui::Rect rect = layout ? layout->getThumbViewResizingRect(window()) : ui::Rect();
    const auto available = static_cast<int32_t>(rect.width() + m_cellMargin - 2.0 * (m_arrowWidth + m_arrowMargin));
    const auto pitch = static_cast<int32_t>(m_cellWidth + 2.0f * static_cast<float>(m_cellPadding)
                                            + 2.0f * static_cast<float>(m_cellBorder) + static_cast<float>(m_cellMargin));
    // Without metrics the pitch is 0: one tile rather than a division by zero.
    const int32_t count = pitch > 0 ? available / pitch : 1;
    // A strip too narrow for a tile and its arrows still gets one, and a very wide one stops at
    // six.
    return std::clamp(count, 1, kMaxWindowedPageSize);
}

void VPFloatVideoPanel::updateLocations()
{
    // Vertical is asked first, so a list that is both vertical and floating gets the column layout
    // and not the row.
    if (isVerticalUserList())
        updateFullscreenSharingLocations();
    else if (isFloatingVideoMode())
        updateVideoLocationsFloatingMode();
    else
        updateVideoLocationsWindowedMode();
}

void VPFloatVideoPanel::updateVideoLocationsWindowedMode()
{
    auto layout = managers::layoutMgr();
    // The frame has to be set before bounds() is read below to centre the row.
    setFrame(layout ? layout->getThumbViewResizingRect(window()) : ui::Rect());
    readWindowedMetrics();
    m_cellRects.clear();

    const auto n = static_cast<float>(holderCount());
    const float arrowSpan = static_cast<float>(m_arrowWidth + m_arrowMargin);
    const float pitchWithoutMargin = m_cellWidth + 2.0f * static_cast<float>(m_cellPadding + m_cellBorder);
    // Arrows, margins and tiles are centred as one block. With the metrics given at
    // windowedPageSize and 3 tiles, total is 60 + 12 + 504 = 576, so in a width of 1000 x0 is 212
    // and the tiles start at 242, 416 and 590.
    const float total = 2.0f * arrowSpan + static_cast<float>(m_cellMargin) * (n - 1) + n * pitchWithoutMargin;
    const auto y0 = static_cast<int32_t>(std::roundf((static_cast<float>(bounds().height()) - m_cellHeight) * 0.5f));
    const float x0 = std::roundf((static_cast<float>(bounds().width()) - total) * 0.5f);
    const float arrowY = static_cast<float>(y0) + (m_cellHeight - static_cast<float>(m_arrowHeight)) * 0.5f;
    m_leftArrowRect = ui::Rect(x0, arrowY, m_arrowWidth, m_arrowHeight);

    float x = x0 + arrowSpan;
    for (int32_t i = 0; i < static_cast<int32_t>(n); ++i) {
        // The frame reaches 4 points past the video above and below. The 8 added to the width
        // equals the space reserved in the pitch when padding and border add up to 4.
        m_cellRects.emplace_back(x, y0 - 4, m_cellWidth + 8, m_cellHeight + 8);
        x += pitchWithoutMargin + static_cast<float>(m_cellMargin);
    }
    // The loop leaves one margin after the last tile; it is taken off again and replaced by the
    // arrow's margin. In the example x goes from 764 to 768, and the arrow ends at 788, which is
    // x0 + 576.
    x = x - static_cast<float>(m_cellMargin) + static_cast<float>(m_arrowMargin);
    m_rightArrowRect = ui::Rect(x, arrowY, m_arrowWidth, m_arrowHeight);
}

// Overwrites the fields that readWindowedMetrics fills, which is why the windowed layout reads
// them again. It also empties m_cellRects, so both callers can simply append.
void VPFloatVideoPanel::useFloatingCellMetrics()
{
    m_cellWidth = kFloatingCellWidth;
    m_cellHeight = kFloatingCellHeight;
    m_cellPadding = kFloatingCellPadding;
    m_cellBorder = 0;
    m_cellMargin = 0;
    m_cellRects.clear();
}

// Places the tiles in a row: three of them start at 0, 242 and 484, and the last ends at 728.
void VPFloatVideoPanel::updateVideoLocationsFloatingMode()
{
    useFloatingCellMetrics();
    const int32_t n = holderCount();
    for (int32_t i = 0; i < n; ++i)
        m_cellRects.emplace_back(kFloatingRowStep * i, 0, kFloatingTileWidth, kFloatingTileHeight);
}

void VPFloatVideoPanel::updateFullscreenSharingLocations()
{
    useFloatingCellMetrics();
    m_arrowWidth = 44;
    m_arrowHeight = 44;
    m_arrowMargin = 20;
    const int32_t n = holderCount();
    // The first tile goes to the high-y end and the rest follow downwards. In bounds 443 high,
    // three tiles get y 304, 167 and 30.
    double y = std::trunc(bounds().height()) - kFloatingTileHeight;
    for (int32_t i = 0; i < n; ++i) {
        m_cellRects.emplace_back(0, std::trunc(y), kFloatingTileWidth, kFloatingTileHeight);
        y -= kFloatingColumnStep;
    }
}

// Sizes the window to its tiles plus the bar. A vertical window keeps its upper edge: for a rect
// at y 100 with height 580 and three tiles, the height becomes 443 and y becomes 237, so both end
// at 680. With no places the rect comes back unchanged.
ui::Rect VPFloatVideoPanel::calcWindowSizeAccording2Contents(const ui::Rect& rect) const
{
    const int32_t n = holderCount();
    if (n == 0)
        return rect;
    if (isVerticalUserList()) {
        const double height = kFloatingColumnStep * n + kFloatingBarThickness;
        return { rect.origin.x, rect.origin.y + std::trunc(rect.height() - height), kFloatingTileWidth, height };
    }
    return { rect.origin.x, rect.origin.y, kFloatingRowStep * n + kFloatingBarThickness, kFloatingTileHeight };
}

ui::Size VPFloatVideoPanel::getPListViewSize(bool vertical) const
{
    const int32_t n = holderCount();
    if (n == 0)
        return {};
    // Gives the same length as calcWindowSizeAccording2Contents by another sum: for three tiles 38
    // + 720 = 758 in a row, as 242 * 3 + 32 does. A change to the steps or the bar has to be made
    // in both.
    const double along = 2.0 * (n + 1) + 30;
    return vertical ? ui::Size { kFloatingTileWidth, along + kFloatingCellHeight * n }
                    : ui::Size { along + kFloatingCellWidth * n, kFloatingTileHeight };
}

ui::Rect VPFloatVideoPanel::centeredRectFromRect(const ui::Rect& rect) const
{
    ui::Size size = getBaseViewSizeLarge();
    // One side too large is enough to fall back to the base size. That size is not checked again,
    // so in a smaller rect the offsets turn negative and the panel overhangs evenly.
    if (size.width > rect.width() || size.height > rect.height())
        size = getBaseViewSize();
    return { rect.origin.x + (rect.width() - size.width) / 2, rect.origin.y + (rect.height() - size.height) / 2,
             size.width, size.height };
}

void VPFloatVideoPanel::onFrameChanged(const ui::Rect& rect)
{
    const ui::Size oldSize = frame().size;
    setFrame(isFloatingVideoMode() ? centeredRectFromRect(rect) : rect);
    setNeedsDisplay(true);
    // Compares the panel's own size before and after, so a plain move or a rect that centres to
    // the same size does not lay the tiles out again.
    if (!(frame().size == oldSize))
        updateSubViews();
}

ui::Size VPFloatVideoPanel::getCurrentSingleVideoSize() const
{
    return m_videoViews.empty() ? ui::Size() : m_videoViews.front()->frame().size;
}

// The last tile in page order, because addNonExistingNewVideos stores the tiles in the order of
// their places.
ui::Rect VPFloatVideoPanel::getLastVideoRect() const
{
    return m_videoViews.empty() ? ui::Rect() : m_videoViews.back()->frame();
}
