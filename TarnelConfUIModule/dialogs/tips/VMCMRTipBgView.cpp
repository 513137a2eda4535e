/*
 * Draws a half-transparent black rounded box with a white rim, filling its bounds at each redraw.
 * The outline is also available as a path aligned to whole points. Drawing and path share one
 * corner radius, so the two shapes stay alike.
 */
#include "dialogs/tips/VMCMRTipBgView.h"

#include <cmath>

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {
constexpr double kCMRTipRadius = 8;
} // namespace

std::shared_ptr<VMCMRTipBgView> VMCMRTipBgView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMCMRTipBgView>(new VMCMRTipBgView(frame));
}

void VMCMRTipBgView::drawRect(const ui::Rect&)
{
    // There is a context only while drawing is under way; without one there is nothing to paint
    // on.
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedWhite(0, 0.5));
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), kCMRTipRadius, kCMRTipRadius));
    // A stroke is centred on its path, so the 3-point rim on a path 1 point in reaches 2.5 points
    // inside the bounds.
    const ui::Rect inset(bounds().origin.x + 1, bounds().origin.y + 1, bounds().size.width - 2, bounds().size.height - 2);
    auto rim = ui::BezierPath::bezierPathWithRoundedRect(inset, kCMRTipRadius, kCMRTipRadius);
    rim->setLineWidth(3);
    context->setStrokeColor(ui::Color::whiteColor());
    context->strokePath(*rim);
}

ui::BezierPathRef VMCMRTipBgView::getBackgroundPath() const
{
    const ui::Rect box = bounds();
    // Rounding goes inwards, so the path never leaves the bounds: x 0.4 with width 10.3 runs from
    // 1 to 10, 9 wide.
    const double left = std::ceil(box.origin.x);
    const double bottom = std::ceil(box.origin.y);
    const double right = std::floor(box.origin.x + box.size.width);
    const double top = std::floor(box.origin.y + box.size.height);
    return ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(left, bottom, right - left, top - bottom), kCMRTipRadius,
                                                      kCMRTipRadius);
}
