/*
 * Runs the breakout dialogs' waiting animation on eight tiles stacked in pairs, a big and a small
 * one at each of four places. A repeating timer advances the state, and the state decides which
 * tile of each pair is hidden, so nothing is moved or resized. Entering a window starts the timer;
 * leaving it or destroying the view stops it.
 */
#include "mainwindow/breakout/VMBOF4AnimationView.h"

#include "mainwindow/breakout/VMBOColors.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr double kBOTileRadius = 3;
// Big tiles 33 x 27 and small ones 31 x 25, clockwise from the top left; the
// small tiles share the outer corners of the big ones.
constexpr ui::Point kBigTileOrigins[4] = { { 0, 0 }, { 36, 0 }, { 36, 30 }, { 0, 30 } };
// Both sets must end at the same outer edges, 69 x 57: across, 36 + 33 = 38 + 31 = 69; down, 30 +
// 27 = 32 + 25 = 57. A change to a tile size needs its origins changed too.
constexpr ui::Point kSmallTileOrigins[4] = { { 0, 0 }, { 38, 0 }, { 38, 32 }, { 0, 32 } };
constexpr ui::Size kBigTileSize { 33, 27 };
constexpr ui::Size kSmallTileSize { 31, 25 };

// The halves that square off every corner but the rounded one (top down).
std::array<ui::Rect, 2> squaringRects(const ui::Rect& b, int32_t roundedCorner)
{
    const double halfW = b.size.width / 2;
    const double halfH = b.size.height / 2;
    const ui::Rect left(b.origin.x, b.origin.y, halfW, b.size.height);
    const ui::Rect right(b.origin.x + halfW, b.origin.y, halfW, b.size.height);
    const ui::Rect top(b.origin.x, b.origin.y, b.size.width, halfH);
    const ui::Rect bottom(b.origin.x, b.origin.y + halfH, b.size.width, halfH);
    // The two halves cover three quarters of the tile and leave out the one with the rounded
    // corner. For a 33 x 27 tile with corner 0, right starts at x 16.5 and bottom at y 13.5, so
    // only the top left 16.5 x 13.5 keeps its curve. Values other than 1 to 3 count as 0.
    switch (roundedCorner) {
    case 1:
        return { left, bottom };
    case 2:
        return { left, top };
    case 3:
        return { right, top };
    default:
        return { right, bottom };
    }
}

} // namespace

std::shared_ptr<VMBOFlatView> VMBOFlatView::create(const ui::Rect& frame, int32_t state, ui::ColorRef color)
{
    std::shared_ptr<VMBOFlatView> tile(new VMBOFlatView(frame));
    tile->m_state = state;
    tile->m_color = std::move(color);
    return tile;
}

void VMBOFlatView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context || !m_color)
        return;
    auto shape = ui::BezierPath::bezierPathWithRoundedRect(bounds(), kBOTileRadius, kBOTileRadius);
    for (const ui::Rect& square : squaringRects(bounds(), m_state))
        shape->appendBezierPath(*ui::BezierPath::bezierPathWithRect(square));
    context->setFillColor(m_color);
    context->fillPath(*shape);
}

std::shared_ptr<VMBOF4AnimationView> VMBOF4AnimationView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMBOF4AnimationView> view(new VMBOF4AnimationView(frame));
    view->buildTiles();
    return view;
}

// The timer's callback holds a bare pointer to this view, so it must not outlive it.
VMBOF4AnimationView::~VMBOF4AnimationView() { stopVMBOAnimation(); }

void VMBOF4AnimationView::buildTiles()
{
    for (int32_t i = 0; i < 4; ++i) {
        m_big[i] = VMBOFlatView::create(ui::Rect(kBigTileOrigins[i], kBigTileSize), i, bo_colors::bigTile());
        m_small[i] = VMBOFlatView::create(ui::Rect(kSmallTileOrigins[i], kSmallTileSize), i, bo_colors::smallTile());
        addSubview(m_big[i]);
        addSubview(m_small[i]);
    }
    // Sets the first picture, since the timer's first step comes only after a full interval.
    showTiles();
}

void VMBOF4AnimationView::viewDidMoveToWindow()
{
    // Runs on entering and on leaving a window; after leaving, window() is null.
    if (window())
        startVMBOAnimation();
    else
        stopVMBOAnimation();
}

void VMBOF4AnimationView::startVMBOAnimation()
{
    // Cancels a running timer first; with two of them the tiles would step twice per interval.
    // m_state is kept, so a restart goes on from the tile where it stopped.
    stopVMBOAnimation();
    m_animation.timer(kStepInterval, true, [this](base::Timer&) { step(); });
}

void VMBOF4AnimationView::stopVMBOAnimation() { m_animation.cancelAll(); }

void VMBOF4AnimationView::step()
{
    // Wraps from 3 to 0, which keeps the state a valid tile index.
    m_state = (m_state + 1) % 4;
    showTiles();
    setNeedsDisplay(true);
}

void VMBOF4AnimationView::showTiles()
{
    for (int32_t i = 0; i < 4; ++i) {
        m_small[i]->setHidden(i != m_state);
        m_big[i]->setHidden(i == m_state);
    }
}
