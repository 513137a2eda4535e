/*
 * Paints a flat text button by hand and sizes it to its title. One test, disabled or pressed,
 * decides both whether a ground is drawn and whether the title turns white.
 */
#include "chatlists/edit/VMEditMessageButton.h"

#include "VCommonUI/VMColor.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMEditMessageButton> VMEditMessageButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMEditMessageButton>(new VMEditMessageButton(frame));
}

VMEditMessageButton::VMEditMessageButton(const ui::Rect& frame)
    : ui::Button(frame)
{
    setBordered(false);
}

ui::Size VMEditMessageButton::fittingSize() const
{
    // Measured with the same font that drawRect uses, so the centred title keeps 12 points free on
    // each side.
    const ui::Size title = ui::TextMeasurer::shared()->sizeOfString(this->title(), font());
    return ui::Size(title.width + kHorizontalPadding, kHeight);
}

void VMEditMessageButton::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Disabled wins over pressed: the ground colour below asks only isEnabled(), so a highlighted
    // but disabled button is still grey.
    const bool filled = !isEnabled() || isHighlighted();
    if (filled) {
        context->setFillColor(isEnabled() ? NSColorRGBA(100, 160, 225, 1) : ui::Color::colorWithCalibratedWhite(0, 0.2));
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), kCornerRadius, kCornerRadius));
    }
    ui::TextDrawingAttributes centred { .font = font(), .alignment = ui::TextAlignment::Center, .centredVertically = true,
                                        .wraps = false };
    context->setFillColor(filled ? ui::Color::whiteColor() : NSColorRGB(85, 160, 210));
    context->drawText(title(), bounds(), centred.toDictionary());
}
