#pragma once

#include <cmath>

// Points, sizes and rectangles as the window system measures them: double
// precision, origin at the lower left, y growing upwards.
namespace ui {

// Point and Size spell their constructors out so that Point(x, y) and
// Size(w, h) read the same under every compiler of the language level.
struct Point {
    double x { 0 };
    double y { 0 };

    constexpr Point() = default;
    constexpr Point(double px, double py)
        : x(px)
        , y(py)
    {
    }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width { 0 };
    double height { 0 };

    constexpr Size() = default;
    constexpr Size(double w, double h)
        : width(w)
        , height(h)
    {
    }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(double x, double y, double width, double height)
        : origin { x, y }
        , size { width, height }
    {
    }
    Rect(Point o, Size s)
        : origin(o)
        , size(s)
    {
    }

    double minX() const { return size.width < 0 ? origin.x + size.width : origin.x; }
    double minY() const { return size.height < 0 ? origin.y + size.height : origin.y; }
    double maxX() const { return size.width < 0 ? origin.x : origin.x + size.width; }
    double maxY() const { return size.height < 0 ? origin.y : origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return std::fabs(size.width); }
    double height() const { return std::fabs(size.height); }
    bool isEmpty() const { return !(size.width > 0 && size.height > 0); }

    bool operator==(const Rect&) const = default;
};

struct EdgeInsets {
    double top { 0 };
    double left { 0 };
    double bottom { 0 };
    double right { 0 };
    bool operator==(const EdgeInsets&) const = default;
};

inline const Rect kZeroRect {};

// The platform's rectangle functions.
Rect rectInset(const Rect& r, double dx, double dy);
Rect rectOffset(const Rect& r, double dx, double dy);
Rect rectIntersection(const Rect& a, const Rect& b); // the zero rect when they do not meet
Rect rectUnion(const Rect& a, const Rect& b);         // an empty rect does not count
bool rectContainsPoint(const Rect& r, Point p);       // min edges in, max edges out
bool rectContainsRect(const Rect& outer, const Rect& inner);
bool rectIntersects(const Rect& a, const Rect& b);
Rect rectIntegral(const Rect& r);                     // smallest integral rect holding r
Rect rectInsetByEdges(const Rect& r, const EdgeInsets& insets);

} // namespace ui
