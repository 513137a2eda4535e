/*
 * Paints a small borderless button in layers: a white ground, a rounded box, then a chevron on
 * top. The highlighted state picks the box and chevron colours together, and the shapes are
 * rebuilt from the bounds at each paint.
 */
#include "chatview/hover/VMChatMoreButton.h"

#include <cmath>

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

VMChatMoreButton::VMChatMoreButton(const ui::Rect& frame)
    : ui::Button(frame)
{
    setTitle({});
    setBordered(false);
}

VMChatMoreButtonRef VMChatMoreButton::create(const ui::Rect& frame)
{
    return VMChatMoreButtonRef(new VMChatMoreButton(frame));
}

namespace {

ui::ColorRef srgbGrey(double white) { return ui::Color::colorWithSRGBRed(white, white, white, 1); }

// A "v" about 8 points wide around the centre, pointing down (y up).
ui::BezierPathRef chevronPath(const ui::Size& size)
{
    const double cx = size.width / 2;
    // Rounding up keeps the centre on a whole y when the height is odd. For 18 x 16 the centre is
    // (9, 8), the arms reach x = 5 and x = 13, and the tip is at (9, 5.5).
    const double cy = std::ceil(size.height / 2);
    auto path = ui::BezierPath::bezierPath();
    path->moveToPoint({ cx, cy });
    path->lineToPoint({ cx - 3, cy + 2 });
    path->lineToPoint({ cx - 4, cy + 1 });
    path->lineToPoint({ cx, cy - 2.5 });
    path->lineToPoint({ cx + 4, cy + 1 });
    path->lineToPoint({ cx + 3, cy + 2 });
    path->closePath();
    return path;
}

} // namespace

void VMChatMoreButton::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = bounds();
    context->setFillColor(ui::Color::whiteColor());
    // The whole box is filled first, so the corners outside the rounded shape are white.
    context->fillRect(box);

    ui::ColorRef chevron;
    if (isHighlighted()) {
        chevron = ui::Color::whiteColor();
        context->setFillColor(srgbGrey(1.0 / 3));
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(box, 3, 3));
    } else {
        chevron = srgbGrey(180.0 / 255);
        // Inset by one point on each side because a stroke is centred on its path and would
        // otherwise be cut off at the bounds.
        const ui::Rect inner(box.origin.x + 1, box.origin.y + 1, box.size.width - 2, box.size.height - 2);
        auto frame = ui::BezierPath::bezierPathWithRoundedRect(inner, 3, 3);
        context->setFillColor(srgbGrey(250.0 / 255));
        context->fillPath(*frame);
        context->setStrokeColor(chevron);
        context->strokePath(*frame);
    }
    context->setFillColor(chevron);
    context->fillPath(*chevronPath(box.size));
}
