/*
 * Draws a horizontal usage bar: drawRect paints a white rounded track over the bounds, then lays
 * the filled part on top. Width and colour are worked out from the stored ratio and flag at
 * drawing time by fillWidth and fillColor. A partly filled bar takes its shape from
 * getLeftPathInRect, a full one reuses the rounded shape of the track.
 */
#include "settings/record/VPSettingCMRVolumeIndicator.h"

#include <cmath>

#include "ui/GraphicsContext.h"

namespace {

constexpr double kCornerRadius = 4;
// How far the control points of a quarter circle sit from its ends.
constexpr double kQuarterArc = 0.5522847498 * kCornerRadius;

ui::ColorRef srgb(double red, double green, double blue)
{
    return ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1);
}

} // namespace

std::shared_ptr<VPSettingCMRVolumeIndicator> VPSettingCMRVolumeIndicator::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPSettingCMRVolumeIndicator>(new VPSettingCMRVolumeIndicator(frame));
}

ui::ColorRef VPSettingCMRVolumeIndicator::fillColor() const
{
    // The flag wins over the ratio, so a full bar stays grey too.
    if (m_singleColor)
        return srgb(220, 220, 220);
    if (m_ratio <= 0.8f)
        return srgb(116, 194, 120);
    if (m_ratio < 1)
        return srgb(255, 223, 114);
    return srgb(250, 59, 59);
}

double VPSettingCMRVolumeIndicator::fillWidth() const
{
    // A ratio this small gives no fill at all; above it, rounding up keeps a sliver visible: 0.001
    // of a bar 200 wide is 0.2 and becomes 1.
    if (m_ratio <= 0.0001f)
        return 0;
    return std::ceil(static_cast<double>(std::ceil(m_ratio * static_cast<float>(bounds().size.width))));
}

// The path runs left along the bottom, up, and back along the top; closePath adds the straight
// right edge.
ui::BezierPathRef VPSettingCMRVolumeIndicator::getLeftPathInRect(const ui::Rect& rect)
{
    const double right = std::ceil(rect.origin.x + rect.size.width);
    const double bottom = std::ceil(rect.origin.y);
    const double top = std::ceil(rect.origin.y + rect.size.height);
    const double left = std::ceil(rect.origin.x);
    const double r = kCornerRadius;
    ui::BezierPathRef path = ui::BezierPath::bezierPath();
    path->moveToPoint(ui::Point(right, bottom));
    path->lineToPoint(ui::Point(left + r, bottom));
    path->curveToPoint(ui::Point(left, bottom + r), ui::Point(left + r - kQuarterArc, bottom),
                       ui::Point(left, bottom + r - kQuarterArc));
    path->lineToPoint(ui::Point(left, top - r));
    path->curveToPoint(ui::Point(left + r, top), ui::Point(left, top - r + kQuarterArc),
                       ui::Point(left + r - kQuarterArc, top));
    path->lineToPoint(ui::Point(right, top));
    path->closePath();
    return path;
}

void VPSettingCMRVolumeIndicator::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    context->setFillColor(ui::Color::whiteColor());
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(b, kCornerRadius, kCornerRadius));
    const double width = fillWidth();
    if (width <= 0)
        return;
    // From 1 on the whole bounds are used instead of the width, since 1.2 of 200 would give 240
    // and run past the track.
    ui::BezierPathRef shape = m_ratio >= 1
        ? ui::BezierPath::bezierPathWithRoundedRect(b, kCornerRadius, kCornerRadius)
        : getLeftPathInRect(ui::Rect(b.origin.x, b.origin.y, width, b.size.height));
    context->setFillColor(fillColor());
    context->fillPath(*shape);
}
