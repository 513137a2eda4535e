/*
 * Measures and draws a coloured strip holding up to two wrapped texts, one above the other.
 * textSize() is the shared base: sizeToFit() adds up its heights for the frame, and drawCentred()
 * places each text with it, so both work from the same wrapping. The setters do not resize the
 * view, so set the width, texts and fonts before calling sizeToFit().
 */
#include "breakout/list/VMBOLeavingWarningView.h"

#include <algorithm>

#include "VCommonUI/VMStringAttributes.h"
#include "ui/AttributedString.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kWarningTitleTop = 15;
constexpr double kWarningExtraHeight = 50;
constexpr double kWarningTextInset = 40;
constexpr double kWarningSquareStrip = 4;
constexpr double kWarningCornerRadius = 3;

ui::TextAttributes warningTextAttributes(const ui::ColorRef& color, const ui::FontRef& font)
{
    ui::TextAttributes attributes = stringAttributesWithColor(color, font, ui::TextAlignment::Natural);
    attributes.paragraphStyle->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    return attributes;
}

} // namespace

std::shared_ptr<VMBOLeavingWarningView> VMBOLeavingWarningView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMBOLeavingWarningView>(new VMBOLeavingWarningView(frame));
}

ui::Size VMBOLeavingWarningView::textSize(const std::string& text, const ui::ColorRef& color, const ui::FontRef& font) const
{
    const ui::AttributedString string(text, warningTextAttributes(color, font));
    // A view 300 points wide wraps its text at 260, and one narrower than 40 gets width 0 rather
    // than a negative one.
    const ui::Size container(std::max(0.0, frame().size.width - kWarningTextInset), ui::TextMeasurer::kUnbounded);
    return ui::TextMeasurer::shared()->usedSize(string, container, 0);
}

void VMBOLeavingWarningView::sizeToFit()
{
    // A 17-point title and a 34-point label give 15 + 50 + 17 + 34 = 116; an empty text adds
    // nothing.
    double height = kWarningTitleTop + kWarningExtraHeight;
    if (!m_title.empty())
        height += textSize(m_title, m_titleColor, m_font).height;
    if (!m_label.empty())
        height += textSize(m_label, m_labelColor, m_labelfont).height;
    setFrameSize(ui::Size(frame().size.width, height));
}

void VMBOLeavingWarningView::drawCentred(const std::string& text, const ui::ColorRef& color, const ui::FontRef& font, double y) const
{
    const ui::Size used = textSize(text, color, font);
    const ui::TextAttributes attributes = warningTextAttributes(color, font);
    // The box as a whole is centred; wrapped lines inside it keep the natural alignment.
    drawStringInRect(text, ui::Rect((bounds().size.width - used.width) / 2, y, used.width, used.height), &attributes);
}

void VMBOLeavingWarningView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = bounds();
    if (m_backgroundColor) {
        // The strip squares the corners on the underlined side.
        const double stripY = m_isUpsideDown ? 0 : box.size.height - kWarningSquareStrip;
        context->setFillColor(m_backgroundColor);
        context->fillRect(ui::Rect(0, stripY, box.size.width, kWarningSquareStrip));
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(box, kWarningCornerRadius, kWarningCornerRadius));
    }
    // Drawn after the background, which would otherwise cover it.
    if (m_underLineColor) {
        context->setFillColor(m_underLineColor);
        context->fillRect(ui::Rect(0, m_isUpsideDown ? 0 : box.size.height - 1, box.size.width, 1));
    }
    double titleHeight = 0;
    if (!m_title.empty()) {
        titleHeight = textSize(m_title, m_titleColor, m_font).height;
        drawCentred(m_title, m_titleColor, m_font, kWarningTitleTop);
    }
    // The title starts at 15, so the label begins 2 points below its end: a 17-point title ends at
    // 32 and the label starts at 34. Without a title it starts at 0.
    if (!m_label.empty())
        drawCentred(m_label, m_labelColor, m_labelfont, m_title.empty() ? 0 : titleHeight + 17);
}
