#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Object.h"
#include "ui/AffineTransform.h"
#include "ui/Geometry.h"

namespace ui {

class BezierPath;
using BezierPathRef = std::shared_ptr<BezierPath>;

// A path of lines and cubic curves that draws itself in the current graphics
// context. Paths made from a rectangle, an oval or a rounded rectangle
// remember that shape, so that a drawing can be checked by what it drew.
class BezierPath final : public base::Object {
public:
    enum class ElementType { MoveTo, LineTo, CurveTo, ClosePath };
    struct Element {
        ElementType type;
        Point points[3]; // CurveTo: control 1, control 2, end; others: points[0]
    };
    enum class ShapeKind { Rect, Oval, RoundedRect };
    struct Shape {
        ShapeKind kind;
        Rect rect;
        double xRadius { 0 };
        double yRadius { 0 };
    };

    static BezierPathRef bezierPath();
    static BezierPathRef bezierPathWithRect(const Rect& rect);
    static BezierPathRef bezierPathWithOvalInRect(const Rect& rect);
    static BezierPathRef bezierPathWithRoundedRect(const Rect& rect, double xRadius, double yRadius);

    // Draw into the current context with its colours.
    static void fillRect(const Rect& rect);
    static void strokeRect(const Rect& rect);
    static void strokeLineFromPoint(Point from, Point to);
    static void clipRect(const Rect& rect);

    void moveToPoint(Point p);
    void lineToPoint(Point p);
    void curveToPoint(Point end, Point control1, Point control2);
    void closePath();
    void appendBezierPath(const BezierPath& other);
    void transformUsingAffineTransform(const AffineTransform& transform);

    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width) { m_lineWidth = width; }
    // How open ends of a stroke are drawn (the platform's values).
    enum class LineCapStyle { Butt = 0, Round = 1, Square = 2 };
    LineCapStyle lineCapStyle() const { return m_lineCapStyle; }
    void setLineCapStyle(LineCapStyle style) { m_lineCapStyle = style; }
    const std::vector<Element>& elements() const { return m_elements; }
    bool isEmpty() const { return m_elements.empty(); }
    // The box of all points, control points included.
    Rect bounds() const;
    // The shape the path was made from, while nothing else was added.
    const std::optional<Shape>& shape() const { return m_shape; }
    BezierPathRef copy() const;

    void fill() const;
    void stroke() const;
    // Intersects the current context's clip with the path.
    void addClip() const;

private:
    BezierPath() = default;
    void appendOval(const Rect& rect);
    void appendRoundedRect(const Rect& rect, double rx, double ry);

    std::vector<Element> m_elements;
    double m_lineWidth { 1 };
    LineCapStyle m_lineCapStyle { LineCapStyle::Butt };
    std::optional<Shape> m_shape;
};

} // namespace ui
