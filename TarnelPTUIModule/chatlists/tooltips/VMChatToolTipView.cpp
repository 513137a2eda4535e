/*
 * Draws a one-line tooltip whose arrow can point away from the middle. The owner sets the text and
 * the arrow's tip, then asks for a redraw; drawRect reads both along with the current bounds. The
 * size isn't adapted to the text here, so the owner must set a fitting frame.
 */
#include "chatlists/tooltips/VMChatToolTipView.h"

#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

ui::ColorRef chatToolTipBoxColor()
{
    return ui::Color::colorWithCalibratedRed(57.0 / 255, 57.0 / 255, 77.0 / 255, 1.0);
}

} // namespace

std::shared_ptr<VMChatToolTipView> VMChatToolTipView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatToolTipView>(new VMChatToolTipView(frame));
}

// In a view 100 wide, a tip at 50 gives 47, a tip at 5 gives 6 and a tip at 98 gives 88. The tip
// itself isn't moved, so near a side the arrow leans instead of cutting into the rounded corner.
double VMChatToolTipView::arrowBaseStart() const
{
    const double width = bounds().size.width;
    if (m_angleLocation - kArrowHalfWidth < kArrowMargin)
        return kArrowMargin;
    if (m_angleLocation + kArrowHalfWidth > width - kArrowMargin)
        return width - kArrowMargin - 2 * kArrowHalfWidth;
    return m_angleLocation - kArrowHalfWidth;
}

void VMChatToolTipView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box { 0, kArrowBase, bounds().size.width, bounds().size.height - kArrowBase };
    context->setFillColor(ui::Color::clearColor());
    context->fillRect(bounds());
    context->setFillColor(chatToolTipBoxColor());
    ui::BezierPath::bezierPathWithRoundedRect(box, kCornerRadius, kCornerRadius)->fill();
    const double base = arrowBaseStart();
    auto arrow = ui::BezierPath::bezierPath();
    arrow->moveToPoint({ m_angleLocation, 0 });
    arrow->lineToPoint({ base, kArrowBase });
    arrow->lineToPoint({ base + 2 * kArrowHalfWidth, kArrowBase });
    arrow->closePath();
    arrow->fill();
    if (m_string.empty())
        return;
    const ui::FontRef font = ui::Font::systemFontOfSize(kFontSize);
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(m_string, font);
    // With a view 22 high the box is 18 high, so a text 14 high starts at y 6.
    const ui::Rect text { box.origin.x + (box.size.width - size.width) / 2, box.origin.y + (box.size.height - size.height) / 2,
                          size.width, size.height };
    const ui::TextAttributes attributes = stringAttributesWithColor(ui::Color::whiteColor(), font, ui::TextAlignment::Center);
    drawStringInRect(m_string, text, &attributes);
}
