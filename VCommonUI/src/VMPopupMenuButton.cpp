/*
 * Adds a small menu triangle to a VMButton. The direction set on the button is kept as a number
 * and read again on each draw, when the base class paints first and the triangle follows on top.
 */
#include "VCommonUI/VMPopupMenuButton.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

// The triangle's size and its distance from the right edge.
constexpr double kPopupTriangleWidth = 8;
constexpr double kPopupTriangleHeight = 5;
constexpr double kPopupTriangleMargin = 6;

} // namespace

std::shared_ptr<VMPopupMenuButton> VMPopupMenuButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPopupMenuButton>(new VMPopupMenuButton(frame));
}

// 1 is up, 2 right, 3 down and 4 left; with another value the button draws no triangle.
void VMPopupMenuButton::setTriangleDirection(int direction)
{
    m_triangleDirection = direction;
    setNeedsDisplay(true);
}

void VMPopupMenuButton::drawRect(const ui::Rect& dirtyRect)
{
    VMButton::drawRect(dirtyRect);
    drawTriangle();
}

// A small dark triangle at the right end, pointing where the menu opens.
// Coordinates are flipped: y grows downwards.
void VMPopupMenuButton::drawTriangle()
{
    auto* context = ui::GraphicsContext::current();
    if (!context || m_triangleDirection < 1 || m_triangleDirection > 4)
        return;
    // A square box, centred vertically, so that one set of edges serves the four directions. In a
    // button 100 wide and 20 high its origin is (86, 6).
    const ui::Rect box(bounds().size.width - kPopupTriangleMargin - kPopupTriangleWidth,
                       (bounds().size.height - kPopupTriangleWidth) / 2, kPopupTriangleWidth, kPopupTriangleWidth);
    // Taken off two opposite sides of the box, (8 - 5) / 2 = 1.5 each, which leaves a triangle 8
    // along its base and 5 deep.
    const double inset = (kPopupTriangleWidth - kPopupTriangleHeight) / 2;
    const double left = box.origin.x, top = box.origin.y, right = left + box.size.width, bottom = top + box.size.height;
    const double midX = left + box.size.width / 2, midY = top + box.size.height / 2;
    auto path = ui::BezierPath::bezierPath();
    switch (m_triangleDirection) {
    case 1: // up
        path->moveToPoint({ left, bottom - inset });
        path->lineToPoint({ right, bottom - inset });
        path->lineToPoint({ midX, top + inset });
        break;
    case 2: // right
        path->moveToPoint({ left + inset, top });
        path->lineToPoint({ left + inset, bottom });
        path->lineToPoint({ right - inset, midY });
        break;
    case 3: // down
        path->moveToPoint({ left, top + inset });
        path->lineToPoint({ right, top + inset });
        path->lineToPoint({ midX, bottom - inset });
        break;
    // Only 4 gets here, as the check at the top has turned away values outside 1 to 4.
    default: // left
        path->moveToPoint({ right - inset, top });
        path->lineToPoint({ right - inset, bottom });
        path->lineToPoint({ left + inset, midY });
        break;
    }
    path->closePath();
    context->setFillColor(ui::Color::darkGrayColor());
    context->fillPath(*path);
}
