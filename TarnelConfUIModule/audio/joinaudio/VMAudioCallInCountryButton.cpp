/*
 * Replaces the button's usual drawing with the background, the flag image if there is one, and an
 * arrow built from the current bounds, so it follows a resize.
 */
#include "audio/joinaudio/VMAudioCallInCountryButton.h"

#include <cmath>

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMAudioCallInCountryButton> VMAudioCallInCountryButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAudioCallInCountryButton>(new VMAudioCallInCountryButton(frame));
}

void VMAudioCallInCountryButton::drawRect(const ui::Rect&)
{
    drawBackground();
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    if (auto flag = image()) {
        const ui::Size size = flag->size();
        // Rounded up to a whole point: a flag 15 high in a button 28 high goes to 7, not 6.5.
        const ui::Rect place(10, static_cast<float>(std::ceil((height - size.height) / 2)), size.width, size.height);
        context->drawImage(flag, place, {}, 1, ui::CompositingOperation::SourceOver, true);
    }
    auto arrow = ui::BezierPath::bezierPath();
    // In a button 100 by 28 the corners are (80, 11), (90, 11) and (85, 17).
    arrow->moveToPoint({ width - 20, (height - 6) / 2 });
    arrow->lineToPoint({ width - 10, (height - 6) / 2 });
    arrow->lineToPoint({ width - 15, (height + 6) / 2 });
    arrow->closePath();
    context->setFillColor(ui::Color::blackColor());
    context->fillPath(*arrow);
}
