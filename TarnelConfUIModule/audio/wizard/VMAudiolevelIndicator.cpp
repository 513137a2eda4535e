#include "audio/wizard/VMAudiolevelIndicator.h"

#include <cmath>

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMAudiolevelIndicator> VMAudiolevelIndicator::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAudiolevelIndicator>(new VMAudiolevelIndicator(frame));
}

int VMAudiolevelIndicator::litSegments() const { return static_cast<int>(std::floor(doubleValue() * 3 * 0.5)); }

// Segment i (from 1) at (i - 1) times twice the segment width, so that a gap
// as wide as a segment separates them.
void VMAudiolevelIndicator::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect area = bounds();
    const double width = std::floor(area.size.width / 29);
    const int lit = litSegments();
    for (int i = 1; i <= kSegments; ++i) {
        const ui::Rect segment((i - 1) * 2 * width, area.origin.y, width, area.size.height);
        context->setFillColor(ui::Color::colorWithSRGBRed(118 / 255.0, 118 / 255.0, 138 / 255.0, i <= lit ? 1.0 : 0.25));
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(segment, 5, 5));
    }
}
