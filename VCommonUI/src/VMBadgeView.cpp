/*
 * Draws a short text centred in a rounded badge that is sized to its content on creation. create
 * stores the text and the look first and then sets the frame from fittingSize, which measures the
 * stored text; asking earlier would measure an empty one.
 */
#include "VCommonUI/VMBadgeView.h"

#include <algorithm>

#include "VCommonUI/VMStringAttributes.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

std::shared_ptr<VMBadgeView> VMBadgeView::create(const ui::AttributedString& text, ui::ColorRef bgColor,
                                                 ui::ColorRef borderColor, double borderWidth, double corner)
{
    auto badge = std::shared_ptr<VMBadgeView>(new VMBadgeView({}));
    badge->m_text = text;
    badge->m_bgColor = std::move(bgColor);
    badge->m_borderColor = std::move(borderColor);
    badge->m_borderWidth = borderWidth;
    badge->m_corner = corner;
    badge->setFrameSize(badge->fittingSize());
    return badge;
}

ui::Size VMBadgeView::fittingSize() const
{
    double textWidth = ui::TextMeasurer::shared()->sizeOfString(m_text).width;
    // The height is fixed and also serves as the least width, so a very short text does not make
    // the badge narrower than it is high.
    return ui::Size(std::max(kHeight, textWidth + 2 * kPadding), kHeight);
}

void VMBadgeView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto shape = ui::BezierPath::bezierPathWithRoundedRect(bounds(), m_corner, m_corner);
    if (m_bgColor) {
        context->setFillColor(m_bgColor);
        context->fillPath(*shape);
    }
    if (m_borderColor && m_borderWidth > 0) {
        shape->setLineWidth(m_borderWidth);
        context->setStrokeColor(m_borderColor);
        context->strokePath(*shape);
    }
    // The first character's attributes are applied to the whole text, so a mix of styles is not
    // kept.
    auto attributes = m_text.empty() ? ui::TextAttributes {} : m_text.attributesAtIndex(0);
    // A paragraph style has to exist before its alignment can be set.
    if (!attributes.paragraphStyle)
        attributes.paragraphStyle = ui::ParagraphStyle();
    attributes.paragraphStyle->setAlignment(ui::TextAlignment::Center);
    double lineHeight = ui::TextMeasurer::shared()->sizeOfString(m_text).height;
    ui::Rect textRect(0, (bounds().size.height - lineHeight) * 0.5, bounds().size.width, lineHeight);
    drawStringInRect(m_text.string(), textRect, &attributes);
}
