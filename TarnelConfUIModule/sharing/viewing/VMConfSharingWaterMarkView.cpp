/*
 * Draws the watermark string once, slanted and centred in the view, as faint white letters under a
 * faint black outline. The string is measured at a large trial size, the ratio of the view to the
 * turned text sets the real font size, and a second measurement places the text. Nothing is kept
 * between draws, so a resized view gets a fresh fit each time.
 */
#include "sharing/VMConfSharingWaterMarkView.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMStringAttributes.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kWaterMarkAngle = 0.5235987666666667; // 30 degrees, anticlockwise in a view that is not flipped
constexpr double kWaterMarkStrokeWidth = 2.0;
constexpr double kWaterMarkStartFontSize = 120;
constexpr double kWaterMarkMinFontSize = 24;

struct WaterMarkStyle {
    ui::TextAttributes fill;
    ui::ColorRef strokeColor;

    explicit WaterMarkStyle(double fontSize)
        : strokeColor(ui::Color::colorWithDeviceRed(0, 0, 0, 0.03))
    {
        fill.font = ui::Font::boldSystemFontOfSize(fontSize);
        if (!fill.font)
            fill.font = ui::Font::boldSystemFontOfSize(64);
        fill.foregroundColor = ui::Color::colorWithDeviceRed(1, 1, 1, 0.03);
        ui::ParagraphStyle paragraph;
        paragraph.setAlignment(ui::TextAlignment::Natural);
        paragraph.setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
        fill.paragraphStyle = paragraph;
    }
    ui::Size measure(const std::string& text) const { return ui::TextMeasurer::shared()->sizeOfString(ui::AttributedString(text, fill)); }
};

// The font size that lets the rotated text fit the view: 100 x the smaller
// of the two ratios, truncated, never below 24.
double fittingFontSize(ui::Size text, ui::Size view)
{
    // Turned by 30 degrees, a box spans width x cos 30 + height x sin 30 across. The 0.9 is a
    // little above cos 30 (0.866), so the estimate errs on the large side. The caller passes only
    // sizes above 0.1, which keeps the divisors from zero.
    const float rx = static_cast<float>(view.width / (0.9 * text.width + 0.5 * text.height));
    const float ry = static_cast<float>(view.height / (0.9 * text.height + 0.5 * text.width));
    // The text was measured at 120 points but the ratio is multiplied by 100, which leaves about a
    // sixth spare. Text of 1000 by 140 in a view of 800 by 600 gives 0.82 and 0.96, hence 82
    // points.
    return std::max(kWaterMarkMinFontSize, std::trunc(100.0 * std::min(rx, ry)));
}

ui::AffineTransform rotationByRadians(double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return { c, s, -s, c, 0, 0 };
}

void drawFilledThenOutlined(ui::GraphicsContext& context, const std::string& text, const ui::Rect& rect, const WaterMarkStyle& style)
{
    context.setFillColor(style.fill.foregroundColor);
    context.drawText(text, rect, drawingAttributes(style.fill));

    ui::TextAttributes outline = style.fill;
    outline.foregroundColor = nullptr;
    base::Dictionary attributes = drawingAttributes(outline);
    attributes.set("strokeColor", base::Value(style.strokeColor));
    attributes.set("strokeWidth", base::Value(kWaterMarkStrokeWidth));
    context.setStrokeColor(style.strokeColor);
    // The first pass left the fill colour white, so it is replaced along with the stroke colour.
    context.setFillColor(style.strokeColor);
    context.drawText(text, rect, std::move(attributes));
}

} // namespace

void VMConfSharingWaterMarkView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context || !m_waterMarkString)
        return;
    const std::string& text = *m_waterMarkString;
    const ui::Size view = bounds().size;
    WaterMarkStyle style(kWaterMarkStartFontSize);
    ui::Size size = style.measure(text);
    if (size.width > 0.1 && size.height > 0.1) {
        style = WaterMarkStyle(fittingFontSize(size, view));
        size = style.measure(text);
    }
    // At the 24-point floor the text can still be wider than the view, so its width is capped and
    // the paragraph style truncates the tail.
    const float dw = static_cast<float>(std::min(view.width, size.width));
    // Rotation swings the box's upper left corner left by half its height. This offset, once
    // turned, comes to about 0.51 of the height rightwards and 0.01 upwards, which cancels that.
    const ui::Rect rect(0.45 * size.height, -0.25 * size.height, dw, size.height);
    const double rw = 0.9 * dw + 0.5 * size.height;
    const double rh = 0.5 * dw + 0.9 * size.height;

    context->save();
    context->concat(ui::AffineTransform::translation(static_cast<float>((view.width - rw) * 0.5), static_cast<float>((view.height - rh) * 0.5)));
    context->concat(rotationByRadians(kWaterMarkAngle));
    drawFilledThenOutlined(*context, text, rect, style);
    context->restore();
}
