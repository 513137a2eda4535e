/*
 * Shows a borderless, transparent window whose background view paints a rounded box with an arrow
 * pointing at a given spot. The arrow point decides which edge carries the arrow; from that edge
 * follow the box's rectangle, the arrow's base and the room left for subviews. Arrow point and
 * height should thus be set before subviews are added, since their positions are not worked out
 * again. The window hides itself when it loses key status or the user cancels.
 */
#include "VCommonUI/VMBOPopupDlg.h"

#include <algorithm>

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/WindowConstants.h"

VMBOPopupDlg::BackgroundView::BackgroundView(const ui::Rect& frame)
    : ui::View(frame)
    , m_fillColor(ui::Color::whiteColor())
    , m_borderColor(ui::Color::colorWithDeviceRed(0.85, 0.85, 0.87, 1.0))
{
}

std::shared_ptr<VMBOPopupDlg::BackgroundView> VMBOPopupDlg::BackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<BackgroundView>(new BackgroundView(frame));
}

void VMBOPopupDlg::BackgroundView::setArrowPoint(ui::Point point)
{
    m_arrowPoint = point;
    setNeedsDisplay(true);
}

void VMBOPopupDlg::BackgroundView::setArrowHeight(double height)
{
    m_arrowHeight = height;
    setNeedsDisplay(true);
}

void VMBOPopupDlg::BackgroundView::setFillColor(ui::ColorRef color)
{
    m_fillColor = std::move(color);
    setNeedsDisplay(true);
}

void VMBOPopupDlg::BackgroundView::setBorderColor(ui::ColorRef color)
{
    m_borderColor = std::move(color);
    setNeedsDisplay(true);
}

// The sides are tested first, so a point in a corner counts as left or right. In bounds of 200 by
// 100, (0, 50) gives Left, (100, 0) Bottom and (100, 100) Top; a point exactly at mid-height falls
// to Top.
VMBOPopupDlg::BackgroundView::ArrowEdge VMBOPopupDlg::BackgroundView::arrowEdge() const
{
    const ui::Rect b = bounds();
    if (m_arrowPoint.x <= b.origin.x)
        return ArrowEdge::Left;
    if (m_arrowPoint.x >= b.maxX())
        return ArrowEdge::Right;
    return m_arrowPoint.y < b.midY() ? ArrowEdge::Bottom : ArrowEdge::Top;
}

// The bounds less a strip of m_arrowHeight on the arrow's edge. With a height of 10 and the arrow
// at the bottom of a view 100 high, the box starts at y 10 and is 90 high. For Top and Right the
// origin stays and just the size shrinks.
ui::Rect VMBOPopupDlg::BackgroundView::boxRect() const
{
    ui::Rect box = bounds();
    switch (arrowEdge()) {
    case ArrowEdge::Bottom:
        box.origin.y += m_arrowHeight;
        box.size.height -= m_arrowHeight;
        break;
    case ArrowEdge::Top:
        box.size.height -= m_arrowHeight;
        break;
    case ArrowEdge::Left:
        box.origin.x += m_arrowHeight;
        box.size.width -= m_arrowHeight;
        break;
    case ArrowEdge::Right:
        box.size.width -= m_arrowHeight;
        break;
    }
    return box;
}

void VMBOPopupDlg::BackgroundView::addSubviewBelowBorder(const ui::ViewRef& view)
{
    if (!view)
        return;
    // One point is kept free all round so that the subview does not cover the border.
    const ui::Rect inner = ui::rectInset(boxRect(), 1, 1);
    ui::Rect frame = view->frame();
    // Moves the view inside without resizing it: for an inner range of 1 to 99 and a width of 40,
    // x ends up between 1 and 59. The inner max keeps the upper limit from falling below the lower
    // one, which std::clamp does not allow; a view that is too large starts at the inner origin.
    frame.origin.x = std::clamp(frame.origin.x, inner.origin.x, std::max(inner.origin.x, inner.maxX() - frame.size.width));
    frame.origin.y = std::clamp(frame.origin.y, inner.origin.y, std::max(inner.origin.y, inner.maxY() - frame.size.height));
    view->setFrameOrigin(frame.origin);
    addSubview(view);
}

// The arrow's base lies on the box's edge, centred on the point's projection.
void VMBOPopupDlg::BackgroundView::addArrow(ui::BezierPath& arrow, const ui::Rect& box) const
{
    const double half = kArrowBaseWidth / 2;
    switch (arrowEdge()) {
    case ArrowEdge::Bottom:
    case ArrowEdge::Top: {
        const double edgeY = arrowEdge() == ArrowEdge::Bottom ? box.origin.y : box.maxY();
        arrow.moveToPoint(ui::Point(m_arrowPoint.x - half, edgeY));
        arrow.lineToPoint(m_arrowPoint);
        arrow.lineToPoint(ui::Point(m_arrowPoint.x + half, edgeY));
        break;
    }
    case ArrowEdge::Left:
    case ArrowEdge::Right: {
        const double edgeX = arrowEdge() == ArrowEdge::Left ? box.origin.x : box.maxX();
        arrow.moveToPoint(ui::Point(edgeX, m_arrowPoint.y - half));
        arrow.lineToPoint(m_arrowPoint);
        arrow.lineToPoint(ui::Point(edgeX, m_arrowPoint.y + half));
        break;
    }
    }
    arrow.closePath();
}

void VMBOPopupDlg::BackgroundView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = boxRect();
    auto path = ui::BezierPath::bezierPathWithRoundedRect(box, kCornerRadius, kCornerRadius);
    auto arrow = ui::BezierPath::bezierPath();
    addArrow(*arrow, box);
    // The box is painted before the arrow, so the arrow's fill and outline lie on top where they
    // meet. A null colour leaves out that step for both shapes.
    for (const auto& shape : { path, arrow }) {
        if (m_fillColor) {
            context->setFillColor(m_fillColor);
            context->fillPath(*shape);
        }
        if (m_borderColor) {
            context->setStrokeColor(m_borderColor);
            context->strokePath(*shape);
        }
    }
}

VMBOPopupDlg::VMBOPopupDlg(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
    , m_backgroundView(BackgroundView::create(ui::Rect(ui::Point(), contentRect.size)))
{
    // Without a clear, non-opaque window the area around the arrow and outside the rounded corners
    // would show as a solid rectangle.
    setOpaque(false);
    setBackgroundColor(ui::Color::clearColor());
    setHasShadow(true);
    setReleasedWhenClosed(false);
}

VMBOPopupDlgRef VMBOPopupDlg::create(const ui::Rect& contentRect)
{
    VMBOPopupDlgRef window(new VMBOPopupDlg(contentRect));
    window->installBackgroundView();
    return window;
}

void VMBOPopupDlg::installBackgroundView() { setContentView(m_backgroundView); }

void VMBOPopupDlg::setBackgroundView(std::shared_ptr<BackgroundView> view)
{
    // Null is ignored and the present view stays, so the window keeps a background.
    if (!view)
        return;
    m_backgroundView = std::move(view);
    installBackgroundView();
}

void VMBOPopupDlg::resignKeyWindow()
{
    ui::Window::resignKeyWindow();
    windowDidResignKey();
}

// The window is ordered out, not closed, so its owner can show it again.
void VMBOPopupDlg::windowDidResignKey() { orderOut(); }

void VMBOPopupDlg::cancelOperation() { orderOut(); }
