/*
 * Builds vector paths as a list of moves, lines, cubic curves and closes, and hands them to the
 * current graphics context to fill, stroke or clip. Beside that list, m_shape records that the
 * whole path is one plain rectangle, oval or rounded rectangle. Calls that add or transform
 * elements clear the record, so the factories set it only once the outline is finished. The
 * drawing and clipping calls do nothing when there is no current context.
 */
#include "ui/BezierPath.h"

#include <algorithm>

#include "ui/GraphicsContext.h"

namespace ui {

namespace {

// The control-point distance that makes a cubic curve a quarter ellipse.
constexpr double kKappa = 0.5522847498;

} // namespace

BezierPathRef BezierPath::bezierPath() { return BezierPathRef(new BezierPath()); }

BezierPathRef BezierPath::bezierPathWithRect(const Rect& r)
{
    auto path = bezierPath();
    path->moveToPoint({ r.minX(), r.minY() });
    path->lineToPoint({ r.maxX(), r.minY() });
    path->lineToPoint({ r.maxX(), r.maxY() });
    path->lineToPoint({ r.minX(), r.maxY() });
    path->closePath();
    path->m_shape = Shape { ShapeKind::Rect, r };
    return path;
}

BezierPathRef BezierPath::bezierPathWithOvalInRect(const Rect& r)
{
    auto path = bezierPath();
    path->appendOval(r);
    path->m_shape = Shape { ShapeKind::Oval, r };
    return path;
}

BezierPathRef BezierPath::bezierPathWithRoundedRect(const Rect& r, double xRadius, double yRadius)
{
    // As the platform: the radii are held to half the sides.
    double rx = std::clamp(xRadius, 0.0, r.width() / 2);
    // Each radius is held on its own: 15 and 15 in a 100 by 20 rectangle become rx 15 and ry 10,
    // which leaves no straight part on the short sides.
    double ry = std::clamp(yRadius, 0.0, r.height() / 2);
    // A corner needs both radii. If either is zero the result is a plain rectangle, and is
    // recorded as one.
    if (rx <= 0 || ry <= 0)
        return bezierPathWithRect(r);
    auto path = bezierPath();
    path->appendRoundedRect(r, rx, ry);
    path->m_shape = Shape { ShapeKind::RoundedRect, r, rx, ry };
    return path;
}

// Joins four quarter ellipses, starting at the right end and going towards maxY. For a rectangle
// at the origin, 100 by 50, the first runs from (100, 25) to (50, 50) with control points near
// (100, 38.8) and (77.6, 50).
void BezierPath::appendOval(const Rect& r)
{
    double cx = r.midX(), cy = r.midY(), rx = r.width() / 2, ry = r.height() / 2;
    double kx = rx * kKappa, ky = ry * kKappa;
    moveToPoint({ cx + rx, cy });
    curveToPoint({ cx, cy + ry }, { cx + rx, cy + ky }, { cx + kx, cy + ry });
    curveToPoint({ cx - rx, cy }, { cx - kx, cy + ry }, { cx - rx, cy + ky });
    curveToPoint({ cx, cy - ry }, { cx - rx, cy - ky }, { cx - kx, cy - ry });
    curveToPoint({ cx + rx, cy }, { cx + kx, cy - ry }, { cx + rx, cy - ky });
    closePath();
}

// Expects radii no larger than half the sides, as bezierPathWithRoundedRect() passes them; larger
// ones would make the straight edges run backwards.
void BezierPath::appendRoundedRect(const Rect& r, double rx, double ry)
{
    double kx = rx * kKappa, ky = ry * kKappa;
    double x0 = r.minX(), x1 = r.maxX(), y0 = r.minY(), y1 = r.maxY();
    moveToPoint({ x0 + rx, y0 });
    lineToPoint({ x1 - rx, y0 });
    // With a 100 by 50 rectangle at the origin and radii of 10, this goes from (90, 0) to (100,
    // 10) with control points near (95.5, 0) and (100, 4.5).
    curveToPoint({ x1, y0 + ry }, { x1 - rx + kx, y0 }, { x1, y0 + ry - ky });
    lineToPoint({ x1, y1 - ry });
    curveToPoint({ x1 - rx, y1 }, { x1, y1 - ry + ky }, { x1 - rx + kx, y1 });
    lineToPoint({ x0 + rx, y1 });
    curveToPoint({ x0, y1 - ry }, { x0 + rx - kx, y1 }, { x0, y1 - ry + ky });
    lineToPoint({ x0, y0 + ry });
    curveToPoint({ x0 + rx, y0 }, { x0, y0 + ry - ky }, { x0 + rx - kx, y0 });
    closePath();
}

void BezierPath::fillRect(const Rect& rect)
{
    if (auto* context = GraphicsContext::current())
        context->fillRect(rect);
}

void BezierPath::strokeRect(const Rect& rect)
{
    if (auto* context = GraphicsContext::current())
        context->strokeRect(rect);
}

void BezierPath::strokeLineFromPoint(Point from, Point to)
{
    auto path = bezierPath();
    path->moveToPoint(from);
    path->lineToPoint(to);
    path->stroke();
}

void BezierPath::clipRect(const Rect& rect)
{
    if (auto* context = GraphicsContext::current())
        context->clipToRect(rect);
}

void BezierPath::moveToPoint(Point p)
{
    m_elements.push_back({ ElementType::MoveTo, { p } });
    m_shape.reset();
}

void BezierPath::lineToPoint(Point p)
{
    m_elements.push_back({ ElementType::LineTo, { p } });
    m_shape.reset();
}

// The end point comes first in the arguments but is stored last, after both control points, so
// elements keep their points in drawing order.
void BezierPath::curveToPoint(Point end, Point control1, Point control2)
{
    m_elements.push_back({ ElementType::CurveTo, { control1, control2, end } });
    m_shape.reset();
}

void BezierPath::closePath()
{
    m_elements.push_back({ ElementType::ClosePath, {} });
    m_shape.reset();
}

void BezierPath::appendBezierPath(const BezierPath& other)
{
    m_elements.insert(m_elements.end(), other.m_elements.begin(), other.m_elements.end());
    m_shape.reset();
}

void BezierPath::transformUsingAffineTransform(const AffineTransform& transform)
{
    // Moving the control points is enough: an affine map of a cubic curve is the curve of the
    // mapped points.
    for (auto& element : m_elements)
        for (auto& point : element.points)
            point = transform.transformPoint(point);
    // A rotated or skewed rectangle no longer matches the stored Rect, so the record is dropped
    // for every transform, even a plain shift.
    m_shape.reset();
}

// The box around all end and control points, which can be larger than the drawn curve. A curve
// from (0, 0) to (10, 0) with controls (0, 8) and (10, 8) only rises to 6, but the height here is
// 8.
Rect BezierPath::bounds() const
{
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& element : m_elements) {
        // Only the points that the element's type uses are counted; a close has none.
        int count = element.type == ElementType::CurveTo ? 3 : element.type == ElementType::ClosePath ? 0 : 1;
        for (int i = 0; i < count; ++i) {
            Point p = element.points[i];
            minX = any ? std::min(minX, p.x) : p.x;
            minY = any ? std::min(minY, p.y) : p.y;
            maxX = any ? std::max(maxX, p.x) : p.x;
            maxY = any ? std::max(maxY, p.y) : p.y;
            // The first point sets all four limits, so a path far from the origin does not get (0,
            // 0) included in its box.
            any = true;
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

BezierPathRef BezierPath::copy() const
{
    auto path = bezierPath();
    path->m_elements = m_elements;
    path->m_lineWidth = m_lineWidth;
    path->m_lineCapStyle = m_lineCapStyle;
    // The elements were assigned directly, not through the building calls, so the copy can keep
    // the record.
    path->m_shape = m_shape;
    return path;
}

void BezierPath::fill() const
{
    if (auto* context = GraphicsContext::current())
        context->fillPath(*this);
}

void BezierPath::stroke() const
{
    if (auto* context = GraphicsContext::current())
        context->strokePath(*this);
}

void BezierPath::addClip() const
{
    if (auto* context = GraphicsContext::current())
        context->clipToPath(*this);
}

} // namespace ui
